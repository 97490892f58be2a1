/*
 * Turns a push on the plunger into a search along the box's wires for dynamite. OnInteraction asks
 * TryExplodeDynamite to light the sticks, and its result decides between FlyOff and the particles.
 * The animation and the sound play in both cases.
 */
#include "game/world/machines/dynamite_box.hpp"

#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawn_items/power/wire_drawing.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "game/world/interactable_bounds.hpp"
#include "game/world/machines/dynamite.hpp"

namespace game {

void DynamiteBox::DescribeFields(engine::Fields<DynamiteBox> f) {
    InteractableDestructable::DescribeFields(f);
    f.add("cube", &DynamiteBox::cube);
    f.add("unpoweredParticles", &DynamiteBox::unpoweredParticles);
}

void DynamiteBox::OnCreate() {
    InteractableDestructable::OnCreate();
    if (!wireable) wireable = GetComponent<Wireable>();
    _anim = GetComponentInChildren<engine::Animator>();
}

void DynamiteBox::OnInteraction() {
    if (_anim) _anim->SetTrigger("Plunge");
    // The power check comes first, so an unpowered box never walks its wires.
    if (wireable && wireable->activated && TryExplodeDynamite()) {
        FlyOff();
    } else if (unpoweredParticles) {
        // Switching off and on again restarts the effect even if it is still active from an
        // earlier push.
        unpoweredParticles->SetActive(false);
        unpoweredParticles->SetActive(true);
    }
    PlayInteractionSound();
}

bool DynamiteBox::TryExplodeDynamite() {
    if (!wireable) return false;
    bool lit = false;
    // Copies: a stick that goes off crosses the wires these lists come from.
    const std::vector<engine::Ref<WireDrawing>> wires = wireable->connectedWires;
    for (const auto& wire : wires) {
        if (!wire) continue;
        const std::vector<engine::Ref<Wireable>> boxes = wire->connectedInputs;
        for (const auto& box : boxes) {
            if (!box) continue;
            // Explode stands on the left of the || so that it runs for every stick. With lit
            // first, the first success would skip the rest. If one stick returns true and the next
            // false, lit stays true.
            if (Dynamite* stick = box->GetComponent<Dynamite>()) lit = stick->Explode() || lit;
        }
    }
    return lit;
}

void DynamiteBox::FlyOff() {
    _fired = true;
    // The cube becomes a child before the force is applied, so it travels with the box.
    if (cube) cube->transform().SetParent(&transform());
    if (_rigidbody) {
        // A kinematic body doesn't respond to forces, so this has to come before AddForce.
        _rigidbody->SetKinematic(false);
        _rigidbody->AddForce({80, 200, 200});
    }
    sceneObject().layer = LayerConstants::NoStickmanCollision;
    // Switching off the bounds object is what takes the tap area away.
    if (auto* bounds = GetComponentInChildren<InteractableBounds>()) bounds->sceneObject().SetActive(false);
}

}  // namespace game
