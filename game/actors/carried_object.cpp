/*
 * A pick-up starts from OnStart under a figure or from a call to EquipTo. While the figure has no
 * body EquipTo changes nothing, and OnFrame repeats it for the remembered `character` until
 * `carried` is set. SetHand then either parents the object to the hand or stores the hand for
 * OnFrame to follow.
 */
#include "game/actors/carried_object.hpp"

#include "engine/anim/animator.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/actors/stickman.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"

namespace game {

void CarriedObject::OnCreate() {
    rigidbody = GetComponent<engine::Rigidbody>();
    animator = GetComponent<engine::Animator>();
}

void CarriedObject::OnStart() {
    if (!animator) animator = GetComponentInChildren<engine::Animator>();
    engine::Transform* parent = transform().parent();
    if (Stickman* figure = parent ? parent->sceneObject().Get<Stickman>() : nullptr) {
        // Remembered before the attempt, so OnFrame can retry if the body is not there yet.
        character = figure;
        EquipTo(figure);
    }
}

void CarriedObject::OnFrame() {
    if (!carried) {
        if (character) EquipTo(character.get());
    } else if (avoidParenting && _handTransform) {
        transform().SetPosition(_handTransform->position() - handlePoint);
    }
}

void CarriedObject::EquipTo(Stickman* stickman) {
    if (!stickman || !stickman->stickman()) return;
    if (rotateOnCarry) transform().SetLocalRotation(engine::Quat::Euler(rotationOnCarry));
    character = stickman;
    // The choice is written back to `hand`, so a later pick-up uses the same side even if the next
    // figure's active hand differs.
    if (hand == Hand::None) hand = stickman->activeHand;
    carried = true;
    stickman->activeTool = this;
    StickmanDrawing* body = stickman->stickman();
    SetHand(hand, hand == Hand::Left ? body->leftHandWorld.get() : body->rightHandWorld.get());
}

void CarriedObject::SetHand(Hand /*newHand*/, engine::Transform* handTransform) {
    if (!handTransform) return;  // a body without that hand point: the object stays where it is
    if (avoidParenting) {
        _handTransform = handTransform;
        return;
    }
    // Reparenting can rewrite the local rotation, so the one set in EquipTo is saved and put back
    // relative to the hand.
    const engine::Quaternion rotation = transform().localRotation();
    transform().SetParent(handTransform, true);
    transform().SetLocalPosition(-handlePoint);
    transform().SetLocalRotation(rotation);
}

void CarriedObject::PlayInteractAnimation() {
    if (animator) animator->SetTrigger("Use");
}

}  // namespace game
