#pragma once
// Teleporter: a trigger volume that moves the player to its exit, keeping the player's height
// offset (or its whole offset with keepXY), and optionally carries the camera along by the same
// displacement so that the jump cannot be seen.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Collider;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Billboard;

class Teleporter : public engine::Component {
public:
    static constexpr int kBillboardCatchUp = 3;  // facing steps run at once after a jump

    engine::Ref<engine::Transform> exitOverride;
    bool preserveMomentum = true;
    engine::Ref<engine::SceneObject> enableOnEnter;
    engine::Ref<Teleporter> sisterTeleporter;
    bool changeBackgroundColor = false;
    engine::Color newBackgroundColor{0, 0, 0, 1};
    bool forceCameraUpdate = false;
    bool keepXY = false;
    bool keepY = false;
    std::vector<engine::Ref<Billboard>> forceUpdate;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Transform* exit() const { return _exit.get(); }

    static void DescribeFields(engine::Fields<Teleporter> f);

private:
    engine::Ref<engine::Transform> _exit;
};

}  // namespace game
