#pragma once
// Turns an object 180 degrees about its own y axis while the sprites object above it is mirrored
// (negative x scale), so a figure is seen turned around instead of mirrored, and turns it back when
// the mirroring ends.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Transform;
}

namespace game {

class ForcePositiveScale : public engine::Component {
public:
    // Set in the content, or at start the ancestor just below the root (the object itself when its
    // parent is the root).
    engine::Ref<engine::Transform> spritesObj;

    void OnStart() override;
    void OnFrame() override;

    bool flipped() const { return _flipped; }

private:
    bool _flipped = false;
};

}  // namespace game
