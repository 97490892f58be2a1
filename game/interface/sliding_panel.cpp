/*
 * Links its calls through one flag, `_hiding`: Hide sets it, Show clears it, and Finished acts
 * only while it is set, so a Show during a hide keeps the panel on.
 */
#include "game/interface/sliding_panel.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "game/interface/ui_sound_controller.hpp"

namespace game {

// Without a tween the panel counts as fully out, so Show asks for its sound and Hide stays silent.
float SlidingPanel::factor() const { return tween ? tween->factor() : 0.0f; }

void SlidingPanel::Show() {
    _hiding = false;
    if (panel) panel->SetActive(true);
    if (factor() < 0.5f && UISoundController::instance) UISoundController::instance->PlayMenuShowSound(0);
    if (tween) tween->PlayForward();
}

bool SlidingPanel::Hide() {
    if (_hiding) return false;
    _hiding = true;
    if (factor() > 0.5f && UISoundController::instance)
        UISoundController::instance->PlayMenuHideSound(hideSoundDelay);
    if (tween) tween->PlayReverse();
    return true;
}

bool SlidingPanel::Finished() {
    if (!_hiding) return false;
    _hiding = false;
    if (panel) panel->SetActive(false);
    return true;
}

}  // namespace game
