#pragma once
// Distortion: the four-corner rig of a drawing made on the canvas. Animations move the corner markers;
// the drawing's meshes are bent every frame so that the rest rectangle the corners stood in when the rig
// was created maps bilinearly onto the quadrilateral they stand in now. Two animation events, the
// action frame and the end of an action, become flags the figure polls.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class Distortion : public engine::Component {
public:
    // Corner markers, children of the rig (set by the template).
    engine::Ref<engine::Transform> TL, TR, BL, BR;
    // Each corner's local position at the last check.
    engine::Vector3 TLold{0.0f}, TRold{0.0f}, BLold{0.0f}, BRold{0.0f};
    float topWidth = 0;     // TR.x - TL.x
    float bottomWidth = 0;  // BR.x - BL.x
    float leftHeight = 0;   // TL.y - BL.y
    float rightHeight = 0;  // TR.y - BR.y
    bool changed = true;
    bool actionTrigger = false;     // set by the action-frame event; cleared by the figure
    bool actionEndTrigger = false;  // set by the end-of-action event; cleared by the figure
    // The rest rectangle, taken once from the template's pose.
    float oTLX = 0;
    float oBLY = 0;
    float oWidth = 0;
    float oHeight = 0;
    bool needDistort = true;  // cleared by the mesh that warps
    engine::Ref<engine::Animator> animator;

    void OnCreate() override;
    void OnFrame() override;

    // The warped position of a point in the drawing's local space; depth is kept.
    engine::Vector3 Distort(const engine::Vector3& point) const;
    void DistortInPlace(engine::Vector3& point) const { point = Distort(point); }

    void InteractAction() { actionTrigger = true; }
    void EndAction() { actionEndTrigger = true; }

    static void RegisterEntryPoints(engine::EntryPoints<Distortion> e) {
        e.add("InteractAction", &Distortion::InteractAction);
        e.add("EndAction", &Distortion::EndAction);
    }

private:
    void MeasureSizes();
};

}  // namespace game
