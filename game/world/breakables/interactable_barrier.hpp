#pragma once
// InteractableBarrier: planks across the way. Every accepted hit breaks one plank, the last of the
// list first, whatever the tool's power; the hit that breaks the first plank brings the barrier down,
// and a second later it is gone.
#include <memory>
#include <vector>

#include "engine/object/ref.hpp"
#include "game/world/interactable_destructable.hpp"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class InteractableBarrier : public InteractableDestructable {
public:
    static constexpr float kRemoveDelay = 1;

    std::vector<engine::Ref<engine::Animator>> breakables;               // content: one per plank
    std::vector<std::shared_ptr<const engine::AudioClip>> impactSounds;  // content: same index as breakables
    engine::Ref<engine::Collider> clickBounds;                           // content; not read
    bool isDead = false;                                                 // content; not read

    void OnCreate() override;
    void Setup() override;
    void OnInteraction() override;
    void OnDeath() override;

    int piecesLeft() const { return _breakablesCounter; }

    static void DescribeFields(engine::Fields<InteractableBarrier> f);

private:
    void BreakPiece(int index);

    int _breakablesCounter = 0;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
