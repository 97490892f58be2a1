#pragma once
// SpeechBubbleAnimation: one special animation a speech bubble can show in place of text (an animated
// picture inside the bubble). The content calls Complete from an event on the animation's last
// frame; the bubble's click and a cutscene skip advance it through the animator's "Next" trigger.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
}

namespace game {

class SpeechBubbleAnimation : public engine::Component {
public:
    bool visible = false;
    std::string initialState;  // animator state played when shown
    engine::Ref<engine::Animator> animator;

    void OnCreate() override;  // takes the object's own animator when none is set

    void Show();
    void Hide();
    // Says on the bus that the animation has ended ("speech"/"complete"), then hides it.
    void Complete();

    static void RegisterEntryPoints(engine::EntryPoints<SpeechBubbleAnimation> e) {
        e.add("Show", &SpeechBubbleAnimation::Show);
        e.add("Hide", &SpeechBubbleAnimation::Hide);
        e.add("Complete", &SpeechBubbleAnimation::Complete);
    }
};

}  // namespace game
