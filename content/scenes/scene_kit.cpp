/*
 * Creates scene objects and sets up one component on each inside the AddWith callback, then hands
 * back a reference so that callers can change the defaults. Labels and panels go through Child,
 * which hangs them under a parent; cameras and interface roots are created straight in the scene.
 */
#include "content/scenes/scene_kit.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace content {

namespace {
// The position is set after the parent and as a local one, so it counts from the parent's origin.
// Depth in z stays 0; what lies on top is decided by the depth fields of the labels and panels.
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
        // This is half the height of the view: 5 gives the 10 units from top to bottom.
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

// Width 1000, depth 10 and the near-black colour are only starting values, which callers overwrite
// through the returned label. The height follows the font: size 32 gives 64.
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

engine::SceneObject& BuildPlainStandIn(engine::Scene& scene, const engine::Color& sky) {
    AddMainCamera(scene, sky);
    // The root is named after its scene, so a scene called "Intro" gets "Intro UI".
    return AddInterfaceRoot(scene, scene.name() + " UI");
}

}  // namespace content
