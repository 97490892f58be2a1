#pragma once
// Level8PuzzlePit: the floor of puzzle-piece tiles at the final confrontation. It shows one tile per
// piece collected in the whole game. The evil friend stepping onto a whole floor topples over onto it;
// onto a floor with gaps, the tiles are blown apart.
#include <memory>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Level8PuzzlePit : public engine::Component {
public:
    static constexpr float kFallTime = 1.1f;
    static constexpr float kSinkRadii = 0.8f;  // how far he sinks, in capsule radii
    static constexpr float kBlastForce = 20, kBlastRadius = 12, kBlastUpwards = 10;

    engine::Ref<engine::SceneObject> pitCollider;  // destroyed when he lands on a whole floor
    std::shared_ptr<const engine::AudioClip> puzzleBreak;
    bool isComplete = false;
    engine::Ref<engine::Collider> collider;
    int activePieces() const { return _activePieces; }

    void OnCreate() override;
    // Shows a tile for each collected piece, from the save data of this moment.
    void SetUpFloor();
    void OnTriggerEnter(engine::Collider& other) override;

    static void DescribeFields(engine::Fields<Level8PuzzlePit> f);

private:
    void Topple(engine::Collider& friendCollider);
    void BlowApart(engine::Collider& friendCollider);
    engine::Routine Fall(engine::Ref<engine::Transform> target, float sink);

    engine::Ref<engine::AudioSource> _audioSource;
    int _activePieces = 0;
};

}  // namespace game
