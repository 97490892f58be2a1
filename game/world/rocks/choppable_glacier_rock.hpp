#pragma once
// ChoppableGlacierRock: the ice that holds the glacier back, with the sword pencil frozen in it.
// Broken, it spits the pencil out to the player and, once the sword is found and nothing else holds
// the screen, sets the glacier sliding with the player on it.
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/world/interactable_destructable.hpp"

namespace engine {
class Animator;
}

namespace game {

class CollectPencil;
class Glacier;

class ChoppableGlacierRock : public InteractableDestructable {
public:
    static constexpr float kSpitHeight = 5;  // how far above the straight line the pencil flies
    static constexpr float kFlowDelay = 0.75f;

    engine::Ref<Glacier> glacier;                          // content
    engine::Ref<CollectPencil> swordPencil;                // content, optional
    std::vector<engine::Ref<engine::Animator>> animators;  // content: the crack animators

    bool animsActive() const { return _animsActive; }
    bool spittingSword() const { return _spitSword; }

    static void DescribeFields(engine::Fields<ChoppableGlacierRock> f);

    void Setup() override;
    void OnFrame() override;
    void OnInteraction() override;
    void OnDeath() override;

private:
    void StartSpit();
    void FlySword();
    // Holds the player still until the screen is free and the sword found, then lets the glacier go.
    engine::Routine Flow();
    static void HoldPlayer();

    bool _animsActive = false;
    engine::Quaternion _swordStartRotation = engine::Quat::Identity();
    engine::Vector3 _swordStartPosition{0.0f};
    float _spitSwordCounter = 0;
    float _spitSwordTime = 0.75f;
    bool _spitSword = false;
};

}  // namespace game
