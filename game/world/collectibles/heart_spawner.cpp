/*
 * Decides by chance and by the player's health whether to drop, then creates hearts from the
 * template and gives each its throw through HeartCollect::Spawn. A single heart picks its own
 * random direction; several come from the SpawnHearts routine, which turns one direction step by
 * step.
 */
#include "game/world/collectibles/heart_spawner.hpp"

#include <cmath>

#include "engine/math/quaternion.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/world/collectibles/heart_collect.hpp"

namespace game {

void HeartSpawner::DescribeFields(engine::Fields<HeartSpawner> f) {
    f.add("dropChance", &HeartSpawner::dropChance);
    f.add("dropAtFullHealth", &HeartSpawner::dropAtFullHealth);
    f.add("heartCount", &HeartSpawner::heartCount);
}

void HeartSpawner::OnCreate() { _hasTemplate = world().resources().FindTemplate(kHeartTemplate) != nullptr; }

bool HeartSpawner::RollsADrop() {
    engine::Random& random = world().random();
    const bool lowHealth = Player::instance && Player::instance->health <= kLowHealth;
    // With dropChance 1 and even rolls from 0 to 1, the last line passes about 0.25 of the time;
    // the extra roll here lifts that to 0.25 + 0.75 x 0.25 = 0.4375. It does not use dropChance,
    // so it can pass even when that is 0.
    if (SaveGameManager::isDLC() && lowHealth && random.value() < _chanceMod) return true;
    return random.value() <= dropChance * _chanceMod;
}

void HeartSpawner::TrySpawnHeart() {
    if (!RollsADrop()) return;
    // With no player in the scene nothing drops unless dropAtFullHealth is set.
    if (!dropAtFullHealth && (!Player::instance || Player::instance->health >= Player::instance->maxHealth))
        return;
    if (!_hasTemplate) {
        engine::Log::Warning(std::string("A heart drop with no heart template at ") + kHeartTemplate);
        return;
    }
    if (heartCount > 1) {
        StartRoutine(SpawnHearts());
        return;
    }
    if (engine::SceneObject* heart = world().Instantiate(kHeartTemplate, transform().position())) {
        if (auto* collect = heart->Get<HeartCollect>()) collect->Spawn();
    }
}

engine::Routine HeartSpawner::SpawnHearts() {
    const int start = world().random().Range(180, 360);
    const engine::Vector3 up(0, 1, 0);
    // The unit vector along (0, 1, 2) times 10 is about (0, 4.5, 8.9); turning it about the
    // vertical axis keeps the rise and changes only the heading.
    engine::Vector3 direction = engine::Quat::AngleAxis(static_cast<float>(start), up) *
                                engine::Normalized(engine::Vector3(0, 1, 2)) * kFanSpeed;
    const int count = static_cast<int>(std::floor(_chanceMod * static_cast<float>(heartCount)));
    // The step follows heartCount, not count: a heartCount of 8 throws 2 hearts, 45 degrees apart.
    const float step = 360.0f / static_cast<float>(heartCount);
    for (int i = 0; i < count; ++i) {
        if (engine::SceneObject* heart = world().Instantiate(kHeartTemplate, transform().position())) {
            if (auto* collect = heart->Get<HeartCollect>()) collect->Spawn(direction);
        }
        direction = engine::Quat::AngleAxis(step, up) * direction;
        co_await engine::Seconds(kFanInterval);
    }
}

}  // namespace game
