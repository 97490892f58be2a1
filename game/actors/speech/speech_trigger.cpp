/*
 * Decides frame by frame, from the player's presence, whether a speech bubble opens, stays or
 * closes. OnEnable finds the bubble and audio source; OnFrame then lets the base trigger update
 * first and stops there while ignored, without a bubble or during a cutscene. Open and Hide carry
 * the matching enter and exit music. Open can set _waitForRetrigger, which blocks another opening
 * until OnFrame finds the player gone with hiding allowed.
 */
#include "game/actors/speech/speech_trigger.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/speech/speech_bubble_animation.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/music/music_controller.hpp"

namespace game {

namespace {

constexpr int kTriggerFontSize = 36;

// Without music in the scene the triggers stay silent.
void QueueMusic(MusicQueue queue) {
    if (queue != MusicQueue::None && MusicController::instance) MusicController::instance->QueueMusic(queue);
}

void DequeueMusic(MusicQueue queue) {
    if (queue != MusicQueue::None && MusicController::instance)
        MusicController::instance->DequeueMusic(queue);
}

}  // namespace

void SpeechTrigger::OnEnable() {
    PlayerTrigger::OnEnable();
    // The flag goes up before the search, so a failed search is not repeated on later enables.
    if (_found) return;
    _found = true;
    if (!speechBubble) {
        if (engine::Transform* parent = transform().parent()) {
            speechBubble = parent->sceneObject().GetInChildren<SpeechBubble>();
        }
    }
    if (!speechBubble) engine::Log::Error("SpeechTrigger has no SpeechBubble referenced");
    _audioSource = sceneObject().GetInParent<engine::AudioSource>();
    if (!_audioSource) _audioSource = GetComponentInChildren<engine::AudioSource>();
}

void SpeechTrigger::OnFrame() {
    PlayerTrigger::OnFrame();
    if (ignore || !speechBubble || Stickman::CutsceneIsActive()) return;
    SpeechBubble& bubble = *speechBubble;

    if (showAnimation && bubble.visible && bubble.currentSpeechAnimation) {
        // Once its animation has shown and gone (it completed), a bubble waiting for the player to
        // leave closes.
        if (bubble.currentSpeechAnimation->visible) {
            _speechAnimAppeared = true;
        } else if (_speechAnimAppeared && _waitForRetrigger && !ignoreHide) {
            Hide();
        }
    }

    const bool present = playerIsPresent();
    if (ignoreShow || !present || _waitForRetrigger) {
        // With ignoreHide the wait is not lifted either, so a requireRetrigger bubble does not
        // open again on the next visit.
        if (!ignoreHide && !present) {
            _waitForRetrigger = false;
            if (bubble.visible) Hide();
        }
        return;
    }

    if (!bubble.visible) {
        Open(bubble);
        if (!showAnimation) return;
    } else if (!showAnimation) {
        return;
    }
    SpeechBubbleAnimation* current = bubble.currentSpeechAnimation.get();
    // While the player stays, a finished animation starts again here, unless requireRetrigger made
    // the frame return above.
    if (!current || !current->visible) bubble.ShowAnimation(animationIndex, "");
}

void SpeechTrigger::Open(SpeechBubble& bubble) {
    bubble.Show(-1);
    if (soundOnShow && _audioSource) _audioSource->PlayOneShot(soundOnShow);
    QueueMusic(playMusicEnter);
    DequeueMusic(stopMusicEnter);
    if (requireRetrigger) _waitForRetrigger = true;
    if (!showAnimation && useIdleText && !idleText.empty()) {
        // Range must leave out its upper bound: with three lines the pick has to be 0, 1 or 2, as
        // it indexes idleText directly.
        const int pick = world().random().Range(0, static_cast<int>(idleText.size()));
        bubble.SetTextKey(idleText[static_cast<size_t>(pick)], kTriggerFontSize);
    }
}

void SpeechTrigger::Hide() {
    _speechAnimAppeared = false;
    if (speechBubble) speechBubble->Hide();
    QueueMusic(playMusicExit);
    DequeueMusic(stopMusicExit);
}

void SpeechTrigger::ToggleOff(bool hide) {
    if (hide && speechBubble) {
        _waitForRetrigger = false;
        if (speechBubble->visible) {
            _speechAnimAppeared = false;
            speechBubble->Hide();
        }
    }
    SetEnabled(false);
    _playerIsPresent = false;
}

}  // namespace game
