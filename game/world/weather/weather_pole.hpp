#pragma once
// WeatherPole: the pole of the frog's arena. Ice drawn over it freezes it; each frog tongue that
// reaches it (OnHit) thaws it again and counts a hit, and from the third hit the page fragments it
// holds back can be collected. A pole with no page fragments to guard freezes again at once.
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class IceableBounds;
class PageFragments;

class WeatherPole : public engine::Component {
public:
    static constexpr int kHitsToRelease = 3;

    engine::Ref<engine::Transform> lickTarget;   // where the frog's tongue goes for
    engine::Ref<PageFragments> pageFragments;    // optional: held back until the third hit
    engine::Ref<engine::Animator> pageDropper;   // optional: "Hit" on each hit
    engine::Ref<engine::Animator> poleAnimator;  // "Freeze" and "Hit"

    // The first ice bounds in the pole's hierarchy; the fragments stop being collectable.
    void OnCreate() override;
    void OnFrame() override;
    // The frog's tongue reached the pole.
    void OnHit();

    int hitCount() const { return _hitCount; }
    bool frozen() const { return _frozen; }
    IceableBounds* iceable() const { return _iceable.get(); }

    static void DescribeFields(engine::Fields<WeatherPole> f);
    static void RegisterEntryPoints(engine::EntryPoints<WeatherPole> e) {
        e.add("OnHit", &WeatherPole::OnHit);
    }

private:
    engine::Ref<IceableBounds> _iceable;
    int _hitCount = 0;
    bool _frozen = false;
};

}  // namespace game
