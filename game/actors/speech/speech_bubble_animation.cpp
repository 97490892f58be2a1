/*
 * Shows and hides the object that carries a bubble's animation, keeping the visible flag in step
 * with its active state. Complete clears the flag only after Publish has returned; with no
 * messenger in the scene it simply hides.
 */
#include "game/actors/speech/speech_bubble_animation.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"

namespace game {

void SpeechBubbleAnimation::OnCreate() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void SpeechBubbleAnimation::Show() {
    visible = true;
    sceneObject().SetActive(true);
    if (!animator) animator = GetComponent<engine::Animator>();
    if (animator && !initialState.empty()) animator->Play(initialState);
}

void SpeechBubbleAnimation::Hide() {
    visible = false;
    sceneObject().SetActive(false);
}

void SpeechBubbleAnimation::Complete() {
    if (Messenger::instance) {
        Messenger::instance->Publish(MessengerConstants::KeySpeech,
                                     Message(this, MessengerConstants::MessageComplete));
    }
    Hide();
}

}  // namespace game
