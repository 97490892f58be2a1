/*
 * Sets up a small off-screen studio for one menu picture and returns the drawing in it. The camera
 * writes a render texture under the given path, and an atlas reading the same path supplies the
 * panel on the menu. Panel, atlas and stage hang from the menu, while the drawing and camera hang
 * from the stage.
 */
#include "content/scenes/drawing_picture.hpp"

#include <memory>

#include "content/components/interface_pieces.hpp"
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
    // Moves the stage down only; the drawing and the camera are its children and keep their places
    // relative to each other.
    stage.transform().SetLocalPosition({0, -p.stageDepth, 0});
    // The children inherit this scale, so the camera's offset of -10 is 3600 of the menu's units.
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
        // Half the height seen: with 4.2, the view is 8.4 units tall over 256 pixels, about 30
        // pixels a unit.
        c.orthographicSize = p.viewHeight;
        // Limits the view to the layer the drawing was put on above; the two must stay the same or
        // the picture comes out empty.
        c.cullingMask = 1 << game::LayerConstants::UI3D;
        // Zero alpha leaves the texture clear wherever nothing is drawn.
        c.backgroundColor = engine::Color(1, 1, 1, 0);
        c.depth = -20;
    });
    camera.AddWith<RenderTextureTarget>([&](RenderTextureTarget& t) {
        t.path = p.texturePath;
        t.width = kPicturePixels;
        t.height = kPicturePixels;
    });
    return uiDrawing;
}

}  // namespace content
