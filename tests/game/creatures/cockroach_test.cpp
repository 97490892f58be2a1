// The cockroach: its burst of speed while it sees the player, death under his feet, death in ink.
#include "game/creatures/ambient/cockroach.hpp"

#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "tests/game/creatures/creature_scene.hpp"

namespace creatures_test {
namespace {

using game::Cockroach;
using game::CreatureAction;

using Cockroaches = CreatureScene;

void Scuttler(Cockroach& c) {
    c.speed = 1.5f;
    c.wanderFrequency = 1;
    c.wanderDistanceMaximum = 2;
    c.idleTime = 100;  // no wander of its own during a test
}

TEST_F(Cockroaches, FleeSixUnitsASecondFasterWhileThePlayerIsInSight) {
    auto& roach = Make<Cockroach>({0, 0, 0}, Scuttler, 1);
    Step();
    EXPECT_EQ(roach.attidude, game::CreatureAttitude::Frightened) << "always, whatever the content says";
    PlacePlayer({-5, 0, 0});
    SetInSight(roach, true);
    Step();
    EXPECT_EQ(roach.currentAction, CreatureAction::Fleeing);
    EXPECT_FLOAT_EQ(roach.speed, 7.5f);
    const float before = roach.transform().position().x;
    StepSeconds(0.5f);
    // Level speed: 7.5 units a second times the level part of the way from the raised player.
    EXPECT_GT(roach.transform().position().x - before, 0.5f * 7.5f * 0.95f);

    SetInSight(roach, false);
    Step();
    EXPECT_FLOAT_EQ(roach.speed, 1.5f);
    EXPECT_EQ(roach.currentAction, CreatureAction::None);
}

TEST_F(Cockroaches, ThePlayersTouchKillsAtOnceAndAnythingElseOnlyEndsAWander) {
    auto& roach = Make<Cockroach>({0, 0.4f, 0}, Scuttler, 0.1f);
    // Another creature bumps into it first, moving by physics as the drawn things do.
    auto& crate = world.CreateObject("Crate");
    crate.transform().SetPosition({0, 0.4f, 2});
    crate.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({0.8f, 0.6f, 0.8f}); });
    auto& crateBody = crate.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetUseGravity(false); });
    Step();
    roach.currentAction = CreatureAction::Wandering;
    roach.targetPosition = {4, 0.4f, 0};
    crateBody.SetVelocity({0, 0, -4});
    StepSeconds(0.4f);
    EXPECT_EQ(roach.currentAction, CreatureAction::None) << "the bump ended the wander";
    crate.SetActive(false);

    // The player walks into it.
    PlacePlayer({0, -0.6f, -3});
    player->rigidbody->SetVelocity({0, 0, 5});
    for (int i = 0; i < 40 && roach.currentAction != CreatureAction::Dying; ++i) Step();
    EXPECT_EQ(roach.currentAction, CreatureAction::Dying);
    EXPECT_EQ(roach.GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(Cockroaches, InkPuffsForAThirdOfASecondAndTheCockroachAlwaysGoes) {
    engine::ParticleSystem* puff = nullptr;
    auto& roach = Make<Cockroach>(kInk.center() - Vector3(2.5f, 0, 0), [&](Cockroach& c) {
        Scuttler(c);
        c.checkLiquids = true;
        c.destroyOnDeath = false;
        auto& particles = c.world().CreateObject("Ink Puff");
        particles.transform().SetParent(&c.transform(), false);
        puff = &particles.AddWith<engine::ParticleSystem>(
            [](engine::ParticleSystem& p) { p.playOnAwake = false; });
    });
    LetLiquidsSettle();
    EXPECT_EQ(roach.currentAction, CreatureAction::None) << "dry ground";

    // It wanders into the ink.
    roach.currentAction = CreatureAction::Wandering;
    roach.targetPosition = kInk.center();
    for (int i = 0; i < 200 && roach.currentAction != CreatureAction::Dying; ++i) Step();
    ASSERT_EQ(roach.currentAction, CreatureAction::Dying);
    EXPECT_TRUE(roach.justInked());
    EXPECT_TRUE(puff->isPlaying());
    EXPECT_TRUE(roach.destroyOnDeath);
    StepSeconds(0.3f);
    EXPECT_TRUE(puff->isPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(puff->isPlaying());
    EXPECT_FALSE(roach.justInked());

    engine::Ref<Cockroach> ref(&roach);
    StepSeconds(1.7f);
    EXPECT_FALSE(ref) << "gone at the end of its death timer";
}

}  // namespace
}  // namespace creatures_test
