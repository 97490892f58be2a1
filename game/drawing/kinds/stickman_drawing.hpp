#pragma once
// StickmanDrawing: the drawing that becomes the body of a stick figure (the player's figure and the
// friend). When completed it fits the drawn figure into its rig's rest rectangle, keeps the drawn
// proportions in its scale, finds the head, eyes, feet and hands, sets the walk speed from the
// stride, and keeps eight attachment points on the rig every frame for tools, eyes and the shadow.
#include <memory>
#include <optional>

#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/drawing/kinds/canvas_drawing.hpp"
#include "game/drawing/kinds/stickman_owner.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Transform;
}

namespace game {

class StickmanDrawing : public CanvasDrawing {
public:
    std::optional<engine::Vector3> leftFoot, rightFoot;
    engine::Ref<engine::Transform> leftFootWorld, rightFootWorld;
    float stickmanScale = 0.9f;
    std::optional<engine::Vector3> leftHand, rightHand;
    engine::Ref<engine::Transform> leftHandWorld, rightHandWorld;
    std::optional<engine::Vector3> leftEye, rightEye;
    engine::Ref<engine::Transform> leftEyeWorld, rightEyeWorld;
    engine::Ref<engine::Transform> centerWorld, headWorld;
    bool intro = false;  // made in the intro: the fitted size keeps the drawn size
    engine::Rect head;
    bool forceDraw = false;
    // The walk animation's playback speed the stride calls for; the owner figure takes it on.
    float runSpeed = 1.8f;
    bool useImage = false;  // the body is one textured picture instead of strokes
    float heightPreDistortion = 0;
    float widthPreDistortion = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Complete() override;
    bool LoadDrawing(const DrawingData& drawingData, bool skipComplete) override;
    void UpdateLines() override;

    // Shows `material`'s picture as the body instead of strokes, fitted like a drawn figure; with a
    // picture already shown and `createNewMesh` false, only the picture changes.
    void LoadImage(const std::shared_ptr<engine::Material>& material, bool createNewMesh);

    // The figure that wears this body; it is told when the body has fitted itself.
    void SetStickman(StickmanOwner& owner) { _parentStickman = &owner; }
    StickmanOwner* parentStickman() const { return _parentStickman.get(); }

    void MatchBounds();
    void FindFeatures();
    void SetRunSpeed();
    void PlaceAttachments();
    // Starts every stroke's death for the source; the seconds it lasts (1 without strokes).
    float Kill(DamageSource damageSource);
    void ForceDistort();

    const std::shared_ptr<DrawingMesh>& imageMesh() const { return _imageMesh; }

private:
    engine::Ref<engine::Transform> Attachment(const char* name);
    void ScaleAttachmentsAndTakeRigBox();

    std::shared_ptr<DrawingMesh> _imageMesh;
    engine::Ref<StickmanOwner> _parentStickman;
};

}  // namespace game
