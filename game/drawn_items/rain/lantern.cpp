#include "game/drawn_items/rain/lantern.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"
#include "game/drawn_items/seesaw_weight.hpp"

namespace game {

void Lantern::DescribeFields(engine::Fields<Lantern> f) {
    f.add("rainCount", &Lantern::rainCount)
        .add("hasBeenRained", &Lantern::hasBeenRained)
        .add("landSound", &Lantern::landSound)
        .add("seeSaw", &Lantern::seeSaw);
}

void Lantern::OnCreate() {
    audio = GetComponent<engine::AudioSource>();
    collider = GetComponent<engine::Collider>();
    rigidbody = GetComponent<engine::Rigidbody>();
    if (SeesawWeight* board = Board()) {
        if (engine::Collider* c = board->WeightCollider()) seeSawCollider = *c;
    }
    _animator = sceneObject().GetInChildren<engine::Animator>();
}

SeesawWeight* Lantern::Board() const { return seeSaw ? dynamic_cast<SeesawWeight*>(seeSaw.get()) : nullptr; }

void Lantern::OnRain() {
    if (!hasBeenRained && _animator) _animator->SetTrigger(kRainTrigger);
    Rainable::OnRain();
}

void Lantern::HitSeeSaw() {
    _collided = true;
    _momentum *= kSlowdown;
}

void Lantern::OnFrame() {
    const float dt = time().deltaTime();
    if (_falling) {
        Fall(dt);
    } else {
        Soak(dt);
    }
}

void Lantern::Soak(float dt) {
    if (!hasBeenRained) return;
    // The fall starts on the frame the soaking is complete, once: a landed lantern stays down.
    if (_rainCounter >= _rainTime) return;
    _rainCounter += dt;
    if (_rainCounter >= _rainTime) StartFalling();
}

void Lantern::StartFalling() {
    _falling = true;
    if (audio) audio->Play();
    if (rigidbody) rigidbody->SetKinematic(false);
    _tempPos = transform().position();
}

void Lantern::Fall(float dt) {
    SeesawWeight* board = Board();
    // The board learns of the weight even when touching it already slowed the fall: the physics
    // step reports the touch before this frame looks at the board.
    if (!_onBoard && board && collider && seeSawCollider &&
        collider->bounds().Intersects(seeSawCollider->bounds())) {
        _onBoard = true;
        if (!_collided) {
            _collided = true;
            _momentum *= kSlowdown;
        }
        board->CollideWithLantern();
    }
    if (transform().position().y <= kLandHeight) {
        Land();
        return;
    }
    // The fall is ours, not the physics engine's: undo whatever it moved since the last frame.
    transform().SetPosition(_tempPos);
    _momentum += kAcceleration * dt;
    transform().SetPosition(_tempPos - engine::Vector3(0, _momentum, 0));
    _tempPos = transform().position();
}

void Lantern::Land() {
    _falling = false;
    if (rigidbody) rigidbody->SetKinematic(true);
    if (audio) {
        audio->Stop();
        if (landSound) audio->PlayOneShot(landSound);
    }
}

void Lantern::OnCollisionEnter(const engine::Collision&) {
    if (!_falling || _collided) return;
    _collided = true;
    _momentum *= kSlowdown;
}

}  // namespace game
