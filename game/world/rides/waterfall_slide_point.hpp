#pragma once
// WaterfallSlidePoint: a carrier the player is fixed to while its animation slides it down a
// waterfall. Parked (inactive, at its start) until the content attaches the player.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
}

namespace game {

class WaterfallSlidePoint : public engine::Component {
public:
    // Content switches, polled and cleared every frame.
    bool attachTrigger = false;
    bool detachTrigger = false;
    bool animTrigger = false;
    engine::Ref<engine::Animator> anim;
    engine::Vector3 offset{0.0f};  // the player's local position on the carrier
    engine::Vector3 start{0.0f};   // the carrier's position at start

    void OnStart() override;
    void OnFrame() override;
    void AttachPlayer();
    void DetachPlayer();
    void Animate();

    static void DescribeFields(engine::Fields<WaterfallSlidePoint> f);
    static void RegisterEntryPoints(engine::EntryPoints<WaterfallSlidePoint> e) {
        e.add("AttachPlayer", &WaterfallSlidePoint::AttachPlayer);
        e.add("DetachPlayer", &WaterfallSlidePoint::DetachPlayer);
        e.add("Animate", &WaterfallSlidePoint::Animate);
    }

private:
    void RememberStart();
    bool _startKnown = false;
};

}  // namespace game
