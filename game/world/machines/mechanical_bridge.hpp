#pragma once
// MechanicalBridge: an on/off animated bridge. While it is on its blocking collider is out of the
// way; repeated calls in the same direction change nothing.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class MechanicalBridge : public engine::Component {
public:
    void OnCreate() override;
    void On();
    void Off();
    bool on() const { return _on; }

    static void DescribeFields(engine::Fields<MechanicalBridge>) {}
    static void RegisterEntryPoints(engine::EntryPoints<MechanicalBridge> e) {
        e.add("On", &MechanicalBridge::On);
        e.add("Off", &MechanicalBridge::Off);
    }

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider> _collider;
    bool _on = false;
};

}  // namespace game
