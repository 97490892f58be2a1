#pragma once
// CrushUnderFoot: a prop that squashes when the player steps into it ("crush"), and breaks when the
// pit-rat boss runs into it ("destroy": an "InkEnemy" whose object carries a Crushable component);
// anything else passes through it unseen.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class CrushUnderFoot : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;  // its own when not set

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
