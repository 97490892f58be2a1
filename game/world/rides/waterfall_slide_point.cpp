/*
 * Attaching puts the carrier back at its start, makes the player a kinematic child of it and
 * records the player's local offset, which each frame then restores. Attaching doesn't start the
 * slide: the animator is enabled separately, by Animate or animTrigger. Detaching undoes all of it
 * and parks the carrier again. Each action can be called as an entry point or requested through a
 * polled flag.
 */
#include "game/world/rides/waterfall_slide_point.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/actors/player.hpp"

namespace game {

void WaterfallSlidePoint::DescribeFields(engine::Fields<WaterfallSlidePoint> f) {
    f.add("attachTrigger", &WaterfallSlidePoint::attachTrigger);
    f.add("detachTrigger", &WaterfallSlidePoint::detachTrigger);
    f.add("animTrigger", &WaterfallSlidePoint::animTrigger);
    f.add("anim", &WaterfallSlidePoint::anim);
    f.add("offset", &WaterfallSlidePoint::offset);
}

void WaterfallSlidePoint::OnStart() { RememberStart(); }

// The carrier is parked inactive, so the content may attach the player before it was ever active:
// its start is where it is parked, not the origin it would otherwise be sent to with the player.
void WaterfallSlidePoint::RememberStart() {
    // Only the first call records; a later one could take a position partway down the fall for the
    // start.
    if (_startKnown) return;
    start = transform().position();
    _startKnown = true;
}

void WaterfallSlidePoint::OnFrame() {
    // The flags are handled in this order, so an attach and a detach raised together end with the
    // player free and the carrier parked.
    if (attachTrigger) {
        AttachPlayer();
        attachTrigger = false;
    }
    if (detachTrigger) {
        DetachPlayer();
        detachTrigger = false;
    }
    if (animTrigger) {
        if (anim) anim->SetEnabled(true);
        animTrigger = false;
    }
    Player* player = Player::instance.get();
    // Pins the player again each frame, but only while still a child of this carrier, so a player
    // who was given another parent is left alone.
    if (player && player->transform().parent() == &transform()) player->transform().SetLocalPosition(offset);
}

void WaterfallSlidePoint::AttachPlayer() {
    RememberStart();
    transform().SetPosition(start);
    sceneObject().SetActive(true);
    Player* player = Player::instance.get();
    if (!player) return;
    engine::Log::Info(name() + ": the player slides down the fall");
    player->transform().SetParent(&transform());
    player->SetIsKinematic(true);
    // Read after the parenting, so it is relative to the carrier at its start; it replaces any
    // offset the level file gave.
    offset = player->transform().localPosition();
    if (player->collider) player->collider->SetEnabled(false);
}

void WaterfallSlidePoint::DetachPlayer() {
    if (Player* player = Player::instance.get()) {
        player->transform().SetParent(nullptr);
        player->SetIsKinematic(false);
        if (player->collider) player->collider->SetEnabled(true);
    }
    if (anim) anim->SetEnabled(false);
    // Needed when nothing has recorded the start yet: without it the carrier would be sent to the
    // zero default.
    RememberStart();
    sceneObject().SetActive(false);
    transform().SetPosition(start);
}

void WaterfallSlidePoint::Animate() {
    if (anim) anim->SetEnabled(true);
}

}  // namespace game
