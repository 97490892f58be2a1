/*
 * Keeps a lever and its rail switch in step: the lever's position is the master value, flipped by
 * a powered press, copied to the rail switch at once and shown by the animators every frame. When
 * no rail switch is assigned, OnStart looks for one and takes its initial position from it.
 */
#include "game/world/machines/interact_switch.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/world/machines/track_switch.hpp"

namespace game {

void InteractSwitch::DescribeFields(engine::Fields<InteractSwitch> f) {
    PoweredInteractable::DescribeFields(f);
    f.add("position", &InteractSwitch::position);
    f.add("track", &InteractSwitch::track);
    f.add("otherAnim", &InteractSwitch::otherAnim);
}

void InteractSwitch::OnStart() {
    PoweredInteractable::OnStart();
    _anim = GetComponentInChildren<engine::Animator>();
    // An assigned rail switch ends the setup here, so position keeps its own value.
    if (track) return;
    const engine::Vector3 here = transform().position();
    TrackSwitch* nearest = nullptr;
    float best = kReach;
    for (TrackSwitch* rail : world().FindObjectsOfType<TrackSwitch>()) {
        const float d = engine::Distance(rail->center(), here);
        // Starting best at kReach makes the range limit and the nearest search one test. A rail
        // switch at exactly 15 is accepted, and on a tie the later one wins; with none in reach,
        // track stays empty and the lever still flips.
        if (d <= best) {
            nearest = rail;
            best = d;
        }
    }
    track = nearest;
    if (nearest) position = nearest->switchPosition;
}

void InteractSwitch::OnFrame() {
    PoweredInteractable::OnFrame();
    if (_anim) _anim->SetBool("Position", position);
    if (otherAnim) otherAnim->SetBool("Position", position);
}

void InteractSwitch::OnInteraction() {
    if (!powered) {
        PoweredInteractable::OnInteraction();
        if (_anim) _anim->SetTrigger("Jiggle");
        return;
    }
    _damage = 0;
    PoweredInteractable::OnInteraction();
    position = !position;
    // The value is copied rather than toggled, so lever and rail switch agree after a press even
    // if they differed before.
    if (track) track->switchPosition = position;
}

}  // namespace game
