#pragma once
// InteractableDestructable: an interactable with hit points. Each accepted hit costs the tool's power
// (a key costs nothing); at zero the object dies at its next frame step, once.
#include <memory>

#include "engine/object/ref.hpp"
#include "game/world/interactable_object.hpp"

namespace engine {
class AudioClip;
class Rigidbody;
}  // namespace engine

namespace game {

class InteractableDestructable : public InteractableObject {
public:
    std::shared_ptr<const engine::AudioClip> deathClip;
    int maxHealth = 6;
    bool dead = false;          // set at death; level scripts poll it
    bool ignoreDamage = false;  // every accepted hit costs exactly one point

    float hp() const { return _hp; }

    void OnCreate() override;
    void OnFrame() override;
    void Setup() override;
    void Interact(ToolType tool, float power, OlvexColor color, Stickman* actor) override;
    void OnInteraction() override;
    virtual void OnDeath();
    virtual void PlayDeathSound();

    static void RegisterEntryPoints(engine::EntryPoints<InteractableDestructable> e) {
        e.add("PlayInteractionSound", &InteractableDestructable::PlayInteractionSound);
        e.add("PlayDeathSound", &InteractableDestructable::PlayDeathSound);
    }

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<InteractableDestructable> f);

protected:
    float _hp = 1;
    float _damage = 1;  // damage of the pending hit
    engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace game
