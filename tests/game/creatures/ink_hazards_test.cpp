// Ink hazards: the spike ring's three bursts, the spike bolt that runs at the player, the homing ink
// ball and its shooter, the fountain's trail and the rising flood that hurts once per entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/creatures/ink/ink_ball.hpp"
#include "game/creatures/ink/ink_ball_shooter.hpp"
#include "game/creatures/ink/ink_fountain.hpp"
#include "game/creatures/ink/ink_spike_bolt.hpp"
#include "game/creatures/ink/ink_spike_ring.hpp"
#include "game/creatures/ink/rising_ink.hpp"
#include "tests/game/creatures/enemy_scene.hpp"

namespace creatures_test {
namespace {

using engine::Vector3;

// The fixture registers its templates under these paths, and the bolt, ball and shooter tests hand
// over the same constants, so both sides change together.
constexpr const char* kSpikePath = "Test/InkSpike";
constexpr const char* kBallPath = "Test/InkBall";

// One layer with one bare state is enough to build an Animator; the tests judge a spike by its
// object's active flag, not by its pose.
std::shared_ptr<const engine::AnimatorController> SpikeController() {
    auto controller = std::make_shared<engine::AnimatorController>("TestSpike");
    controller->AddLayer("Base").AddState("Default");
    return controller;
}
std::shared_ptr<const engine::AnimatorController> BallController() {
    auto controller = std::make_shared<engine::AnimatorController>("TestBall");
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Default");
    layer.AddState("PowerUp");
    return controller;
}

// The false keeps the child's local transform, so it sits at the parent's origin wherever the
// parent stands. The flood relies on this: its hurt volume must end up at the root's z of 5, where
// the player is placed.
engine::SceneObject& ChildOf(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& o = parent.world().CreateObject(name);
    o.transform().SetParent(&parent.transform(), false);
    return o;
}

// A ring built whole while off: its one spike under it, its sphere and its sound.
void BuildRing(engine::SceneObject& root) {
    root.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetTrigger(true); });
    root.AddWith<engine::AudioSource>([](engine::AudioSource& a) { a.playOnAwake = false; });
    engine::SceneObject& spike = ChildOf(root, "Spike");
    spike.Add<engine::Animator>(SpikeController());
    // The spike has to exist by now, because the ring is handed its address as it is added. From
    // this single spike the ring fills its whole set of 36.
    root.AddWith<game::InkSpikeRing>([&](game::InkSpikeRing& r) { r.inkSpike = &spike; });
}

class InkHazards : public EnemyScene {
protected:
    InkHazards() {
        world.resources().RegisterTemplate(
            kSpikePath, [](engine::SceneObject& root) { root.Add<engine::Animator>(SpikeController()); });
        world.resources().RegisterTemplate(kBallPath, [](engine::SceneObject& root) {
            root.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
                r.SetKinematic(true);
                r.SetUseGravity(false);
            });
            root.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
                s.SetRadius(0.5f);
                s.SetTrigger(true);
            });
            engine::SceneObject& sprites = ChildOf(root, "Ball");
            ChildOf(sprites, "Look").Add<engine::Animator>(BallController());
            engine::SceneObject& shadow = ChildOf(root, "Shadow");
            engine::SceneObject& ring = ChildOf(root, "Ring");
            BuildRing(ring);
            // Added last because its fields point at the sprites, shadow and ring made above. The
            // ball carries its own ring, which it sets off on landing.
            root.AddWith<game::InkBall>([&](game::InkBall& b) {
                b.ballSprites = &sprites;
                b.shadow = &shadow;
                b.spikeRing = ring.Get<game::InkSpikeRing>();
            });
        });
    }

    // The object stays off until all its parts are on it, so the ring first becomes active with
    // its spike, sphere and sound in place.
    game::InkSpikeRing& MakeRing(Vector3 at) {
        engine::SceneObject& root = world.CreateObject("Ring");
        root.SetActive(false);
        root.transform().SetPosition(at);
        BuildRing(root);
        root.SetActive(true);
        return *root.Get<game::InkSpikeRing>();
    }
    // A spike counts as risen when its own active flag is set. The same count serves the ring and
    // the bolt, since both hand out their spikes as animator references.
    static int Risen(const std::vector<engine::Ref<engine::Animator>>& spikes) {
        return static_cast<int>(std::count_if(spikes.begin(), spikes.end(),
                                              [](const auto& s) { return s->sceneObject().activeSelf(); }));
    }
    float Radius(game::InkSpikeRing& ring) {
        return ring.sceneObject().Get<engine::SphereCollider>()->radius();
    }
};

TEST_F(InkHazards, RingBurstsInThreeRings) {
    auto& ring = MakeRing({2, 0, 2});
    // The copies are made in the ring's start step, so the spike list is checked after one frame.
    Step();
    ASSERT_EQ(ring.spikes().size(), 36u);
    // Indices 0, 8 and 20 are the first spikes of the three rings, which hold 8, 12 and 16 spikes.
    // Their distances from the centre are 3.5, 6 and 8.5, the same values the sphere's radius
    // takes as each ring bursts.
    for (int i : {0, 8, 20})
        EXPECT_NEAR(engine::Magnitude(ring.spikes()[static_cast<size_t>(i)]->transform().localPosition()),
                    i == 0   ? 3.5f
                    : i == 8 ? 6
                             : 8.5f,
                    1e-4f);
    EXPECT_EQ(Risen(ring.spikes()), 0);

    ring.Attack();
    struct Sample {
        float at;  // seconds after Attack
        int risen;
        float radius;
    };
    // Risen counts add up ring by ring: 8, then 8 + 12 = 20, then 20 + 16 = 36. They hold at 1.4 s
    // and drop to 0 together by 1.52 s, while the radius keeps its last value.
    const Sample samples[] = {
        {0, 8, 3.5f}, {0.26f, 20, 6}, {0.52f, 36, 8.5f}, {1.4f, 36, 8.5f}, {1.52f, 0, 8.5f}};
    float now = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // Sample times count from Attack, so just the difference is stepped: 0.26 s, then 0.26 s
        // more, then 0.88 s. The sample at 0 takes no step at all, which shows that the first ring
        // rises inside Attack itself.
        if (s.at > now) StepSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(Risen(ring.spikes()), s.risen);
        EXPECT_NEAR(Radius(ring), s.radius, 1e-3f);
    }
    // The ring switches its own object off when the burst is over. A ball waits for this before it
    // goes back to its pool.
    EXPECT_FALSE(ring.attacking());
    EXPECT_FALSE(ring.sceneObject().activeSelf());
}

TEST_F(InkHazards, LongFrameLaunchesOneRingAtATime) {
    auto& ring = MakeRing({0, 0, 0});
    Step();
    ring.Attack();
    world.time().maximumDeltaTime = 1;  // a hitch longer than the clock's usual cap
    // A single frame of 0.6 s passes the times of both later rings, which are up by 0.26 s and
    // 0.52 s in the test above. Still, one frame launches one ring at most: the second comes now
    // and the third on the next frame.
    world.StepFrames(1, 0.6f);
    EXPECT_EQ(ring.ringsLaunched(), 2);
    EXPECT_EQ(Risen(ring.spikes()), 20);
    Step();
    EXPECT_EQ(ring.ringsLaunched(), 3);
    EXPECT_EQ(Risen(ring.spikes()), 36);
}

// With inkSpike unset the ring falls back on the one animator it finds below it, logs the shortage
// and still runs a full attack: the lone spike rises, and after 1.6 s in all the object is off.
TEST_F(InkHazards, RingShortOfSpikesSaysSoAndBurstsWithThem) {
    engine::SceneObject& root = world.CreateObject("Ring");
    root.SetActive(false);
    root.Add<engine::SphereCollider>();
    auto& ring = root.Add<game::InkSpikeRing>();  // no spike to copy: its one spike is a child
    ChildOf(root, "Spike").Add<engine::Animator>(SpikeController());
    root.SetActive(true);
    Step();
    EXPECT_TRUE(world.log().Contains("has 1 spikes instead of 36")) << world.log().Dump();
    ring.Attack();
    StepSeconds(0.6f);
    EXPECT_EQ(Risen(ring.spikes()), 1);
    StepSeconds(1);
    EXPECT_FALSE(root.activeSelf());
}

class Bolts : public InkHazards {
protected:
    // With started true, one frame runs the bolt's start step, which makes the spikes and switches
    // the object off. Passing false leaves it unstarted, so that Attack comes first.
    game::InkSpikeBolt& MakeBolt(Vector3 at, bool started = true) {
        engine::SceneObject& o = world.CreateObject("Bolt");
        o.transform().SetPosition(at);
        o.AddWith<engine::AudioSource>([](engine::AudioSource& a) { a.playOnAwake = false; });
        auto& bolt = o.AddWith<game::InkSpikeBolt>([](game::InkSpikeBolt& b) { b.inkSpike = kSpikePath; });
        if (started) Step();
        return bolt;
    }
};

TEST_F(Bolts, PathIsAlwaysFortyLong) {
    PlacePlayer({3, 0, 0});
    auto& bolt = MakeBolt({0, 0, 0});
    EXPECT_FALSE(bolt.sceneObject().activeSelf());
    ASSERT_EQ(bolt.spikes().size(), 16u);
    bolt.Attack();
    EXPECT_TRUE(bolt.sceneObject().activeSelf());
    // The sum begins at the bolt's own position, the origin, so it includes the leg to the first
    // spike. Sixteen legs make up the 40, an average of 2.5 each, however near the player stands
    // (here 3 away).
    float length = 0;
    Vector3 at(0.0f);
    for (const auto& spike : bolt.spikes()) {
        length += engine::Distance(at, spike->transform().position());
        at = spike->transform().position();
        EXPECT_FLOAT_EQ(at.y, 0);
    }
    EXPECT_NEAR(length, 40, 1e-3f);
    EXPECT_GT(bolt.spikes().front()->transform().position().x, 0);  // it sets off toward the player
    EXPECT_EQ(Risen(bolt.spikes()), 0);
    // Four frames make 0.08 s, the first multiple of 0.02 s above 0.0625 s, so sixteen spikes need
    // 1.28 s and 1.3 s just covers them.
    StepSeconds(1.3f);  // a spike each time 1/16 s is exceeded: every 4th frame of 0.02 s
    EXPECT_EQ(Risen(bolt.spikes()), 16);
    // About 2.02 s after Attack the spikes are down and the bolt has switched itself off, ready
    // for another attack.
    StepSeconds(0.72f);
    EXPECT_FALSE(bolt.sceneObject().activeSelf());
    EXPECT_EQ(Risen(bolt.spikes()), 0);
}

TEST_F(Bolts, HurtsOnlyNearTheFourNewest) {
    player->invincibilityTime = 0;  // every landing blow counts
    player->health = 1000;
    // The player stands far off while Attack lays the path, then moves onto it. The path is fixed
    // by then, so the move does not bend it.
    PlacePlayer({30, 0, 0});
    auto& bolt = MakeBolt({0, 0, 0});
    bolt.damage = 1;
    bolt.Attack();
    PlacePlayer(bolt.spikes()[2]->transform().position());  // still, by spike 2
    std::vector<int> hurtWhileNext;  // the next spike to rise, at each frame the player was hurt
    // The limit of 100 frames, 2 s, keeps the loop finite should the attack never end.
    for (int frame = 0; frame < 100 && bolt.attacking(); ++frame) {
        const float before = player->health;
        Step();
        // currentSpike is read after the frame, so it already names the spike that comes after any
        // that rose in it. That is why a blow from spike 2 on its own rise is noted as 3.
        if (player->health < before) hurtWhileNext.push_back(bolt.currentSpike());
    }
    ASSERT_FALSE(hurtWhileNext.empty());
    // Spike 2 is among the newest four from its own rise (next 3) until spike 6 rises (next 7).
    EXPECT_EQ(hurtWhileNext.front(), 3);
    // When spike 6 rises the newest four are 3, 4, 5 and 6, so spike 2 no longer hurts and the
    // last blow falls while the next spike is still 6.
    EXPECT_EQ(hurtWhileNext.back(), 6);
    EXPECT_TRUE(bolt.spikes()[2]->sceneObject().activeSelf() || !bolt.attacking());
}

TEST_F(Bolts, AttackBeforeItsStartStepMakesTheSpikesFirst) {
    PlacePlayer({5, 0, 5});
    auto& bolt = MakeBolt({0, 0, 0}, false);
    bolt.Attack();
    EXPECT_EQ(bolt.spikes().size(), 16u);
    Step();  // its start step now comes and keeps the attack
    EXPECT_TRUE(bolt.sceneObject().activeSelf());
    EXPECT_TRUE(bolt.attacking());
    StepSeconds(1.3f);
    EXPECT_EQ(Risen(bolt.spikes()), 16);
}

class Balls : public InkHazards {
protected:
    game::InkBall& MakeBall() {
        // The ball starts at height 20, away from the places the tests shoot from, so a later
        // position shows that Shoot moved it.
        engine::SceneObject* o = world.Instantiate(kBallPath, Vector3(0, 20, 0));
        auto* ball = o->Get<game::InkBall>();
        Step();
        return *ball;
    }
    // The ball object itself stays active while its parts are hidden, so a ball that has been hit
    // can be told from one that is back in the pool.
    static bool PartsHidden(game::InkBall& b) {
        return !b.ballSprites->activeSelf() && !b.shadow->activeSelf() &&
               !b.spikeRing->sceneObject().activeSelf();
    }
};

TEST_F(Balls, ShotInACutsceneWaitsForItsEnd) {
    auto& ball = MakeBall();
    camera->inCutscene = true;
    ball.Shoot({0, 3, 0}, {1, 0, 0});
    StepSeconds(2);
    // The counter holds at its full 1 s through 2 s of cutscene. Afterwards 0.9 s is too short to
    // release the ball and 1.1 s in all is enough.
    EXPECT_FLOAT_EQ(ball.spawnCounter(), 1);
    EXPECT_EQ(ball.transform().position(), Vector3(0, 3, 0));
    camera->inCutscene = false;
    StepSeconds(0.9f);
    EXPECT_EQ(ball.transform().position(), Vector3(0, 3, 0));  // still waiting out its second
    StepSeconds(0.2f);
    EXPECT_NE(ball.transform().position(), Vector3(0, 3, 0));
    // The shadow lies on the ground at 0 although the ball was shot from height 3.
    EXPECT_FLOAT_EQ(ball.shadow->transform().position().y, 0);
}

TEST_F(Balls, RespawnClearsBallsAtOnceButPoolsThemAfterTheCutscene) {
    auto& ball = MakeBall();
    ball.Shoot({0, 3, 0}, {1, 0, 0});
    Step();
    camera->inCutscene = true;
    engine::SceneObject& respawn = world.CreateObject("Respawn");
    // The channel is shared, so the ball has to look at the text of the message: any other text
    // leaves it flying, and "inkball" counts as a hit.
    game::Messenger::instance->Publish("destroy", game::Message(&respawn, "something else"));
    EXPECT_FALSE(ball.hit());
    game::Messenger::instance->Publish("destroy", game::Message(&respawn, "inkball"));
    EXPECT_TRUE(ball.hit());
    EXPECT_TRUE(PartsHidden(ball));
    // The hit hides the parts at once, but the ball's clock stands still in the cutscene, so the
    // object is still on after half a second.
    StepSeconds(0.5f);
    EXPECT_TRUE(ball.sceneObject().activeSelf());
    camera->inCutscene = false;
    StepSeconds(1.1f);  // its wait at the origin runs out first
    EXPECT_FALSE(ball.sceneObject().activeSelf());
}

TEST_F(Balls, LandsAndBurstsIntoItsRing) {
    PlacePlayer({4, 0, 0});
    auto& ball = MakeBall();
    ball.spawnTime = 0.2f;
    ball.Shoot({0, 2, 0}, engine::Normalized(Vector3(4, -2, 0)));
    // Stops at the frame of the hit, so the ring is looked at just as its burst begins; 200
    // frames, 4 s, is the most it waits.
    for (int i = 0; i < 200 && !ball.hit(); ++i) Step();
    ASSERT_TRUE(ball.hit());
    EXPECT_TRUE(ball.spikeRing->attacking());
    EXPECT_TRUE(ball.spikeRing->sceneObject().activeSelf());
    EXPECT_FALSE(ball.ballSprites->activeSelf());
    // The ring is gone 1.52 s after its attack, so 1.6 s leaves four frames for the ball to notice
    // and switch itself off.
    StepSeconds(1.6f);
    EXPECT_FALSE(ball.sceneObject().activeSelf());  // back in the pool once its ring has gone
}

TEST_F(Balls, RightOverThePlayerThePullIsZero) {
    PlacePlayer({0, 0, 0});
    auto& ball = MakeBall();
    ball.spawnTime = 0;
    // Ball and player share one point and the direction is zero as well. Dividing such a vector by
    // its length would give NaN, which would spread into the position and fail the isfinite
    // checks.
    ball.Shoot({0, 0, 0}, {0, 0, 0});
    Step();
    const Vector3 p = ball.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(Balls, ShooterKeepsItsPeriodAndReusesItsBalls) {
    PlacePlayer({0, 0, -6});
    engine::SceneObject& o = world.CreateObject("Shooter");
    o.transform().SetPosition({0, 6, 0});
    auto& shooter =
        o.AddWith<game::InkBallShooter>([](game::InkBallShooter& s) { s.inkBallPrefab = kBallPath; });
    StepSeconds(7.9f);
    EXPECT_TRUE(shooter.pool().empty());
    StepSeconds(0.2f);
    ASSERT_EQ(shooter.pool().size(), 1u);  // the first shot at 8 s

    shooter.SetDelay(3);
    // Now 2.9 s fall short of the new 3 s delay and 0.2 s more pass it.
    StepSeconds(2.9f);
    EXPECT_EQ(shooter.pool().size(), 1u);
    auto first = shooter.pool().front();
    // An inactive ball counts as free. The pool's size alone could not show a shot, as it stays 1
    // either way, so the ball's active flag is checked too.
    first->sceneObject().SetActive(false);  // back in the pool
    StepSeconds(0.2f);
    EXPECT_EQ(shooter.pool().size(), 1u);  // reused, not made anew
    EXPECT_TRUE(first->sceneObject().activeSelf());
    StepSeconds(3);
    EXPECT_EQ(shooter.pool().size(), 2u);  // every 3 s, a new ball while the first still flies

    const float counter = shooter.shootCounter();
    shooter.Toggle();
    // Toggle stops the counter without resetting it, and switching on again goes on from the same
    // value.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(shooter.shootCounter(), counter);
    shooter.Toggle();
    EXPECT_TRUE(shooter.enabled());
    EXPECT_FLOAT_EQ(shooter.shootCounter(), counter);
    shooter.Disable();
    // Longer than the 3 s period, so a shooter that was still running would have shot.
    StepSeconds(4);
    EXPECT_EQ(shooter.pool().size(), 2u);
}

TEST_F(InkHazards, FountainDripsAsItMoves) {
    engine::SceneObject& sprite = world.CreateObject("Drop");
    sprite.SetActive(false);
    engine::SceneObject& o = world.CreateObject("Fountain");
    auto& fountain = o.AddWith<game::InkFountain>([&](game::InkFountain& f) {
        // Both sprite slots share one switched-off object, as the test counts drops and does not
        // care which kind falls.
        f.inkSprite = &sprite.transform();
        f.inkSprite2 = &sprite.transform();
    });
    Step();
    // Counted after the start step, so that what follows comes from drops alone; each adds one
    // Transform.
    const size_t before = world.FindObjectsOfType<engine::Transform>().size();
    for (int i = 1; i <= 10; ++i) {
        o.transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        Step();
    }
    // Ten moves of 0.1 cover 1.0, with a drop after each 0.3 travelled. The last 0.1 is too short
    // for a fourth, so lastPos stays at 0.9.
    EXPECT_EQ(world.FindObjectsOfType<engine::Transform>().size(), before + 3);  // at 0.3, 0.6 and 0.9
    EXPECT_NEAR(fountain.lastPos.x, 0.9f, 1e-4f);
    // The dot product of two unit vectors is 1 when they point the same way: the fountain has
    // turned to face its path.
    EXPECT_NEAR(engine::Dot(o.transform().forward(), Vector3(1, 0, 0)), 1, 1e-4f);
}

class Flood : public InkHazards {
protected:
    game::RisingInk* ink = nullptr;
    engine::SceneObject* volume = nullptr;
    engine::SceneObject* shape = nullptr;

    // Builds the flood while it is off. Its shape begins with the mesh collider on and the box
    // off, the state that the later swap reverses. The hurt volume reaches 2 to each side of the
    // root, from z 3 to z 7.
    void MakeFlood(float riseSpeed) {
        engine::SceneObject& root = world.CreateObject("Flood");
        root.SetActive(false);
        root.transform().SetPosition({0, 0, 5});
        root.AddWith<engine::ParticleSystem>([](engine::ParticleSystem& p) { p.playOnAwake = false; });
        shape = &ChildOf(root, "Ink Shape");
        shape->Add<engine::MeshCollider>();
        shape->AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetEnabled(false); });
        volume = &ChildOf(root, "Hurt Volume");
        volume->AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({4, 2, 4});
            b.SetTrigger(true);
        });
        volume->Add<game::PlayerTrigger>();
        ink = &root.AddWith<game::RisingInk>([&](game::RisingInk& r) {
            // The spill starts at 0.5 s and the rise 0.5 s after it, so rising begins about 1 s
            // in.
            r.spillDelay = 0.5f;
            r.riseDelay = 0.5f;
            r.riseSpeed = riseSpeed;
            r.inkCollider = shape;
        });
        root.SetActive(true);
        Step();
    }
};

TEST_F(Flood, SpillsSpreadsThenRises) {
    MakeFlood(2);
    auto* particles = ink->sceneObject().Get<engine::ParticleSystem>();
    EXPECT_FALSE(particles->emissionEnabled);
    StepSeconds(0.52f);
    EXPECT_TRUE(particles->emissionEnabled);
    EXPECT_TRUE(particles->isPlaying());
    StepSeconds(0.52f);
    // The shape widens by 4.7 a second for the 0.5 s between spill and rise, from 1 to 3.35, and
    // its height stays 1. One frame is worth 0.094, which the tolerance covers.
    EXPECT_NEAR(shape->transform().localScale().x, 1 + 4.7f * 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(shape->transform().localScale().y, 1);
    EXPECT_TRUE(ink->switchedColliders);
    EXPECT_FALSE(shape->Get<engine::MeshCollider>()->enabled());
    EXPECT_TRUE(shape->Get<engine::BoxCollider>()->enabled());
    const float y = ink->transform().position().y;
    // At speed 2 one second lifts it by 2; the tolerance of 0.05 allows for one frame, 0.04.
    StepSeconds(1);
    EXPECT_NEAR(ink->transform().position().y - y, 2, 0.05f);
}

TEST_F(Flood, HurtsOncePerEntry) {
    // No speed keeps the volume around the player's height, so leaving and entering are up to
    // PlacePlayer alone.
    MakeFlood(0);
    StepSeconds(1.2f);  // rising (at no speed), its trigger flag cleared by the swap
    const float full = player->health;
    PlacePlayer({0, 0, 5});
    // Two seconds inside cost a single blow of 0.125. Stepping out to z -7 for 0.6 s arms it
    // again, and the second entry brings the total to 0.25.
    StepSeconds(2);  // stays inside
    EXPECT_FLOAT_EQ(player->health, full - 0.125f);
    PlacePlayer({0, 0, -7});
    StepSeconds(0.6f);
    PlacePlayer({0, 0, 5});
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(player->health, full - 0.25f);
}

}  // namespace
}  // namespace creatures_test
