/*
 * Interact stores the power of a sword hit, and OnInteraction spends it on the figure as damage
 * and as a push. Unlike a creature's knockback, the push is applied here, directly to the figure's
 * rigidbody.
 */
#include "game/world/swordable_stickman.hpp"

#include <algorithm>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/actors/player.hpp"
#include "game/actors/stickman.hpp"

namespace game {

void SwordableStickman::Setup() {
    if (!stickman) stickman = GetComponent<Stickman>();
    supportedToolTypes = {ToolType::Sword};
    InteractableObject::Setup();
}

void SwordableStickman::Interact(ToolType tool, float power, OlvexColor color, Stickman* actor) {
    InteractableObject::Interact(tool, power, color, actor);
    if (tool == ToolType::Sword) _damage = power;
}

void SwordableStickman::OnInteraction() {
    if (!stickman) {
        engine::Log::Warning("Sword target " + name() + " has no figure to hurt");
    } else if (!armored) {
        stickman->Hurt(_damage, DamageSource::Sword);
        PushAway();
    }
    InteractableObject::OnInteraction();
}

void SwordableStickman::PushAway() {
    const Player* player = Player::instance.get();
    // The figure itself is not checked, because OnInteraction calls this only when there is one.
    if (!player || !stickman->rigidbody) return;
    engine::Vector3 v = engine::Normalized(transform().position() - player->transform().position()) *
                        std::clamp(_damage * 10, 15.0f, 50.0f);
    // Flattened after scaling, so a height difference weakens the push: a direction of (0.6, 0.8,
    // 0) at force 50 leaves 30 along the ground.
    v.y = 0;
    stickman->rigidbody->AddForce(v, engine::ForceMode::Impulse);
}

}  // namespace game
