#pragma once
// RainDrawing: a cloud drawn with the rain pencil. Completed, each separate cloud hangs in the sky
// (over a rain receiver when one lies under it), rains for a while through a trigger volume below it,
// then shrinks away. A dot (one short stroke) never rains: it only shrinks.
#include <memory>

#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/drawing/kinds/world_drawing.hpp"

namespace engine {
class Mesh;
class SceneObject;
}  // namespace engine

namespace game {

class Line;

class RainDrawing : public AdaptiveDrawing {
public:
    static constexpr float kHeightOffset = 18;
    static constexpr float kSweepDistance = 1000;
    static constexpr float kMinSweepRadius = 0.05f;  // a flat cloud still sweeps something
    static constexpr float kVolumeWidthFactor = 1.8f;
    static constexpr float kVolumeStopScale = 0.8f;  // of the initial x scale, while shrinking
    static constexpr float kRainMeshThickness = 0.1f;

    engine::Ref<engine::SceneObject> rainParticleSystem;  // "rain particles", a child of the cloud
    engine::Ref<engine::SceneObject> rainEffectBounds;    // the rain volume, not parented
    float rainTime = 3;
    float disappearTime = 1.5f;
    std::shared_ptr<engine::Mesh> rainMesh;  // the cloud's lower outline, the particles' emitter
    bool raining = false;

    float _rainTimer = 0;
    bool _disappearing = false;
    float _disappearTimer = 0;
    engine::Vector3 _initialScale{1.0f};
    engine::Vector3 _effectOffset{0, -8, 6};
    engine::Vector3 _effectScale{10, 10, 20};

    RainDrawing() { drawingType = DrawingType::Rain; }

    void OnCreate() override;
    void OnFrame() override;
    // A cloud taken away while it rains takes its volume with it.
    void OnDestroy() override;
    engine::Ref<Drawing> NewDrawingOfThisType() override;
    void Complete() override;
    engine::Vector3 GetProjectedPosition(engine::Vector3 screenPoint) override;

    // Starts the rain: the particles along the lower outline and the volume below the cloud.
    void CreateRain();
    // A ribbon along the lower outline of the cloud's hull, in the cloud's space.
    std::shared_ptr<engine::Mesh> GetRainMesh();

    // Whether the cloud is big enough to rain: more than one stroke, or a stroke longer than a dot.
    bool RainsWhenComplete() const;

private:
    void StartDisappearing();
    void Shrink(float dt);
    void DestroyVolume();

    std::shared_ptr<Line> _rainLine;  // never drawn; holds the emitter mesh
};

}  // namespace game
