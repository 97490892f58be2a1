#pragma once
// TransitionBlack: a screen-wide black image that fades in and out in a quarter of a second, between
// rooms and around a continue. The fades themselves ignore the time scale; each routine then waits
// the same quarter of game time, so a caller waiting on it goes on behind a covered screen.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class UIWidget;
}

namespace game {

class TransitionBlack : public engine::Component {
public:
    static void DescribeFields(engine::Fields<TransitionBlack> f);
    static engine::Ref<TransitionBlack> instance;
    static constexpr float kFadeSeconds = 0.25f;

    engine::Ref<engine::UIWidget> image;  // the one on this object, taken when created

    void OnCreate() override;
    void OnDestroy() override;

    engine::Routine FadeToBlack();
    engine::Routine FadeFromBlack();

    // Moves the image's alpha to `alpha` over `seconds` of real time; none or less is at once.
    void CrossFadeAlpha(float alpha, float seconds);

private:
    engine::Routine CrossFade(float from, float to, float seconds);
    void SetAlpha(float alpha);

    engine::RoutineHandle _fade;
};

}  // namespace game
