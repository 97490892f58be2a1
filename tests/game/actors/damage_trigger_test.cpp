// The damage triggers: an enemy's striking volume and the hazard that hurts the player and ink
// creatures alike, with their push.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/actors/damage_creature_trigger.hpp"
#include "game/actors/damage_player_trigger.hpp"
#include "game/actors/hurtable_creature.hpp"
#include "game/actors/player.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/tag_constants.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Vector3;
using game::DamageSource;
using game::KnockBack;

// A creature that notes each hurt; with `attacks` it is an enemy with a strike.
struct TestCreature : game::HurtableCreature {
    struct HurtCall {
        float amount;
        DamageSource source;
        float force;  // of the push; -1 without one
    };
    bool attacks = true;
    bool held = false;
    game::EnemyStrike attack{1, DamageSource::Rat, {}};
    std::vector<HurtCall> hurts;

    bool Hurt(float amount, DamageSource source, const KnockBack* push) override {
        hurts.push_back({amount, source, push ? push->force : -1});
        return true;
    }
    game::EnemyStrike* strike() override { return attacks ? &attack : nullptr; }
    bool strikeHeld() const override { return held; }
};

// A 10-unit trigger volume at the origin under `Holder`, and the player standing in it at x 1,
// weightless once started, on a body the push moves.
class DamageScene : public ::testing::Test {
protected:
    engine::TestWorld world;
    engine::SceneObject& holder = world.CreateObject("Holder");
    engine::SceneObject& zone = world.CreateObject("Zone");
    game::Player* player = nullptr;

    DamageScene() {
        game::SaveGameManager::ResetForTests();
        zone.transform().SetParent(&holder.transform(), false);
        zone.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({10, 10, 10});
            b.SetTrigger(true);
        });
    }
    ~DamageScene() override { game::SaveGameManager::ResetForTests(); }

    void AddPlayer() {
        engine::SceneObject& object = world.CreateObject("Player");
        object.tag = game::TagConstants::Player;
        object.transform().SetPosition({1, 0, 0});
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& body) { body.SetUseGravity(false); });
        object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
            c.SetRadius(0.5f);
            c.SetHeight(2);
        });
        player = &object.Add<game::Player>();
        world.StepFrames(1, 0.02f);  // the player starts, and enters the zone
        player->rigidbody->SetUseGravity(false);
        player->rigidbody->SetVelocity({0, 0, 0});
    }
    // The player's velocity after `steps` steps in the zone.
    Vector3 StayFor(int steps) {
        world.StepFrames(steps, 0.02f);
        return player->rigidbody->velocity();
    }
    static KnockBack Push(float force, bool toTarget = true) {
        KnockBack k;
        k.active = true;
        k.force = force;
        k.useVectorToTarget = toTarget;
        k.direction = {0, 1, 0};
        k.supressY = true;
        return k;
    }
};

TEST_F(DamageScene, AnEnemysTriggerStrikesWithTheEnemysDamageAndItsOwnPushRecord) {
    auto& enemy = holder.Add<TestCreature>();
    enemy.attack = {1, DamageSource::Rat, {}};
    auto& trigger = zone.Add<game::DamagePlayerTrigger>();
    AddPlayer();
    EXPECT_EQ(trigger.enemyParent.get(), &enemy);
    EXPECT_EQ(trigger.damage, 1);
    EXPECT_EQ(trigger.damageSource, DamageSource::Rat);
    // The push is read from the enemy's record when it strikes, so a change there counts.
    enemy.attack.knockBack = Push(2);
    const Vector3 v = StayFor(1);
    EXPECT_EQ(player->health, 2);
    EXPECT_NEAR(v.x, 20, 0.5f);  // away from the volume, force x 10 a step of contact
    EXPECT_EQ(v.y, 0);
}

TEST_F(DamageScene, AFrozenOrReelingEnemyNeitherHurtsNorPushes) {
    auto& enemy = holder.Add<TestCreature>();
    enemy.attack.knockBack = Push(2);
    enemy.held = true;
    zone.Add<game::DamagePlayerTrigger>();
    AddPlayer();
    const Vector3 v = StayFor(4);
    EXPECT_EQ(player->health, 3);
    EXPECT_EQ(engine::SqrMagnitude(v), 0);
}

TEST_F(DamageScene, WithoutAnEnemyTheTriggerStrikesNoOneAndSaysSoOnce) {
    auto& creature = holder.Add<TestCreature>();
    creature.attacks = false;  // a creature that does not attack is no enemy
    auto& trigger = zone.AddWith<game::DamagePlayerTrigger>([](game::DamagePlayerTrigger& t) {
        t.damage = 1;
        t.knockBack = Push(2);
    });
    AddPlayer();
    EXPECT_FALSE(trigger.enemyParent);
    const Vector3 v = StayFor(5);
    EXPECT_EQ(player->health, 3);
    EXPECT_EQ(engine::SqrMagnitude(v), 0);
    EXPECT_EQ(world.log().Count("has no enemy and strikes no one"), 1);
}

TEST_F(DamageScene, AnInvinciblePlayerIsStillPushedAndAnIdlePushLetsTheHurtThrough) {
    auto& enemy = holder.Add<TestCreature>();
    enemy.attack = {1, DamageSource::Rat, Push(1, false)};  // along +y, which it drops
    enemy.attack.knockBack.direction = {-1, 1, 0};
    zone.Add<game::DamagePlayerTrigger>();
    AddPlayer();
    const Vector3 v = StayFor(3);  // three strikes; the first starts the invincibility
    EXPECT_EQ(player->health, 2);
    EXPECT_NEAR(v.x, -3 * 10 / 1.41421356f, 0.5f);

    // Without an active push, the strike that lands once the invincibility is over moves nothing.
    enemy.attack.knockBack.active = false;
    Vector3 atHurt{1.0f};
    for (int i = 0; i < 50 && player->health == 2; ++i) {
        player->rigidbody->SetVelocity({0, 0, 0});
        atHurt = StayFor(1);
    }
    EXPECT_EQ(player->health, 1);
    EXPECT_EQ(engine::SqrMagnitude(atHurt), 0);
}

TEST_F(DamageScene, ATriggerWithNoPlayerInTheSceneDoesNothing) {
    // Something tagged as the player, but no player: nothing to hurt, nothing read.
    auto& enemy = holder.Add<TestCreature>();
    enemy.attack.knockBack = Push(2);
    zone.Add<game::DamagePlayerTrigger>();
    zone.Add<game::DamageCreatureTrigger>();
    engine::SceneObject& stand = world.CreateObject("Stand-in");
    stand.tag = game::TagConstants::Player;
    stand.AddWith<engine::Rigidbody>([](engine::Rigidbody& body) { body.SetUseGravity(false); });
    stand.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.5f); });
    world.StepFrames(4, 0.02f);
    EXPECT_EQ(engine::SqrMagnitude(stand.Get<engine::Rigidbody>()->velocity()), 0);
}

TEST_F(DamageScene, AHazardHurtsThePlayerAndInkCreaturesButNothingElse) {
    zone.AddWith<game::DamageCreatureTrigger>([](game::DamageCreatureTrigger& t) {
        t.damage = 1;
        t.damageSource = DamageSource::Fire;
        t.knockBack = Push(3);
    });
    AddPlayer();
    auto makeCreature = [&](const char* tag) -> TestCreature& {
        engine::SceneObject& object = world.CreateObject(tag);
        object.tag = tag;
        object.transform().SetPosition({-1, 0, 0});
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& body) { body.SetKinematic(true); });
        object.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.5f); });
        return object.Add<TestCreature>();
    };
    TestCreature& ink = makeCreature(game::TagConstants::InkEnemy);
    TestCreature& other = makeCreature("Untagged");
    const Vector3 v = StayFor(3);  // the creatures enter in the first
    EXPECT_EQ(player->health, 2);
    EXPECT_GT(v.x, 0);
    ASSERT_EQ(ink.hurts.size(), 2u);  // every stay; the creature's own protection decides
    EXPECT_EQ(ink.hurts[0].amount, 1);
    EXPECT_EQ(ink.hurts[0].source, DamageSource::Fire);
    EXPECT_EQ(ink.hurts[0].force, 3);
    EXPECT_TRUE(other.hurts.empty());
}

}  // namespace
