#pragma once
// DynamiteBox: the plunger. Pushed while its own box is powered, it sets off every stick wired to
// it; when one goes, the box flies off and can no longer be tapped. A push that sets nothing off
// replays its no-effect particles and leaves the plunger ready.
#include "engine/object/ref.hpp"
#include "game/world/interactable_destructable.hpp"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class Wireable;

class DynamiteBox : public InteractableDestructable {
public:
    engine::Ref<Wireable> wireable;                       // its own power box, taken at start
    engine::Ref<engine::SceneObject> cube;                // content: goes with the box when it fires
    engine::Ref<engine::SceneObject> unpoweredParticles;  // content

    void OnCreate() override;
    // Plunges: no damage and no callbacks.
    void OnInteraction() override;
    // Sets off the sticks on the box's wires; true when at least one lit.
    bool TryExplodeDynamite();

    bool fired() const { return _fired; }

    static void DescribeFields(engine::Fields<DynamiteBox> f);

private:
    void FlyOff();

    engine::Ref<engine::Animator> _anim;
    bool _fired = false;
};

}  // namespace game
