/*
 * Draws the player's health as a grid of hearts and runs the refill offer with its cooldown.
 * OnStart builds hearts for the highest possible maximum once; after that OnFrame compares the
 * player's values with the last ones seen and updates only on a change. The refill panel pauses
 * the game while it is up, and a granted refill starts a cooldown that blocks the button. That
 * cooldown is a routine which may run on another component, so its handle and its runner are kept
 * together and cleared together.
 */
#include "game/screens/ui_heart_bar.hpp"

#include <cmath>
#include <exception>
#include <string>

#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/actors/player.hpp"
#include "game/bosses/evil_friend.hpp"
#include "game/core/constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/interface/sliding_panel.hpp"
#include "game/interface/ui_sound_controller.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

namespace {

Player* ThePlayer() { return Player::instance.get(); }

// A heart's fill for health `health`, heart `i` counted from 1: whole hearts full, the one the health
// ends in by its fraction, the rest empty.
float HeartFill(int i, float health) {
    // For health 2.5, heart 4 is 1.5 away and stays empty, heart 3 gets the remainder 0.5, and
    // heart 2 falls through to full. For health 2, heart 3 is exactly 1 away, passes this test and
    // gets the remainder 0, so it is empty too.
    if (static_cast<float>(i) - health > 1.0f) return 0.0f;
    if (health < static_cast<float>(i)) return std::fmod(health, 1.0f);
    return 1.0f;
}

// Rewinds before playing, so a pulse that is still running starts over. An object without a scale
// tween is left alone.
void PulseObject(engine::SceneObject& object) {
    auto* tween = object.Get<engine::TweenScale>();
    if (!tween) return;
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

// --- life -------------------------------------------------------------------------------------------

void UIHeartBar::OnDestroy() { world().providers().Withdraw<HeartRefillCarrier>(*this); }

// Offers this bar to the world as the carrier of the refill cooldown; OnDestroy withdraws the
// offer. The panel's tween is held still until ShowHeartFillPanel plays it.
void UIHeartBar::OnCreate() {
    world().providers().Offer<HeartRefillCarrier>(*this);
    if (fillHeartAdPanel) {
        _tweenPosition = fillHeartAdPanel->Get<engine::TweenPosition>();
        if (_tweenPosition) _tweenPosition->SetEnabled(false);
    }
}

// The player's values are read before MakeHearts, which uses the maximum to decide which hearts
// start enabled. The listener is added last, so TweenFinished hears the panel's slides from here
// on.
void UIHeartBar::OnStart() {
    if (Player* player = ThePlayer()) {
        _lastHealth = player->health;
        _lastMaxHealth = static_cast<float>(player->maxHealth);
    }
    MakeHearts();
    UpdateHearts();
    UpdateMaxHearts();
    if (fillHeartsButton) _fillHeartsSprite = fillHeartsButton->sceneObject().Get<engine::UISprite>();
    if (_tweenPosition) _tweenPosition->onFinished.calls.push_back({this, "TweenFinished", {}});
}

void UIHeartBar::MakeHearts() {
    if (!heart || !heartContainer) return;
    const int w = heart->width, h = heart->height;
    // Two rows share the maximum: heart k sits in column k % perRow and row k / perRow, so with
    // ten hearts k = 7 lands in column 2 of the second row.
    const int perRow = Constants::maxHearts / 2;
    engine::Transform* bar = &transform();
    auto copy = [&](const engine::UISprite& original, int c, int r) {
        engine::SceneObject& made = world().Instantiate(original.sceneObject(), bar);
        made.name = original.sceneObject().name + " " + std::to_string(r * perRow + c);
        made.transform().SetLocalPosition(original.transform().localPosition());
        made.transform().SetLocalScale(original.transform().localScale());
        // The copy is switched on whatever the state of the original, which serves only as a
        // template.
        made.SetActive(true);
        auto* sprite = made.Get<engine::UISprite>();
        // The left and right sides hang off the bar's left edge, the top and bottom off its top.
        sprite->leftAnchor = {bar, 0.0f, offsetX + c * w};
        // With offsetX 10 and a width of 40, column 2 spans 90 to 130. Rows count downwards, hence
        // the subtraction for top and bottom.
        sprite->rightAnchor = {bar, 0.0f, offsetX + (c + 1) * w};
        sprite->topAnchor = {bar, 1.0f, offsetY - r * h};
        sprite->bottomAnchor = {bar, 1.0f, offsetY - (r + 1) * h};
        sprite->UpdateAnchors();
        return engine::Ref<engine::UISprite>(sprite);
    };
    // Frame and heart are pushed in pairs, so one index means the same heart in both lists;
    // SetHeartOn and Pulse depend on that.
    for (int k = 0; k < Constants::maxHearts; ++k) {
        const int c = k % perRow, r = k / perRow;
        const bool on = _lastMaxHealth >= static_cast<float>(k + 1);
        _heartContainers.push_back(copy(*heartContainer, c, r));
        _hearts.push_back(copy(*heart, c, r));
        _heartContainers.back()->SetEnabled(on);
        _hearts.back()->SetEnabled(on);
    }
}

void UIHeartBar::OnFrame() {
    Player* player = ThePlayer();
    if (!player) return;
    // The sprites are swapped only when the player's evil state flips, not on each frame.
    if (player->evil != _evilHearts) {
        _evilHearts = player->evil;
        for (const auto& h : _hearts)
            if (h) h->spriteName = _evilHearts ? heartEvilSpriteName : heartSpriteName;
    }
    if (static_cast<float>(player->maxHealth) != _lastMaxHealth) UpdateMaxHearts();
    if (player->health != _lastHealth) UpdateHearts();
}

// --- hearts -----------------------------------------------------------------------------------------

bool UIHeartBar::CooldownRuns() const { return static_cast<bool>(heartFillCooldown); }

// False without a player, so callers that return on false may use the player pointer afterwards.
bool UIHeartBar::PlayerUnderMaxHealth() const {
    const Player* player = ThePlayer();
    return player && player->health < static_cast<float>(player->maxHealth);
}

// The button needs three things at once: the player not possessed, health missing and no cooldown
// running. Whatever changes the cooldown handle has to call this afterwards, or the button shows
// the old state.
void UIHeartBar::UpdateRefillButton() {
    if (!fillHeartsButton) return;
    const bool possessed = EvilFriend::instance && EvilFriend::instance->possessPlayer;
    fillHeartsButton->SetIsEnabled(!possessed && PlayerUnderMaxHealth() && !CooldownRuns());
}

void UIHeartBar::UpdateHearts() {
    try {
        UpdateRefillButton();
        Player* player = ThePlayer();
        // Without a player the last known health is drawn again.
        if (player) _lastHealth = player->health;
        for (size_t i = 0; i < _hearts.size(); ++i)
            SetFill(i, HeartFill(static_cast<int>(i) + 1, _lastHealth));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UpdateHearts()") + e.what());
    }
}

void UIHeartBar::SetFill(size_t index, float fill) {
    engine::UISprite* sprite = _hearts[index].get();
    // An unchanged heart returns early, so only hearts that really changed pulse: a drop from 3 to
    // 2.5 pulses the third heart alone.
    if (!sprite || sprite->fillAmount == fill) return;
    sprite->fillAmount = fill;
    Pulse(index);
}

// Heart index i is on when the maximum is at least i + 1, so a maximum of 5 enables indexes 0 to
// 4.
void UIHeartBar::UpdateMaxHearts() {
    if (Player* player = ThePlayer()) _lastMaxHealth = static_cast<float>(player->maxHealth);
    for (size_t i = 0; i < _hearts.size(); ++i) SetHeartOn(i, _lastMaxHealth >= static_cast<float>(i + 1));
}

void UIHeartBar::SetHeartOn(size_t index, bool on) {
    engine::UISprite* sprite = _hearts[index].get();
    // The heart's own enabled state stands for the pair; its frame is only ever switched along
    // with it.
    if (!sprite || sprite->enabled() == on) return;
    sprite->SetEnabled(on);
    if (engine::UISprite* frame = _heartContainers[index].get()) frame->SetEnabled(on);
    Pulse(index);
}

void UIHeartBar::Pulse(size_t index) {
    if (engine::UISprite* sprite = _hearts[index].get()) PulseObject(sprite->sceneObject());
    if (engine::UISprite* frame = _heartContainers[index].get()) PulseObject(frame->sceneObject());
}

// Switches the scene objects, not the sprites' enabled flags, so hearts above the current maximum
// stay disabled when the bar comes back.
void UIHeartBar::ShowHearts() {
    for (const auto& list : {&_heartContainers, &_hearts})
        for (const auto& h : *list)
            if (h) h->sceneObject().SetActive(true);
}

void UIHeartBar::HideHearts() {
    for (const auto& list : {&_heartContainers, &_hearts})
        for (const auto& h : *list)
            if (h) h->sceneObject().SetActive(false);
}

// --- refill panel -----------------------------------------------------------------------------------

void UIHeartBar::SetGuide(const std::string& text) {
    if (adGuideText) adGuideText->text = text;
}

// Opens the refill offer and stops game time until TweenFinished ends the hide. The buttons and
// the text are set anew each time, because an earlier ShowFillHeartAd leaves the choice buttons
// off and the OK button on.
void UIHeartBar::ShowHeartFillPanel() {
    if (!PlayerUnderMaxHealth()) return;
    if (GameScreen* screen = GameScreen::instance.get()) {
        screen->HideGameUI();
        screen->SetDimmer(true);
    }
    time().timeScale = 0;
    if (declineButton) declineButton->SetActive(true);
    if (confirmButton) confirmButton->SetActive(true);
    if (okButton) okButton->SetActive(false);
    SetGuide(_refillDialogText);
    // Cancels a hide still under way; otherwise the end of the slide in would be taken for the end
    // of that hide and close the panel.
    _hiding = false;
    if (fillHeartAdPanel) fillHeartAdPanel->SetActive(true);
    if (_tweenPosition) {
        // The sound plays only if the panel is still nearer to hidden. Reopened at factor 0.7
        // during a hide, it slides back silently.
        if (_tweenPosition->factor() < 0.5f && UISoundController::instance)
            UISoundController::instance->PlayMenuShowSound(0);
        _tweenPosition->PlayForward();
    }
}

// Sets the failure note before asking for the ad, so a reward that arrives later overwrites it
// through FillHearts. In the other order the note could replace the reward's text.
void UIHeartBar::ShowFillHeartAd() {
    if (!PlayerUnderMaxHealth()) return;
    if (declineButton) declineButton->SetActive(false);
    if (confirmButton) confirmButton->SetActive(false);
    // The failure note stays unless the reward replaces it.
    AdFailed();
    if (GameScreen::instance) GameScreen::instance->TryShowHeartFillAd();
}

void UIHeartBar::HideHeartFillPanel() {
    _hiding = true;
    // Without a tween no end of slide would arrive, and the game would stay paused, so the end is
    // run directly.
    if (!_tweenPosition) {
        TweenFinished();
        return;
    }
    if (_tweenPosition->factor() > 0.5f && UISoundController::instance)
        UISoundController::instance->PlayMenuHideSound(0.5f);
    _tweenPosition->PlayReverse();
}

void UIHeartBar::TweenFinished() {
    // The tween also ends after a slide in; only a hide may resume the game. Time goes back to 1,
    // not to the scale it had before the panel opened.
    if (!_hiding) return;
    _hiding = false;
    if (fillHeartAdPanel) fillHeartAdPanel->SetActive(false);
    time().timeScale = 1;
    if (GameScreen* screen = GameScreen::instance.get()) {
        screen->ShowGameUI();
        screen->SetDimmer(false);
    }
}

// Changes only the note and the OK button; the panel stays up and the game paused until the panel
// is hidden.
void UIHeartBar::AdFailed() {
    SetGuide(_adFailedText);
    if (okButton) okButton->SetActive(true);
}

void UIHeartBar::FillHearts() {
    SetGuide(_adCompleteText);
    if (okButton) okButton->SetActive(true);
    Player* player = ThePlayer();
    // The completion text is shown even if nothing is refilled. Past this line the player exists,
    // since PlayerUnderMaxHealth is false without one.
    if (!PlayerUnderMaxHealth() || CooldownRuns()) return;
    StartCooldown(*this, 0);
    player->GainHealth(static_cast<float>(player->maxHealth));
}

// --- cooldown ---------------------------------------------------------------------------------------

void UIHeartBar::StartCooldown(engine::Component& runner, float startTime) {
    // A running cooldown keeps its time; a second start does not reset it.
    if (CooldownRuns()) return;
    // Bound to this bar too: a cooldown run elsewhere ends with the bar it belongs to.
    engine::RoutineHandle handle = runner.StartRoutineBoundTo(*this, HeartFillCooldown(startTime));
    // Storing the handle of a routine that has already ended would make CooldownRuns stay true,
    // because the routine's own clearing came before the store, and the refill button would remain
    // disabled.
    if (!runner.IsRunning(handle)) return;  // it ended at once
    heartFillCooldown = handle;
    _cooldownRunner = &runner;
    UpdateRefillButton();
}

void UIHeartBar::CarryCooldownOver() {
    // The time is saved first: once the handle is cleared below, CooldownRuns is false and
    // kNoCooldown would be stored instead.
    SaveGameManager::instance().heartFillTimeProgress = CooldownRuns() ? timer : kNoCooldown;
    StopAllRoutines();
    // StopAllRoutines reaches this bar's own routines; a cooldown started on another runner has to
    // be stopped there by its handle.
    if (engine::Component* runner = _cooldownRunner.get(); runner && CooldownRuns())
        runner->StopRoutine(heartFillCooldown);
    heartFillCooldown = {};
    _cooldownRunner.reset();
}

engine::Routine UIHeartBar::HeartFillCooldown(float startTime) {
    // The routine may run on another object, so this bar is reached through a reference that reads
    // empty once the bar is gone.
    engine::Ref<UIHeartBar> self(this);
    // Known at once, so a cooldown carried over again before its display came up keeps its time.
    timer = startTime;
    // A cooldown resumed on a new level waits for its display before it counts.
    while (GameScreen::instance && !GameScreen::instance->gameUIVisible) {
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    const auto length = static_cast<float>(self->_heartFillCDSeconds);
    // A start time at or past the full length skips the count and goes straight to the clean-up
    // below.
    if (startTime < length) {
        self->UpdateHearts();
        // The count runs whether or not the button's fill is there to show it.
        auto showFill = [&] {
            // The fill grows with the time passed: 15 of 60 seconds shows as 0.25.
            if (engine::UISprite* fill = self->fillHeartsFG.get()) fill->fillAmount = self->timer / length;
        };
        self->timer = startTime;
        showFill();
        // The display is up by now, so the fill shows, also for a cooldown carried in from another level.
        if (engine::UISprite* fill = self->fillHeartsFG.get()) fill->sceneObject().SetActive(true);
        co_await engine::NextFrame();
        // The bar is checked again after each wait, before its timer is touched, as it may have
        // gone during that frame.
        while (self && self->timer <= length) {
            self->timer += self->time().deltaTime();
            showFill();
            co_await engine::NextFrame();
        }
        if (!self) co_return;
    }
    if (engine::UISprite* fill = self->fillHeartsFG.get()) fill->sceneObject().SetActive(false);
    // The handle is cleared before UpdateHearts, because the refill button is enabled there only
    // if CooldownRuns is false.
    self->heartFillCooldown = {};
    self->_cooldownRunner.reset();
    self->UpdateHearts();
}

// The keys are separate from the member names: heartFillCooldownSeconds, for one, sets
// _heartFillCDSeconds. Renaming a member leaves its key as it is.
void UIHeartBar::DescribeFields(engine::Fields<UIHeartBar> f) {
    f.add("offsetX", &UIHeartBar::offsetX)
        .add("offsetY", &UIHeartBar::offsetY)
        .add("heart", &UIHeartBar::heart)
        .add("heartContainer", &UIHeartBar::heartContainer)
        .add("fillHeartsButton", &UIHeartBar::fillHeartsButton)
        .add("fillHeartsFG", &UIHeartBar::fillHeartsFG)
        .add("fillHeartAdPanel", &UIHeartBar::fillHeartAdPanel)
        .add("declineButton", &UIHeartBar::declineButton)
        .add("confirmButton", &UIHeartBar::confirmButton)
        .add("okButton", &UIHeartBar::okButton)
        .add("adGuideText", &UIHeartBar::adGuideText)
        .add("heartSpriteName", &UIHeartBar::heartSpriteName)
        .add("heartEvilSpriteName", &UIHeartBar::heartEvilSpriteName)
        .add("refillDialogText", &UIHeartBar::_refillDialogText)
        .add("adCompleteText", &UIHeartBar::_adCompleteText)
        .add("adFailedText", &UIHeartBar::_adFailedText)
        .add("heartFillCooldownSeconds", &UIHeartBar::_heartFillCDSeconds, 0, 1000000);
}

}  // namespace game
