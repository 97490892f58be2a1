// Enemies: the attack cycle and its timings, the hit and its push, contact damage, the hurt that
// cancels an attack, sight, and the spawn that waits out a cutscene.
#include "game/creatures/enemies/enemy.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.hpp"
#include "tests/game/creatures/enemy_scene.hpp"

namespace creatures_test {
namespace {

using game::CreatureAction;
using game::DamageSource;
using game::Enemy;

// An enemy that notes when its attacks start and when its hits land.
class TimedEnemy : public Enemy {
public:
    // World times in seconds, noted before the base method runs. A hit is therefore recorded even
    // when it does no damage, which lets the timing table use a damage of 0.
    std::vector<float> attacks, hits;
    void OnAttack() override {
        attacks.push_back(static_cast<float>(world().time().time()));
        Enemy::OnAttack();
    }
    void HitPlayer() override {
        hits.push_back(static_cast<float>(world().time().time()));
        Enemy::HitPlayer();
    }
};

using Enemies = EnemyScene;

// The frame time is not exact in binary, so a timer may run out one frame later than its seconds say.
constexpr float kFrameSlack = 0.025f;

// Each case makes a fresh enemy, starts its first attack in a known step, and then compares the
// recorded times with the table.
TEST_F(Enemies, AttackCycleTimings) {
    struct Case {
        const char* name;
        bool inHitZone;
        bool damageOnCollide;
        bool withHitZone;
        bool hurtAt03;                // a blow 0.3 s into the first attack
        // One entry fewer than the attacks expected: {3, 3} means three attacks, at 0, 3 and 6 s.
        std::vector<float> gaps;      // seconds from each attack to the next
        // Indices into the recorded attacks, so that a hit can be matched to its attack even when
        // an earlier attack had none.
        std::vector<int> hitAttacks;  // the attacks whose hit lands, each 0.7 s in
    };
    const std::vector<Case> cases = {
        {"in reach throughout: hit 0.7 s in, an attack every 3 s",
         true,
         false,
         true,
         false,
         {3, 3},
         {0, 1, 2}},
        {"out of the hit zone: no hit, the cool-down as usual", false, false, true, false, {3, 3}, {}},
        {"contact damage without a hit zone: the animation and the pause, no timed hit",
         true,
         true,
         false,
         false,
         {3, 3},
         {}},
        {"hurt 0.3 s in: that hit never lands, the next attack once the 0.5 s reaction is over",
         true,
         false,
         true,
         true,
         {0.82f, 3, 3},
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& enemy = Make<TimedEnemy>({0, 0, 5}, [&](TimedEnemy& e) {
            e.health = 10;
            e.hitAnimThreshold = 0;
            e.damage = 0;  // the player lives through the whole table
            e.damageOnCollide = c.damageOnCollide;
            e.attackTrigger = &AddVolume<game::PlayerTrigger>(e, "Attack", 0.1f);
            // Otherwise the trigger keeps its default. `SetInReach` tests it for null, so the same
            // calls serve the case without a hit zone.
            if (c.withHitZone) e.damageTrigger = &AddVolume<game::PlayerTriggerPersistent>(e, "Hit", 0.1f);
        });
        Step();
        SetInSight(enemy, true);
        SetInReach(enemy, true, c.inHitZone);
        Step();
        // The attack starts in the first step with sight and reach. This fixes the zero point for
        // the 0.3 s below and guards the indexing that follows.
        ASSERT_EQ(enemy.attacks.size(), 1u);
        if (c.hurtAt03) {
            StepSeconds(0.3f);
            ASSERT_TRUE(enemy.Hurt(2, DamageSource::Generic, nullptr));
            EXPECT_EQ(enemy.currentAction, CreatureAction::Hit);
            // `Hurt` must clear both timers at once. A surviving cool-down would hold the next
            // attack back well past the expected 0.82 s, which is 0.3 s plus the 0.5 s reaction
            // plus about a frame.
            EXPECT_EQ(enemy.attackTimer(), 0);
            EXPECT_EQ(enemy.attackCooldownTimer(), 0);
        }
        // Long enough for the last hit and too short for another attack. Undisturbed, the last hit
        // lands at 6.7 s and the next attack is due at 9 s. In the hurt case the last attack comes
        // at about 6.82 s and its hit at 7.52 s, within 7.7 s in all.
        StepSeconds(c.hurtAt03 ? 7.4f : 7.0f);
        // The sizes are asserted, not just expected, because the loops below index into the
        // vectors.
        ASSERT_EQ(enemy.attacks.size(), c.gaps.size() + 1);
        for (size_t i = 0; i < c.gaps.size(); ++i)
            EXPECT_NEAR(enemy.attacks[i + 1] - enemy.attacks[i], c.gaps[i], 2 * kFrameSlack) << "gap " << i;
        ASSERT_EQ(enemy.hits.size(), c.hitAttacks.size());
        for (size_t i = 0; i < c.hitAttacks.size(); ++i)
            EXPECT_NEAR(enemy.hits[i] - enemy.attacks[c.hitAttacks[i]], 0.7f, kFrameSlack) << "hit " << i;
        world.Destroy(&enemy.sceneObject());
        Step();
    }
}

TEST_F(Enemies, AttacksOnlyInSightAndNeverFrozen) {
    auto& enemy = Make<TimedEnemy>({0, 0, 5}, [](TimedEnemy& e) { AddAttackVolumes(e); });
    Step();
    SetInReach(enemy, true, true);
    StepSeconds(1);
    EXPECT_TRUE(enemy.attacks.empty()) << "in reach but out of sight";
    // Frozen before it is put in sight, so that sight and reach together cannot start an attack
    // first.
    enemy.OnIced();
    SetInSight(enemy, true);
    StepSeconds(1);
    EXPECT_TRUE(enemy.attacks.empty()) << "frozen";
    enemy.OnThaw();
    Step();
    // Sight and reach were kept during the freeze, so the first step after the thaw is enough.
    EXPECT_EQ(enemy.attacks.size(), 1u);
    // Leaving sight drops the attack before its hit, and sets no cool-down.
    SetInSight(enemy, false);
    Step();
    EXPECT_EQ(enemy.attackTimer(), 0);
    EXPECT_EQ(enemy.attackCooldownTimer(), 0);
    SetInSight(enemy, true);
    // With no cool-down left the second attack starts at once, and 1 s covers its hit at 0.7 s.
    // The first attack was dropped before its hit, hence a single hit below.
    StepSeconds(1);
    EXPECT_EQ(enemy.attacks.size(), 2u);
    EXPECT_TRUE(enemy.hits.size() == 1) << "the second attack's hit";
}

TEST_F(Enemies, FirstSightingQueuesTheCombatMusicAndMakesItHostile) {
    auto& enemy = Make<TimedEnemy>({0, 0, 5}, [](TimedEnemy& e) { AddAttackVolumes(e); });
    Step();
    // Read before the sighting: the first step alone makes the enemy hostile, while the music
    // waits for sight.
    EXPECT_EQ(enemy.attidude, game::CreatureAttitude::Hostile);
    EXPECT_FALSE(CombatQueued());
    SetInSight(enemy, true);
    Step();
    EXPECT_TRUE(CombatQueued());
}

TEST_F(Enemies, TheHitHurtsAndPushesThePlayer) {
    struct Case {
        bool useVectorToTarget, supressY;
        Vector3 expected;  // the impulse; from the aim when zero
    };
    // The knock-back's direction (3, 4, 0) is normalised before its y goes, so a level push is weaker.
    for (const Case& c : {Case{false, false, Vector3(12, 16, 0)}, Case{false, true, Vector3(12, 0, 0)},
                          Case{true, false, Vector3(0.0f)}, Case{true, true, Vector3(0.0f)}}) {
        SCOPED_TRACE(std::string("vector to target ") + (c.useVectorToTarget ? "on" : "off") + ", supressY " +
                     (c.supressY ? "on" : "off"));
        PlacePlayer(kPlayerStart);
        player->health = 3;
        auto& enemy = Make<TimedEnemy>({2, 0, 5}, [&](TimedEnemy& e) {
            AddAttackVolumes(e);
            e.knockBack = {true, 2, c.useVectorToTarget, Vector3(3, 4, 0), c.supressY};
        });
        Step();
        SetInSight(enemy, true);
        Step();  // aimed at the player
        Vector3 expected = c.expected;
        if (c.useVectorToTarget) {
            // The aim exists only after the sighting step above, so the expected impulse is worked
            // out here and not in the table. It follows the same order: normalise, scale to 20,
            // then drop y.
            const Vector3 aim = enemy.vectorToTarget();
            EXPECT_NEAR(aim.z, -12, 0.1f);
            expected = engine::Normalized(aim) * 20.0f;
            if (c.supressY) expected.y = 0;
        }
        // Starting from rest, velocity times mass after the hit is exactly the impulse.
        player->rigidbody->SetVelocity(Vector3(0.0f));
        const float health = PlayerHealth();
        enemy.HitPlayer();
        EXPECT_FLOAT_EQ(PlayerHealth(), health - 1);
        const Vector3 impulse = player->rigidbody->velocity() * player->rigidbody->mass();
        EXPECT_NEAR(engine::Distance(impulse, expected), 0, 1e-3f);
        // Even a blow the player ignores (he is still invincible) pushes him.
        player->rigidbody->SetVelocity(Vector3(0.0f));
        enemy.HitPlayer();
        EXPECT_FLOAT_EQ(PlayerHealth(), health - 1);
        EXPECT_NEAR(engine::Distance(player->rigidbody->velocity() * player->rigidbody->mass(), expected), 0,
                    1e-3f);
        player->rigidbody->SetVelocity(Vector3(0.0f));
        world.Destroy(&enemy.sceneObject());
        // Lets the player's invincibility run out. Otherwise the first blow of the next case would
        // cost him no health.
        StepSeconds(1);
    }
}

TEST_F(Enemies, NoHitWhileDyingOrWithoutAPlayer) {
    auto& enemy = Make<TimedEnemy>({0, 0, 5}, [](TimedEnemy& e) {
        AddAttackVolumes(e);
        e.knockBack = {true, 2, false, Vector3(1, 0, 0), false};
    });
    Step();
    // Set by hand, so that nothing but the action can be what stops the hit.
    enemy.currentAction = CreatureAction::Dying;
    const float health = PlayerHealth();
    enemy.HitPlayer();
    EXPECT_FLOAT_EQ(PlayerHealth(), health);
    enemy.currentAction = CreatureAction::None;
    world.Destroy(&player->sceneObject());
    Step();
    ASSERT_FALSE(game::Player::instance);
    enemy.HitPlayer();  // nothing to hurt: no crash
    SetInSight(enemy, true);
    SetInReach(enemy, true, true);
    // Long enough for the attack's own hit at 0.7 s to come due without a player. The attack
    // itself still starts, and only one fits into the second.
    StepSeconds(1);
    EXPECT_EQ(enemy.attacks.size(), 1u);
}

TEST_F(Enemies, ContactDamageTakesTheEnemysStrikeAndHoldsWhileFrozenAndGoesOnDeath) {
    game::DamagePlayerTrigger* bite = nullptr;
    // The enemy stands on the player, its bite volume around him.
    auto& enemy = Make<TimedEnemy>(kPlayerStart, [&](TimedEnemy& e) {
        e.damageOnCollide = true;
        e.damage = 0.5f;
        e.attackTrigger = &AddVolume<game::PlayerTrigger>(e, "Attack", 0.1f);
        bite = &AddVolume<game::DamagePlayerTrigger>(e, "Bite", 2);
    });
    // Frozen before its first step, so the bite gets no frame in which to hurt the player.
    enemy.OnIced();
    const float health = PlayerHealth();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(PlayerHealth(), health) << "frozen: the bite holds";
    // The setup never hands the bite to the enemy: it finds the volume among its children by
    // itself and gives it its own damage of 0.5.
    EXPECT_EQ(enemy.damageOnCollideTrigger(), bite);
    EXPECT_FLOAT_EQ(bite->damage, 0.5f);
    enemy.OnThaw();
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(PlayerHealth(), health - 0.5f);
    // The player still stands inside the bite volume, so the unchanged health at the end depends
    // on the volume being gone.
    ASSERT_TRUE(enemy.Die());
    Step();
    EXPECT_EQ(enemy.damageOnCollideTrigger(), nullptr) << "the bite went at once";
    StepSeconds(1);
    EXPECT_FLOAT_EQ(PlayerHealth(), health - 0.5f);
}

TEST_F(Enemies, SpawnGrowsToExactlyFullScaleAndWaitsOutACutsceneInQuarterSeconds) {
    auto& enemy = Make<TimedEnemy>({0, 0, 5}, [](TimedEnemy& e) {
        AddAttackVolumes(e);
        // Three different sizes, two of them not 1, show that the growth ends at the enemy's own
        // scale and not at a uniform one.
        e.transform().SetLocalScale({2, 3, 1});
    });
    Step();
    camera->inCutscene = true;
    enemy.Spawn(1);
    EXPECT_TRUE(enemy.spawning());
    // No step has run since `Spawn`, yet the growth is already at 0.02 of full size: 2 x 0.02 =
    // 0.04 in x. After 0.5 s more it is at 0.52, so y is 3 x 0.52 = 1.56.
    EXPECT_NEAR(enemy.transform().localScale().x, 2 * 0.02f, 1e-4f) << "the first step in the same frame";
    StepSeconds(0.5f);
    EXPECT_NEAR(enemy.transform().localScale().y, 3 * 0.52f, 0.01f);
    SetInSight(enemy, true);
    SetInReach(enemy, true, true);
    StepSeconds(0.6f);
    // 1.1 s in, the growth is over and must end on the exact scale, with no rounding left. The
    // enemy still counts as spawning because of the cutscene.
    EXPECT_EQ(enemy.transform().localScale(), Vector3(2, 3, 1));
    EXPECT_TRUE(enemy.attacks.empty()) << "spawning: it neither sees nor attacks";
    // The cutscene ends between two looks: the enemy wakes at the next quarter second.
    const float released = Now();
    camera->inCutscene = false;
    std::vector<float> wakes;
    // The limit of 20 steps keeps the test from hanging if the enemy never wakes.
    for (int i = 0; i < 20 && enemy.spawning(); ++i) Step();
    ASSERT_FALSE(enemy.spawning());
    const float waited = Now() - released;
    // The longest wait is a full retest interval plus one frame, when the cutscene ends just after
    // a look.
    EXPECT_LE(waited, game::Enemy::kCutsceneRetest + 0.021f);
    Step();
    EXPECT_EQ(enemy.attacks.size(), 1u);
}

TEST_F(Enemies, SpawnWithNoTimeAppearsAtFullScaleAtOnce) {
    auto& enemy = Make<TimedEnemy>({0, 0, 5}, [](TimedEnemy& e) {
        AddAttackVolumes(e);
        e.transform().SetLocalScale({2, 3, 1});
    });
    Step();
    enemy.Spawn(0);
    // With no cutscene running, one step settles both the scale and the end of the spawn.
    Step();
    EXPECT_EQ(enemy.transform().localScale(), Vector3(2, 3, 1));
    EXPECT_FALSE(enemy.spawning());
}

TEST_F(Enemies, SpawnWithItsOwnAnimationWaitsItsTime) {
    auto& enemy = Make<TimedEnemy>({0, 0, 5}, [](TimedEnemy& e) {
        AddAttackVolumes(e);
        e.hasSpawnAnimation = true;
        // Supplies the "Spawn" trigger that is read below.
        UseEnemyController(e);
    });
    Step();
    enemy.Spawn(0.5f);
    EXPECT_TRUE(enemy.animator->GetTrigger("Spawn"));
    // The animation takes the place of the growth, so the scale is untouched right after `Spawn`,
    // where a growing enemy would be tiny.
    EXPECT_EQ(enemy.transform().localScale(), Vector3(1, 1, 1));
    StepSeconds(0.4f);
    EXPECT_TRUE(enemy.spawning());
    StepSeconds(0.2f);
    EXPECT_FALSE(enemy.spawning());
}

TEST_F(Enemies, DestroyedWhileSpawningInACutscene) {
    auto& enemy = Make<TimedEnemy>({0, 0, 5}, [](TimedEnemy& e) { AddAttackVolumes(e); });
    Step();
    camera->inCutscene = true;
    enemy.Spawn(0.2f);
    // Outlasts the 0.2 s spawn, so the enemy is destroyed while it waits for the cutscene to end.
    StepSeconds(0.5f);
    world.Destroy(&enemy.sceneObject());
    // Steps past further retests, first with the cutscene on and then with it off. There is
    // nothing to assert: the test passes if no pending wait touches the destroyed enemy.
    StepSeconds(0.5f);
    camera->inCutscene = false;
    StepSeconds(0.5f);
}

}  // namespace
}  // namespace creatures_test
