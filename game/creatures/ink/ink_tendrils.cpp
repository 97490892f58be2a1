/*
 * Grows and flattens the tendrils by blending their y scale between 0 and 1, one routine per
 * tendril, and switches the blocking objects as a group. Show turns the blocking on before
 * anything has grown; Hide leaves it on until HideRoutine has waited past the slowest blend.
 * Without startHidden, OnCreate leaves tendrils and colliders as placed.
 */
#include "game/creatures/ink/ink_tendrils.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"

namespace game {

void InkTendrils::DescribeFields(engine::Fields<InkTendrils> f) {
    f.add("startHidden", &InkTendrils::startHidden)
        .add("tendrils", &InkTendrils::tendrils)
        .add("collision", &InkTendrils::collision)
        .add("show", &InkTendrils::show)
        .add("hide", &InkTendrils::hide);
}

void InkTendrils::RegisterEntryPoints(engine::EntryPoints<InkTendrils> e) {
    e.add("Show", &InkTendrils::Show);
    e.add("Hide", &InkTendrils::Hide);
    e.add("DisableCollsion", &InkTendrils::DisableCollsion);
    e.add("EnabledCollision", &InkTendrils::EnabledCollision);
}

void InkTendrils::OnCreate() {
    _audioSource = GetComponent<engine::AudioSource>();
    if (!startHidden) return;
    for (auto& t : tendrils)
        if (t) t->SetLocalScale(kHidden);
    DisableCollsion();
}

void InkTendrils::Show() {
    EnabledCollision();
    if (_audioSource && show) _audioSource->PlayOneShot(show);
    for (auto& t : tendrils)
        if (t) StartRoutine(Blend(t, kHidden, kShown));
}

void InkTendrils::Hide() {
    if (_audioSource && hide) _audioSource->PlayOneShot(hide);
    StartRoutine(HideRoutine());
}

void InkTendrils::DisableCollsion() { SetCollision(false); }
void InkTendrils::EnabledCollision() { SetCollision(true); }

void InkTendrils::SetCollision(bool on) {
    for (auto& c : collision)
        if (c) c->sceneObject().SetActive(on);
}

// Takes its Ref by value, so the routine keeps its own copy across the waits instead of a
// reference into the tendrils vector.
engine::Routine InkTendrils::Blend(engine::Ref<engine::Transform> tendril, engine::Vector3 from,
                                   engine::Vector3 to) {
    // For r = 0.6 the wait is 0.4 s and the blend 0.6 s, 1 s together.
    const float r = world().random().Range(kShortestBlend, kLongestBlend);
    // The longer blends start sooner, so every tendril is done about 1 s after the call.
    co_await engine::Seconds(kLongestBlend - r);
    float t = 0;
    while (tendril) {
        t += world().time().deltaTime();
        // The clamp keeps the last step from going past the end scale when t overshoots r.
        tendril->SetLocalScale(engine::Lerp(from, to, std::min(t / r, 1.0f)));
        if (t >= r) break;
        co_await engine::NextFrame();
    }
}

engine::Routine InkTendrils::HideRoutine() {
    for (auto& t : tendrils)
        if (t) StartRoutine(Blend(t, kShown, kHidden));
    // The blends run on their own meanwhile; as they take about 1 s, the colliders go some 0.25 s
    // after the last tendril is down.
    co_await engine::Seconds(kCollisionOffDelay);
    DisableCollsion();
}

}  // namespace game
