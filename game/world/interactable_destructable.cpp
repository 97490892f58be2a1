/*
 * Adds hit points to the base class's deferred hits. Interact notes the damage, the next frame
 * step subtracts it in OnInteraction, and the step after that finds the points used up and runs
 * OnDeath.
 */
#include "game/world/interactable_destructable.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

void InteractableDestructable::OnCreate() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    InteractableObject::OnCreate();
}

void InteractableDestructable::Setup() {
    // Reached through the base OnCreate, so the points are filled at creation.
    InteractableObject::Setup();
    _hp = static_cast<float>(maxHealth);
}

void InteractableDestructable::OnFrame() {
    if (_hp <= 0) {
        // OnDeath turns interaction off, which keeps this branch from running it again on later
        // frames. With 6 points and pickaxe hits of power 2, three hits leave 4, 2 and 0.
        if (!enableInteraction) return;
        _hp = 0;
        OnDeath();
    }
    RunPendingInteraction();
}

void InteractableDestructable::Interact(ToolType tool, float power, OlvexColor color, Stickman* actor) {
    if (tool == ToolType::Pickaxe || tool == ToolType::Sword) {
        _damage = power;
    } else if (tool == ToolType::Key) {
        _damage = 0;
    }
    InteractableObject::Interact(tool, power, color, actor);
}

void InteractableDestructable::OnInteraction() {
    InteractableObject::OnInteraction();
    // With `ignoreDamage` even a key costs a point.
    _hp -= ignoreDamage ? 1 : _damage;
}

void InteractableDestructable::OnDeath() {
    enableInteraction = false;
    dead = true;
    PlayDeathSound();
}

void InteractableDestructable::PlayDeathSound() {
    if (audioSource && deathClip) audioSource->PlayOneShot(deathClip);
}

void InteractableDestructable::DescribeFields(engine::Fields<InteractableDestructable> f) {
    InteractableObject::DescribeFields(f);
    f.add("deathClip", &InteractableDestructable::deathClip);
    f.add("maxHealth", &InteractableDestructable::maxHealth);
    f.add("ignoreDamage", &InteractableDestructable::ignoreDamage);
}

}  // namespace game
