/*
 * Drives the sound components by stepping frames, calling their contact handlers directly or
 * injecting touches, and then checks what was heard. The evidence is either the audio mixer's
 * history, read as a list of clip names in playing order, or the state of the audio source.
 * Contacts are handed over as prepared objects, so those tests need no physics simulation. Clips
 * are short generated tones whose names identify them in the history.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/world_presses.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/camera.hpp"
#include "game/fx/sound/audio_particle_emit.hpp"
#include "game/fx/sound/audio_trigger.hpp"
#include "game/fx/sound/sound_on_collide.hpp"
#include "game/fx/sound/start_audio_at_random_point.hpp"
#include "game/fx/sound/touch_button_sound.hpp"
#include "tests/support/test_world.hpp"

namespace {

using Clips = std::vector<std::string>;

class SoundComponents : public ::testing::Test {
protected:
    engine::TestWorld world;

    // Turning off playOnAwake leaves it to the component under test to start the source, so a
    // sound in the history is its doing.
    engine::AudioSource& Source(engine::SceneObject& object) {
        return object.AddWith<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    }
    // Lists everything played so far in this world, not just since the last call, so later checks
    // have to count the earlier sounds as well.
    Clips Played() {
        Clips clips;
        for (const auto& r : world.system<engine::AudioMixer>().history()) clips.push_back(r.clip);
        return clips;
    }
};

TEST_F(SoundComponents, ParticleBurstsOnePerFrameAndTheCycleRestarts) {
    struct Case {
        const char* name;
        bool sludge;
        std::vector<float> bursts;
        Clips firstFour;
        // Sparks restart once the timer reaches 4 seconds. The sludge cycle lasts 4.5, so with
        // frames of one second it restarts in the fifth.
        int restartFrame;  // the frame whose step reaches the cycle's length
    };
    const Case cases[] = {
        {"sparks", false, {0.5f, 1, 1.5f, 2}, {"primary", "primary", "primary", "primary"}, 4},
        {"sludge", true, {0.5f, 1, 1.5f, 2}, {"primary", "secondary", "primary", "secondary"}, 5},
        {"fewer burst times than bursts: silent", false, {0.5f, 1}, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world of its own gives every case an empty mixer history and a fresh clock; the
        // fixture's world is not used here.
        engine::TestWorld w;
        // Raises the limit on a frame's length; with a lower one the one second steps below would
        // be cut short and the timer would miss its expected values.
        w.time().maximumDeltaTime = 1.0f;  // frames of a whole second
        auto& object = w.CreateObject("Sparks");
        object.AddWith<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
        auto& emit = object.AddWith<game::AudioParticleEmit>([&](game::AudioParticleEmit& e) {
            e.isSludge = c.sludge;
            e.bursts = c.bursts;
            e.soundClipPrimary = engine::AudioClip::Tone("primary", 440, 0.05f);
            e.soundClipSecondary = engine::AudioClip::Tone("secondary", 660, 0.05f);
        });
        w.StepFrame();
        // Switched on after the first frame, so the component has started and the timer counts
        // just the one second frames that follow.
        emit.isEnabled = true;
        std::vector<int> counts;
        // After the first second the bursts at 0.5 and 1 are both due, yet the count rises by one
        // per frame: 1, 2, 3. The late ones are caught up in later frames, not played together.
        for (int frame = 1; frame <= 4; ++frame) {
            w.StepFrame(1.0f);
            counts.push_back(emit.burstCount());
        }
        Clips played;
        for (const auto& r : w.system<engine::AudioMixer>().history()) played.push_back(r.clip);
        EXPECT_EQ(played, c.firstFour);
        if (!c.firstFour.empty()) {
            counts.resize(3);  // the fourth frame's burst is in the played list; sparks restart that frame
            EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
        }
        if (c.restartFrame == 4) {
            EXPECT_FLOAT_EQ(emit.timer(), 0.0f);  // 4 s: the spark cycle starts over
        } else {
            // The loop stopped at 4 seconds, short of 4.5, so the sludge case needs one more frame
            // to wrap.
            w.StepFrame(1.0f);
            EXPECT_FLOAT_EQ(emit.timer(), 0.0f);  // 5 s, past the sludge cycle's 4.5
        }
        // The timer has just restarted at zero, so a whole second passing without changing it
        // shows that it does not run while disabled.
        emit.isEnabled = false;
        w.StepFrame(1.0f);
        EXPECT_FLOAT_EQ(emit.timer(), 0.0f);  // holds while off
    }
}

TEST_F(SoundComponents, CollideSoundSkipsTheFirstContactAndListensOnlyToItsTag) {
    auto& object = world.CreateObject("Crate");
    Source(object);
    auto& sound = object.AddWith<game::SoundOnCollide>([](game::SoundOnCollide& s) {
        s.skipFirst = true;
        s.targetTag = "Ground";
        s.audioClips = {engine::AudioClip::Tone("thud", 200, 0.05f)};
    });
    auto& ground = world.CreateObject("Ground");
    ground.tag = "Ground";
    auto& rock = world.CreateObject("Rock");
    world.StepFrame();
    // The test never assigned the field, so the component found the source on its own object. It
    // also set the source's maxDistance to 35.
    EXPECT_EQ(sound.audioSource.get(), object.Get<engine::AudioSource>());
    EXPECT_FLOAT_EQ(sound.audioSource->maxDistance, 35.0f);

    engine::Collision hitGround, hitRock;
    hitGround.sceneObject = &ground;
    hitRock.sceneObject = &rock;
    // This contact has the right tag and uses up the skip. The rock comes after it, so its silence
    // is down to the tag and not to skipFirst.
    sound.OnCollisionEnter(hitGround);  // landing as the level starts
    sound.OnCollisionEnter(hitRock);
    world.StepFrame();
    EXPECT_TRUE(Played().empty());
    sound.OnCollisionEnter(hitGround);
    world.StepFrame();
    EXPECT_EQ(Played(), (Clips{"thud"}));

    // The contact would otherwise play, since the tag matches and the skip is spent. The history
    // stays at the one earlier thud.
    sound.audioClips.clear();  // nothing to pick from: silent
    sound.OnCollisionEnter(hitGround);
    world.StepFrame();
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(SoundComponents, TriggerIgnoresOtherTagsAndAOneShotRemovesItselfWhenDone) {
    auto& object = world.CreateObject("Chime");
    auto& source = Source(object);
    source.clip = engine::AudioClip::Tone("chime", 880, 0.1f);
    // Set before the trigger is added, so the component meets a source that already has a custom
    // rolloff and leaves its distance alone.
    source.rolloffMode = engine::AudioRolloffMode::Custom;
    auto& trigger = object.AddWith<game::AudioTrigger>([](game::AudioTrigger& t) {
        t.targetTag = "Player";
        t.oneShot = true;
    });
    // The reference turns false when the object is destroyed, which lets the test ask about an
    // object that may be gone. After that point the plain references to its source and trigger
    // must not be used.
    engine::Ref<engine::SceneObject> alive(&object);
    auto& player = world.CreateObject("Player");
    player.tag = "Player";
    auto& rock = world.CreateObject("Rock");
    auto& playerCollider = player.Add<engine::BoxCollider>();
    auto& rockCollider = rock.Add<engine::BoxCollider>();
    world.StepFrame();
    EXPECT_FLOAT_EQ(source.maxDistance, 500.0f);  // a custom curve is left alone

    trigger.OnTriggerEnter(rockCollider);  // a rock rolling in
    EXPECT_FALSE(source.isPlaying());
    trigger.OnTriggerEnter(playerCollider);
    EXPECT_TRUE(source.isPlaying());
    // One frame is shorter than the 0.1 second clip, so the object has to survive it. The 0.3
    // seconds that follow outlast the clip, and the object removes itself.
    world.StepFrame();
    EXPECT_TRUE(alive);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(alive);
}

TEST_F(SoundComponents, TouchButtonPressedOnItsColliderPlaysAndShowsItsObjectForHalfASecond) {
    // The result is not kept; the call is there to have the system in the world before any touch
    // arrives.
    world.system<engine::WorldPresses>();
    engine::Input& input = world.system<engine::Input>();
    auto& camera = world.CreateObject("Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0, 0, -10});
    camera.AddWith<engine::Camera>([](engine::Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 5;
    });
    auto& object = world.CreateObject("Bell");
    // A box of size 2 around the origin reaches from -1 to 1, so a touch at {3, 3, 0} misses it
    // and one at {0, 0, 0} hits.
    object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize(engine::Vector3(2.0f)); });
    auto& source = Source(object);
    source.clip = engine::AudioClip::Tone("bell", 880, 0.1f);
    auto& glow = world.CreateObject("Glow");
    glow.SetActive(false);
    object.AddWith<game::TouchButtonSound>([&](game::TouchButtonSound& b) { b.enable = &glow; });
    world.StepFrame();
    // Projects world points through the main camera, so the touches fit whatever screen size the
    // test world has. It needs the camera tagged above to exist already.
    auto screenOf = [](engine::Vector3 p) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(p);
        return engine::Vector2(s.x, s.y);
    };

    input.InjectTouchBegan(0, screenOf({3, 3, 0}));  // beside the bell
    world.StepFrame();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(glow.activeSelf());
    // Lifts finger 0 so that the same id can begin a new touch on the bell.
    input.InjectTouchEnded(0, screenOf({3, 3, 0}));
    world.StepFrame();

    input.InjectTouchBegan(0, screenOf({0, 0, 0}));
    world.StepFrame();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(glow.activeSelf());
    // After 0.4 seconds the glow is still inside its half second; another 0.15 makes 0.55 and it
    // must be hidden. The 0.1 second clip has long ended by then, so the glow does not follow the
    // sound's length.
    world.StepSeconds(0.4f);
    EXPECT_TRUE(glow.activeSelf());
    world.StepSeconds(0.15f);
    EXPECT_FALSE(glow.activeSelf());
}

TEST_F(SoundComponents, AmbientStartsAtARandomPointOfItsClip) {
    std::vector<float> starts;
    for (int i = 0; i < 3; ++i) {
        auto& object = world.CreateObject("Hum");
        object.AddWith<engine::AudioSource>([](engine::AudioSource& s) {
            s.clip = engine::AudioClip::Tone("hum", 110, 2.0f);
            s.loop = true;
        });
        object.Add<game::StartAudioAtRandomPoint>();
        // A frame of zero length lets the component start the source without adding play time, so
        // time() is the chosen starting point itself.
        world.StepFrame(0.0f);
        starts.push_back(object.Get<engine::AudioSource>()->time());
    }
    for (float t : starts) {
        EXPECT_GE(t, 0.0f);
        EXPECT_LE(t, 2.0f);
    }
    // Fails only if all three starts are equal, as they would be with a fixed start; two that
    // happen to match are accepted.
    EXPECT_FALSE(starts[0] == starts[1] && starts[1] == starts[2]);
}

}  // namespace
