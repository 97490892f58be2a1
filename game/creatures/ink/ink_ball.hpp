#pragma once
// InkBall: a homing ink ball. It waits where it was shot, flies on and is pulled toward the player's
// ground point, and bursts into its spike ring where it meets the ground, shaking the camera. It
// stands still through cutscenes, and the player's respawn clears it ("destroy" / "inkball").
// Landed or cleared, it goes back to its pool by switching itself off.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class Collider;
class SceneObject;
}  // namespace engine

namespace game {

class InkSpikeRing;
struct Message;

class InkBall : public engine::Component {
public:
    static constexpr const char* kChannel = "destroy";
    static constexpr const char* kClearMessage = "inkball";
    static constexpr float kShakeFactor = 0.15f, kShakeTime = 1;

    engine::Ref<engine::SceneObject> ballSprites;  // the visible ball; its animator plays "PowerUp"
    engine::Ref<InkSpikeRing> spikeRing;           // a child, fired where the ball lands
    engine::Ref<engine::SceneObject> shadow;       // kept on the ground under the ball
    float spawnTime = 1;                           // the wait at each shot

    static void DescribeFields(engine::Fields<InkBall> f);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Arms the ball at `origin`; `direction` is kept as given.
    void Shoot(engine::Vector3 origin, engine::Vector3 direction);

    bool hit() const { return _hit; }
    float spawnCounter() const { return _spawnCounter; }

private:
    void HearDestroy(const Message& message);
    void Fly(float dt);
    static void SetActive(engine::SceneObject* o, bool active);

    engine::Vector3 _direction{0.0f};
    float _speed = 5;
    float _homingSpeed = 5;
    bool _hit = false;
    float _spawnCounter = 0;
    bool _subscribed = false;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
