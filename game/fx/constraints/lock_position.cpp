/*
 * Compares locked with its last seen value in the late update, and writes the stored position back
 * while the lock holds.
 */
#include "game/fx/constraints/lock_position.hpp"

#include "engine/object/transform.hpp"

namespace game {

engine::Vector3 LockPosition::CurrentPosition() const {
    return local ? transform().localPosition() : transform().position();
}

void LockPosition::OnLateFrame() {
    if (locked != _lastLocked) {
        _lastLocked = locked;
        // Unlocking passes through here too and leaves _lockPos as it was.
        if (locked) _lockPos = CurrentPosition();
        return;
    }
    if (!locked) return;
    if (local) {
        transform().SetLocalPosition(_lockPos);
    } else {
        transform().SetPosition(_lockPos);
    }
}

}  // namespace game
