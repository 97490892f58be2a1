#pragma once
// WateringCan: the can a character of the first level carries. It pours when the level says so on
// the bus.
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/actors/carried_object.hpp"

namespace engine {
class Animator;
}

namespace game {

class Message;

class WateringCan : public CarriedObject {
public:
    static constexpr const char* kChannel = "level1";
    static constexpr const char* kPourMessage = "wateringcan";
    static constexpr const char* kPourState = "WateringCan_Pour";

    static void DescribeFields(engine::Fields<WateringCan> f);

    // Goes to its carrier as any carried thing, then takes its animator and listens for the pour.
    void OnStart() override;
    void OnDestroy() override;
    void OnLevelMessage(const Message& message);

    engine::Animator* pourAnimator() const { return _animator.get(); }

private:
    engine::Ref<engine::Animator> _animator;
    bool _subscribed = false;
};

}  // namespace game
