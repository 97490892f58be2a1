/*
 * Runs the fat bird through a wait, a leap and a roll, each frame doing one of them. The leap's
 * end starts the roll and empties the nest, and a bird without a nest is disabled at its start.
 */
#include "game/creatures/hatchlings/fat_bird.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/math/math.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/time.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/creatures/nest.hpp"

namespace game {

void FatBird::DescribeFields(engine::Fields<FatBird> f) { f.add("target", &FatBird::target); }

void FatBird::OnStart() {
    BindToNearestNest();
    // Its leap frees the nest it came from: without one it has nowhere to have hatched.
    if (!nest) {
        engine::Log::Warning(name() + ": no nest to hatch in; the fat bird stays put");
        SetEnabled(false);
        return;
    }
    _anim = GetComponentInChildren<engine::Animator>();
    if (Messenger::instance)
        Messenger::instance->Publish(MessengerConstants::KeyFatBird, Message(this, "start"));
    _leap = true;
    _leapStart = transform().position();
}

void FatBird::OnFrame() {
    if (_hatchCounter < _hatchTime) {
        _hatchCounter += time().deltaTime();
    } else if (_leap && target) {
        Leap();
    } else if (_roll) {
        Roll();
    }
}

void FatBird::Leap() {
    _leapCounter += time().deltaTime();
    const float p = _leapCounter / _leapTime;
    // The start is fixed but the end is read anew, with a sine arc on top: at 0.75 of 1.5 s, p is
    // 0.5 and the bird is 10 above the midpoint.
    const engine::Vector3 along = engine::Lerp(_leapStart, target->position(), std::min(p, 1.0f));
    transform().SetPosition(along + engine::Vector3(0, _leapHieght * std::sin(p * engine::Mathf::PI), 0));
    if (_leapCounter < _leapTime) return;
    _leap = false;
    _roll = true;
    if (nest) nest->hatchable = nullptr;
    if (_anim) _anim->SetBool("Rolling", true);
}

void FatBird::Roll() {
    // The roll's direction has no height, so this step never lowers the bird; it goes on until
    // something else brings it down to 1.8.
    if (transform().position().y > kRestHeight) {
        transform().SetPosition(transform().position() + _rollAway * (kRollSpeed * time().deltaTime()));
        return;
    }
    _roll = false;
    if (_anim) _anim->SetBool("Rolling", false);
}

}  // namespace game
