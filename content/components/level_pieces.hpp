#pragma once
// Scripts the stand-in levels place beside the game's own classes: the look of a rock as it is
// hit and breaks, and a level's opening look at what lies ahead.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {
class InteractableDestructable;
}

namespace content {

// The look of a rock: cracks are drawn in as its hit points fall, and at its death the outline
// falls apart into a few pieces that slide out and settle on the ground.
class RockLook : public engine::Component {
public:
    engine::Ref<game::InteractableDestructable> rock;
    engine::Ref<engine::SceneObject> whole, crackA, crackB, pieces;

    void OnFrame() override;

    static void DescribeFields(engine::Fields<RockLook> f);

private:
    static constexpr float kCrumbleSeconds = 0.45f;
    float _t = 0;
};

// Pans to the target once the level's camera has been placed, as a level's opening look at what
// lies ahead; the cinematic ends by itself after the camera has stood there a moment.
class OpeningPan : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset{0.0f};

    void OnStart() override;

    static void DescribeFields(engine::Fields<OpeningPan> f);

private:
    static constexpr float kSettle = 0.2f;  // the placed camera shows the player first
    static constexpr float kHold = 0.8f;

    engine::Routine Pan();
};

}  // namespace content
