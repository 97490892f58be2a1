#pragma once
// LiftZone: moves its hanging carts from one lift point to the next, all at once, then pauses. The
// entrance barriers stand while the carts move; the pipe puncture runs in each pause.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class LiftCart;
class PipePunctureAnimation;

class LiftZone : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> liftPoints;  // point 0 is only a starting position
    std::vector<engine::Ref<LiftCart>> liftCarts;            // empty: the carts among the children
    std::vector<engine::Ref<engine::SceneObject>> entranceBarriers;
    std::shared_ptr<const engine::AudioClip> audioSkilift;
    engine::Ref<PipePunctureAnimation> pipeAnimation;
    bool allowMovement = true;
    bool moving = true;
    float moveProgress = 0;  // 0 to 1 along the current leg
    float moveSpeed = 0.5f;  // legs per second
    float idleTime = 2.5f;   // seconds of pause
    int timesLoopedAround = 0;
    std::string rewardDrawing;  // text asset of the secret stickman given at the third loop

    void OnCreate() override;
    void OnFrame() override;
    float idleTimer() const { return _idleTimer; }

    static void DescribeFields(engine::Fields<LiftZone> f);

private:
    void SetBarriers(bool active);

    float _idleTimer = 0;
    bool _isPlaySound = false;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
