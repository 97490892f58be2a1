/*
 * Ties interface objects to things made while the program runs: atlases that are filled on
 * creation, a camera's render texture shared through a resource path, and a fade that follows an
 * animator flag. Only the fade works per frame.
 */
#include "content/components/interface_pieces.hpp"

#include <memory>

#include "content/pictures/interface_atlas.hpp"
#include "content/pictures/puzzle_picture.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

namespace content {

void InterfaceAtlas::OnCreate() { FillInterfaceAtlas(world(), *this); }

void PuzzleAtlas::OnCreate() { FillPuzzleAtlas(world(), *this); }

void RenderTextureTarget::DescribeFields(engine::Fields<RenderTextureTarget> f) {
    f.add("path", &RenderTextureTarget::path)
        .add("width", &RenderTextureTarget::width, 1, 4096)
        .add("height", &RenderTextureTarget::height, 1, 4096);
}

void RenderTextureTarget::OnCreate() {
    auto* camera = sceneObject().Get<engine::Camera>();
    if (!camera) {
        engine::Log::Warning("RenderTextureTarget on '" + sceneObject().name + "' has no camera beside it");
        return;
    }
    auto& resources = world().resources();
    // The cast gives null when nothing usable is kept under the path, and also when the texture
    // there is of another kind; both cases make a new one. A render texture that is found keeps
    // its own size, and width and height are then not used.
    auto texture = std::dynamic_pointer_cast<engine::RenderTexture>(resources.Load<engine::Texture>(path));
    if (!texture) {
        texture = std::make_shared<engine::RenderTexture>(width, height);
        resources.Register<engine::Texture>(path, texture);
    }
    camera->targetTexture = std::move(texture);
}

void OverlayFade::DescribeFields(engine::Fields<OverlayFade> f) {
    f.add("animator", &OverlayFade::animator).add("fade", &OverlayFade::fade);
}

void OverlayFade::OnFrame() {
    if (!animator || !fade) return;
    const bool black = animator->GetBool("Overlay");
    // The tween is started only when the flag changes, not each frame. Since _black begins as
    // false, a flag that is false from the start plays nothing.
    if (black == _black) return;
    _black = black;
    fade->Play(black);
}

}  // namespace content
