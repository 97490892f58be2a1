/*
 * Drives the player's speech bubble from the presence flag that the base trigger keeps, once per
 * frame. Opening marks the bubble as this trigger's own, and that mark is what later permits
 * closing it. Running cutscenes suspend both directions.
 */
#include "game/actors/speech/player_speech_trigger.hpp"

#include "engine/audio/audio_source.hpp"
#include "game/actors/player.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/speech/speech_bubble_animation.hpp"

namespace game {

namespace {
constexpr int kTriggerFontSize = 36;
}

void PlayerSpeechTrigger::OnEnable() {
    PlayerTrigger::OnEnable();
    if (_found) return;
    _found = true;
    if (Player::instance) _speechBubble = Player::instance->speechBubble;
}

void PlayerSpeechTrigger::OnFrame() {
    // Must run first: it clears the presence of a dead player, so the bubble can close in this
    // same frame.
    PlayerTrigger::OnFrame();
    if (ignore || !_speechBubble || Stickman::CutsceneIsActive()) return;
    SpeechBubble& bubble = *_speechBubble;

    if (!ignoreShow && playerIsPresent()) {
        if (!bubble.visible) {
            _hasShown = true;
            bubble.Show(-1);
            if (sound && Player::instance && Player::instance->audioSource) {
                Player::instance->audioSource->PlayOneShot(sound);
            }
            if (!showAnimation) {
                if (!text.empty()) bubble.SetTextKey(text, kTriggerFontSize);
                return;
            }
        } else if (!showAnimation) {
            return;
        }
        SpeechBubbleAnimation* current = bubble.currentSpeechAnimation.get();
        // Asked again each frame until the animation is visible; while the bubble is still
        // opening, the repeated call just leaves it waiting for the tween.
        if (!current || !current->visible) bubble.ShowAnimation(animationIndex, "");
        return;
    }
    if (!ignoreHide && !playerIsPresent() && bubble.visible && _hasShown) {
        bubble.Hide();
        _hasShown = false;
    }
}

}  // namespace game
