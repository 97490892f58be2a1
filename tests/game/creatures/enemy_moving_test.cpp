// Moving enemies: the chase that stops within reach, patrols, the end of a chase, and mirroring.
#include "game/creatures/enemies/enemy_moving.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/actors/patrol_point_group.hpp"
#include "tests/game/creatures/enemy_scene.hpp"

namespace creatures_test {
namespace {

using game::CreatureAction;
using game::EnemyMoving;

// The helpers build a patrol group and an enemy in the world, then the tests step the world and
// read the enemy's public state. Nothing is mocked, so walking distances follow from speed times
// stepped time.
class MovingEnemies : public EnemyScene {
protected:
    // A patrol group whose points are objects at `points`.
    game::PatrolPointGroup& Patrol(const std::vector<Vector3>& points) {
        auto& group = world.CreateObject("Patrol").Add<game::PatrolPointGroup>();
        for (const Vector3& p : points) {
            auto& point = world.CreateObject("Point");
            point.transform().SetPosition(p);
            // The group takes the points in the order given, so the index `currentPatrolPoint()`
            // returns is also the index into `points`.
            group.patrolPoints.emplace_back(&point.transform());
        }
        return group;
    }
    EnemyMoving& Patroller(Vector3 at, game::PatrolPointGroup* group, float speed = 4) {
        // Group, speed and action are set in the setup, which runs while the object is still off,
        // so the first step already finds a patrolling enemy. `group` may be null; one test relies
        // on that.
        return Make<EnemyMoving>(at, [&](EnemyMoving& e) {
            AddAttackVolumes(e);
            e.patrolPointGroup = group;
            e.speed = speed;
            e.currentAction = CreatureAction::Patroling;
        });
    }
    // The patrol points the enemy heads for, each time the target changes, over `seconds`.
    std::vector<int> Targets(EnemyMoving& e, float seconds) {
        // The target at the time of the call is the first entry, so the list is never empty and
        // `back()` is valid from the first step.
        std::vector<int> seen{e.currentPatrolPoint()};
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Step();
            if (e.currentPatrolPoint() != seen.back()) seen.push_back(e.currentPatrolPoint());
        }
        return seen;
    }
};

TEST_F(MovingEnemies, PatrolStartsAtTheNearestPointThenWalksTheListAndWraps) {
    // Two points as near as each other: the first in the list wins.
    auto& group = Patrol({{-4, 3, 0}, {4, 3, 0}, {4, 0, 4}, {4, 0, -4}});
    // From the origin the first two points are equally far (4 along x, 3 up), while the last two
    // are about 5.7 away, so the tie is between 0 and 1.
    auto& e = Patroller({0, 0, 0}, &group);
    Step();
    EXPECT_TRUE(e.patroling());
    EXPECT_EQ(e.currentPatrolPoint(), 0);
    EXPECT_EQ(e.targetPosition, Vector3(-4, 0, 0)) << "the enemy's own height";
    // Speed 4 for 9 s is about 36 units. The legs are 4, 8, 4, 8 and about 8.9, some 33 in all, so
    // the enemy has wrapped to point 0 and is on its way to point 1 again.
    EXPECT_EQ(Targets(e, 9), (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(e.transform().position().y, 0);
    // The player in sight: a chase; out of sight again: the chase ends where it stands.
    SetInSight(e, true);
    Step();
    EXPECT_EQ(e.currentAction, CreatureAction::Chasing);
    EXPECT_FALSE(e.patroling());
    SetInSight(e, false);
    Step();
    EXPECT_EQ(e.currentAction, CreatureAction::None);
    // The wander centre becomes the place where the chase ended, not the place where the enemy was
    // made.
    EXPECT_EQ(e.wanderPosition, e.transform().position());
}

TEST_F(MovingEnemies, BlockedPatrolMovesOnTheFirstFrameItStandsStill) {
    auto& group = Patrol({{-4, 0, 0}, {4, 0, 0}, {0, 0, 4}});
    // From x = 1 the points are 5, 3 and about 4.1 away, so the patrol starts at index 1. Each
    // further step then moves on by one, 2 and then 0, which also covers the wrap.
    auto& e = Patroller({1, 0, 0}, &group, 0);  // cannot move at all: blocked every frame
    Step();
    EXPECT_EQ(e.currentPatrolPoint(), 1);
    Step();
    EXPECT_EQ(e.currentPatrolPoint(), 2);
    Step();
    EXPECT_EQ(e.currentPatrolPoint(), 0);
}

TEST_F(MovingEnemies, OnePointPatrolWalksThereAndStays) {
    auto& group = Patrol({{3, 0, 0}});
    auto& e = Patroller({0, 0, 0}, &group, 2);
    // 3 s at speed 2 would cover 6 units, twice the way to the point, so the checks below see an
    // enemy that has arrived and had time to wander off if it were going to.
    StepSeconds(3);
    EXPECT_LT(engine::Distance(e.transform().position(), Vector3(3, 0, 0)), 0.5f);
    EXPECT_EQ(e.currentAction, CreatureAction::Patroling);
    EXPECT_EQ(e.currentPatrolPoint(), 0);
    EXPECT_EQ(e.targetPosition, Vector3(3, 0, 0));
}

TEST_F(MovingEnemies, PatrolWithoutAGroupEndsAtOnceWithItsCentreWhereItStands) {
    auto& e = Patroller({2, 0, 1}, nullptr);
    // Moved before its first step, so that a centre of x = 2.5 can only have been read at the
    // step, not at creation, when x was 2.
    e.transform().SetPosition({2.5f, 0, 1});
    Step();
    EXPECT_EQ(e.currentAction, CreatureAction::None);
    EXPECT_EQ(e.wanderPosition, Vector3(2.5f, 0, 1));
}

TEST_F(MovingEnemies, ChaseStopsWithinReachAndDuringAttacks) {
    auto& e = Make<EnemyMoving>({0, 0, 5}, [](EnemyMoving& m) {
        AddAttackVolumes(m);
        m.speed = 2;
    });
    Step();
    SetInSight(e, true);
    // 0.5 s at speed 2 is 1 unit, which takes z from 5 to 4.
    StepSeconds(0.5f);
    EXPECT_EQ(e.currentAction, CreatureAction::Chasing);
    EXPECT_NEAR(e.transform().position().z, 4, 0.05f) << "toward the player at -z, level";
    EXPECT_EQ(e.transform().position().y, 0);
    // In reach: an attack starts and the enemy stands while it runs and while the player stays near.
    SetInReach(e, true, false);
    Step();
    const Vector3 at = e.transform().position();
    EXPECT_GT(e.attackTimer(), 0);
    // Reach is cleared right after the attack starts, so only the running attack can hold the
    // enemy still for the next 1.5 s. By 2.1 s it must be walking again.
    SetInReach(e, false, false);
    StepSeconds(1.5f);
    EXPECT_EQ(e.transform().position(), at) << "still attacking";
    StepSeconds(0.6f);
    EXPECT_LT(e.transform().position().z, at.z) << "the attack is over: the chase goes on";
    EXPECT_FALSE(e.moving() && e.attackTimer() > 0);
}

TEST_F(MovingEnemies, MirrorsItsSpriteGroupAtMostEveryDirectionLimit) {
    for (bool withGroup : {false, true}) {
        SCOPED_TRACE(withGroup ? "sprite group" : "itself");
        engine::SceneObject* look = nullptr;
        auto& e = Make<EnemyMoving>({0, 0, 5}, [&](EnemyMoving& m) {
            AddAttackVolumes(m);
            // A width of 2 shows that a turn flips only the sign of x and keeps its size.
            m.transform().SetLocalScale({2, 1, 1});
            m.currentAction = CreatureAction::Wandering;
            m.directionLimit = 0.5f;
            look = &m.GetComponentInChildren<engine::Renderer>(true)->sceneObject();
            if (withGroup) m.spriteGroup = look;
        });
        Step();
        engine::Transform& mirrored = withGroup ? look->transform() : e.transform();
        // Read after the first step and used with its sign, so the checks hold whichever way the
        // enemy faced at first.
        const float size = mirrored.localScale().x;
        e.currentAction = CreatureAction::Wandering;
        e.targetPosition = {-5, 0, 5};
        Step();
        EXPECT_EQ(mirrored.localScale().x, -size);
        if (withGroup) {
            EXPECT_EQ(e.transform().localScale(), Vector3(2, 1, 1)) << "its own scale never changes";
        }
        // Straight back the other way: the turn waits out the limit.
        e.currentAction = CreatureAction::Wandering;
        e.targetPosition = {5, 0, 5};
        // The limit is 0.5 s: 0.4 s after the first turn the sprite must still be mirrored, and at
        // 0.6 s it must have turned back.
        StepSeconds(0.4f);
        EXPECT_EQ(mirrored.localScale().x, -size);
        StepSeconds(0.2f);
        EXPECT_EQ(mirrored.localScale().x, size);
        EXPECT_EQ(e.transform().localScale().y, 1);
        world.Destroy(&e.sceneObject());
        Step();
    }
}

TEST_F(MovingEnemies, FrozenEnemyStandsStillAndSaysSo) {
    auto& e = Make<EnemyMoving>({0, 0, 5}, [](EnemyMoving& m) {
        AddAttackVolumes(m);
        m.speed = 2;
    });
    Step();
    SetInSight(e, true);
    StepSeconds(0.2f);
    EXPECT_TRUE(e.moving());
    e.OnIced();
    // Checked before any step: `OnIced` itself must clear both the flag and the animator's
    // parameter. The enemy stays in sight afterwards, so only the ice keeps it from chasing.
    EXPECT_FALSE(e.moving());
    EXPECT_FALSE(e.animator->GetBool("Moving"));
    const Vector3 at = e.transform().position();
    StepSeconds(1);
    EXPECT_EQ(e.transform().position(), at);
}

}  // namespace
}  // namespace creatures_test
