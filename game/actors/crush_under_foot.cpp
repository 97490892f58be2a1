/*
 * Contacts become animator triggers chosen by the other collider's tag; the player's tag is tested
 * first, and without an animator contacts do nothing.
 */
#include "game/actors/crush_under_foot.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/actors/crushable.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void CrushUnderFoot::OnCreate() {
    // An animator set beforehand wins over the object's own.
    if (!animator) animator = GetComponent<engine::Animator>();
}

void CrushUnderFoot::OnTriggerEnter(engine::Collider& other) {
    if (!animator) return;
    if (other.CompareTag(TagConstants::Player)) {
        animator->SetTrigger("crush");
    } else if (other.CompareTag(TagConstants::InkEnemy) && other.sceneObject().Get<Crushable>()) {
        animator->SetTrigger("destroy");
    }
}

}  // namespace game
