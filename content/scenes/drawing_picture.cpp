#include "content/scenes/drawing_picture.hpp"

#include <memory>

#include "content/scenes/scene_kit.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawing/ui_drawing.hpp"

namespace content {

namespace {

constexpr int kPicturePixels = 256;

std::shared_ptr<engine::RenderTexture> PictureTexture(engine::World& world, const char* path) {
    auto& resources = world.resources();
    if (auto known = std::dynamic_pointer_cast<engine::RenderTexture>(resources.Load<engine::Texture>(path)))
        return known;
    auto texture = std::make_shared<engine::RenderTexture>(kPicturePixels, kPicturePixels);
    resources.Register<engine::Texture>(path, texture);
    return texture;
}

}  // namespace

game::UIDrawing& AddDrawingPicture(engine::SceneObject& menu, const DrawingPicture& p) {
    engine::Scene& scene = *menu.scene();
    auto& panel = AddPanel(menu, p.name, p.at, p.size, p.size, engine::Color::white(), p.depth);
    auto& atlas =
        scene.Create(std::string(p.name) + "Atlas").AddWith<engine::UIAtlas>([&](engine::UIAtlas& a) {
            a.texture = p.texturePath;
        });
    atlas.transform().SetParent(&menu.transform(), false);
    panel.atlas = &atlas;

    auto& stage = scene.Create(std::string(p.name) + "Stage");
    stage.transform().SetParent(&menu.transform(), false);
    stage.transform().SetLocalPosition({0, -p.stageDepth, 0});
    stage.transform().SetLocalScale(engine::Vector3(360));

    auto& drawing = scene.Create(std::string(p.name) + "Drawing");
    drawing.layer = game::LayerConstants::UI3D;
    drawing.transform().SetParent(&stage.transform(), false);
    auto& uiDrawing = drawing.Add<game::UIDrawing>();

    auto& camera = scene.Create(std::string(p.name) + "Camera");
    camera.transform().SetParent(&stage.transform(), false);
    camera.transform().SetLocalPosition({0, 0, -10});
    camera.AddWith<engine::Camera>([&](engine::Camera& c) {
        c.orthographic = true;
        c.orthographicSize = p.viewHeight;
        c.cullingMask = 1 << game::LayerConstants::UI3D;
        c.backgroundColor = engine::Color(1, 1, 1, 0);
        c.depth = -20;
        c.targetTexture = PictureTexture(scene.world(), p.texturePath);
    });
    return uiDrawing;
}

}  // namespace content
