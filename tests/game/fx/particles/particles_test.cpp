/*
 * Puts particle systems with known rates into a test world and checks how the helper components
 * start, turn, group and switch them. AddSystem fixes the emission numbers that the expected
 * counts and times are worked out from. The first tests are self-contained; those for the trail
 * share a fixture with a pen that has its own system, a child system and a looping sound. They
 * move the pen, step a frame and then read emission flags, playback time or pitch, so a move has
 * to come before the frame meant to notice it.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/particle_system.hpp"
#include "game/fx/particles/particle_group.hpp"
#include "game/fx/particles/particle_presimulate.hpp"
#include "game/fx/particles/particle_random_start.hpp"
#include "game/fx/particles/particle_trail.hpp"
#include "game/fx/particles/particles_on_move.hpp"
#include "game/fx/particles/rotating_particle_system.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

using engine::ParticleSystem;
using engine::Vector3;

// Ten births a second with a life of five seconds settle at about 50 live particles. A looping
// system lasts 100 seconds, so a 30 second run stays inside its first cycle; a one-shot system
// ends after 5.
ParticleSystem& AddSystem(engine::SceneObject& o, bool looping = true) {
    return o.AddWith<ParticleSystem>([&](ParticleSystem& ps) {
        ps.looping = looping;
        ps.duration = looping ? 100.0f : 5.0f;
        ps.rateOverTime = 10;
        ps.startLifetime = 5;
    });
}

TEST(ParticlePresimulate, StartsInTheStateOfThirtySecondsOfPlayByDefault) {
    engine::TestWorld world;
    auto& plain = world.CreateObject("Plain");
    auto& plainSystem = AddSystem(plain);
    auto& ahead = world.CreateObject("Ahead");
    auto& aheadSystem = AddSystem(ahead);
    auto& presim = ahead.Add<ParticlePresimulate>();
    EXPECT_FLOAT_EQ(presim.time, 30);
    // A one-shot system run ahead past its end has finished: it does not start its duration again.
    auto& once = world.CreateObject("Once");
    auto& onceSystem = AddSystem(once, false);
    // Its last birth is at 5 seconds at the latest and that particle is dead by 10, so a 30 second
    // run leaves it empty and stopped.
    once.Add<ParticlePresimulate>();

    world.StepFrame();
    // One frame of a sixtieth of a second yields about 0.17 particles at ten a second, so the
    // plain system has one at most.
    EXPECT_LE(plainSystem.particleCount(), 1);
    EXPECT_TRUE(aheadSystem.isPlaying());
    EXPECT_NEAR(aheadSystem.particleCount(), 50, 2);  // 10 a second, living 5 s
    EXPECT_NEAR(aheadSystem.playbackTime(), 30, 0.1f);
    float oldest = 0;
    // An oldest age close to the 5 second lifetime shows that births were spread over the
    // simulated time. Fifty particles spawned at once at the start would pass the count but fail
    // here.
    for (const auto& p : aheadSystem.particles()) oldest = std::max(oldest, p.age);
    EXPECT_GT(oldest, 4.5f);
    EXPECT_EQ(onceSystem.particleCount(), 0);
    EXPECT_FALSE(onceSystem.isPlaying());
}

TEST(ParticleRandomStart, StartsSomewhereInItsTimeRange) {
    engine::TestWorld world;
    // The start is random, so it is drawn five times with a new object each time.
    for (int i = 0; i < 5; ++i) {
        auto& o = world.CreateObject("Random");
        auto& ps = AddSystem(o);
        o.AddWith<ParticleRandomStart>([](ParticleRandomStart& r) { r.timeRange = {2, 3}; });
        world.StepFrame();
        EXPECT_TRUE(ps.isPlaying());
        EXPECT_GE(ps.playbackTime(), 2.0f);
        // The upper bound leaves 0.1 above the range because the stepped frame may add its own
        // length to the start time.
        EXPECT_LE(ps.playbackTime(), 3.1f);
    }
}

TEST(RotatingParticleSystem, SpinsAndBearsNewParticlesTurnedWithIt) {
    engine::TestWorld world;
    auto& o = world.CreateObject("Spinner");
    auto& ps = AddSystem(o);
    // Set before the component is added, so that 0.5 is the base it picks up.
    ps.startRotation = 0.5f;
    auto& spin = o.Add<RotatingParticleSystem>();
    world.StepFrames(60);  // one second at 25 degrees a second
    // The component keeps the base unchanged while the system's own startRotation moves on with
    // the turn.
    EXPECT_FLOAT_EQ(spin.startRotation, 0.5f);
    EXPECT_NEAR(o.transform().eulerAngles().y, 25, 0.05f);
    // The object turns in degrees but particle rotation is in radians: 25 degrees are about 0.436,
    // so the sum is about 0.936.
    const float expected = 0.5f + 25.0f / 180.0f * std::numbers::pi_v<float>;
    EXPECT_NEAR(ps.startRotation, expected, 1e-3f);
    ps.Emit(1);
    EXPECT_NEAR(ps.particles().back().rotation, expected, 1e-3f);
}

TEST(ParticleGroupAndOnMove, TheGroupPlaysTogetherAndOnMoveEmitsOnlyWhileMoving) {
    engine::TestWorld world;
    auto& group = world.CreateObject("Group");
    std::vector<ParticleSystem*> parts;
    for (const char* name : {"A", "B"}) {
        auto& child = world.CreateObject(name);
        child.transform().SetParent(&group.transform(), false);
        parts.push_back(&AddSystem(child));
        // Without this the systems would start by themselves, and the check after the first frame
        // could not tell whether the group had started them.
        parts.back()->playOnAwake = false;
    }
    auto& g = group.Add<ParticleGroup>();
    world.StepFrame();
    for (auto* ps : parts) EXPECT_FALSE(ps->isPlaying());
    // The trigger works as a request: the next frame plays all the children and clears the flag,
    // so it does not start them again every frame.
    g.playTrigger = true;
    world.StepFrame();
    EXPECT_FALSE(g.playTrigger);
    for (auto* ps : parts) EXPECT_TRUE(ps->isPlaying());

    auto& mover = world.CreateObject("Mover");
    auto& ps = AddSystem(mover);
    mover.Add<ParticlesOnMove>();
    // The mover rests for these frames, which turns off the emission its system began with. A move
    // then enables emission for the frame that sees it, and the next frame at rest disables it
    // again.
    world.StepFrames(2);
    EXPECT_FALSE(ps.emissionEnabled);
    mover.transform().Translate({0.5f, 0, 0});
    world.StepFrame();
    EXPECT_TRUE(ps.emissionEnabled);
    world.StepFrame();
    EXPECT_FALSE(ps.emissionEnabled);
}

// Members are initialised in the order they are declared: the world first, then the pen made in
// it, then the system and the sound attached to the pen. Moving one above what it depends on would
// use an object that does not exist yet.
class ParticleTrailTest : public ::testing::Test {
public:
    engine::TestWorld world;
    engine::SceneObject& pen = world.CreateObject("Pen");
    ParticleSystem& own = AddSystem(pen);
    ParticleSystem* child = nullptr;
    engine::AudioSource& sound = pen.AddWith<engine::AudioSource>([](engine::AudioSource& s) {
        s.clip = engine::AudioClip::Tone("Scratch", 300, 2);
        s.loop = true;
        s.playOnAwake = false;
    });
    ParticleTrail* trail = nullptr;

    // Adds the child system before the trail, so the trail finds both systems, its own object's
    // and the child's. The frame stepped here is one at rest, so tests begin with emission off.
    template <class Init>
    ParticleTrail& MakeTrail(Init init) {
        auto& c = world.CreateObject("Sparks");
        c.transform().SetParent(&pen.transform(), false);
        child = &AddSystem(c);
        trail = &pen.AddWith<ParticleTrail>(init);
        world.StepFrame();
        return *trail;
    }
    void Move(float dx) { pen.transform().Translate({dx, 0, 0}, engine::Space::World); }
};

TEST_F(ParticleTrailTest, EmitsWhileMovingAndStopsFiveFramesLaterWithItsSound) {
    auto& t = MakeTrail([](ParticleTrail& tr) { tr.delayShutoff = true; });
    EXPECT_EQ(t.particles.size(), 2u);
    EXPECT_FALSE(own.emissionEnabled);
    EXPECT_FALSE(child->emissionEnabled);
    Move(1);
    world.StepFrame();
    EXPECT_TRUE(t.emitting);
    EXPECT_TRUE(own.emissionEnabled && child->emissionEnabled);
    EXPECT_TRUE(sound.isPlaying());
    // Nothing moves from here on. Emission survives five frames at rest, and the sixth one, after
    // the loop, switches off both systems and the sound together.
    for (int frame = 0; frame < 5; ++frame) {
        world.StepFrame();
        EXPECT_TRUE(t.emitting) << frame;
    }
    world.StepFrame();
    EXPECT_FALSE(t.emitting);
    EXPECT_FALSE(own.emissionEnabled);
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(ParticleTrailTest, AtTimeScaleZeroItDoesNothingNotEvenTheShutOff) {
    auto& t = MakeTrail([](ParticleTrail&) {});
    Move(1);
    world.StepFrame();
    ASSERT_TRUE(t.emitting);
    world.time().timeScale = 0;
    const float before = own.playbackTime();
    // The pen rests for all five frames, yet emission stays on. The unchanged playback time shows
    // that no forced update ran either.
    world.StepFrames(5);
    EXPECT_TRUE(t.emitting);
    EXPECT_TRUE(own.emissionEnabled);
    EXPECT_FLOAT_EQ(own.playbackTime(), before);
}

// At scale 0.33 a frame of 1/60 s advances a system by 0.0055 s. Six frames give 0.033 s unforced
// and 0.133 s forced. If forcing the pen's system also ran its child, the child would be updated
// twice and reach about 0.233 s, which is why both are measured.
TEST_F(ParticleTrailTest, SlowedTimeIsMadeUpByAForcedUpdateOfEachSystemAlone) {
    struct Case {
        const char* name;
        float timeScale;
        bool ignoreTimeScale, slowDownEffect, moving;
        bool forced;
    };
    const Case cases[] = {
        {"slowed, always forced", 0.33f, true, false, false, true},
        {"slowed, forced while moving", 0.33f, true, true, true, true},
        {"slowed, not while resting", 0.33f, true, true, false, false},
        {"slowed, told to follow time", 0.33f, false, false, true, false},
        {"normal speed needs nothing", 1.0f, true, false, true, false},
    };
    MakeTrail([](ParticleTrail&) {});
    const float frame = 1.0f / 60.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trail->ignoreTimeScale = c.ignoreTimeScale;
        trail->timeScaleSlowDownEffect = c.slowDownEffect;
        world.time().timeScale = c.timeScale;
        // Playback time carries on from case to case, so each case compares against the values it
        // started with.
        const float ownBefore = own.playbackTime(), childBefore = child->playbackTime();
        for (int i = 0; i < 6; ++i) {
            // With the slow-down effect set, forcing depends on movement, so the pen has to move
            // before every frame and not just once.
            if (c.moving) Move(0.1f);
            world.StepFrame(frame);
        }
        // Each frame every system runs its own slowed step, plus the frame's real length when forced.
        const float expected = 6 * (frame * c.timeScale + (c.forced ? frame : 0));
        EXPECT_NEAR(own.playbackTime() - ownBefore, expected, 1e-4f);
        EXPECT_NEAR(child->playbackTime() - childBefore, expected, 1e-4f);
        EXPECT_TRUE(own.isPlaying());
    }
}

TEST_F(ParticleTrailTest, PitchFollowsTheSpeedWithinItsBoundsAndAFrameOfNoLengthKeepsIt) {
    auto& t = MakeTrail([](ParticleTrail& tr) { tr.drawingSoundPitch = true; });
    struct Case {
        const char* name;
        float distance, dt;
        float pitch;  // from 1, a quarter of the way to the clamped target
    };
    // The target follows distance / dt. 10 / 0.02 = 500 units a second is capped at 1.25, giving 1
    // + 0.25 * 0.25 = 1.0625. 0.1 / 0.02 = 5 is floored at 0.4, giving 1 - 0.6 * 0.25 = 0.85. With
    // dt = 0 there is no speed to compute, so the pitch stays at 1.
    const Case cases[] = {
        {"100 units a second is a pitch of 1", 2.0f, 0.02f, 1.0f},
        {"faster is capped at 1.25", 10.0f, 0.02f, 1.0625f},
        {"slower is floored at 0.4", 0.1f, 0.02f, 0.85f},
        {"a frame of no length", 1.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The easing starts from the current pitch, so it is put back to 1; otherwise the result
        // would depend on the case before.
        sound.pitch = 1;
        Move(c.distance);
        world.StepFrame(c.dt);
        EXPECT_TRUE(t.emitting);
        EXPECT_NEAR(sound.pitch, c.pitch, 1e-5f);
    }
}

}  // namespace
}  // namespace game
