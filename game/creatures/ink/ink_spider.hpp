#pragma once
// InkSpider: an ink spider that waits at its rest point until launched, then scurries in a random
// horizontal direction for a few seconds, or until it runs into a canyon, and is back at rest at
// once. Its collider is on only while it runs.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class InkSpider : public engine::Component {
public:
    static constexpr float kScurryTime = 6;
    static constexpr const char* kCanyonTag = "Canyon";

    bool alive = false;  // running
    float speed = 10;

    static void DescribeFields(engine::Fields<InkSpider> f);

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // One run from `position` in a random horizontal direction.
    void Spawn(engine::Vector3 position);
    // Back at rest at the start point, collider off; still shown.
    void Kill();

    engine::Vector3 direction() const { return _direction; }
    engine::Vector3 restPoint() const { return _start; }
    engine::Collider* collider() const { return _collider.get(); }

private:
    void SetColliderOn(bool on);
    void FaceDirection();

    float _scurryCounter = 0;
    engine::Vector3 _direction{0.0f};
    engine::Vector3 _start{0.0f};
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
