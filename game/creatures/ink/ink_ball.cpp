/*
 * Moves a reusable ink ball through waiting, flying and landed, told apart by _spawnCounter and
 * _hit. Shoot resets both and switches the object on; touching terrain or the clear message sets
 * _hit, and the frame step then switches the object off once the spike ring is inactive. The
 * subscription outlasts that and ends in OnDestroy.
 */
#include "game/creatures/ink/ink_ball.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/creatures/ink/ink_spike_ring.hpp"

namespace game {

void InkBall::DescribeFields(engine::Fields<InkBall> f) {
    f.add("ballSprites", &InkBall::ballSprites)
        .add("spikeRing", &InkBall::spikeRing)
        .add("shadow", &InkBall::shadow)
        .add("spawnTime", &InkBall::spawnTime, 0.0f, 3600.0f);
}

void InkBall::SetActive(engine::SceneObject* o, bool active) {
    if (o) o->SetActive(active);
}

void InkBall::OnCreate() {
    if (ballSprites) _animator = ballSprites->GetInChildren<engine::Animator>(true);
}

void InkBall::OnStart() {
    // The ring must start inactive, since an active ring keeps a landed ball from switching off.
    if (spikeRing) spikeRing->sceneObject().SetActive(false);
    if (Messenger::instance) {
        Messenger::instance->Subscribe(kChannel, {this, &InkBall::HearDestroy});
        _subscribed = true;
    }
}

void InkBall::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(kChannel, {this, &InkBall::HearDestroy});
}

void InkBall::Shoot(engine::Vector3 origin, engine::Vector3 direction) {
    _hit = false;
    _spawnCounter = spawnTime;
    transform().SetPosition(origin);
    // Not normalized, so its length scales the flight: a length of 2 gives 10 units per second.
    _direction = direction;
    sceneObject().SetActive(true);
    SetActive(ballSprites.get(), true);
    SetActive(shadow.get(), true);
    if (spikeRing) spikeRing->sceneObject().SetActive(false);
    if (_animator) _animator->Play("PowerUp");
}

void InkBall::OnFrame() {
    // Stops the wait, the flight and the shadow together, and the counter resumes where it stood;
    // trigger and message handlers are not held by this check.
    if (MainCamera::instance && MainCamera::instance->inCutscene) return;
    const float dt = time().deltaTime();
    // The order matters: the wait runs out first, then the ball flies until it hits, and after
    // that it stays active only as long as its ring does. Without a ring it switches off on the
    // next frame step.
    if (_spawnCounter > 0)
        _spawnCounter -= dt;
    else if (!_hit)
        Fly(dt);
    else if (!spikeRing || !spikeRing->sceneObject().activeSelf())
        sceneObject().SetActive(false);
    if (shadow) {
        const engine::Vector3 p = transform().position();
        shadow->transform().SetPosition({p.x, 0, p.z});
    }
}

void InkBall::Fly(float dt) {
    transform().SetPosition(transform().position() + _direction * _speed * dt);
    if (!Player::instance) return;
    const engine::Vector3 p = Player::instance->transform().position();
    // Right over the player's ground point the pull is zero, not a direction made of nothing.
    const engine::Vector3 pull = engine::Normalized(engine::Vector3(p.x, 0, p.z) - transform().position());
    transform().SetPosition(transform().position() + pull * _homingSpeed * dt);
}

void InkBall::OnTriggerEnter(engine::Collider& other) {
    // Other layers, the player's included unless it is Terrain, neither stop nor burst the ball.
    if (other.sceneObject().layer != LayerConstants::Terrain) return;
    _hit = true;
    SetActive(ballSprites.get(), false);
    if (spikeRing) {
        spikeRing->sceneObject().SetActive(true);
        spikeRing->Attack();
    }
    SetActive(shadow.get(), false);
    if (MainCamera::instance) MainCamera::instance->Shake(kShakeFactor, kShakeTime);
}

void InkBall::HearDestroy(const Message& message) {
    if (message.message != kClearMessage) return;
    // Counts as landed but without attack or shake; with the ring off too, the next frame step
    // outside a wait or cutscene switches the ball off.
    _hit = true;
    SetActive(ballSprites.get(), false);
    if (spikeRing) spikeRing->sceneObject().SetActive(false);
    SetActive(shadow.get(), false);
}

}  // namespace game
