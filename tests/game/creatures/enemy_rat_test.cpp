// Rats: the ink rat's lunge, its ice cube, its alert, its count of deaths and its weakness to trees;
// the pit rat's appearance under its cinematic, its roars, its weakness and its death.
#include "game/creatures/enemies/enemy_rat.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "game/creatures/enemies/enemy_pit_rat.hpp"
#include "game/fx/fx_object.hpp"
#include "tests/game/creatures/enemy_scene.hpp"

namespace creatures_test {
namespace {

using game::CreatureAction;
using game::DamageSource;
using game::EnemyPitRat;
using game::EnemyRat;

class Rats : public EnemyScene {
protected:
    // Belongs to the rat made last: `MakeRat` overwrites it, and it goes stale once that rat is
    // destroyed.
    engine::SceneObject* marker = nullptr;

    // A rat that stands its ground (speed 0), makes no idle choices, with its lunge marker off.
    EnemyRat& MakeRat(Vector3 at, std::function<void(EnemyRat&)> setup = {}) {
        return Make<EnemyRat>(at, [&](EnemyRat& r) {
            AddAttackVolumes(r);
            r.speed = 0;
            r.wanderFrequency = 0;
            engine::SceneObject& m = r.world().CreateObject("Lunge");
            m.transform().SetParent(&r.transform(), false);
            // Off until a test switches it on, since an active marker is what starts a lunge.
            m.SetActive(false);
            r.lungeTrigger = &m;
            marker = &m;
            // The test's setup runs last so that it can override the defaults above, as the
            // wandering test does with speed and frequency.
            if (setup) setup(r);
        });
    }
    // Sighted and aimed at the player standing `away` units along x.
    void AimAt(EnemyRat& rat, float away) {
        PlacePlayer(rat.transform().position() + Vector3(away, 0, 0));
        // Without this the player could drift from the spot during the step, and the lunge
        // distance would no longer be `away`.
        player->rigidbody->SetVelocity(Vector3(0.0f));
        SetInSight(rat, true);
        Step();
    }
};

TEST_F(Rats, LungeCoversTheWholeDistanceToWhereThePlayerWas) {
    // Far, near and to the other side: the lunge must scale with the distance and follow its sign,
    // rather than travel a fixed length.
    for (float away : {6.0f, 2.0f, -3.0f}) {
        SCOPED_TRACE(away);
        auto& rat = MakeRat({0, 0, 0});
        Step();
        AimAt(rat, away);
        EXPECT_EQ(rat.damageSource, DamageSource::Rat);
        marker->SetActive(true);
        Step();
        EXPECT_TRUE(rat.lunging());
        EXPECT_EQ(rat.lungeVector().y, 0);
        StepSeconds(0.5f);
        EXPECT_FALSE(rat.lunging());
        // The rat's own speed is 0, so the whole displacement comes from the lunge. The tolerance
        // grows with the distance: 0.25 for 6 units, 0.13 for 3.
        EXPECT_NEAR(rat.transform().position().x, away, std::fabs(away) * 0.04f + 0.01f);
        EXPECT_NEAR(rat.transform().position().y, 0, 1e-5f);
        // One lunge per marker period; the next comes after the marker went off and on again.
        const float x = rat.transform().position().x;
        // The marker is still on here, so `hasLunged` is what prevents a second lunge. Only
        // switching the marker off clears it in an undisturbed rat.
        StepSeconds(0.3f);
        EXPECT_EQ(rat.transform().position().x, x);
        marker->SetActive(false);
        Step();
        EXPECT_FALSE(rat.hasLunged());
        world.Destroy(&rat.sceneObject());
        Step();
    }
}

TEST_F(Rats, HurtMidLungeStopsItAndReArmsIt) {
    auto& rat = MakeRat({0, 0, 0}, [](EnemyRat& r) {
        r.health = 10;
        // With no threshold a blow of 1 is enough for the hit reaction, while 10 health keeps the
        // rat alive.
        r.hitAnimThreshold = 0;
    });
    Step();
    AimAt(rat, 6);
    marker->SetActive(true);
    StepSeconds(0.2f);
    ASSERT_TRUE(rat.lunging());
    ASSERT_TRUE(rat.Hurt(1, DamageSource::Sword, nullptr));
    EXPECT_EQ(rat.currentAction, CreatureAction::Hit);
    EXPECT_FALSE(rat.lunging());
    // The marker stays on throughout, so if the blow left this flag set, the rat could not lunge
    // again before the marker went off.
    EXPECT_FALSE(rat.hasLunged());
    const float x = rat.transform().position().x;
    // The reaction lasts 0.5 s. After 0.3 s the rat must not have moved at all; after 0.55 s it
    // must be lunging again.
    StepSeconds(0.3f);
    EXPECT_EQ(rat.transform().position().x, x) << "reeling: no lunge";
    StepSeconds(0.25f);  // the reaction is over, the marker still on: a new lunge, aimed anew
    EXPECT_TRUE(rat.hasLunged());
    EXPECT_GT(rat.transform().position().x, x);
}

TEST_F(Rats, IceCubeSitsHigherMidLunge) {
    for (bool midLunge : {false, true}) {
        SCOPED_TRACE(midLunge ? "mid-lunge" : "standing");
        auto& rat = MakeRat({0, 0, 0});
        Step();
        AimAt(rat, 6);
        if (midLunge) {
            marker->SetActive(true);
            // One step with the marker on is enough to start the lunge, so the ice catches the rat
            // in its first frame.
            Step();
        }
        rat.OnIced();
        ASSERT_NE(rat.iceCube(), nullptr);
        // The position is local to the rat: only the height depends on the lunge, the depth of
        // -0.5 is the same in both cases.
        EXPECT_EQ(rat.iceCube()->transform().localPosition(), Vector3(0, midLunge ? 3.5f : 0, -0.5f));
        EXPECT_EQ(rat.currentAction, CreatureAction::Frozen);
        world.Destroy(&rat.sceneObject());
        Step();
    }
}

TEST_F(Rats, AlertShowsOverTheSideItFaces) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        // Each rat in a place of its own: an effect goes with the rat it is parented to.
        auto& rat = MakeRat({1, 0, 2 * side});
        Step();
        // The facing has to be set before the sighting, because the alert is placed in the very
        // step that sees the player.
        rat.transform().SetLocalScale({side, 1, 1});                        // turned as its facing turns it
        PlacePlayer(rat.transform().position() + Vector3(3 * side, 0, 0));  // ahead: it does not turn
        SetInSight(rat, true);
        Step();
        game::FXObject* alert = fx->pooled(game::FXType::Alert);
        ASSERT_NE(alert, nullptr);
        // The alert sits 5 units ahead and 3 up. For side -1 the rat is at (1, 0, -2), so it
        // belongs at (1 - 5, 3, -2) = (-4, 3, -2).
        EXPECT_NEAR(engine::Distance(alert->transform().position(), Vector3(1 + 5 * side, 3, 2 * side)), 0,
                    1e-3f);
        EXPECT_EQ(alert->transform().parent(), &rat.transform());
        // The sign is read from the world scale, which includes the parent's, so it shows that the
        // effect inherits the rat's mirroring.
        EXPECT_EQ(alert->transform().lossyScale().x < 0, side < 0) << "mirrored with the rat";
    }
}

TEST_F(Rats, OneKilledPerDeath) {
    // Registered before the blow, as the message is sent during the death.
    auto& heard = Listen("rat");
    // Keeps the body in the world, so that `Die` can still be called on it once it is dead.
    auto& rat = MakeRat({0, 0, 0}, [](EnemyRat& r) { r.destroyOnDeath = false; });
    Step();
    ASSERT_TRUE(rat.Hurt(5, DamageSource::Sword, nullptr));
    EXPECT_EQ(rat.currentAction, CreatureAction::Dying);
    EXPECT_FALSE(rat.Die()) << "already dying";
    StepSeconds(2.5f);
    EXPECT_EQ(rat.currentAction, CreatureAction::Dead);
    EXPECT_FALSE(rat.Die()) << "kept dead";
    // The whole list is compared, so a second message from either refused `Die` would fail here.
    EXPECT_EQ(heard.heard, (std::vector<std::pair<std::string, std::string>>{{"rat", "killed"}}));
}

TEST_F(Rats, TreesZapsCountFourTimesOnlyForTheVulnerable) {
    struct Case {
        bool vulnerable;
        DamageSource source;
        float left;
    };
    // A blow of 1 on 10 health: 10 - 4 = 6 for a vulnerable rat and `InkDestroy`. With either
    // condition missing it counts once and leaves 9.
    for (const Case& c : {Case{true, DamageSource::InkDestroy, 6}, Case{false, DamageSource::InkDestroy, 9},
                          Case{true, DamageSource::Sword, 9}}) {
        auto& rat = MakeRat({0, 0, 0}, [&](EnemyRat& r) {
            r.health = 10;
            r.extraVulnerableToTrees = c.vulnerable;
        });
        Step();
        ASSERT_TRUE(rat.Hurt(1, c.source, nullptr));
        EXPECT_FLOAT_EQ(rat.health, c.left);
        world.Destroy(&rat.sceneObject());
        Step();
    }
}

TEST_F(Rats, OutOfSightItIdlesAndWandersAroundItsCentre) {
    auto& rat = MakeRat({2, 0, 2}, [](EnemyRat& r) {
        r.idleActions = 2;
        r.wanderFrequency = 2;
        r.wanderRange = 4;
        r.speed = 1;
    });
    Step();
    int idles = 0, wanders = 0;
    for (int i = 0; i < 60; ++i) {
        // Cleared on each pass so that the previous choice cannot be mistaken for a new one.
        rat.currentAction = CreatureAction::None;
        rat.ChooseNewAction();
        if (rat.currentAction == CreatureAction::Wandering) {
            ++wanders;
            // `wanderRange` is the full width, not a radius: 4 around the centre at 2 gives
            // targets from 0 to 4 on x and z.
            EXPECT_LE(std::fabs(rat.targetPosition.x - 2), 2);
            EXPECT_LE(std::fabs(rat.targetPosition.z - 2), 2);
            EXPECT_EQ(rat.targetPosition.y, 0);
        } else {
            ++idles;
            // `NextAction` is an index below `idleActions`, so 0 or 1 here.
            EXPECT_LT(rat.animator->GetInteger("NextAction"), 2);
        }
    }
    // The mix is not fixed, so the test asks only that each kind turns up more than 10 times in
    // 60.
    EXPECT_GT(idles, 10);
    EXPECT_GT(wanders, 10);
}

// --- the pit rat ---------------------------------------------------------------------------------

class PitRats : public EnemyScene {
protected:
    // After the rat's death this may point to a destroyed object, so it must not be dereferenced
    // then. The death test looks the object up by name instead.
    engine::SceneObject* extra = nullptr;

    EnemyPitRat& MakePitRat(Vector3 at) {
        return Make<EnemyPitRat>(at, [&](EnemyPitRat& r) {
            AddAttackVolumes(r);
            // This controller has the "Appear" state named on the next line and the "Warning"
            // trigger that the roar test reads.
            UseEnemyController(r);
            r.appearStateName = "Appear";
            r.head = &r.GetComponentInChildren<engine::Renderer>(true)->transform();
            extra = &world.CreateObject("Pit Lid");
            r.destroyObjectOnDeath = extra;
        });
    }
    // Out of its pit, under its cinematic, until its animator is back in its idle state.
    void ComeOut(EnemyPitRat& rat) {
        // A single step after the sighting the rat has left `Hiding` and the cinematic is running.
        // It is still running on return: the caller ends it by playing "Default". A failed
        // assertion here leaves only this helper, not the test.
        SetInSight(rat, true);
        Step();
        ASSERT_EQ(rat.currentAction, CreatureAction::None);
        ASSERT_TRUE(camera->inCutscene);
    }
};

TEST_F(PitRats, HidesUntilSeenThenComesOutUnderItsCinematicAndSettles) {
    auto& rat = MakePitRat({0, 0, 40});  // beyond its roar
    Step();
    EXPECT_EQ(rat.currentAction, CreatureAction::Hiding);
    rat.OnIced();
    EXPECT_EQ(rat.currentAction, CreatureAction::Hiding) << "no ice reaches it in its pit";
    EXPECT_EQ(rat.iceCube(), nullptr);
    ComeOut(rat);
    EXPECT_EQ(rat.animator->currentStateName(), "Appear");
    EXPECT_TRUE(CombatQueued());
    EXPECT_EQ(camera->targetObject.get(), rat.head.get());
    EXPECT_FALSE(rat.appeared);
    StepSeconds(1);
    EXPECT_FALSE(rat.appeared) << "still coming out";
    // The test controller has no transitions, so "Appear" would last forever. Playing the default
    // state by hand stands for the end of the animation, which the rat notices at its next step.
    rat.animator->Play("Default");
    Step();
    EXPECT_TRUE(rat.appeared);
    EXPECT_FALSE(camera->inCutscene);
    // Out: the music is asked for again every 8 s in sight, and ice now holds it.
    music->DequeueMusic(game::MusicQueue::Combat);
    StepSeconds(7.5f);
    // Dequeued again at 7.5 s, so music found queued a second later must come from a request
    // around the 8 s mark and not from an earlier one.
    music->DequeueMusic(game::MusicQueue::Combat);
    StepSeconds(1);
    EXPECT_TRUE(CombatQueued());
    rat.OnIced();
    EXPECT_EQ(rat.currentAction, CreatureAction::Frozen);
}

TEST_F(PitRats, RoarsEveryTenSecondsWhileThePlayerIsNear) {
    auto& rat = MakePitRat(kPlayerStart + Vector3(0, 0, 10));
    Step();
    int roars = 0;
    for (int i = 0; i < static_cast<int>(25 / kFrame); ++i) {
        Step();
        if (rat.animator->GetTrigger("Warning")) ++roars;
        // No transition consumes the trigger, so without the reset one roar would be counted again
        // on every later frame.
        rat.animator->ResetTrigger("Warning");
    }
    // The run is 25 s long, so a fourth roar, due at 30 s, falls outside it.
    EXPECT_EQ(roars, 3) << "at 0, 10 and 20 s";
    EXPECT_NEAR(rat.distanceFromPlayer(), 10, 1.5f);
}

TEST_F(PitRats, NoRoarAndNoCrashWithoutAPlayer) {
    // The player is gone before the rat exists, so the rat never has one to measure its distance
    // to, not even when it starts.
    world.Destroy(&player->sceneObject());
    Step();
    auto& rat = MakePitRat({0, 0, 0});
    StepSeconds(1);
    EXPECT_FALSE(rat.isRoar());
}

TEST_F(PitRats, TreesZapsCountThreeTimes) {
    auto& rat = MakePitRat({0, 0, 40});
    rat.health = 10;
    Step();
    // 10 - 1 x 3 = 7. The rat has not been seen yet, so this also shows that a blow reaches it
    // while it hides.
    ASSERT_TRUE(rat.Hurt(1, DamageSource::InkDestroy, nullptr));
    EXPECT_FLOAT_EQ(rat.health, 7);
}

TEST_F(PitRats, KilledMidAppearanceEndsItsOwnCinematicOnly) {
    auto& rat = MakePitRat({0, 0, 40});
    Step();
    ComeOut(rat);
    ASSERT_TRUE(rat.Die());
    // Both checks come before any step: `Die` itself must end the cinematic and the appearance.
    EXPECT_FALSE(camera->inCutscene);
    EXPECT_FALSE(rat.inAppearance());
    Step();
    EXPECT_FALSE(extra != nullptr && world.Find("Pit Lid")) << "its extra object went with it";
    // A cutscene someone else starts afterwards is not the dying rat's to end.
    camera->StartCinematic(Vector3(0, 0, 0), 1, false, false, false);
    EXPECT_FALSE(rat.Die());
    // In a living rat the return to this state ends the appearance and its cutscene. The dying one
    // must no longer react to it, or it would cut off the cutscene just started.
    rat.animator->Play("Default");
    StepSeconds(0.5f);
    EXPECT_TRUE(camera->inCutscene);
}

TEST_F(PitRats, DyingWhileHiddenLeavesAnotherCutsceneAloneAndFlashes) {
    auto& rat = MakePitRat({0, 0, 40});
    Step();
    camera->StartCinematic(Vector3(0, 0, 0), 1, false, false, false);
    ASSERT_TRUE(rat.Die());
    EXPECT_TRUE(camera->inCutscene);
    // Red and white by turns every 0.1 s while it dies.
    std::vector<bool> red;
    for (int i = 0; i < 6; ++i) {
        StepSeconds(0.1f);
        // White has a full green channel and red a low one. Sampling at the same 0.1 s as the
        // flashing puts successive samples in opposite colours, and comparing neighbours makes the
        // starting colour irrelevant.
        red.push_back(LookColor(rat).g < 0.9f);
    }
    for (size_t i = 1; i < red.size(); ++i) EXPECT_NE(red[i], red[i - 1]) << i;
}

}  // namespace
}  // namespace creatures_test
