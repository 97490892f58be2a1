#pragma once
// Small builders the stand-in scenes share: a main camera, an interface root, labels and panels.
#include <string>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

namespace engine {
class Camera;
class Scene;
class SceneObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace content {

engine::Camera& AddMainCamera(engine::Scene& scene, const engine::Color& sky);
// A main camera looking straight at the X-Y plane from z = -10 without perspective, 10 units high.
engine::Camera& AddFlatCamera(engine::Scene& scene, const engine::Color& background);
// An interface root that keeps the whole 1280 x 720 reference area on every screen shape (scaled
// down on narrower screens); groups anchored to its edges follow wider screens out to the sides.
engine::SceneObject& AddInterfaceRoot(engine::Scene& scene, const std::string& name);
engine::UILabel& AddLabel(engine::SceneObject& parent, const std::string& name, const std::string& text,
                          engine::Vector2 position, int fontSize);
engine::UISprite& AddPanel(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                           int width, int height, const engine::Color& color, int depth);
// A stand-in scene: a camera on a plain sky and an empty interface root, nothing written on it.
engine::SceneObject& BuildPlainStandIn(engine::Scene& scene, const engine::Color& sky);

}  // namespace content
