/*
 * Runs the freeze as a one-way sequence driven by the frame step: wait for the ice bounds, start
 * once, blend for two seconds, finish once. A single counter of seconds since the start times the
 * colours, the sprays and the end, while two flags keep the start and finish steps from running
 * twice. Without ice bounds the waterfall never freezes; the other linked objects may be missing.
 */
#include "game/drawn_items/ice/iceable_waterfall.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/color.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/drawn_items/ice/iceable_bounds.hpp"
#include "game/drawn_items/liquids/liquids.hpp"

namespace game {

namespace {
engine::Color White(float alpha) { return engine::Color(1, 1, 1, alpha); }
}  // namespace

void IceableWaterfall::DescribeFields(engine::Fields<IceableWaterfall> f) {
    f.add("iceTrigger", &IceableWaterfall::iceTrigger)
        .add("waterFallRenderer", &IceableWaterfall::waterFallRenderer)
        .add("iceFallRenderer", &IceableWaterfall::iceFallRenderer)
        .add("iceable", &IceableWaterfall::iceable)
        .add("pond", &IceableWaterfall::pond)
        .add("spring", &IceableWaterfall::spring)
        .add("cutsceneTrigger", &IceableWaterfall::cutsceneTrigger)
        .add("disableCollider", &IceableWaterfall::disableCollider)
        .add("waterSound", &IceableWaterfall::waterSound);
}

void IceableWaterfall::OnCreate() {
    for (engine::ParticleSystem* p : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        _waterParticles.emplace_back(p);
    }
}

void IceableWaterfall::OnFrame() {
    // The trigger is used up at once and sets the flag directly, so an OnIced override on the
    // bounds does not run this way.
    if (iceTrigger) {
        iceTrigger = false;
        if (iceable) iceable->iced = true;
    }
    // If the bounds are thawed midway the freeze pauses here with its counter kept, and goes on
    // when they are iced again.
    if (!iceable || !iceable->iced || _frozen) return;
    if (!_startedFreeze) StartFreeze();
    const float dt = time().deltaTime();
    _iceCounter += dt;
    // A volume below zero would mean nothing to the mixer; the sound is simply silent from there.
    if (waterSound) waterSound->volume = std::max(0.0f, waterSound->volume - dt);
    BlendFalls();
    StopNextSpray();
    if (_iceCounter > kFreezeTime) FinishFreeze();
}

void IceableWaterfall::StartFreeze() {
    if (spring) spring->SetTrigger("Freeze");
    _startedFreeze = true;
    if (disableCollider) disableCollider->SetActive(false);
}

void IceableWaterfall::BlendFalls() {
    // The top of the fall turns in the first second, its foot in the second.
    const float a = std::clamp(_iceCounter, 0.0f, 1.0f);
    // At 1.5 seconds a is 1 and b is 0.5: the top is all ice and the foot is half water, half ice.
    const float b = std::clamp(_iceCounter - 1, 0.0f, 1.0f);
    if (waterFallRenderer) {
        waterFallRenderer->startColor = White(1 - a);
        waterFallRenderer->endColor = White(1 - b);
    }
    if (iceFallRenderer) {
        iceFallRenderer->startColor = White(a);
        iceFallRenderer->endColor = White(b);
    }
}

void IceableWaterfall::StopNextSpray() {
    const int count = static_cast<int>(_waterParticles.size());
    if (_particlesDisabled >= count) return;
    // Spray n, counted from zero, stops once the counter passes (n + 1) * 0.25, so the third goes
    // after 0.75 seconds. At most one stops per call, even after a long frame; those left over end
    // in FinishFreeze.
    if (_iceCounter <= static_cast<float>(_particlesDisabled + 1) * kParticleStopStep) return;
    if (auto& spray = _waterParticles[_particlesDisabled]) spray->emissionEnabled = false;
    ++_particlesDisabled;
}

void IceableWaterfall::FinishFreeze() {
    if (waterSound) waterSound->sceneObject().SetActive(false);
    if (waterFallRenderer) waterFallRenderer->SetEnabled(false);
    if (iceFallRenderer) {
        iceFallRenderer->startColor = White(1);
        iceFallRenderer->endColor = White(1);
    }
    // From here on OnFrame returns early, so the steps below run a single time.
    _frozen = true;
    engine::Log::Info(name() + ": the fall froze");
    for (auto& spray : _waterParticles) {
        if (spray) world().Destroy(&spray->sceneObject());
    }
    _waterParticles.clear();
    if (pond) pond->SetActive(true);
    if (Liquids::instance) Liquids::instance->RequestBoundsUpdate(0, false);
    if (cutsceneTrigger) cutsceneTrigger->SetActive(true);
}

}  // namespace game
