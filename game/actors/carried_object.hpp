#pragma once
// CarriedObject: a thing a figure holds in its hand as its tool (a rod, a can, a nugget, a fish). Put
// under a figure, it goes into the figure's hand as soon as the figure has a body, and from then on
// it sits in the hand point, parented to it or following it every frame. Its power and speed are
// always 1; its kind is fixed by content.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/drawing/i_tool.hpp"

namespace engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class Stickman;

class CarriedObject : public engine::Component, public ITool {
public:
    ToolType type = ToolType::None;
    Hand hand = Hand::Left;  // None takes the carrier's active hand at pick-up
    engine::Ref<Stickman> character;
    bool carried = false;
    engine::Vector3 handlePoint{0.0f};  // the point that sits in the hand, in local space
    bool rotateOnCarry = false;
    engine::Vector3 rotationOnCarry{0.0f};  // Euler angles of the local rotation while carried
    engine::Ref<engine::Animator> animator;
    bool avoidParenting = false;  // follow the hand every frame instead of hanging from it
    engine::Ref<engine::Rigidbody> rigidbody;

    // --- the tool -----------------------------------------------------------------------------------
    bool masterTool() const override { return _masterTool; }
    void SetMasterTool(bool value) override { _masterTool = value; }
    ToolType toolType() const override { return type; }
    void SetToolType(ToolType) override {}  // the kind stays what content made it
    OlvexColor toolColor() const override { return _toolColor; }
    void SetToolColor(OlvexColor value) override { _toolColor = value; }
    float toolPower() const override { return 1; }
    void SetToolPower(float) override {}
    float toolSpeed() override { return 1; }
    // The use animation: trigger "Use".
    void PlayInteractAnimation() override;
    // Into `handTransform` (the hand argument is not used): parented to it with the handle on it, or
    // followed every frame when `avoidParenting`.
    void SetHand(Hand newHand, engine::Transform* handTransform) override;

    // --- engine hooks -------------------------------------------------------------------------------
    void OnCreate() override;
    // Takes the children's animator when it has none, and goes to a figure it is put under.
    void OnStart() override;
    // Tries the pick-up again while not carried; follows the hand while carried unparented.
    void OnFrame() override;

    // Into the hand of `stickman`; nothing while the figure is missing or has no body yet.
    virtual void EquipTo(Stickman* stickman);

    engine::Transform* handTransform() const { return _handTransform.get(); }

private:
    bool _masterTool = false;
    OlvexColor _toolColor = OlvexColor::DamageRed;
    engine::Ref<engine::Transform> _handTransform;
};

}  // namespace game
