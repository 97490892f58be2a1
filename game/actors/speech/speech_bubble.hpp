#pragma once
// SpeechBubble: the small piece of interface every figure carries over its head. It opens with a scale
// tween and shows one line of localised text (the player's and the friend's names filled in) or one
// of several special animations. While open it drifts sideways toward its alignment (or toward the
// player), never shows mirrored with its figure, and can shake its text. Cutscene speech steps, level
// scripts, speech triggers and the characters' messages drive it; a special animation that ends says
// so on the bus ("speech"/"complete"), which is what cutscenes wait for.
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/core/cutscenes/cutscene_instruction.hpp"

namespace engine {
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

namespace game {

class Message;
class SpeechBubbleAnimation;

// The side toward which a bubble drifts.
enum class HorizontalAlignment : int { Center = 0, Left = 1, Right = 2 };

class SpeechBubble : public engine::Component {
public:
    engine::Ref<engine::UIWidget> spriteContainer;  // holds the visuals; the scale tween opens it
    engine::Ref<engine::UISprite> bubble;           // the bubble's shape; its width sets the drift
    HorizontalAlignment bubbleAlignment = HorizontalAlignment::Center;
    bool followPlayer = false;  // drift by the player's horizontal offset instead of the alignment
    float distanceMod = 20;     // world distance to the player that gives a full drift
    int fontSize = 48;          // the size last set on the label
    engine::Ref<SpeechBubbleAnimation> currentSpeechAnimation;
    std::vector<engine::Ref<SpeechBubbleAnimation>> speechAnimations;
    bool visible = false;         // open or opening
    bool hideOnComplete = false;  // close at the next "speech"/"complete"; level scripts set it
    SpeechBubbleTextEffect textEffect = SpeechBubbleTextEffect::None;

    // --- engine hooks -------------------------------------------------------------------------------
    void OnEnable() override;  // the first time: finds the tweens and the label, starts closed
    void OnFrame() override;
    void OnLateFrame() override;  // once the camera has moved: the bubble kept inside the screen
    void OnDestroy() override;

    // --- operations ---------------------------------------------------------------------------------
    // The text of a localisation key with the names filled in, in capitals, at `newFontSize`.
    void SetTextKey(const std::string& textKey, int newFontSize);
    // Opens the bubble; with `time` > 0 it closes again after that many seconds of game time.
    void Show(float time);
    void Hide();
    void ShowAnimation(int index, const std::string& initialState);
    void HideAnimation();
    void OnClick();          // the bubble's button: advances a visible special animation
    void OnTweenFinished();  // the opening tween's end
    void OnSpeechMessage(const Message& message);

    float position() const { return _position; }
    bool tweenFinished() const { return _tweenFinished; }
    engine::UILabel* label() const { return _uiLabel.get(); }

    static void RegisterEntryPoints(engine::EntryPoints<SpeechBubble> e) {
        e.add("Show", &SpeechBubble::Show);
        e.add("Hide", &SpeechBubble::Hide);
        e.add("HideAnimation", &SpeechBubble::HideAnimation);
        e.add("OnClick", &SpeechBubble::OnClick);
        e.add("OnTweenFinished", &SpeechBubble::OnTweenFinished);
    }

private:
    void SetUp();
    void PlaceDrift();
    void DriftTowardTarget();
    void KeepUnmirrored();
    // Moves the bubble, its tail with it, as far as it takes to be whole on screen.
    void KeepOnScreen();
    void PlaceBubble();
    void ShakeText();
    engine::Routine HideAfter(float time);

    float _position = 0;  // drift, -1..1: Center drifts to 0, Left to +1, Right to -1
    float _lastPosition = 0;
    float _driftX = 0;                     // the drift's sideways place of the bubble, in its pixels
    engine::Vector2 _onScreenShift{0.0f};  // what keeps it inside the screen, in its pixels
    engine::Vector3 _originalTextPosition{0.0f};
    engine::Ref<engine::TweenScale> _tweenScale;
    engine::Ref<engine::TweenPosition> _tweenPosition;
    engine::Ref<engine::UILabel> _uiLabel;
    bool _animWaitForTween = false;
    bool _tweenFinished = false;
    bool _setUp = false;
    bool _subscribed = false;
};

}  // namespace game
