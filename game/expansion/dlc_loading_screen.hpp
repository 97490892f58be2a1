#pragma once
// DLCLoadingScreen: the door into the expansion. It holds its bar at the start for a second, then
// follows the manifest's fetch up to half way and the core scene's load beyond; a failure shows
// "Sorry" with a retry and a way back to the title screen.
#include <memory>
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class TweenScale;
class UILabel;
class UIProgressBar;
}  // namespace engine

namespace game {

class DLCLoadingScreen : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DLCLoadingScreen> f);
    static void RegisterEntryPoints(engine::EntryPoints<DLCLoadingScreen> e);

    static constexpr float kStartProgress = 0.01f;
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr float kBackDelay = 0.3f;

    engine::Ref<engine::UIProgressBar> slider;
    engine::Ref<engine::UILabel> bigLabel;
    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::TweenScale> retryButton;
    engine::Ref<engine::TweenScale> backButton;

    void OnStart() override;
    void TryLoad();
    void Back();
    void ErrorRetry(const std::string& error);

private:
    engine::Routine LoadBundle();
    engine::Routine WaitToLoadTitleScreen();
    void SetBar(float value);
    void SetLabels(const char* big, const char* small);
    void ShowButton(engine::TweenScale* button, bool shown);
    engine::RoutineHandle _loading;
};

}  // namespace game
