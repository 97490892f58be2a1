/*
 * Switches between rest and a run: Spawn places the spider, picks a direction and starts the
 * countdown, OnFrame moves it while the countdown lasts, and Kill ends the run on either the
 * countdown or a canyon trigger. OnStart has to come before the first Spawn, since it records the
 * rest point and clears alive.
 */
#include "game/creatures/ink/ink_spider.hpp"

#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"

namespace game {

void InkSpider::DescribeFields(engine::Fields<InkSpider> f) {
    f.add("alive", &InkSpider::alive).add("speed", &InkSpider::speed, 0.0f, 1000.0f);
}

void InkSpider::OnStart() {
    _collider = GetComponent<engine::Collider>();
    alive = false;
    _start = transform().position();
    SetColliderOn(false);
}

void InkSpider::OnFrame() {
    if (!alive) return;
    if (_scurryCounter > 0) {
        const float dt = time().deltaTime();
        _scurryCounter -= dt;
        // At the default speed of 10, a full run of 6 s covers about 60 units.
        transform().SetPosition(transform().position() + _direction * speed * dt);
    } else {
        Kill();
    }
}

void InkSpider::OnTriggerEnter(engine::Collider& other) {
    if (other.sceneObject().tag == kCanyonTag) Kill();
}

void InkSpider::Spawn(engine::Vector3 position) {
    alive = true;
    transform().SetPosition(position);
    SetColliderOn(true);
    const float a = static_cast<float>(world().random().Range(0, 360)) * 3.14159265358979f / 180.0f;
    _direction = engine::Normalized(engine::Vector3(std::cos(a), 0, std::sin(a)));
    _scurryCounter = kScurryTime;
    FaceDirection();
}

void InkSpider::Kill() {
    alive = false;
    transform().SetPosition(_start);
    SetColliderOn(false);
}

void InkSpider::SetColliderOn(bool on) {
    if (_collider) _collider->SetEnabled(on);
}

// The art faces +x at a positive x scale.
void InkSpider::FaceDirection() {
    engine::Vector3 s = transform().localScale();
    // Flips only when the signs disagree: a scale x of -2 with a direction x of 0.5 becomes 2. A
    // direction x of exactly 0 keeps the facing it had.
    if (_direction.x != 0 && (s.x < 0) != (_direction.x < 0)) {
        s.x = -s.x;
        transform().SetLocalScale(s);
    }
}

}  // namespace game
