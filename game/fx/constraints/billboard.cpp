#include "game/fx/constraints/billboard.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"

namespace game {

float Billboard::_universalOffset = 0.0f;

namespace {
constexpr float kStartSpacing = 0.0166f;  // about a frame at 60 per second
constexpr float kTurnBackSeconds = 0.5f;

float Wrap360(float degrees) { return std::fmod(degrees, 360.0f); }
}  // namespace

void Billboard::OnStart() {
    rend = GetComponentInChildren<engine::Renderer>(true);
    StoreRestRotation();
    // fmod by zero would leave the counter undefined; such a billboard updates every frame anyway.
    _renderCounter = renderTime > 0 ? std::fmod(_renderCounter + _universalOffset, renderTime) : 0.0f;
    _universalOffset += kStartSpacing;
}

void Billboard::StoreRestRotation() {
    _origRotQuaternion = transform().rotation();
    _origRot = engine::Quat::EulerAngles(_origRotQuaternion);
}

bool Billboard::CameraFacingAngles(engine::Vector3& out) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    engine::Vector3 from = transform().position() + originOffset;
    out = engine::Quat::EulerAngles(engine::Quat::LookRotation(camera->transform().position() - from));
    return true;
}

void Billboard::OnLateFrame() {
    if (_disabling) return;
    if (_renderCounter > 0) {
        _renderCounter -= time().deltaTime();
        return;
    }
    _renderCounter = renderTime;
    if (updateOrigin) StoreRestRotation();

    engine::Vector3 e;
    if ((forceUpdate || !rend || rend->isVisible()) && CameraFacingAngles(e)) {
        float pitch = x ? -Wrap360(e.x + 360.0f + xRotationOffset) : _origRot.x;
        float yaw = y ? Wrap360(e.y + 180.0f) : _origRot.y;
        float roll = z ? e.z : _origRot.z;
        engine::Quaternion q = engine::Quat::Euler(pitch, yaw, roll);
        // Lerp blends along the shorter arc, so a rest rotation near the facing one never swings
        // the long way round.
        if (dampenAmount != 0)
            q = engine::Quat::Lerp(q, _origRotQuaternion, std::clamp(dampenAmount, 0.0f, 1.0f));
        transform().SetRotation(q);
    }
    if (!forceUpdate && rend && !rend->sceneObject().activeInHierarchy()) FindActiveRenderer();
}

// The renderer was switched off with its object: watch another one, or update regardless when there
// is none left to watch.
void Billboard::FindActiveRenderer() {
    rend = GetComponentInChildren<engine::Renderer>(false);
    if (!rend) forceUpdate = true;
}

engine::Quaternion Billboard::GetTargetRotation() const {
    engine::Vector3 e;
    if (!CameraFacingAngles(e)) return transform().rotation();
    return engine::Quat::Euler(-Wrap360(e.x + 360.0f + xRotationOffset), 0.0f, e.z);
}

void Billboard::Disable() { StartRoutine(TurnBack()); }

engine::Routine Billboard::TurnBack() {
    _disabling = true;
    const engine::Quaternion from = transform().rotation();
    float elapsed = 0.0f;
    while (elapsed < kTurnBackSeconds) {
        elapsed += time().deltaTime();
        float t = std::min(elapsed / kTurnBackSeconds, 1.0f);
        transform().SetRotation(engine::Quat::Lerp(from, _origRotQuaternion, t));
        co_await engine::NextFrame();
    }
    SetEnabled(false);
    co_await engine::NextFrame();
    _disabling = false;
}

}  // namespace game
