/*
 * Hurts the player on contact and, at the first touch of an object tagged as destroying ink,
 * starts the dissolve. OnTriggerStay only sets the flag; OnFrame counts down and removes the
 * object.
 */
#include "game/drawn_items/liquids/ink_trigger.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"

namespace game {

namespace {
constexpr const char* kPlayerTag = "Player";
constexpr const char* kDestroyInkTag = "DestroyInk";
}  // namespace

void InkTrigger::DescribeFields(engine::Fields<InkTrigger> f) {
    f.add("damageAmount", &InkTrigger::damageAmount).add("_destroyTimer", &InkTrigger::_destroyTimer);
}

void InkTrigger::OnCreate() { _anim = GetComponent<engine::Animator>(); }

void InkTrigger::OnTriggerStay(engine::Collider& other) {
    const engine::SceneObject& touching = other.sceneObject();
    if (touching.CompareTag(kPlayerTag)) {
        if (Player::instance) Player::instance->Hurt(damageAmount, DamageSource::Generic);
    } else if (touching.CompareTag(kDestroyInkTag) && !_destroyed) {
        if (_anim) _anim->SetEnabled(true);
        // Set even without an animator, so the puddle still goes away. It also keeps later touches
        // from enabling the animator again.
        _destroyed = true;
    }
}

void InkTrigger::OnFrame() {
    // The second flag prevents another Destroy if a frame still runs before the object is gone.
    if (!_destroyed || _removed) return;
    _destroyTimer -= time().deltaTime();
    if (_destroyTimer <= 0) {
        _removed = true;
        world().Destroy(&sceneObject());
    }
}

}  // namespace game
