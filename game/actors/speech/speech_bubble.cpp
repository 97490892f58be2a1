/*
 * Opens and closes a figure's speech bubble through tweens and fills it with either text or an
 * animation. A requested animation is held back until the opening tween reports its end, and the
 * frame update then starts it. Sideways drift is kept as a fraction, turned into a pixel offset,
 * and combined with a separate on-screen correction that is recomputed late in each frame. Setup
 * has to run before the tweens and the label can be used, and it also subscribes the bubble to
 * speech messages.
 */
#include "game/actors/speech/speech_bubble.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/math/random.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/actors/player.hpp"
#include "game/actors/speech/speech_bubble_animation.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/text/text_case.hpp"

namespace game {

namespace {

constexpr const char* kFriendName = "<FRIENDNAME>";
constexpr const char* kPlayerName = "<PLAYERNAME>";
constexpr const char* kNextTrigger = "Next";
constexpr float kCenterSnap = 0.1f;
constexpr float kScreenMargin = 0.01f;  // of the screen's height, kept clear at its edges

// Show starts from this value, so a bubble opens already at its side instead of drifting there
// from the centre.
float AlignmentPosition(HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left:
            return 1;
        case HorizontalAlignment::Right:
            return -1;
        default:
            return 0;
    }
}

bool ShowsAnimator(const SpeechBubbleAnimation* animation) {
    return animation && animation->visible && animation->animator;
}

}  // namespace

void SpeechBubble::OnEnable() {
    if (_setUp) return;
    _setUp = true;
    SetUp();
}

void SpeechBubble::SetUp() {
    _tweenScale = GetComponentInChildren<engine::TweenScale>(true);
    _tweenPosition = GetComponentInChildren<engine::TweenPosition>(true);
    _uiLabel = GetComponentInChildren<engine::UILabel>(true);
    if (_tweenScale) {
        // Both tweens rest at their start, disabled, until Show plays them forward.
        _tweenScale->SetFactor(0);
        _tweenScale->SetEnabled(false);
    }
    if (_tweenPosition) {
        _tweenPosition->SetFactor(0);
        _tweenPosition->SetEnabled(false);
    } else {
        engine::Log::Warning(sceneObject().name + " is missing _tweenPosition");
    }
    // The label's resting place, from which ShakeText measures every offset.
    if (_uiLabel) _originalTextPosition = _uiLabel->transform().localPosition();
    if (Messenger::instance) {
        Messenger::instance->Subscribe(MessengerConstants::KeySpeech, {this, &SpeechBubble::OnSpeechMessage});
        _subscribed = true;
    }
    // Zero scale keeps the visuals closed until the first opening; KeepOnScreen also reads it as
    // nothing to measure.
    if (spriteContainer) spriteContainer->transform().SetLocalScale(engine::Vector3(0.0f));
}

void SpeechBubble::OnDestroy() {
    // The bus may be gone before the bubble is, and a bubble that found no bus at setup has
    // nothing to remove.
    if (_subscribed && Messenger::instance) {
        Messenger::instance->Unsubscribe(MessengerConstants::KeySpeech,
                                         {this, &SpeechBubble::OnSpeechMessage});
    }
}

// --- text ------------------------------------------------------------------------------------------------

void SpeechBubble::SetTextKey(const std::string& textKey, int newFontSize) {
    // An empty key blanks the label without a lookup, which ShowAnimation relies on.
    std::string text = textKey.empty() ? std::string() : engine::Localization::Of(world()).Get(textKey);
    // Names come from the player's drawings: whatever they hold shows as typed, never as markup.
    const SaveGameManager& save = SaveGameManager::instance();
    // Names go in before the conversion to capitals, so they are capitalised along with the rest
    // of the line.
    Text::ReplaceAll(text, kFriendName, engine::UILabel::EscapeMarkup(save.friendName));
    Text::ReplaceAll(text, kPlayerName, engine::UILabel::EscapeMarkup(save.playerName));
    text = Text::ToUpper(text);
    fontSize = newFontSize;
    if (_uiLabel) {
        _uiLabel->fontSize = newFontSize;
        _uiLabel->text = std::move(text);
    }
}

// --- opening and closing -------------------------------------------------------------------------------

void SpeechBubble::Show(float time) {
    if (!visible) {
        _tweenFinished = false;
        visible = true;
        _position = AlignmentPosition(bubbleAlignment);
        if (_tweenScale) _tweenScale->PlayForward();
        if (_tweenPosition) _tweenPosition->PlayForward();
    }
    // Every timed opening closes the bubble in its turn, even one that found the bubble open.
    if (time > 0) StartRoutine(HideAfter(time));
}

engine::Routine SpeechBubble::HideAfter(float time) {
    co_await engine::Seconds(time);
    Hide();
}

void SpeechBubble::Hide() {
    _tweenFinished = false;
    if (!visible) return;
    // Cleared when closing starts, not when it ends, so a Show during the reverse tween counts as
    // a new opening.
    visible = false;
    HideAnimation();
    if (_tweenScale) _tweenScale->PlayReverse();
    if (_tweenPosition) _tweenPosition->PlayReverse();
}

void SpeechBubble::OnTweenFinished() { _tweenFinished = true; }

// --- special animations --------------------------------------------------------------------------------

void SpeechBubble::HideAnimation() {
    // Also drops an animation still waiting for the tween, which OnFrame would otherwise start
    // after this call.
    _animWaitForTween = false;
    _tweenFinished = true;
    for (const auto& animation : speechAnimations) {
        if (animation) animation->Hide();
    }
}

void SpeechBubble::ShowAnimation(int index, const std::string& initialState) {
    SetTextKey("", 36);
    for (size_t i = 0; i < speechAnimations.size(); ++i) {
        SpeechBubbleAnimation* animation = speechAnimations[i].get();
        if (!animation) continue;
        if (static_cast<int>(i) == index) {
            currentSpeechAnimation = animation;
            if (!initialState.empty()) animation->initialState = initialState;
        } else {
            animation->Hide();
        }
    }
    // Show clears _tweenFinished, so it has to come before the test below: a newly opened bubble
    // then makes its animation wait, while one that is fully open starts it at once.
    if (!visible) Show(-1);
    if (_tweenFinished) {
        if (currentSpeechAnimation) currentSpeechAnimation->Show();
    } else {
        _animWaitForTween = true;
    }
}

void SpeechBubble::OnClick() {
    if (visible && ShowsAnimator(currentSpeechAnimation.get())) {
        currentSpeechAnimation->animator->SetTrigger(kNextTrigger);
    }
}

void SpeechBubble::OnSpeechMessage(const Message& message) {
    if (message.message != MessengerConstants::MessageComplete || !hideOnComplete) return;
    // The request is good for one completion; level scripts must set it again for the next.
    hideOnComplete = false;
    Hide();
    // Hide returns early on a closed bubble without touching the animations, so they are hidden
    // here in either case.
    HideAnimation();
}

// --- every frame ---------------------------------------------------------------------------------------

void SpeechBubble::OnFrame() {
    // Places the drift left by Show or by the previous frame; what DriftTowardTarget computes
    // below is placed one frame later.
    PlaceDrift();
    if (_animWaitForTween && _tweenFinished) {
        _animWaitForTween = false;
        if (currentSpeechAnimation) currentSpeechAnimation->Show();
    }
    DriftTowardTarget();
    KeepUnmirrored();
    if (Stickman::SkippingCutscene() && ShowsAnimator(currentSpeechAnimation.get())) {
        currentSpeechAnimation->animator->SetTrigger(kNextTrigger);
    }
    if (textEffect == SpeechBubbleTextEffect::Shake) ShakeText();
}

void SpeechBubble::PlaceDrift() {
    if (_position == _lastPosition || !bubble) return;
    _lastPosition = _position;
    // A bubble 320 wide at full drift (1) moves 320 / 1.6 = 200 pixels, and the animation's local
    // x becomes 200 / 100 = 2.
    _driftX = _position * static_cast<float>(bubble->width) / 1.6f;
    PlaceBubble();
    if (currentSpeechAnimation) {
        engine::Transform& animation = currentSpeechAnimation->transform();
        engine::Vector3 at = animation.localPosition();
        at.x = _driftX / 100;
        animation.SetLocalPosition(at);
    }
}

void SpeechBubble::PlaceBubble() {
    bubble->transform().SetLocalPosition({_driftX + _onScreenShift.x, _onScreenShift.y, 0});
}

void SpeechBubble::OnLateFrame() { KeepOnScreen(); }

// Measured where the drift alone puts it, each frame, so the shift follows the camera both ways and
// is gone once the bubble fits. The bubble faces the camera, so its own axes are the screen's.
void SpeechBubble::KeepOnScreen() {
    if (!bubble || !spriteContainer || spriteContainer->transform().localScale().x <= 0) return;
    _onScreenShift = engine::Vector2(0.0f);
    PlaceBubble();
    const engine::Rect rect = bubble->screenRect();
    // Below one pixel the scale factors further down would divide by almost nothing; the shift
    // stays at zero for this frame.
    if (rect.width < 1 || rect.height < 1) return;
    const engine::Vector2 screen = bubble->ui().screenSize();
    const float margin = kScreenMargin * screen.y;
    // Returns how far to move one axis. On a screen 1600 wide and 1000 high the margin is 10: a
    // span from -30 to 270 gives 40, and one from 1320 to 1620 gives -30.
    const auto into = [margin](float lo, float hi, float size) {
        if (hi - lo > size - 2 * margin || lo < margin) return margin - lo;  // too wide: its start shows
        if (hi > size - margin) return size - margin - hi;
        return 0.0f;
    };
    const float dx = into(rect.xMin(), rect.xMax(), screen.x);
    const float dy = into(rect.yMin(), rect.yMax(), screen.y);
    if (dx == 0 && dy == 0) return;
    // Converts screen pixels to the bubble's own: if a width of 200 covers 100 pixels on screen, a
    // correction of 40 becomes 80.
    _onScreenShift = {dx * static_cast<float>(bubble->width) / rect.width,
                      dy * static_cast<float>(bubble->height) / rect.height};
    PlaceBubble();
}

void SpeechBubble::DriftTowardTarget() {
    const float dt = time().deltaTime();
    if (followPlayer) {
        // With distanceMod 20, a player 10 units to the right gives 0.5 and one 35 units away is
        // clamped to 1. A distanceMod of 0 would divide by zero, so the last drift is kept.
        if (Player::instance && distanceMod != 0) {
            const float offset = Player::instance->transform().position().x - transform().position().x;
            _position = std::clamp(offset, -distanceMod, distanceMod) / distanceMod;
        }
        return;
    }
    // Drift changes by one unit per second, so crossing from one side to the other takes about two
    // seconds. The last step can pass the end by less than one frame's time.
    switch (bubbleAlignment) {
        case HorizontalAlignment::Right:
            if (_position > -1) _position -= dt;
            break;
        case HorizontalAlignment::Left:
            if (_position < 1) _position += dt;
            break;
        case HorizontalAlignment::Center:
            // Near the centre the value snaps to 0; stepping by the frame time alone would keep
            // swinging around it.
            if (_position > kCenterSnap) {
                _position -= dt;
            } else if (_position < -kCenterSnap) {
                _position += dt;
            } else {
                _position = 0;
            }
            break;
    }
}

void SpeechBubble::KeepUnmirrored() {
    // A mirrored parent makes the world scale negative; flipping the local sign cancels that. When
    // the parent turns back, the product is negative again and the same flip restores the original
    // sign.
    if (transform().lossyScale().x >= 0) return;
    engine::Vector3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
}

void SpeechBubble::ShakeText() {
    if (!_uiLabel) return;
    // A font size of 36 gives a reach of 9, so larger text shakes further.
    const int reach = fontSize / 4;
    const int r = world().random().Range(-reach, reach);
    // Set from the resting place rather than the current one, so the random offsets never add up.
    _uiLabel->transform().SetLocalPosition(_originalTextPosition +
                                           engine::Vector3(static_cast<float>(r), 0, 0));
}

}  // namespace game
