// Heart drops: the rolls (main game and the expansion's low-health chance), the fan of several hearts,
// and the heart itself (untouchable at first, used up at full health).
#include "game/world/collectibles/heart_spawner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/world/collectibles/heart_collect.hpp"
#include "tests/game/world/collectibles/collectible_fixture.hpp"

namespace {

using game::HeartCollect;
using game::HeartSpawner;

class HeartDrops : public ::testing::Test, protected olvex_test::CollectibleWorld {
protected:
    game::Player* player = nullptr;

    HeartDrops() {
        world.resources().RegisterTemplate(HeartSpawner::kHeartTemplate, [](engine::SceneObject& root) {
            root.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetUseGravity(false); });
            root.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetTrigger(true); });
            root.Add<HeartCollect>();
        });
        player = &AddPlayer({500, 0, 0});
        world.StepFrame();
        player->maxHealth = 5;
        player->health = 2;
    }
    HeartSpawner& Spawner(int count = 1, float chance = 1) {
        auto& object = world.CreateObject("Creature");
        return object.AddWith<HeartSpawner>([&](HeartSpawner& s) {
            s.heartCount = count;
            s.dropChance = chance;
        });
    }
    int Hearts() const { return static_cast<int>(world.FindObjectsOfType<HeartCollect>().size()); }
    void Clear() {
        for (HeartCollect* heart : world.FindObjectsOfType<HeartCollect>())
            world.Destroy(&heart->sceneObject());
        world.StepFrame();
    }
    // Drops over `calls` calls on a seeded random.
    int Drops(HeartSpawner& spawner, int calls) {
        world.random().InitState(1234);
        int drops = 0;
        for (int i = 0; i < calls; ++i) {
            const int before = Hearts();
            spawner.TrySpawnHeart();
            drops += Hearts() > before ? 1 : 0;
        }
        Clear();
        return drops;
    }
};

// A chance factor of 4 passes every ordinary roll, so only the health rule decides.
TEST_F(HeartDrops, NoDropAtFullHealthUnlessTheSpawnerDropsThen) {
    HeartSpawner& spawner = Spawner(1, 4);
    world.StepFrame();
    player->health = 5;
    EXPECT_EQ(Drops(spawner, 50), 0);
    spawner.dropAtFullHealth = true;
    EXPECT_EQ(Drops(spawner, 50), 50);
    spawner.dropAtFullHealth = false;
    player->health = 4.5f;
    EXPECT_EQ(Drops(spawner, 50), 50);
}

// With the defaults a quarter of the calls drop while the player is hurt; in the expansion a player
// at 1.5 health or less gets a second roll at the same rate, which alone gives drops when the
// ordinary roll never passes.
TEST_F(HeartDrops, TheExpansionGivesALowHealthPlayerASecondRoll) {
    engine::FakeExpansion expansion{world};
    struct Case {
        bool dlc;
        float health, chance;
        int low, high;  // drops out of 400
    };
    for (const Case c :
         {Case{false, 1.0f, 1, 70, 130}, Case{false, 1.0f, 0, 0, 1}, Case{true, 1.5f, 0, 70, 130},
          Case{true, 2.0f, 0, 0, 1}, Case{true, 1.0f, 1, 150, 230}}) {
        SCOPED_TRACE(std::string(c.dlc ? "expansion" : "main") + " health " + std::to_string(c.health) +
                     " chance " + std::to_string(c.chance));
        expansion.running = c.dlc;
        player->health = c.health;
        HeartSpawner& spawner = Spawner(1, c.chance);
        world.StepFrame();
        const int drops = Drops(spawner, 400);
        EXPECT_GE(drops, c.low);
        EXPECT_LE(drops, c.high);
    }
}

// floor(0.25 x count) hearts, kept as the content sets the count: 2 and 3 throw none, 4 one, 8 two,
// 45 degrees apart and a tenth of a second apart.
TEST_F(HeartDrops, SeveralHeartsAreThrownInAFan) {
    struct Case {
        int count, hearts;
    };
    for (const Case c : {Case{2, 0}, Case{3, 0}, Case{4, 1}, Case{8, 2}}) {
        SCOPED_TRACE(c.count);
        HeartSpawner& spawner = Spawner(c.count, 4);
        world.StepFrame();
        spawner.TrySpawnHeart();
        EXPECT_EQ(Hearts(), c.hearts > 0 ? 1 : 0) << "the first at once";
        world.StepSeconds(0.09f);
        EXPECT_EQ(Hearts(), c.hearts > 0 ? 1 : 0);
        world.StepSeconds(0.05f);
        EXPECT_EQ(Hearts(), c.hearts);
        if (c.hearts == 2) {
            world.StepFrame();
            auto hearts = world.FindObjectsOfType<HeartCollect>();
            ASSERT_EQ(hearts.size(), 2u);
            const engine::Vector3 a = hearts[0]->rigidbody->velocity(), b = hearts[1]->rigidbody->velocity();
            const float angle = std::abs(std::atan2(a.x * b.z - a.z * b.x, a.x * b.x + a.z * b.z)) * 180.0f /
                                std::numbers::pi_v<float>;
            EXPECT_NEAR(angle, 45.0f, 0.5f);
        }
        Clear();
    }
}

// A thrown heart cannot be taken for a quarter of a second; then it heals one point, and at full
// health it is used up all the same, healing nothing.
TEST_F(HeartDrops, AHeartWaitsAQuarterSecondThenHealsOrIsUsedUpAtFullHealth) {
    struct Case {
        float health, after;
    };
    for (const Case c : {Case{2, 3}, Case{5, 5}}) {
        SCOPED_TRACE(c.health);
        player->health = c.health;
        engine::SceneObject* object = world.Instantiate(HeartSpawner::kHeartTemplate, {0, 0, 0});
        ASSERT_NE(object, nullptr);
        HeartCollect& heart = *object->Get<HeartCollect>();
        engine::Ref<HeartCollect> ref = &heart;
        heart.Spawn();
        engine::Collider& touching = *player->GetComponent<engine::Collider>();
        world.StepSeconds(0.2f);
        heart.OnTriggerEnter(touching);
        world.StepFrame();
        ASSERT_TRUE(ref) << "not yet takeable";
        EXPECT_FLOAT_EQ(player->health, c.health);
        world.StepSeconds(0.1f);
        heart.OnTriggerEnter(touching);
        heart.OnTriggerEnter(touching);  // a second contact before it goes takes nothing more
        world.StepFrame();
        EXPECT_FALSE(ref);
        EXPECT_FLOAT_EQ(player->health, c.after);
    }
}

}  // namespace
