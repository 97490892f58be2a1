#pragma once
// Small scenes for drawing tests: an orthographic camera where one world unit is one pixel of a
// render texture, so pixels can be checked exactly.
#include <memory>

#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/world.hpp"

namespace engine::testing {

inline Camera& PixelCamera(World& world, int width, int height, const Color& background = Color::clear()) {
    SceneObject& o = world.CreateObject("Camera");
    o.transform().SetPosition({0, 0, -10});
    auto& cam = o.Add<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = static_cast<float>(height) / 2.0f;
    cam.backgroundColor = background;
    cam.targetTexture = std::make_shared<RenderTexture>(width, height);
    return cam;
}

}  // namespace engine::testing
