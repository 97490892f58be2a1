/*
 * Moves the cinematic bars by animator flags and takes the game interface out and back in step
 * with them. Show and Hide only flip `showing` and start a Bars routine, which does the timed
 * work, so several routines may overlap.
 */
#include "game/screens/letterbox.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

engine::Ref<Letterbox> Letterbox::instance;

void Letterbox::OnCreate() {
    instance = this;
    world().providers().Offer<CinematicBars>(*this);
    _animator = GetComponent<engine::Animator>();
}

void Letterbox::OnDestroy() {
    // A newer letterbox may have taken the slot already; only its own entry is cleared.
    if (instance.get() == this) instance.reset();
    world().providers().Withdraw<CinematicBars>(*this);
}

void Letterbox::OnFrame() {
    if (!_setup) {
        // Retried each frame until the in-level screen exists; a toggle asked for meanwhile stays
        // pending.
        SetUp();
        return;
    }
    if (toggleTrigger) {
        toggleTrigger = false;
        Toggle();
    }
}

void Letterbox::SetUp() {
    if (!GameScreen::instance) return;
    if (!_animator) _animator = GetComponent<engine::Animator>();
    if (startHidden) {
        if (_animator) {
            _animator->SetBool("Visible", false);
            _animator->Play("Default");  // at once, without the slide out
        }
        // In the expansion every scene's first hide reveals the display.
        _firstTime = SaveGameManager::instance().isDLC();
    } else {
        _firstTime = true;
    }
    _setup = true;
}

void Letterbox::Toggle() {
    if (showing) {
        Hide(true);
    } else {
        Show(true);
    }
}

void Letterbox::Show(bool handleUI) {
    if (showing) return;
    showing = true;
    StartRoutine(Bars(handleUI));
}

void Letterbox::Hide(bool handleUI) {
    if (!showing) return;
    showing = false;
    StartRoutine(Bars(handleUI));
}

engine::Routine Letterbox::Bars(bool handleUI) {
    if (showing) {
        if (handleUI && GameScreen::instance) GameScreen::instance->HideGameUI();
        co_await engine::Seconds(0.15f);
        // If Hide came during the wait, the bars never start to slide in.
        if (_animator && showing) _animator->SetBool("Visible", true);
        co_return;
    }
    co_await engine::Seconds(0.1f);
    if (!_animator || showing) co_return;
    _animator->SetBool("Visible", false);
    if (!handleUI) co_return;
    // Only a hide that handles the interface uses up the first time; EnableUI must come before the
    // ShowGameUI below.
    if (_firstTime) {
        _firstTime = false;
        if (GameScreen::instance) GameScreen::instance->EnableUI();
    }
    co_await engine::Seconds(0.25f);
    // Checked 0.35 s after the hide: a menu opened meanwhile has stopped time, and ShowGameUI
    // would set it running again.
    if (!showing && GameScreen::instance && time().timeScale != 0) GameScreen::instance->ShowGameUI();
}

void Letterbox::FadeToBlack() {
    // The overlay comes only while the bars are wanted.
    if (_animator) _animator->SetBool("Overlay", showing);
}

void Letterbox::FadeFromBlack() {
    if (_animator) _animator->SetBool("Overlay", false);
}

void Letterbox::DescribeFields(engine::Fields<Letterbox> f) { f.add("startHidden", &Letterbox::startHidden); }

}  // namespace game
