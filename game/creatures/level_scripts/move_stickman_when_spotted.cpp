/*
 * Passes through three states, one step a frame: watching, counting down the delay, and fled,
 * after which OnFrame does nothing.
 */
#include "game/creatures/level_scripts/move_stickman_when_spotted.hpp"

#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "game/actors/stickman.hpp"
#include "game/cinematics/main_camera.hpp"

namespace game {

void MoveStickmanWhenSpotted::OnFrame() {
    if (_walkSet) return;
    if (spotted) {
        // With a delay of 0 the figure flees on the frame after it was spotted.
        if (delay > 0) delay -= time().deltaTime();
        if (delay <= 0) Flee();
        return;
    }
    if (!stickman || !MainCamera::instance) return;
    if (!engine::TestPlanesAABB(MainCamera::instance->frustum, stickman->bounds)) return;
    if (_spottedCounter < timeToSpot) _spottedCounter += time().deltaTime();
    if (_spottedCounter >= timeToSpot) spotted = true;
}

void MoveStickmanWhenSpotted::Flee() {
    // Set even if the stickman or target is missing, so the polling ends either way.
    _walkSet = true;
    if (stickman && target) stickman->WalkToPoint(target->position());
}

}  // namespace game
