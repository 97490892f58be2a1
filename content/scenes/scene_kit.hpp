#pragma once
// Small builders the stand-in scenes share: a main camera, an interface root, labels and bars.
#include <string>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

namespace engine {
enum class UIAnchorSide;
class Camera;
class Scene;
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

namespace content {

// The interface's ink and paper, one tone for every menu, panel and book page.
inline const engine::Color kMenuInk{0.15f, 0.15f, 0.18f, 1.0f};
inline const engine::Color kMenuPaper{0.99f, 0.97f, 0.9f, 1.0f};
// The desk the picture books lie on and their board covers, the level-select book's and the
// credits' alike.
inline const engine::Color kBookDesk{0.93f, 0.9f, 0.82f, 1.0f};
inline const engine::Color kBookBoard{0.45f, 0.28f, 0.2f, 1.0f};

engine::Camera& AddMainCamera(engine::Scene& scene, const engine::Color& sky);
// A main camera looking straight at the X-Y plane from z = -10 without perspective, 10 units high.
engine::Camera& AddFlatCamera(engine::Scene& scene, const engine::Color& background);
// An interface root that keeps the whole 1280 x 720 reference area on every screen shape (scaled
// down on narrower screens); groups anchored to its edges follow wider screens out to the sides.
engine::SceneObject& AddInterfaceRoot(engine::Scene& scene, const std::string& name);
// An empty group under `parent` kept at a side or corner of the screen, `offset` virtual pixels in.
engine::SceneObject& AddAnchoredGroup(engine::SceneObject& parent, const std::string& name,
                                      engine::UIAnchorSide side, engine::Vector2 offset);
// Anchors `object` itself to a side or corner of the screen.
void AnchorTo(engine::SceneObject& object, engine::UIAnchorSide side, engine::Vector2 offset);
engine::UILabel& AddLabel(engine::SceneObject& parent, const std::string& name, const std::string& text,
                          engine::Vector2 position, int fontSize);
engine::UISprite& AddPanel(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                           int width, int height, const engine::Color& color, int depth);
// A bar of `width` x `height` with a dark track and a filled foreground.
engine::UIProgressBar& AddProgressBar(engine::SceneObject& parent, const std::string& name,
                                      engine::Vector2 position, int width, int height);
// An empty child of `parent` at local position `at`, in the parent's scene.
engine::SceneObject& AddChildAt(engine::SceneObject& parent, const std::string& name, engine::Vector3 at);
// Words written in the world in ink (a text mesh) of character size `size`.
void AddInkWords(engine::SceneObject& parent, const std::string& name, const std::string& text,
                 engine::Vector3 at, float size, const engine::Color& ink);
// A stand-in scene: a camera on a plain sky and an empty interface root, nothing written on it.
engine::SceneObject& BuildPlainStandIn(engine::Scene& scene, const engine::Color& sky);

}  // namespace content
