#pragma once
// UIWorldCanvas: the top of an interface that stands in the game world, such as a speech bubble over a
// figure. Widgets under it sit in the world by their transforms like any object (a canvas scaled by
// 0.01 makes 100 virtual pixels one world unit), so they follow what they hang from; they are seen
// through `camera` (the main camera when unset) and still draw on the interface overlay, above the
// world. Without a camera to see them through, they are placed as screen-space widgets are.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class Camera;

class UIWorldCanvas : public Component {
public:
    Ref<Camera> camera;

    void OnCreate() override;
    void OnDestroy() override;

    // The camera the canvas is seen through now; null when there is none.
    Camera* viewCamera() const;
};

}  // namespace engine
