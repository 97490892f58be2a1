#include "content/scenes/scene_kit.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace content {

namespace {
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, engine::Vector2 position) {
    auto& o = parent.scene()->Create(name);
    o.transform().SetParent(&parent.transform(), false);
    o.transform().SetLocalPosition({position.x, position.y, 0.0f});
    return o;
}
}  // namespace

engine::Camera& AddMainCamera(engine::Scene& scene, const engine::Color& sky) {
    auto& o = scene.Create("Main Camera");
    o.tag = "MainCamera";
    o.transform().SetPosition({0.0f, 2.0f, -10.0f});
    return o.AddWith<engine::Camera>([&](engine::Camera& c) { c.backgroundColor = sky; });
}

engine::Camera& AddFlatCamera(engine::Scene& scene, const engine::Color& background) {
    auto& o = scene.Create("Main Camera");
    o.tag = "MainCamera";
    o.transform().SetPosition({0.0f, 0.0f, -10.0f});
    return o.AddWith<engine::Camera>([&](engine::Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 5;
        c.backgroundColor = background;
    });
}

engine::SceneObject& AddInterfaceRoot(engine::Scene& scene, const std::string& name) {
    auto& o = scene.Create(name);
    o.AddWith<engine::UIRoot>([](engine::UIRoot& r) {
        r.fitWidth = true;
        r.fitHeight = true;
    });
    return o;
}

engine::SceneObject& AddAnchoredGroup(engine::SceneObject& parent, const std::string& name,
                                      engine::UIAnchorSide side, engine::Vector2 offset) {
    auto& o = Child(parent, name, {0.0f, 0.0f});
    AnchorTo(o, side, offset);
    return o;
}

void AnchorTo(engine::SceneObject& object, engine::UIAnchorSide side, engine::Vector2 offset) {
    object.AddWith<engine::UIAnchor>([&](engine::UIAnchor& a) {
        a.side = side;
        a.pixelOffset = offset;
    });
}

engine::UILabel& AddLabel(engine::SceneObject& parent, const std::string& name, const std::string& text,
                          engine::Vector2 position, int fontSize) {
    auto& o = Child(parent, name, position);
    return o.AddWith<engine::UILabel>([&](engine::UILabel& l) {
        l.text = text;
        l.fontSize = fontSize;
        l.width = 1000;
        l.height = fontSize * 2;
        l.alignment = engine::UILabelAlignment::Center;
        l.depth = 10;
        l.SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    });
}

engine::UISprite& AddPanel(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                           int width, int height, const engine::Color& color, int depth) {
    auto& o = Child(parent, name, position);
    return o.AddWith<engine::UISprite>([&](engine::UISprite& s) {
        s.width = width;
        s.height = height;
        s.depth = depth;
        s.SetColor(color);
    });
}

engine::UIProgressBar& AddProgressBar(engine::SceneObject& parent, const std::string& name,
                                      engine::Vector2 position, int width, int height) {
    auto& track =
        AddPanel(parent, name, position, width, height, engine::Color(0.15f, 0.15f, 0.15f, 0.8f), 5);
    auto& fill = AddPanel(track.sceneObject(), "Foreground", {0.0f, 0.0f}, width, height,
                          engine::Color(0.95f, 0.8f, 0.2f, 1.0f), 6);
    fill.type = engine::UISpriteType::Filled;
    fill.fillDirection = engine::UIFillDirection::Horizontal;
    return track.sceneObject().AddWith<engine::UIProgressBar>(
        [&](engine::UIProgressBar& bar) { bar.foregroundWidget = &fill; });
}

engine::SceneObject& AddChildAt(engine::SceneObject& parent, const std::string& name, engine::Vector3 at) {
    auto& o = parent.scene()->Create(name);
    o.transform().SetParent(&parent.transform(), false);
    o.transform().SetLocalPosition(at);
    return o;
}

void AddInkWords(engine::SceneObject& parent, const std::string& name, const std::string& text,
                 engine::Vector3 at, float size, const engine::Color& ink) {
    AddChildAt(parent, name, at).AddWith<engine::TextMesh>([&](engine::TextMesh& t) {
        t.text = text;
        t.color = ink;
        t.characterSize = size;
        t.fontSize = 48;
        t.SetSharedMaterial(engine::Material::Create("Engine/Text"));
    });
}

engine::SceneObject& BuildPlainStandIn(engine::Scene& scene, const engine::Color& sky) {
    AddMainCamera(scene, sky);
    return AddInterfaceRoot(scene, scene.name() + " UI");
}

}  // namespace content
