/*
 * Extends a carried object with one bus handler that fires an animator trigger. The subscription
 * is made at start only when the active scene is the rod's level, and `_subscribed` tells
 * OnDestroy whether there is anything to withdraw.
 */
#include "game/world/level_scripts/fishing_rod.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/world.hpp"
#include "game/core/messaging/messenger.hpp"

namespace game {

void FishingRod::OnStart() {
    CarriedObject::OnStart();
    _animator = GetComponentInChildren<engine::Animator>();
    const engine::Scene* scene = world().scenes().GetActiveScene();
    // The scene is checked once, here; the handler itself does not look at the level again.
    if (!scene || scene->name() != kLevel || !Messenger::instance) return;
    Messenger::instance->Subscribe(kChannel, {this, &FishingRod::OnLevelMessage});
    _subscribed = true;
}

void FishingRod::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(kChannel, {this, &FishingRod::OnLevelMessage});
    _subscribed = false;
}

void FishingRod::OnLevelMessage(const Message& message) {
    if (message.message == "reelin" && _animator) _animator->SetTrigger("puzzlelevel2");
}

void FishingRod::DescribeFields(engine::Fields<FishingRod> f) {
    // The level file's key is "toolType", although the member is called `type`.
    f.add("toolType", &FishingRod::type);
    f.add("handlePoint", &FishingRod::handlePoint);
    f.add("rotateOnCarry", &FishingRod::rotateOnCarry);
    f.add("rotationOnCarry", &FishingRod::rotationOnCarry);
}

}  // namespace game
