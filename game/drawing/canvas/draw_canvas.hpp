#pragma once
// DrawCanvas: the surface of the drawing screen. It tells canvas drawings whether the pointer is
// held on it: the canvas camera's ray through the pointer must meet one of the canvas's own colliders
// first. A press that began on the colour strip never counts, so swiping colours does not draw.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace game {

class DrawCanvas : public engine::Component {
public:
    // Content settings, as scene files name them.
    static void DescribeFields(engine::Fields<DrawCanvas> f);

    static constexpr float kRayLength = 1000.0f;

    float screenScale = 1.0f;  // content setting

    void OnCreate() override;
    void OnFrame() override;

    bool MousePresent() const;
    bool validTouch() const { return _validTouch; }

protected:
    engine::Ref<engine::Camera> _canvasCamera;

private:
    bool _validTouch = false;
    std::vector<engine::Ref<engine::Collider>> _colliders;
};

// DrawOnTopCamera: a second camera that follows the main camera's projection whenever it changes (the
// game camera says so through DrawingCamera).
class DrawOnTopCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
