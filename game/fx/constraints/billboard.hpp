#pragma once
// Turns a flat object toward the main camera on chosen axes. It works only every renderTime seconds
// and only while its renderer is seen, and billboards that start together are spread over different
// frames, because a scene holds many of them. dampenAmount pulls the result back toward the rest
// rotation; Disable turns the object back to it and then disables the component.
#include "engine/math/quaternion.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Renderer;
}

namespace game {

class Billboard : public engine::Component {
public:
    engine::Vector3 originOffset{0.0f};  // added to the position to give the point that looks at the camera
    engine::Ref<engine::Renderer> rend;  // its visibility gates the updates; found at start
    float xRotationOffset = 0.0f;        // degrees added to the pitch toward the camera
    float renderTime = 0.05f;            // seconds between updates; 0 or less updates every frame
    bool x = true;                       // the pitch follows the camera
    bool y = false;                      // the yaw follows the camera
    bool z = false;                      // the roll follows the camera
    bool updateOrigin = false;           // the current rotation becomes the rest rotation at each update
    bool forceUpdate = false;            // update even while the renderer is not seen
    float dampenAmount = 0.0f;           // 0..1: how far the result is pulled back to the rest rotation

    void OnStart() override;
    // The periodic update, after every frame's updates; public so a teleport can run it at once.
    void OnLateFrame() override;

    // Rotation from the camera-facing pitch and roll, with no yaw; nothing is applied.
    engine::Quaternion GetTargetRotation() const;
    // Over 0.5 s of game time back to the rest rotation, then the component disables itself.
    void Disable();

    engine::Vector3 restEulerAngles() const { return _origRot; }
    engine::Quaternion restRotation() const { return _origRotQuaternion; }
    float renderCounter() const { return _renderCounter; }
    bool disabling() const { return _disabling; }

    // Spreads the updates of billboards that start together; grows for every billboard that starts.
    static float universalOffset() { return _universalOffset; }
    static void ResetUniversalOffset() { _universalOffset = 0.0f; }

    static void RegisterEntryPoints(engine::EntryPoints<Billboard> e) {
        e.add("Disable", &Billboard::Disable);
    }

private:
    // Euler angles of the rotation that looks from the billboard's point toward the main camera.
    bool CameraFacingAngles(engine::Vector3& out) const;
    void StoreRestRotation();
    void FindActiveRenderer();
    engine::Routine TurnBack();

    static float _universalOffset;
    float _renderCounter = 0.0f;
    engine::Vector3 _origRot{0.0f};
    engine::Quaternion _origRotQuaternion{1, 0, 0, 0};
    bool _disabling = false;
};

}  // namespace game
