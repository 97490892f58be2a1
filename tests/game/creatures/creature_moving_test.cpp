// Moving creatures: idle choices and wanders, the stall, flight and chase, guarding, facing.
#include "game/creatures/creature_moving.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "tests/game/creatures/creature_scene.hpp"

namespace creatures_test {
namespace {

using game::CreatureAction;
using game::CreatureAttitude;
using game::CreatureMoving;

using MovingCreatures = CreatureScene;

// A mover that counts its choices.
class CountingMover : public CreatureMoving {
public:
    int choices = 0;
    void ChooseNewAction() override {
        ++choices;
        CreatureMoving::ChooseNewAction();
    }
};

TEST_F(MovingCreatures, WandersWithBothDistancesZeroWalkBackToTheCentre) {
    auto& mover = Make<CountingMover>({2, 0, 1}, [](CountingMover& m) {
        m.wanderFrequency = 1;
        m.idleTime = 0.1f;
    });
    Step();
    mover.transform().SetPosition({3, 0, 1});  // pushed off its centre
    for (int i = 0; i < 6; ++i) {
        mover.ChooseNewAction();
        EXPECT_EQ(mover.currentAction, CreatureAction::Wandering);
        EXPECT_EQ(mover.targetPosition, Vector3(2, 0, 1));
    }
    StepSeconds(1.5f);
    EXPECT_LT(engine::Distance(mover.transform().position(), Vector3(2, 0, 1)), 0.2f);
    EXPECT_EQ(mover.currentAction, CreatureAction::None);
}

TEST_F(MovingCreatures, WanderTargetsLieBetweenTheDistancesAtWholeDegrees) {
    auto& mover = Make<CountingMover>({0, 0, 0}, [](CountingMover& m) {
        m.wanderDistanceMinimum = 1;
        m.wanderDistanceMaximum = 3;
    });
    Step();
    for (int i = 0; i < 50; ++i) {
        mover.SetWanderTarget();
        const Vector3 t = mover.targetPosition;
        const float d = std::hypot(t.x, t.z);
        EXPECT_GE(d, 1 - 1e-4f);
        EXPECT_LE(d, 3 + 1e-4f);
        EXPECT_FLOAT_EQ(t.y, 0);
        const float degrees = std::atan2(t.z, t.x) * 57.29578f;
        EXPECT_NEAR(degrees, std::round(degrees), 1e-2f);
    }
}

TEST_F(MovingCreatures, ChoicesComeEveryIdleTimeInTheDefaultStateAndNeverWithoutWeights) {
    auto& chooser = Make<CountingMover>({0, 0, 0}, [](CountingMover& m) {
        m.idleActions = 3;
        m.wanderFrequency = 0;
        m.idleTime = 0.5f;
    });
    auto& idle = Make<CountingMover>({2, 0, 0}, [](CountingMover& m) {
        m.idleActions = 0;
        m.wanderFrequency = 0;
    });
    Step();
    StepSeconds(2.01f);
    EXPECT_EQ(chooser.choices, 4) << "at once, then every half second";
    EXPECT_EQ(chooser.currentAction, CreatureAction::None) << "idle animations only";
    EXPECT_LT(chooser.animator->GetInteger("NextAction"), 3);
    EXPECT_EQ(idle.choices, 0);
}

TEST_F(MovingCreatures, AStalledWanderIsReplacedAfterMoreThanFiveStillFrames) {
    auto& mover = Make<CountingMover>({0, 0, 0}, [](CountingMover& m) {
        m.wanderFrequency = 1;
        m.wanderDistanceMinimum = m.wanderDistanceMaximum = 5;
        m.idleTime = 0;
    });
    Step();
    mover.animator->Play("Away");  // out of the idle state: only a stall brings a choice
    Step();
    mover.ChooseNewAction();
    const int choices = mover.choices;
    mover.speed = 0;  // held still
    Step(5);
    EXPECT_EQ(mover.choices, choices) << "five still frames are not yet a stall";
    Step();
    EXPECT_EQ(mover.choices, choices + 1) << "the sixth is";
    EXPECT_EQ(mover.stuckCounter(), 0);
}

TEST_F(MovingCreatures, WithoutAnAnimatorAMoverChoosesOnlyWhenStalledAndSaysSoOnce) {
    auto& mover = Make<CountingMover>({0, 0, 0}, [](CountingMover& m) {
        m.wanderFrequency = 1;
        m.idleTime = 0;
    });
    world.DestroyImmediate(mover.animator.get());
    mover.animator = nullptr;
    Step(20);
    EXPECT_EQ(mover.choices, 0) << "standing still without an idle state to choose from";
    mover.currentAction = CreatureAction::Wandering;
    mover.targetPosition = {5, 0, 0};
    mover.speed = 0;
    Step(7);
    EXPECT_EQ(mover.choices, 1);
    EXPECT_EQ(world.log().Count("moves without an animator: it chooses a new action only when stalled"), 1);
}

TEST_F(MovingCreatures, AWanderEndsOnBumpingAnythingButTerrain) {
    auto& mover = Make<CountingMover>({0, 0.5f, 0}, [](CountingMover& m) {
        m.wanderFrequency = 1;
        m.idleTime = 100;
        m.speed = 2;
    });
    // A heavy crate with a body of its own, as things that move by physics have.
    auto& wall = world.CreateObject("Crate");
    wall.transform().SetPosition({3, 0.5f, 0});
    wall.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1, 2, 4}); });
    wall.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
        r.SetUseGravity(false);
        r.SetMass(100);
    });
    Step();
    mover.currentAction = CreatureAction::Wandering;
    mover.targetPosition = {6, 0.5f, 0};
    StepSeconds(1.5f);
    EXPECT_EQ(mover.currentAction, CreatureAction::None);
    EXPECT_LT(mover.transform().position().x, 2.5f);

    // The ground under it, tagged terrain, ends nothing.
    wall.tag = game::TagConstants::Terrain;
    mover.currentAction = CreatureAction::Wandering;
    mover.targetPosition = {-3, 0.5f, 0};
    StepSeconds(0.2f);
    EXPECT_EQ(mover.currentAction, CreatureAction::Wandering);
}

TEST_F(MovingCreatures, AFrightenedCreatureFleesSpeedUnitsStraightAwayAndStopsWhenHeLeaves) {
    auto& mover = Make<CountingMover>(
        {0, 0, 0},
        [](CountingMover& m) {
            m.attidude = CreatureAttitude::Frightened;
            m.speed = 2;
            m.idleTime = 100;
        },
        1);  // a small sphere: the test says when he is in sight
    PlacePlayer({-8, 0, 0});
    StepSeconds(0.5f);  // he stands on the ground
    SetInSight(mover, true);
    const Vector3 start = mover.transform().position();
    Step();
    EXPECT_EQ(mover.currentAction, CreatureAction::Fleeing);
    // Straight away in x, `speed` units less what his height takes from the level part.
    const Vector3 toPlayer = player->transform().position() - start;
    const float level = 2 * std::fabs(toPlayer.x) / engine::Magnitude(toPlayer);
    EXPECT_LT(level, 2.0f);
    const Vector3 offset = mover.targetPosition - start;
    EXPECT_NEAR(offset.x, level, 0.01f);
    EXPECT_NEAR(offset.z, 0, 1e-4f);
    EXPECT_FLOAT_EQ(offset.y, 0);
    StepSeconds(1);
    EXPECT_GT(mover.transform().position().x, 1.5f);
    EXPECT_FLOAT_EQ(mover.transform().position().y, 0) << "height never changes";

    SetInSight(mover, false);
    Step();
    EXPECT_EQ(mover.currentAction, CreatureAction::None);
    EXPECT_EQ(mover.wanderPosition, mover.transform().position());

    // On top of the player there is no way away: it stays, and nothing turns to NaN.
    mover.collider->SetEnabled(false);  // no physics push between the two
    mover.transform().SetPosition(player->transform().position());
    SetInSight(mover, true);
    Step();
    EXPECT_EQ(mover.targetPosition, mover.transform().position());
    EXPECT_FALSE(std::isnan(mover.transform().position().x));
}

TEST_F(MovingCreatures, AHidingCreatureKeepsHidingAndACuriousOneChases) {
    auto& hider = Make<CountingMover>(
        {0, 0, 0},
        [](CountingMover& m) {
            m.attidude = CreatureAttitude::Frightened;
            m.currentAction = CreatureAction::Hiding;
        },
        1);
    auto& chaser = Make<CountingMover>(
        {4, 0, 0},
        [](CountingMover& m) {
            m.attidude = CreatureAttitude::Curious;
            m.idleTime = 100;
        },
        1);
    Step();
    PlacePlayer({-6, 0, -6});
    SetInSight(hider, true);
    SetInSight(chaser, true);
    Step();
    EXPECT_EQ(hider.currentAction, CreatureAction::Hiding);
    hider.currentAction = CreatureAction::None;
    Step();
    EXPECT_NE(hider.currentAction, CreatureAction::Fleeing) << "not sighted again until he comes back";
    EXPECT_EQ(chaser.currentAction, CreatureAction::Chasing);
    const Vector3 start = chaser.transform().position();
    StepSeconds(0.5f);
    EXPECT_LT(engine::Distance(chaser.targetPosition, player->transform().position()), 0.05f);
    EXPECT_NEAR(engine::Distance(start, chaser.transform().position()), 0.5f, 0.05f);
}

TEST_F(MovingCreatures, AGuardWalksToItsPostAndPlaysItsGuardAnimation) {
    auto& post = world.CreateObject("Post");
    post.transform().SetPosition({2, 0, 0});
    auto& guard = Make<CountingMover>({0, 0, 0}, [&](CountingMover& m) {
        m.currentAction = CreatureAction::Guarding;
        m.guardPoint = &post;
        m.guardAction = 4;
        m.speed = 2;
    });
    Step();
    StepSeconds(0.5f);
    EXPECT_EQ(guard.animator->GetInteger("NextAction"), 0) << "still on its way";
    StepSeconds(0.6f);
    EXPECT_LT(engine::Distance(guard.transform().position(), Vector3(2, 0, 0)), 0.2f);
    EXPECT_EQ(guard.animator->GetInteger("NextAction"), 4);
    EXPECT_EQ(guard.currentAction, CreatureAction::Guarding);
}

TEST_F(MovingCreatures, MirroringFollowsTheWayAtMostOncePerDirectionLimit) {
    auto& chaser = Make<CountingMover>(
        {0, 0, 0},
        [](CountingMover& m) {
            m.attidude = CreatureAttitude::Curious;
            m.directionLimit = 0.5f;
            m.speed = 0.01f;
            m.idleTime = 100;
        },
        1);
    Step();
    SetInSight(chaser, true);
    // The player crosses its x every frame: the creature mirrors at most every half second.
    int flips = 0;
    float lastScale = chaser.transform().localScale().x;
    for (int i = 0; i < 100; ++i) {  // 2 s
        PlacePlayer({i % 2 ? 3.0f : -3.0f, 0, 0});
        Step();
        const float scale = chaser.transform().localScale().x;
        if (scale != lastScale) ++flips;
        lastScale = scale;
    }
    EXPECT_GE(flips, 3);
    EXPECT_LE(flips, 4);
    EXPECT_TRUE(chaser.animator->GetBool("Moving") == chaser.moving);
}

TEST_F(MovingCreatures, WithoutMirroringTheAnimatorGetsTheFacingAngle) {
    auto& walker = Make<CountingMover>({0, 0, 0}, [](CountingMover& m) {
        m.flipFlopFacing = false;
        m.idleTime = 100;
    });
    Step();
    walker.currentAction = CreatureAction::Wandering;
    walker.targetPosition = {0, 0, 5};
    Step();
    EXPECT_NEAR(walker.facingAngle, 90, 0.5f);
    EXPECT_NEAR(walker.animator->GetFloat("FacingAngle"), 90, 0.5f);
    EXPECT_FLOAT_EQ(walker.transform().localScale().x, 1);
    EXPECT_TRUE(walker.moving);
    EXPECT_TRUE(walker.animator->GetBool("Moving"));
}

// Parts going away under living creatures: the player while he is chased and fled from, the ice
// cube while its creature is frozen, a creature while its death messages' bus is gone.
TEST_F(MovingCreatures, CreaturesCarryOnWhenWhatTheyUseIsDestroyed) {
    auto& chaser = Make<CountingMover>(
        {4, 0, 0}, [](CountingMover& m) { m.attidude = CreatureAttitude::Curious; }, 1);
    auto& fleer = Make<CountingMover>(
        {-4, 0, 0}, [](CountingMover& m) { m.attidude = CreatureAttitude::Frightened; }, 1);
    auto& frozen = Make<CountingMover>({0, 0, 4}, [](CountingMover& m) { m.destroyOnDeath = false; });
    Step();
    SetInSight(chaser, true);
    SetInSight(fleer, true);
    frozen.OnIced();
    Step();
    ASSERT_NE(frozen.iceCube(), nullptr);
    world.Destroy(player->sceneObject());
    world.Destroy(*frozen.iceCube());
    world.Destroy(game::Messenger::instance->sceneObject());
    Step(3);
    EXPECT_EQ(chaser.currentAction, CreatureAction::Chasing);
    EXPECT_EQ(fleer.currentAction, CreatureAction::Fleeing);
    EXPECT_TRUE(frozen.Die()) << "melts no cube that is gone";
    EXPECT_TRUE(chaser.Hurt(5, game::DamageSource::Sword, nullptr));
    engine::Ref<CreatureMoving> gone(&chaser);
    StepSeconds(2.1f);
    EXPECT_FALSE(gone);
    EXPECT_EQ(frozen.currentAction, CreatureAction::Dead);
}

}  // namespace
}  // namespace creatures_test
