/*
 * Catches an egg, feeds it to the hole and times the camera cinematic around it. OnTriggerStay
 * only parks the egg in _egg; the next OnFrame calls Eat on it, empties the slot and starts a
 * countdown, at whose end the tint steps and the cinematic closes.
 */
#include "game/creatures/snakes/snake_hole.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/drawn_items/eggs/egg_drawing.hpp"
#include "game/drawn_items/eggs/egg_effect.hpp"

namespace game {

void SnakeHole::DescribeFields(engine::Fields<SnakeHole> f) {
    f.add("tintedRenderers", &SnakeHole::tintedRenderers)
        .add("colors", &SnakeHole::colors)
        .add("mouth", &SnakeHole::mouth);
}

void SnakeHole::OnStart() {
    if (auto* a = GetComponentInChildren<engine::Animator>(true)) _animator = *a;
    ChangeColor();
}

void SnakeHole::ChangeColor() {
    // A hole given no colours keeps its renderers as they are.
    if (colors.empty()) return;
    if (_colorIndex >= static_cast<int>(colors.size())) _colorIndex = 0;
    for (const auto& r : tintedRenderers) {
        if (!r) continue;
        if (auto material = r->material()) material->SetColor(colors[_colorIndex]);
    }
    // _colorIndex names the colour to use next, not the one showing: with three colours OnStart
    // shows 0 and leaves 1, and after 2 it wraps to 0.
    _colorIndex = (_colorIndex + 1) % static_cast<int>(colors.size());
}

void SnakeHole::OnTriggerStay(engine::Collider& other) {
    // Checking on each stay, not just on entry, lets an egg already inside be taken when the hole
    // is switched on. One parked egg blocks others until OnFrame clears it.
    if (!enabled() || _egg || other.sceneObject().tag != EggEffect::kTag) return;
    auto* effect = other.sceneObject().Get<EggEffect>();
    if (!effect || !effect->egg) return;
    _egg = effect->egg;
    _egg->inSnakeZone = true;
}

void SnakeHole::OnFrame() {
    if (_eatingEgg) {
        _eatTimer -= time().deltaTime();
        if (_eatTimer < 0) {
            ChangeColor();
            if (MainCamera::instance) MainCamera::instance->EndCinematic(true);
            _eatingEgg = false;
        }
    }
    if (!_egg) return;
    if (_animator) _animator->SetTrigger("Eat");
    const engine::Vector3 at = mouth ? mouth->position() : transform().position();
    _egg->Eat(at, kEatDelay, kSwallowTime);
    _eatingEgg = true;
    // Another egg during the meal restarts the countdown, so the two share one tint step.
    _eatTimer = kEatTime;
    StartRoutine(StartCinematic());
    _egg = {};
}

engine::Routine SnakeHole::StartCinematic() {
    co_await engine::EndOfFrame();
    if (MainCamera::instance)
        MainCamera::instance->StartCinematic(transform().position(), 0, true, true, true);
}

}  // namespace game
