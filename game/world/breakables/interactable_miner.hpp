#pragma once
// InteractableMiner: the rock wall the miner chops at. His own hits only throw chips; the player's
// strike breaks it at once while the miner is chopping, and otherwise only plays the fail sound.
// The wall breaks once, whichever way it comes down.
#include <memory>
#include <vector>

#include "engine/object/ref.hpp"
#include "game/world/interactable_destructable.hpp"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class NPC;

class InteractableMiner : public InteractableDestructable {
public:
    bool testTrigger = false;  // content flag: break now
    engine::Ref<NPC> miner;
    std::vector<engine::Ref<engine::ParticleSystem>> chopParticles;
    engine::Ref<engine::SceneObject> particlesOnDestroy;
    std::vector<engine::Ref<engine::SceneObject>> destroyObjects;
    std::vector<engine::Ref<engine::SceneObject>> disableObjects;
    std::shared_ptr<const engine::AudioClip> interactFailClip;

    void OnFrame() override;
    void OnInteraction() override;
    void OnDeath() override;

    static void DescribeFields(engine::Fields<InteractableMiner> f);

private:
    void Chip();
    void Refuse();
};

}  // namespace game
