/*
 * Decides where a drawn cloud hangs and runs its life once it is finished. Complete either starts
 * the rain or goes straight to shrinking; from then on OnFrame counts down the rain and afterwards
 * the shrink, which ends by destroying the object. The rain volume is a separate object, so both
 * the shrink and OnDestroy have to remove it. GetProjectedPosition and CreateRain share
 * _effectOffset: the first places the cloud so that a volume hung at that offset by the second
 * meets the receiver.
 */
#include "game/drawn_items/rain/rain_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/text/text_case.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/drawing_utilities.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

using engine::Vector3;

namespace {
constexpr float kTerrainDistance = 10000;
constexpr float kDegToRad = 3.1415927f / 180.0f;

// Null while no manager exists, so CreateRain tests the pointer before it reads a template.
DrawingManager* Manager() { return DrawingManager::instance.get(); }
}  // namespace

void RainDrawing::OnCreate() {
    AdaptiveDrawing::OnCreate();
    drawingType = DrawingType::Rain;
    heightOffset = kHeightOffset;
    SetColor(OlvexColors::Blue);
}

engine::Ref<Drawing> RainDrawing::NewDrawingOfThisType() {
    return engine::Ref<Drawing>(world().CreateObject("rain").Add<RainDrawing>());
}

// --- landing ------------------------------------------------------------------------------------------

Vector3 RainDrawing::GetProjectedPosition(Vector3 screenPoint) {
    // Sweep the cloud's own shape down the line of sight through where its volume would hang, so a
    // receiver anywhere under the cloud's width is found, not only one under its pivot.
    const Vector3 volumeScreen = mainCamera->WorldToScreenPoint(worldPoint + _effectOffset);
    const engine::Ray sight = mainCamera->ScreenPointToRay({volumeScreen.x, volumeScreen.y});
    const float radius = std::max(height / 2, kMinSweepRadius);
    // The capsule lies along the world x axis, and h is the distance from its middle to each end
    // sphere's centre. A cloud 6 wide and 2 high gives radius 1 and h 2, so the sweep spans 6 in
    // all. A cloud taller than it is wide gives h 0, which makes the capsule a sphere.
    const float h = std::max(width / 2 - height / 2, 0.0f);
    engine::RaycastHit hit;
    if (engine::Physics::CapsuleCast(sight.origin - Vector3(h, 0, 0), sight.origin + Vector3(h, 0, 0), radius,
                                     sight.direction, hit, kSweepDistance,
                                     engine::LayerMask(LayerMaskConstants::Rainable))) {
        const std::string name = hit.collider ? hit.collider->sceneObject().name : std::string();
        const Vector3 colliderPos = hit.collider ? hit.collider->transform().position() : hit.point;
        engine::Log::Info("Found a rainable! " + name + ", " + Text::FixedVector(colliderPos));
        // The pivot position that would put the volume's own pivot exactly on the hit point.
        const Vector3 desired = hit.point - _effectOffset;
        engine::Log::Info("EffectPoint: " + Text::FixedVector(hit.point) +
                          ". Offset: " + Text::FixedVector(_effectOffset) +
                          ". DesiredPosition: " + Text::FixedVector(desired));
        // Keep the cloud's place on screen, at the depth where its volume covers the receiver.
        const engine::Ray drawn = mainCamera->ScreenPointToRay({screenPoint.x, screenPoint.y});
        // The point on the cloud's line of sight nearest to desired, provided the direction has
        // unit length. With origin (0,0,0), direction (0,0,1) and desired (3,2,20) the result is
        // (0,0,20): only the depth is taken from desired.
        return drawn.origin + drawn.direction * engine::Dot(drawn.direction, desired - drawn.origin);
    }

    // No receiver was found, so the cloud is set back from the terrain instead. With heightOffset
    // 18, a level camera gives the offset (0, 0, -18) and a pitch of 30 degrees gives about (0,
    // -9, -15.6); the camera's yaw plays no part.
    const float pitch = mainCamera->transform().eulerAngles().x * kDegToRad;
    const Vector3 offset = Vector3(0, std::sin(pitch), std::cos(pitch)) * -heightOffset;
    worldPoint += offset;
    engine::Ray ray = mainCamera->ScreenPointToRay({screenPoint.x, screenPoint.y});
    ray.origin += offset;
    engine::RaycastHit ground;
    // The ray's start was shifted by the same offset with its direction unchanged, so the ground
    // is sought along a parallel line. When it meets nothing within kTerrainDistance, the shifted
    // worldPoint is the answer.
    return engine::Physics::Raycast(ray, ground, kTerrainDistance, _layerMask) ? ground.point : worldPoint;
}

// --- completion ---------------------------------------------------------------------------------------

bool RainDrawing::RainsWhenComplete() const {
    if (lines.size() > 1) return true;
    // Must come before front(), which is undefined on an empty list.
    if (lines.empty()) return false;
    const engine::Vector2 size = lines.front()->abstractBounds2d.size();
    // Compares the squared diagonal of the bounds with 1, which needs no root. A stroke 1 by 0
    // gives 1 and does not rain; 1 by 0.5 gives 1.25 and does.
    return size.x * size.x + size.y * size.y > 1;
}

void RainDrawing::Complete() {
    // Every separate cloud of a split runs this completion and rains by itself.
    AdaptiveDrawing::Complete();
    if (RainsWhenComplete()) {
        CreateRain();
    } else {
        StartDisappearing();
    }
    // Shrink measures both its progress and the volume's stop point against this scale, so it has
    // to be stored before the first frame that shrinks. OnFrame does nothing of its own until the
    // drawing is completed.
    _initialScale = transform().localScale();
}

void RainDrawing::CreateRain() {
    const DrawingManager* manager = Manager();
    if (!raining) {
        rainMesh = GetRainMesh();
        if (manager && !manager->rainParticlesObject.empty()) {
            if (engine::SceneObject* particles =
                    world().Instantiate(manager->rainParticlesObject, transform().position(),
                                        engine::Quat::Identity(), &transform())) {
                particles->name = "rain particles";
                // As a child with local scale one, the particle object follows the cloud's scale
                // and shrinks along with it.
                particles->transform().SetLocalScale(Vector3(1));
                if (auto* filter = particles->GetInChildren<engine::MeshFilter>(true))
                    filter->sharedMesh = rainMesh;
                rainParticleSystem = *particles;
            }
        } else {
            engine::Log::Warning("No \"Prefabs/RainParticles\" template: the cloud rains without drops");
        }
        // Set even when the particle template is missing, so the cloud still rains out its time
        // and then disappears.
        raining = true;
        _rainTimer = rainTime;
    }
    if (manager && !manager->rainEffectObject.empty()) {
        if (engine::SceneObject* volume =
                world().Instantiate(manager->rainEffectObject, transform().position() + _effectOffset)) {
            // Only x follows the drawing: a cloud 5 wide gets a volume scaled 9 in x, while y and
            // z keep their set values.
            _effectScale = Vector3(kVolumeWidthFactor * width, _effectScale.y, _effectScale.z);
            volume->transform().SetLocalScale(_effectScale);
            rainEffectBounds = *volume;
        }
    } else {
        engine::Log::Warning("No \"Prefabs/RainEffect\" template: the cloud's rain reaches nothing");
    }
}

std::shared_ptr<engine::Mesh> RainDrawing::GetRainMesh() {
    std::vector<Vector3> points;
    // The points of all strokes are pooled, so a cloud drawn in several strokes gets one common
    // lower outline.
    for (const auto& line : lines)
        points.insert(points.end(), line->abstractPoints.begin(), line->abstractPoints.end());
    const std::vector<Vector3> outline = DrawingUtilities::LowerHull2d(std::move(points));
    _rainLine =
        std::make_shared<Line>(_lineShader, lineColor(), kRainMeshThickness, LineMeshType::XY, transform());
    // Joins neighbouring points, so n points give n - 1 segments; starting at 1 also makes an
    // outline of no points or one point add nothing.
    for (size_t i = 1; i < outline.size(); ++i) _rainLine->AddSegment(outline[i - 1], outline[i]);
    return _rainLine->mesh;
}

// --- rain and shrinking -------------------------------------------------------------------------------

void RainDrawing::StartDisappearing() {
    _disappearing = true;
    _disappearTimer = disappearTime;
}

void RainDrawing::OnFrame() {
    AdaptiveDrawing::OnFrame();
    if (!completed) return;
    const float dt = time().deltaTime();
    // Tested before raining because both flags are true while the shrink begins: the volume keeps
    // working until Shrink clears raining.
    if (_disappearing) {
        Shrink(dt);
    } else if (raining) {
        _rainTimer -= dt;
        if (_rainTimer <= 0) StartDisappearing();
    }
}

void RainDrawing::Shrink(float dt) {
    _disappearTimer -= dt;
    // Looks at the scale left by the previous frame. With the default 1.5 seconds, x falls to 80%
    // when t * t reaches 0.2, about 0.67 seconds in. A dot was never raining and skips this.
    if (raining && transform().localScale().x <= kVolumeStopScale * _initialScale.x) {
        raining = false;
        DestroyVolume();
    }
    // A disappearTime of zero would divide by zero, so it counts as finished at once.
    const float t = disappearTime > 0 ? 1 - _disappearTimer / disappearTime : 1;
    // Squaring t makes the shrink start slowly: halfway through, the cloud still has 75% of its
    // size. The clamp is needed because the last frame usually takes the timer below zero, which
    // puts t above 1.
    transform().SetLocalScale(engine::Lerp(_initialScale, Vector3(0.0f), std::clamp(t * t, 0.0f, 1.0f)));
    if (_disappearTimer <= 0) world().Destroy(&sceneObject());
}

void RainDrawing::OnDestroy() {
    // The volume is no child of the cloud and would otherwise outlive it.
    DestroyVolume();
    AdaptiveDrawing::OnDestroy();
}

void RainDrawing::DestroyVolume() {
    // The volume is a weak handle: gone already, there is nothing to destroy.
    if (rainEffectBounds) world().Destroy(rainEffectBounds.get());
    // Shrink and then OnDestroy may both come here; clearing the handle leaves nothing for the
    // second call to do.
    rainEffectBounds = {};
}

}  // namespace game
