#pragma once
// IceableBounds: a world object that drawn ice can reach. The ice drawing, on Done, calls OnIced on
// every one whose collider its strokes cover on screen; kinds override what being iced does.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace game {

class IceableBounds : public engine::Component {
public:
    bool iced = false;                       // set by ice; cleared only by whoever thaws it
    engine::Ref<engine::Collider> collider;  // the bounds the strokes are tested against
    engine::Ref<engine::Renderer> renderer;

    // Caches the collider and the renderer of its own object.
    void OnCreate() override;
    // Drawn ice covered it; here: marks it iced.
    virtual void OnIced();

    static void DescribeFields(engine::Fields<IceableBounds> f);
};

}  // namespace game
