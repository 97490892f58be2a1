/*
 * Pushes the body once at start, then optionally counts down to freezing it. The countdown uses up
 * `disableAfterTime` itself, so the field holds the time left.
 */
#include "game/world/glue/add_force_on_start.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"

namespace game {

void AddForceOnStart::DescribeFields(engine::Fields<AddForceOnStart> f) {
    f.add("force", &AddForceOnStart::force);
    f.add("disableAfterTime", &AddForceOnStart::disableAfterTime);
}

void AddForceOnStart::OnStart() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddForce(force, engine::ForceMode::Impulse);
}

void AddForceOnStart::OnFrame() {
    // Zero or less means the body is never settled.
    if (disableAfterTime <= 0) return;
    disableAfterTime -= time().deltaTime();
    if (disableAfterTime > 0) return;
    // Reached only on the frame where the countdown crosses zero.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace game
