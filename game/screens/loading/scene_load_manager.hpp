#pragma once
// SceneLoadManager: the loading screen. It dresses itself for the scene it is about to load (decor,
// ground and sky colours, the chapter title), holds its bar at the start for a second so the screen is
// seen, then loads the target as the single scene while the bar follows the load.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Camera;
class MeshRenderer;
class SceneLoadOperation;
class UILabel;
class UIProgressBar;
}  // namespace engine

namespace game {

class UIDrawing;

class SceneLoadManager : public engine::Component {
public:
    // Content settings, as scene files name them.
    static void DescribeFields(engine::Fields<SceneLoadManager> f);

    static constexpr float kStartProgress = 0.01f;
    static constexpr float kHoldSeconds = 1.0f;
    // Below this sum of red, green and blue a sky counts as dark, and the title turns white on it.
    static constexpr float kDarkSky = 1.5f;

    engine::Ref<engine::UIProgressBar> slider;
    engine::Ref<engine::UILabel> label;
    std::string levelName;
    std::shared_ptr<engine::SceneLoadOperation> async;
    engine::Ref<engine::MeshRenderer> ground;
    engine::Ref<engine::Camera> mainCamera;
    // Decor and colours for level n at index n - 1.
    std::vector<std::string> levelObjects;
    std::vector<engine::Color> levelGroundColors;
    std::vector<engine::Color> levelSkyColors;
    std::string levelSelectObjects;
    engine::Color levelSelectGroundColor = engine::Color::white();
    engine::Color levelSelectSkyColor = engine::Color::white();
    std::string introObjects;
    engine::Color introGroundColor = engine::Color::white();
    engine::Color introSkyColor = engine::Color::white();
    std::string sketchbookLevelObjects;
    engine::Color sketchbookLevelGroundColor = engine::Color::white();
    engine::Color sketchbookLevelSkyColor = engine::Color::white();
    engine::Ref<UIDrawing> stickman;

    void OnCreate() override;

private:
    void Dress();
    // Decor (a template path; empty for none), ground and sky, and whether the title turns white.
    enum class Title { Unchanged, White, WhiteOnDarkSky };
    void DressFor(const std::string& decor, const engine::Color& groundColor, const engine::Color& sky,
                  Title title);
    void HideStickman();
    engine::Routine LoadRoutine();
    engine::Routine ProgressRoutine(std::shared_ptr<engine::SceneLoadOperation> op);
    void SetProgress(float value);
};

}  // namespace game
