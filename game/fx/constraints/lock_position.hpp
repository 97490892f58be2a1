#pragma once
// Pins an object's position while `locked` is set: the position of the frame in which the lock is set
// is kept from the next frame on, in world space or (with `local`) in the parent's space.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"

namespace game {

class LockPosition : public engine::Component {
public:
    bool local = false;
    bool locked = false;

    void OnLateFrame() override;

    engine::Vector3 lockPosition() const { return _lockPos; }

private:
    engine::Vector3 CurrentPosition() const;

    bool _lastLocked = false;
    engine::Vector3 _lockPos{0.0f};
};

}  // namespace game
