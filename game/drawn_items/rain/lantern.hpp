#pragma once
// Lantern: a lantern hung over a drop. Soaked by rain for two seconds it falls, picking up speed each
// frame, slows once when it first meets something (or the seesaw it hangs over, which it tips), and
// comes to rest at the bottom of its drop with a thud. It never rises again.
#include <memory>

#include "engine/math/vector.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/drawn_items/rain/rainable.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class SeesawWeight;

class Lantern : public Rainable {
public:
    static constexpr float kLandHeight = 5.3f;
    static constexpr float kAcceleration = 0.5f;  // momentum gained per second, in units a frame
    static constexpr float kSlowdown = 0.6f;
    static constexpr const char* kRainTrigger = "Rain";

    std::shared_ptr<const engine::AudioClip> landSound;  // content
    engine::Ref<engine::Component> seeSaw;               // content, may be empty: a SeesawWeight

    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> seeSawCollider;

    float _rainCounter = 0;
    float _rainTime = 2;
    bool _falling = false;
    engine::Vector3 _tempPos{0.0f};
    float _momentum = 0;
    bool _collided = false;

    static void DescribeFields(engine::Fields<Lantern> f);
    static void RegisterEntryPoints(engine::EntryPoints<Lantern> e) {
        e.add("HitSeeSaw", &Lantern::HitSeeSaw);
    }

    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnRain() override;

    // Slows the fall once, as a first touch does. Content may call it; nothing in the game does.
    void HitSeeSaw();

    bool falling() const { return _falling; }

private:
    void Soak(float dt);
    void StartFalling();
    void Fall(float dt);
    void Land();
    SeesawWeight* Board() const;

    engine::Ref<engine::Animator> _animator;
    bool _onBoard = false;  // the board has been told of the weight
};

}  // namespace game
