/*
 * Launches a heart with an impulse, counts down a short delay in OnFrame and only then lets
 * OnTriggerEnter give out health. collectible and _collectibleCounter carry the delay from Spawn
 * to the contact check, and _used makes the pick-up happen once.
 */
#include "game/world/collectibles/heart_collect.hpp"

#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"

namespace game {

void HeartCollect::DescribeFields(engine::Fields<HeartCollect> f) {
    f.add("collectSound", &HeartCollect::collectSound);
    f.add("fullSound", &HeartCollect::fullSound);
}

void HeartCollect::OnCreate() { rigidbody = GetComponent<engine::Rigidbody>(); }

void HeartCollect::OnStart() {
    if (Player::instance) _audioSource = Player::instance->audioSource;
    // Leaves _collectibleCounter alone, so a Spawn that ran before the start keeps its delay.
    collectible = false;
}

void HeartCollect::Spawn() {
    // Half a circle on the negative z side: 270 degrees gives (0, 2, -1) times 5, an impulse of
    // about (0, 10, -5).
    const float angle = world().random().Range(180.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
    Spawn(engine::Vector3(std::cos(angle), 2, std::sin(angle)) * kThrowForce);
}

void HeartCollect::Spawn(const engine::Vector3& force) {
    if (rigidbody) rigidbody->AddForce(force, engine::ForceMode::Impulse);
    _collectibleCounter = kUntouchableTime;
    collectible = false;
}

void HeartCollect::OnFrame() {
    if (collectible) return;
    // A heart that was never spawned has its counter at 0 and becomes collectible on its first
    // frame.
    if (_collectibleCounter > 0) _collectibleCounter -= time().deltaTime();
    if (_collectibleCounter <= 0) collectible = true;
}

void HeartCollect::OnTriggerEnter(engine::Collider& other) {
    if (!collectible || _used) return;
    Player* player = other.GetComponent<Player>();
    if (!player) player = other.GetComponentInParent<Player>();
    if (!player) return;
    // Read before GainHealth, which could change the answer and so the sound.
    const bool full = player->health >= static_cast<float>(player->maxHealth);
    if (_audioSource) _audioSource->PlayOneShot(full ? fullSound : collectSound);
    player->GainHealth(1);
    _used = true;  // gone at the end of the frame; a second contact before then takes nothing
    world().Destroy(sceneObject());
}

}  // namespace game
