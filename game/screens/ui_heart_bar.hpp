#pragma once
// UIHeartBar: the player's health as up to ten hearts in two rows, each filled by the health it
// stands for over its frame, and beside them the refill button. When the player is hurt and no
// cooldown runs, the button opens a panel that offers a rewarded video (the video sequence runs on
// the in-level screen); a refill starts a cooldown shown as a fill over the button. The cooldown is a
// routine that whoever starts it may run on another object (start-up runs it on its own, kept object);
// its handle sits in `heartFillCooldown` while it runs, and leaving the level carries its time over.
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/world/checkpoints/heart_refill_carrier.hpp"

namespace engine {
class SceneObject;
class TweenPosition;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

// A level reload keeps the refill's progress through HeartRefillCarrier, offered while the bar lives.
class UIHeartBar : public engine::Component, public HeartRefillCarrier {
public:
    static void DescribeFields(engine::Fields<UIHeartBar> f);
    // What a stored cooldown time reads as when no cooldown runs: past any cooldown's length.
    static constexpr float kNoCooldown = 1e9f;

    // --- content --------------------------------------------------------------------------------
    int offsetX = 12, offsetY = -12;                      // the first heart, in interface pixels from the bar
    engine::Ref<engine::UISprite> heart, heartContainer;  // templates of a heart and of its frame
    engine::Ref<engine::UIButton> fillHeartsButton;
    engine::Ref<engine::UISprite> fillHeartsFG;  // the cooldown fill over the button
    engine::Ref<engine::SceneObject> fillHeartAdPanel, declineButton, confirmButton, okButton;
    engine::Ref<engine::UILabel> adGuideText;
    std::string heartSpriteName = "heart", heartEvilSpriteName = "heart_evil";
    // The panel's texts: the question, the success note, the failure note.
    std::string _refillDialogText = "通过看视频来补充你的健康？";
    std::string _adCompleteText = "你的健康状况已经很好了！";
    std::string _adFailedText = "观看完整的视频来充实你的健康。";
    int _heartFillCDSeconds = 180;

    // --- run time -------------------------------------------------------------------------------
    float timer = 0.0f;                       // seconds of the running cooldown
    engine::RoutineHandle heartFillCooldown;  // empty while no cooldown runs

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnFrame() override;

    void UpdateHearts();
    void UpdateMaxHearts();
    void ShowHearts();
    void HideHearts();
    bool PlayerUnderMaxHealth() const;

    // The refill panel.
    void ShowHeartFillPanel();
    void ShowFillHeartAd();
    void HideHeartFillPanel();
    void TweenFinished();
    void AdFailed();
    // The video was watched to the end.
    void FillHearts();

    // Counts the cooldown on from `startTime` seconds of game time once the game interface shows; a
    // start at or beyond the cooldown's length ends it at once, so a refill is possible again.
    engine::Routine HeartFillCooldown(float startTime);
    // Runs the cooldown from `startTime` on `runner` and keeps its handle; nothing when one runs.
    void StartCooldown(engine::Component& runner, float startTime);
    // Before a scene change or a respawn: the running cooldown's time (or kNoCooldown) goes into the
    // save manager, and the cooldown stops here.
    void CarryCooldownOver() override;

    const std::vector<engine::Ref<engine::UISprite>>& hearts() const { return _hearts; }
    const std::vector<engine::Ref<engine::UISprite>>& heartContainers() const { return _heartContainers; }

    static void RegisterEntryPoints(engine::EntryPoints<UIHeartBar> e) {
        e.add("ShowHeartFillPanel", &UIHeartBar::ShowHeartFillPanel);
        e.add("ShowFillHeartAd", &UIHeartBar::ShowFillHeartAd);
        e.add("HideHeartFillPanel", &UIHeartBar::HideHeartFillPanel);
        e.add("TweenFinished", &UIHeartBar::TweenFinished);
        e.add("AdFailed", &UIHeartBar::AdFailed);
        e.add("FillHearts", &UIHeartBar::FillHearts);
    }

private:
    void MakeHearts();
    // Sets the button's enabled state from the health, the cooldown and the friend's hold.
    void UpdateRefillButton();
    void SetFill(size_t index, float fill);
    void SetHeartOn(size_t index, bool on);
    void Pulse(size_t index);
    void SetGuide(const std::string& text);
    bool CooldownRuns() const;

    std::vector<engine::Ref<engine::UISprite>> _hearts, _heartContainers;
    engine::Ref<engine::UISprite> _fillHeartsSprite;
    engine::Ref<engine::TweenPosition> _tweenPosition;
    engine::Ref<engine::Component> _cooldownRunner;  // the component the cooldown routine runs on
    float _lastHealth = 0.0f, _lastMaxHealth = 0.0f;
    bool _evilHearts = false;
    bool _hiding = false;
};

}  // namespace game
