/*
 * Gives the body one push at start, then turns a collision with a tagged launcher into an ordinary
 * interaction on it.
 */
#include "game/world/glue/wall_spike_falling.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/world/interactable_object.hpp"

namespace game {

void WallSpikeFalling::OnStart() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->AddForce(kFallVelocity, engine::ForceMode::VelocityChange);
}

void WallSpikeFalling::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider || !collision.collider->CompareTag(kLauncherTag)) return;
    auto* launcher = collision.collider->GetComponent<InteractableObject>();
    // The collider may sit on a child of the launcher, so the parents are searched too.
    if (!launcher) launcher = collision.collider->GetComponentInParent<InteractableObject>();
    // Without an actor, InteractableObject::Interact grants no master-tool exemption.
    if (launcher) launcher->Interact(ToolType::None, 1, OlvexColor::None, nullptr);
}

}  // namespace game
