#pragma once
// RibGate: a gate of ribs that the content breaks: every collider goes at once, and the ribs crumble
// one after another.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class RibGate : public engine::Component {
public:
    static constexpr float kRibInterval = 0.33f;

    void OnStart() override;
    void DestroyRibs();

    static void RegisterEntryPoints(engine::EntryPoints<RibGate> e) {
        e.add("DestroyRibs", &RibGate::DestroyRibs);
    }
    static void DescribeFields(engine::Fields<RibGate>) {}

private:
    engine::Routine CrumbleRibs();

    std::vector<engine::Ref<engine::Animator>> _animators;
    std::vector<engine::Ref<engine::Collider>> _colliders;
};

}  // namespace game
