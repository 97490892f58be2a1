/*
 * Exercises the small components that animations call on props: sounds, camera shake, messages,
 * destruction, culling and starting states. Entry points are reached by name through SendMessage,
 * by an event on a playing clip, or by a direct call, and the effect is read back from the
 * component, the animator or the world. Each test, and each case of the index table, builds a
 * fresh Props scene, so mixer history and log lines never carry over. Sounds are judged by the
 * mixer's history, which the tests read only after a frame has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/cinematics/animation_events/animator_advance_random.hpp"
#include "game/cinematics/animation_events/animator_audio.hpp"
#include "game/cinematics/animation_events/animator_camera_cull.hpp"
#include "game/cinematics/animation_events/animator_camera_shake.hpp"
#include "game/cinematics/animation_events/animator_destroy_objects.hpp"
#include "game/cinematics/animation_events/animator_event_delegate.hpp"
#include "game/cinematics/animation_events/animator_message.hpp"
#include "game/cinematics/animation_events/animator_play_sound.hpp"
#include "game/cinematics/animation_events/animator_set_state_on_awake.hpp"
#include "game/cinematics/animation_events/animator_trigger.hpp"
#include "game/cinematics/animation_events/quit_after_anim.hpp"
#include "tests/game/cinematics/camera_fixture.hpp"

namespace game {
namespace {

using engine::AudioClip;
using Clips = std::vector<std::string>;

// Two states a second long, and the trigger content sets.
std::shared_ptr<engine::AnimatorController> Controller(
    std::shared_ptr<engine::AnimationClip> idleClip = nullptr) {
    // No transition is added, so nothing in the controller uses up "Open": once set, it stays set
    // until a test resets it. The trigger test depends on that. "Idle" goes in first and is the
    // state a fresh animator is expected to be in. With a length of 1, normalized time and seconds
    // are the same number.
    auto controller = std::make_shared<engine::AnimatorController>("Prop");
    controller->AddParameter("Open", engine::AnimatorParameterType::Trigger);
    auto& layer = controller->AddLayer("Base");
    // A clip passed in is used as it stands, events and length included; only the default one gets
    // its length here.
    if (!idleClip) {
        idleClip = std::make_shared<engine::AnimationClip>("idle");
        idleClip->length = 1;
    }
    layer.AddState("Idle", idleClip);
    auto open = std::make_shared<engine::AnimationClip>("open");
    open->length = 1;
    layer.AddState("Opened", open);
    return controller;
}

// A level corner with the game camera, the player and the bus, and a prop in front of the camera.
struct Props : CameraScene {
    // Returns clip names in the order the mixer recorded them. Stop records are left out, so
    // ending a voice does not count as another sound.
    Clips Played() {
        Clips clips;
        for (const auto& r : world.system<engine::AudioMixer>().history())
            if (!r.stop) clips.push_back(r.clip);
        return clips;
    }
    engine::SceneObject& Prop(const std::string& name) { return world.CreateObject(name); }
};

TEST(AnimationEvents, PlayClipPlaysInsideTheListAndLogsAnIndexOutsideIt) {
    struct Case {
        int index;
        Clips played;
        bool logged;
    };
    // With two clips in the list, 0 and 1 are the valid indices; 2 is the first one past the end
    // and -1 lies below the start.
    const Case cases[] = {{0, {"creak"}, false}, {1, {"slam"}, false}, {2, {}, true}, {-1, {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Props s;
        auto& prop = s.Prop("Door");
        auto& source =
            prop.AddWith<engine::AudioSource>([](engine::AudioSource& a) { a.playOnAwake = false; });
        prop.AddWith<AnimatorPlaySound>([&](AnimatorPlaySound& p) {
            p.audioSource = &source;
            p.audioClips = {AudioClip::Tone("creak", 440, 0.05f), AudioClip::Tone("slam", 220, 0.05f)};
        });
        // Cleared after the setup, so the check below sees only what the PlayClip call logs.
        s.world.log().Clear();
        // True is expected for the bad indices too: the result tells that the message found its
        // method, not that a sound played.
        EXPECT_TRUE(prop.SendMessage("PlayClip", c.index));
        s.Step();
        EXPECT_EQ(s.Played(), c.played);
        EXPECT_EQ(s.world.log().Has(engine::LogLevel::Error,
                                    "Animation trying to play a sound with an out of range index: " +
                                        std::to_string(c.index)),
                  c.logged);
    }
}

TEST(AnimationEvents, AClipEventCallsThePropsEntryPointWithItsArgument) {
    Props s;
    auto clip = std::make_shared<engine::AnimationClip>("idle");
    clip->length = 1;
    // The bad index comes first on purpose. The "ding" at 0.6 then shows that a failed event does
    // not keep later events of the same clip from firing.
    clip->AddEvent({0.5f, "PlayClip", -1});
    clip->AddEvent({0.6f, "PlayClip", 0});
    auto& prop = s.Prop("Bell");
    auto& source = prop.AddWith<engine::AudioSource>([](engine::AudioSource& a) { a.playOnAwake = false; });
    prop.AddWith<AnimatorPlaySound>([&](AnimatorPlaySound& p) {
        p.audioSource = &source;
        p.audioClips = {AudioClip::Tone("ding", 880, 0.05f)};
    });
    prop.Add<engine::Animator>().SetController(Controller(clip));
    // 0.8 seconds is 40 frames of 0.02. That passes the events at 0.5 and 0.6 but stops short of
    // the clip's end at 1, so neither can fire a second time.
    s.StepSeconds(0.8f);
    EXPECT_EQ(s.Played(), Clips{"ding"});
    EXPECT_EQ(s.world.log().Count("out of range index: -1"), 1);
}

TEST(AnimationEvents, AnimatorAudioTakesOrAddsItsSourceAndPlaysFromItsLists) {
    Props s;
    auto& bare = s.Prop("Goblin");
    auto& audio = bare.AddWith<AnimatorAudio>([](AnimatorAudio& a) {
        // The index of PlaySoundRandom picks an inner list, and the clip is then drawn from that
        // list. List 0 holds two clips and list 1 is empty.
        a.randomClips = {{{AudioClip::Tone("grunt", 300, 0.05f), AudioClip::Tone("growl", 200, 0.05f)}}, {}};
    });
    // Looked up without running a frame, so the source must be there as soon as the component has
    // been added.
    auto* added = bare.Get<engine::AudioSource>();
    ASSERT_NE(added, nullptr) << "a source is added when the object has none";
    EXPECT_EQ(audio.audioSource.get(), added);
    EXPECT_EQ(added->maxDistance, 45);
    EXPECT_EQ(added->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_EQ(added->dopplerLevel, 0);

    // The object brings its own source this time. Its Custom roll-off keeps the distance of 12 as
    // well, where the added source got 45.
    auto& custom = s.Prop("Frog");
    auto& own = custom.AddWith<engine::AudioSource>([](engine::AudioSource& a) {
        a.playOnAwake = false;
        a.rolloffMode = engine::AudioRolloffMode::Custom;
        a.maxDistance = 12;
    });
    custom.Add<AnimatorAudio>();
    EXPECT_EQ(own.rolloffMode, engine::AudioRolloffMode::Custom) << "a custom roll-off is kept";
    EXPECT_EQ(own.maxDistance, 12);

    s.world.log().Clear();
    // Unlike PlayClip, a bad index is silent here: no sound and no log line, though the message
    // still finds its method.
    for (int index : {2, 1, -1}) EXPECT_TRUE(bare.SendMessage("PlaySoundRandom", index));
    s.Step();
    EXPECT_TRUE(s.Played().empty()) << "past the end, an empty list, a negative index: nothing";
    EXPECT_TRUE(s.world.log().lines().empty()) << s.world.log().Dump();

    // Twenty draws make it very unlikely to miss one of the two clips. If both are equally likely,
    // the chance is 2 / 2^20, about one in half a million.
    for (int i = 0; i < 20; ++i) audio.PlaySoundRandom(0);
    audio.PlaySound(AudioClip::Tone("snore", 100, 0.05f));
    s.Step();
    const Clips played = s.Played();
    // 20 random plays and one direct one. All 21 are recorded although they start in the same
    // frame, so a new sound does not replace an earlier one, and "snore" comes last because the
    // order of the calls is kept.
    ASSERT_EQ(played.size(), 21u);
    EXPECT_EQ(played.back(), "snore");
    EXPECT_NE(std::find(played.begin(), played.end(), "grunt"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "growl"), played.end());

    added->Play();  // a voice of its own that StopSound ends
    EXPECT_TRUE(bare.SendMessage("StopSound"));
    EXPECT_FALSE(added->isPlaying());
}

TEST(AnimationEvents, AnimatorTriggerFiresForEveryEntryWhileThePlayerIsInside) {
    Props s;
    auto& door = s.Prop("Door");
    door.transform().SetPosition({20, 0, 0});
    auto& animator = door.Add<engine::Animator>();
    animator.SetController(Controller());
    auto& trigger = door.AddWith<AnimatorTrigger>([](AnimatorTrigger& t) { t.triggerName = "Open"; });
    auto& stranger = s.Prop("Rock");
    auto& rock = stranger.AddWith<engine::BoxCollider>([](engine::BoxCollider&) {});
    auto& playerCollider = *s.player.Get<engine::Collider>();

    // Enter and exit are called by hand and no frame runs in this test, so where the objects stand
    // plays no part and nothing but these calls can set the trigger.
    trigger.OnTriggerEnter(rock);
    EXPECT_FALSE(animator.GetTrigger("Open")) << "no player inside";
    trigger.OnTriggerEnter(playerCollider);
    EXPECT_TRUE(animator.GetTrigger("Open"));
    // Reset between the steps, since a trigger left over from the last entry would let the next
    // check pass on its own.
    animator.ResetTrigger("Open");
    trigger.OnTriggerEnter(rock);
    EXPECT_TRUE(animator.GetTrigger("Open")) << "another collider entering while the player stays";
    animator.ResetTrigger("Open");
    // The exit has to clear the remembered presence; otherwise the rock entering next would fire
    // the trigger again.
    trigger.OnTriggerExit(playerCollider);
    trigger.OnTriggerEnter(rock);
    EXPECT_FALSE(animator.GetTrigger("Open"));
}

TEST(AnimationEvents, CameraCullSwitchesAnimatorsOnlyWhenCrossingTheViewsEdge) {
    Props s;
    s.cam->SetPreset(1);
    // Gives the camera a second to settle, because the point in view is worked out from where it
    // stands.
    s.StepSeconds(1);
    auto make = [&](const std::string& name, engine::Vector3 at) -> engine::SceneObject& {
        auto& o = s.Prop(name);
        o.transform().SetPosition(at);
        o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        o.Add<engine::Animator>().SetController(Controller());
        o.Add<AnimatorCameraCull>();
        return o;
    };
    const engine::Vector3 inView = s.position() + s.cameraObject.transform().forward() * 20.0f;
    // Checks the premise of the test: a box placed 20 units ahead really is inside the frustum.
    // The other spot is the same point moved 500 units along x.
    ASSERT_TRUE(engine::TestPlanesAABB(s.cam->frustum, engine::Bounds(inView, {1, 1, 1})));
    auto& far = make("Far", inView + engine::Vector3{500, 0, 0});
    auto& near = make("Near", inView);
    s.Step();
    EXPECT_FALSE(far.Get<engine::Animator>()->enabled()) << "off in its first frame";
    EXPECT_FALSE(far.Get<AnimatorCameraCull>()->InFrustum);
    EXPECT_TRUE(near.Get<engine::Animator>()->enabled());

    near.Get<engine::Animator>()->SetEnabled(false);  // the state alone decides: no change, no switch
    // The object has not left the view, so its InFrustum state has not changed and the component
    // leaves the animator switched off.
    s.Step();
    EXPECT_FALSE(near.Get<engine::Animator>()->enabled());
    // The two objects trade places, which crosses the edge in both directions at once. The near
    // one's animator was already off by hand, so its check reads InFrustum instead of enabled().
    near.transform().SetPosition(inView + engine::Vector3{500, 0, 0});
    far.transform().SetPosition(inView);
    s.Step(2);
    EXPECT_TRUE(far.Get<engine::Animator>()->enabled()) << "back in view";
    EXPECT_FALSE(near.Get<AnimatorCameraCull>()->InFrustum);
}

TEST(AnimationEvents, ShakeMessageDestroyCallbacksAndStatesByName) {
    Props s;
    auto& prop = s.Prop("Boulder");
    prop.AddWith<AnimatorCameraShake>([](AnimatorCameraShake& c) { c.factor = 2; });
    prop.AddWith<AnimatorMessage>([](AnimatorMessage& m) { m.key = "boulder"; });
    auto& debris = s.Prop("Debris");
    auto& dust = s.Prop("Dust");
    // The plain references must not be used once the objects are destroyed. A Ref turns false
    // then, which makes the destruction testable.
    const engine::Ref<engine::SceneObject> debrisRef(&debris), dustRef(&dust);
    prop.AddWith<AnimatorDestroyObjects>([&](AnimatorDestroyObjects& d) {
        d.objectsToDestroy = {&debris, &dust};
    });
    auto& callbacks = prop.Add<AnimatorEventDelegate>();
    // Binds a call by method name with an empty argument list. Its effect is checked on the Camera
    // component that shares the object with the game camera.
    callbacks.callMethods.calls.push_back({engine::Ref<engine::Object>(s.cam), "Disable", {}});
    std::vector<std::string> heard;
    struct Listener : engine::Component {
        std::vector<std::string>* heard = nullptr;
        void Hear(const Message& m) {
            // The cast shows that the sender is the AnimatorMessage component itself; with another
            // sender the suffix is missing and the comparison fails.
            heard->push_back(m.message +
                             (dynamic_cast<AnimatorMessage*>(m.sender.get()) ? " from the prop" : ""));
        }
    };
    auto& listener = s.Prop("Ear").Add<Listener>();
    listener.heard = &heard;
    s.bus->Subscribe("boulder", {&listener, &Listener::Hear});

    // The argument becomes the shake's duration, while its strength comes from the component's
    // factor of 2.
    EXPECT_TRUE(prop.SendMessage("Shake", 0.5f));
    EXPECT_TRUE(s.cam->shaking);
    EXPECT_EQ(s.cam->shakeFactor, 2);
    EXPECT_EQ(s.cam->shakeTime, 0.5f);
    EXPECT_TRUE(prop.SendMessage("FireMessage", std::string("rolled")));
    EXPECT_EQ(heard, std::vector<std::string>{"rolled from the prop"});
    EXPECT_TRUE(prop.SendMessage("CallMethods"));
    EXPECT_FALSE(s.cameraObject.Get<engine::Camera>()->enabled()) << "the bound call ran";
    EXPECT_TRUE(prop.SendMessage("DestroyObjects"));
    // The objects are checked only after a frame has run, not straight after the message.
    s.Step();
    EXPECT_FALSE(debrisRef);
    EXPECT_FALSE(dustRef);

    auto& posed = s.world.CreateObject("Posed");
    // Kept inactive until the controller and the state name are both in place, so that waking up
    // finds them. The state is then checked without running a frame.
    posed.SetActive(false);
    posed.Add<engine::Animator>().SetController(Controller());
    posed.AddWith<AnimatorSetStateOnAwake>([](AnimatorSetStateOnAwake& a) { a.stateName = "Opened"; });
    posed.SetActive(true);
    EXPECT_EQ(posed.Get<engine::Animator>()->currentStateName(), "Opened");

    auto& oneOff = s.Prop("OneOff");
    oneOff.Add<engine::Animator>().SetController(Controller());
    oneOff.Add<QuitAfterAnim>();
    // The message stands in for the event at the end of a clip; no time passes in this part.
    EXPECT_TRUE(oneOff.SendMessage("AnimationEnd"));
    EXPECT_FALSE(oneOff.Get<engine::Animator>()->enabled());
}

TEST(AnimationEvents, AdvanceRandomStartsEachCopyAtItsOwnPointOfTheState) {
    Props s;
    std::vector<float> times;
    for (int i = 0; i < 8; ++i) {
        // The animator sits on a child while the component goes on the parent, so it has to be
        // found down the hierarchy. It must exist before the component is added, because the time
        // is read straight afterwards with no frame between.
        auto& tree = s.Prop("Tree");
        auto& child = s.Prop("Leaves");
        child.transform().SetParent(&tree.transform(), false);
        child.Add<engine::Animator>().SetController(Controller());
        tree.Add<AnimatorAdvanceRandom>();
        const float t = child.Get<engine::Animator>()->normalizedTime();
        EXPECT_GE(t, 0);
        EXPECT_LE(t, 1);
        EXPECT_EQ(child.Get<engine::Animator>()->currentStateName(), "Idle");
        times.push_back(t);
    }
    // Sorting puts the earliest and latest start at the ends, so one subtraction gives the spread.
    // Were the points even over 0 to 1, eight of them would all fall within 0.1 less than once in
    // a million runs.
    std::sort(times.begin(), times.end());
    EXPECT_GT(times.back() - times.front(), 0.1f) << "not all in step";
}

}  // namespace
}  // namespace game
