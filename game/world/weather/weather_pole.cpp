/*
 * Switches between frozen and thawed: OnFrame polls the ice bounds and freezes the pole, while
 * OnHit thaws it and counts toward releasing the fragments that OnCreate locked.
 */
#include "game/world/weather/weather_pole.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/drawn_items/ice/iceable_bounds.hpp"
#include "game/world/collectibles/page_fragments.hpp"

namespace game {

void WeatherPole::DescribeFields(engine::Fields<WeatherPole> f) {
    f.add("lickTarget", &WeatherPole::lickTarget)
        .add("pageFragments", &WeatherPole::pageFragments)
        .add("pageDropper", &WeatherPole::pageDropper)
        .add("poleAnimator", &WeatherPole::poleAnimator);
}

void WeatherPole::OnCreate() {
    _iceable = GetComponentInChildren<IceableBounds>(true);
    if (pageFragments) pageFragments->canCollect = false;
}

void WeatherPole::OnFrame() {
    // Keeps "Freeze" from being triggered again on every frame while the ice remains.
    if (_frozen) return;
    if ((_iceable && _iceable->iced) || !pageFragments) {
        _frozen = true;
        if (poleAnimator) poleAnimator->SetTrigger("Freeze");
    }
}

void WeatherPole::OnHit() {
    if (pageDropper) pageDropper->SetTrigger("Hit");
    ++_hitCount;
    // The ice flag is cleared together with _frozen; left set, it would make the next OnFrame
    // freeze the pole again.
    if (_iceable) _iceable->iced = false;
    _frozen = false;
    if (poleAnimator) poleAnimator->SetTrigger("Hit");
    if (pageFragments && _hitCount >= kHitsToRelease) pageFragments->canCollect = true;
}

}  // namespace game
