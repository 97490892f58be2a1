#pragma once
// HeartFountain: a statue in the expansion's rooms that cracks under hits and, broken, lets its heart
// crystal rise. It is recorded as done the moment it breaks, and on later visits it is gone.
#include "engine/object/ref.hpp"
#include "game/world/interactable_destructable.hpp"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace game {

class PuzzleCompletion;

class HeartFountain : public InteractableDestructable {
public:
    static constexpr float kBreakBelow = 0.15f;  // of maxHealth
    static constexpr float kCrystalHeight = 4.44f;
    static constexpr float kCrystalRiseTime = 0.5f;

    engine::Ref<engine::SceneObject> heartCrystal;        // content: inactive until the statue breaks
    engine::Ref<engine::BoxCollider> statueBaseCollider;  // content: kept solid after the break

    void OnCreate() override;
    void OnInteraction() override;
    void OnDeath() override;

    bool animsActive() const { return _animsActive; }

    static void DescribeFields(engine::Fields<HeartFountain> f);

private:
    PuzzleCompletion* FindCompletion() const;
    void DisableColliders();
    engine::Routine SetDeadAtEndOfFrame();
    engine::Routine RaiseCrystal();

    bool _animsActive = false;
    engine::Ref<engine::Component> _destroyIfComplete;
};

}  // namespace game
