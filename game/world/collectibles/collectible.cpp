#include "game/world/collectibles/collectible.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void Collectible::OnCreate() {
    OwnCollider();
    _animator = GetComponentInChildren<engine::Animator>(true);
}

engine::Collider* Collectible::OwnCollider() {
    if (!collider) collider = GetComponent<engine::Collider>();
    return collider.get();
}

void Collectible::OnTriggerEnter(engine::Collider& other) {
    if (enabled() && canCollect && !pickedUp && other.CompareTag(TagConstants::Player)) OnCollect();
}

void Collectible::OnTriggerStay(engine::Collider& other) { OnTriggerEnter(other); }

void Collectible::OnCollect() {
    if (pickedUp) return;
    pickedUp = true;
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->SetTrigger("PickedUp");
    }
    StartRoutine(StartCollection());
}

engine::Routine Collectible::StartCollection() {
    co_await engine::EndOfFrame();
    co_await engine::Seconds(pickUpTime);
    OnCollectFinished();
    world().Destroy(sceneObject());
}

void Collectible::DescribeFields(engine::Fields<Collectible> f) {
    f.add("collider", &Collectible::collider);
    f.add("pickUpTime", &Collectible::pickUpTime);
    f.add("canCollect", &Collectible::canCollect);
}

}  // namespace game
