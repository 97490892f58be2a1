/*
 * Runs a stick from lit fuse to blast. Explode checks the power and sets exploded, OnFrame burns
 * the timer down, and Blast does the damage to the scene and then runs callMethods.
 */
#include "game/world/machines/dynamite.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace game {

void Dynamite::DescribeFields(engine::Fields<Dynamite> f) {
    Wireable::DescribeFields(f);
    f.add("rocks", &Dynamite::rocks);
    f.add("particles", &Dynamite::particles);
    f.add("explodeTrigger", &Dynamite::explodeTrigger);
    f.add("callMethods", &Dynamite::callMethods);
}

bool Dynamite::Explode() {
    // Power is read before Test changes it; an unpowered stick returns false and its fuse stays
    // unlit.
    if (!activated) return false;
    Test(true, false);
    for (engine::Animator* animator : GetComponentsInChildren<engine::Animator>())
        animator->SetTrigger("Explode");
    exploded = true;
    return true;
}

void Dynamite::OnFrame() {
    // Once the timer has dropped to 0 or below, this check keeps Blast from running again. With
    // frames of 0.2 s, 0.3 goes to 0.1 and then -0.1, so the blast comes on the second.
    if (!exploded || _explodeTimer <= 0) return;
    _explodeTimer -= time().deltaTime();
    if (_explodeTimer <= 0) Blast();
}

void Dynamite::Blast() {
    engine::Log::Info(name() + " blew up");
    for (const auto& rock : rocks) {
        if (rock) world().Destroy(rock.get());
    }
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (particles) particles->SetActive(true);
    if (!callMethods.calls.empty() || callMethods.listenerCount() > 0) callMethods.Invoke();
}

}  // namespace game
