/*
 * Drives small three-object rigs through the animator with fixed time steps and compares state
 * names, progress and poses with values worked out by hand. A test builds a controller from clips,
 * hangs a rig under it, sets parameters or calls Play, steps its own world and reads the result
 * back. The clips last one second, so seconds played at normal speed equal normalised time. The
 * expected numbers rest on one timing rule: the frame that takes a transition leaves the new state
 * at 0 and the next frame is the first to advance it, while a default state or one entered by Play
 * already advances in its first frame. The probe components sit on the animator's own object,
 * where clip events and limb passes reach them.
 */
#include "engine/anim/animator.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// Receives clip events by name and notes the frame each arrived in.
class EventProbe : public Component {
public:
    // One received event: its name with the argument as text, and the world's frame count on
    // arrival, so that order and timing can both be checked.
    struct Hit {
        std::string what;
        int frame;
    };
    std::vector<Hit> hits;

    void Strike(int power) { Note("Strike " + std::to_string(power)); }
    // An entry point may take its text by value.
    void Say(std::string text) { Note("Say " + text); }  // NOLINT(performance-unnecessary-value-param)
    void Step() { Note("Step"); }

    // Ties the names written in clip events to methods. An event's name has to match one of these
    // strings, and its argument has to suit the method's parameter: an int for Strike, text for
    // Say, none for Step.
    static void RegisterEntryPoints(EntryPoints<EventProbe> e) {
        e.add("Strike", &EventProbe::Strike);
        e.add("Say", &EventProbe::Say);
        e.add("Step", &EventProbe::Step);
    }

private:
    void Note(std::string what) { hits.push_back({std::move(what), time().frameCount()}); }
};

// A clip with one track, moving the object at `path` from a to b. With the default length of 1 the
// value at time t is a + (b - a) * t, which is how the tests get their numbers: from 0 to 2 on y,
// 0.9 s gives 1.8.
std::shared_ptr<AnimationClip> MoveClip(const std::string& name, const std::string& path, Vector3 a,
                                        Vector3 b, float length = 1) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetVectorKeys(path, ClipProperty::LocalPosition, {{0.0f, a}, {length, b}});
    return clip;
}

// Idle <-> Walk on the bool "Moving"; the trigger "Chop" plays a one-second, non-looping Chop that
// returns to Idle on exit time; "Speed" above 2 runs; "Mood" 3 sulks.
std::shared_ptr<AnimatorController> FigureController() {
    auto c = std::make_shared<AnimatorController>("Figure");
    c->AddBool("Moving").AddTrigger("Chop").AddFloat("Speed").AddInt("Mood");
    auto& base = c->AddLayer("Base");
    auto& idle = base.AddState("Idle", MoveClip("idle", "Body", Vector3(0.0f), Vector3(0.0f)));
    // Destinations are names, so a transition can point to a state that is added further down.
    idle.transitions.push_back({"Walk", {{AnimatorConditionMode::If, "Moving", 0}}});
    // Greater is strict: a Speed of 2.5 leaves Idle for Run, a Speed of exactly 2 stays.
    idle.transitions.push_back({"Run", {{AnimatorConditionMode::Greater, "Speed", 2}}});
    idle.transitions.push_back({"Sulk", {{AnimatorConditionMode::Equals, "Mood", 3}}});
    auto& walk = base.AddState("Walk", MoveClip("walk", "Body", Vector3(0.0f), Vector3(1, 0, 0)));
    walk.transitions.push_back({"Idle", {{AnimatorConditionMode::IfNot, "Moving", 0}}});
    // Run and Sulk have no clip and no transitions of their own. Once entered, they can be left
    // only through the any-state Chop or a direct Play.
    base.AddState("Run");
    base.AddState("Sulk");
    auto& chop = base.AddState("Chop", MoveClip("chop", "Body/Arm", Vector3(0.0f), Vector3(0, 2, 0)));
    chop.loop = false;
    AnimatorTransition back;
    back.destination = "Idle";
    // This transition has no condition, so reaching the exit time is enough. An exit time of 1 is
    // the end of the clip in normalised time.
    back.hasExitTime = true;
    back.exitTime = 1;
    chop.transitions.push_back(back);
    // Hung on the layer instead of a state, so Chop can start from whichever state is current.
    base.anyStateTransitions.push_back({"Chop", {{AnimatorConditionMode::If, "Chop", 0}}});
    return c;
}

// A figure with a rig: Figure/Body/Arm.
struct Rig {
    SceneObject* root;
    SceneObject* body;
    SceneObject* arm;
    Animator* animator;
};

// Builds the hierarchy before adding the animator, so that clip paths such as "Body/Arm", counted
// from the root, already have their targets. The controller may be shared between several rigs.
Rig MakeRig(World& world, std::shared_ptr<const AnimatorController> controller) {
    Rig r{};
    r.root = &world.CreateObject("Figure");
    r.body = &world.CreateObject("Body");
    r.body->transform().SetParent(&r.root->transform(), false);
    r.arm = &world.CreateObject("Arm");
    r.arm->transform().SetParent(&r.body->transform(), false);
    r.animator = &r.root->Add<Animator>(std::move(controller));
    return r;
}

TEST(Animator, ParametersDriveTransitions) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // animator comes in as the argument.
        void (*set)(Animator&);
        const char* expected;
    };
    const Case cases[] = {
        {"bool", [](Animator& a) { a.SetBool("Moving", true); }, "Walk"},
        {"float above threshold", [](Animator& a) { a.SetFloat("Speed", 2.5f); }, "Run"},
        {"float at threshold", [](Animator& a) { a.SetFloat("Speed", 2.0f); }, "Idle"},
        {"int equal", [](Animator& a) { a.SetInteger("Mood", 3); }, "Sulk"},
        {"int different", [](Animator& a) { a.SetInteger("Mood", 2); }, "Idle"},
        {"trigger", [](Animator& a) { a.SetTrigger("Chop"); }, "Chop"},
        {"trigger reset before the frame",
         [](Animator& a) {
             a.SetTrigger("Chop");
             a.ResetTrigger("Chop");
         },
         "Idle"},
    };
    for (const Case& c : cases) {
        // A new world and rig for each row, so a parameter set by one case can't leak into the
        // next.
        TestWorld world;
        Rig rig = MakeRig(world, FigureController());
        // Settles the machine in Idle first. The change seen after the second step can then come
        // only from the parameter the case has set.
        world.StepFrame();
        ASSERT_EQ(rig.animator->currentStateName(), "Idle") << c.name;
        c.set(*rig.animator);
        world.StepFrame();
        EXPECT_EQ(rig.animator->currentStateName(), c.expected) << c.name;
    }
}

// Walk has to fall back to Idle when the bool clears, and a trigger has to start its state a
// single time.
TEST(Animator, BoolGoesBackAndTriggerIsUsedUpOnce) {
    TestWorld world;
    Rig rig = MakeRig(world, FigureController());
    rig.animator->SetBool("Moving", true);
    world.StepFrame();
    EXPECT_EQ(rig.animator->currentStateName(), "Walk");
    rig.animator->SetBool("Moving", false);
    world.StepFrame();
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");

    // The first step enters Chop at 0, and the second carries it to 0.1. Had the trigger survived,
    // a restart would show as a time of 0.
    rig.animator->SetTrigger("Chop");
    world.StepFrame(0.1f);
    EXPECT_EQ(rig.animator->currentStateName(), "Chop");
    // The any-state transition used the trigger up, so Chop is not restarted.
    world.StepFrame(0.1f);
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.1f, 1e-4f);
}

// Play enters Chop at 0, so nine steps of 0.1 reach 0.9 and lift the arm to 2 * 0.9 = 1.8. Two
// more steps carry the time past the exit time of 1, even if the rounded tenths add up to slightly
// less than 1 after ten.
TEST(Animator, ExitTimeLeavesANonLoopingStateAtItsEnd) {
    TestWorld world;
    Rig rig = MakeRig(world, FigureController());
    rig.animator->Play("Chop", 0, 0);
    world.StepFrames(9, 0.1f);
    EXPECT_EQ(rig.animator->currentStateName(), "Chop");
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.9f, 1e-4f);
    EXPECT_NEAR(rig.arm->transform().localPosition().y, 1.8f, 1e-4f);
    world.StepFrames(2, 0.1f);
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");
}

// A name that exists with another type is treated like a missing one: SetFloat on the bool
// "Moving" logs the same warning and leaves the bool false.
TEST(Animator, UnknownParameterWarnsAndChangesNothing) {
    TestWorld world;
    Rig rig = MakeRig(world, FigureController());
    rig.animator->SetBool("Movin", true);
    rig.animator->SetFloat("Moving", 1.0f);  // a bool, not a float
    // The closing quote in the searched text keeps the two counts apart, since 'Movin' is
    // otherwise the start of 'Moving'.
    EXPECT_EQ(world.log().Count("parameter 'Movin' does not exist"), 1);
    EXPECT_EQ(world.log().Count("parameter 'Moving' does not exist"), 1);
    EXPECT_FALSE(rig.animator->GetBool("Moving"));
    world.StepFrame();
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");
}

TEST(Animator, ClipMovesRigChildren) {
    TestWorld world;
    auto c = std::make_shared<AnimatorController>("Wave");
    auto clip = std::make_shared<AnimationClip>("wave");
    clip->SetVectorKeys("Body/Arm", ClipProperty::LocalRotation,
                        {{0.0f, Vector3(0.0f)}, {1.0f, Vector3(0, 0, 90)}});
    // Channel 1 is y. The curve runs from 1 to 3, so after half a second the scale is 2, just as
    // the arm's rotation is half of 90 degrees.
    clip->SetCurve("Body", ClipProperty::LocalScale, 1, AnimationCurve::Linear(0, 1, 1, 3));
    c->AddLayer("Base").AddState("Wave", clip);
    Rig rig = MakeRig(world, c);
    // No track covers Body's position, so this value has to survive the animated frames unchanged.
    rig.body->transform().SetLocalPosition(Vector3(5, 6, 7));
    world.StepFrames(5, 0.1f);
    EXPECT_NEAR(rig.arm->transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(rig.body->transform().localScale().y, 2.0f, 1e-4f);
    // Channels the clip does not animate are left alone.
    EXPECT_NEAR(rig.body->transform().localScale().x, 1.0f, 1e-6f);
    EXPECT_TRUE(Approximately(rig.body->transform().localPosition(), Vector3(5, 6, 7)));
}

TEST(Animator, EventsCallEntryPointsWithArgumentsAtTheirFrame) {
    TestWorld world;
    auto c = std::make_shared<AnimatorController>("Events");
    auto clip = MoveClip("swing", "Body", Vector3(0.0f), Vector3(1.0f));
    // An event at time 0 belongs to the first frame, which plays from 0 to 0.1, and must not be
    // skipped as already passed.
    clip->AddEvent({0.0f, "Step", {}});
    clip->AddEvent({0.25f, "Strike", 3});
    clip->AddEvent({0.5f, "Say", std::string("hello")});
    c->AddLayer("Base").AddState("Swing", clip);
    Rig rig = MakeRig(world, c);
    auto& probe = rig.root->Add<EventProbe>();

    // The steps cover 0 .. 0.1, 0.1 .. 0.2 and 0.2 .. 0.3. Strike at 0.25 therefore lands in the
    // third, and Say at 0.5 is still to come.
    world.StepFrames(3, 0.1f);  // frames 1..3 reach 0.3 s
    ASSERT_EQ(probe.hits.size(), 2u);
    EXPECT_EQ(probe.hits[0].what, "Step");
    EXPECT_EQ(probe.hits[0].frame, 1);
    EXPECT_EQ(probe.hits[1].what, "Strike 3");
    EXPECT_EQ(probe.hits[1].frame, 3);

    // One long frame (0.3 s .. 1.3 s... clamped to a third of a second, so 0.3 .. 0.633) then another
    // that wraps the loop: each event fires once per pass, in clip order.
    world.StepFrame(0.3f);
    ASSERT_EQ(probe.hits.size(), 3u);
    EXPECT_EQ(probe.hits[2].what, "Say hello");
    world.StepFrame(0.3f);  // 0.6 .. 0.9
    world.StepFrame(0.3f);  // 0.9 .. 1.2: the loop passes 0 again
    // The step from 0.6 to 0.9 fires nothing, so the only new hit is Step, on the loop's second
    // pass.
    ASSERT_EQ(probe.hits.size(), 4u);
    EXPECT_EQ(probe.hits[3].what, "Step");
    world.StepFrame(0.3f);  // 1.2 .. 1.5: Strike and Say in one frame
    ASSERT_EQ(probe.hits.size(), 6u);
    EXPECT_EQ(probe.hits[4].what, "Strike 3");
    EXPECT_EQ(probe.hits[5].what, "Say hello");
    EXPECT_EQ(probe.hits[4].frame, probe.hits[5].frame);
}

// Entry points that change the animator their event came from.
class Meddler : public Component {
public:
    std::shared_ptr<const AnimatorController> other;
    int swaps = 0, stops = 0;
    void Swap() {
        ++swaps;
        // Drop every other owner of the running controller, so only the animator keeps it alive.
        GetComponent<Animator>()->SetController(other);
    }
    // Disables the animator from inside its own event, while that animator is still in the middle
    // of its frame.
    void Halt() {
        ++stops;
        GetComponent<Animator>()->SetEnabled(false);
    }
    static void RegisterEntryPoints(EntryPoints<Meddler> e) {
        e.add("Swap", &Meddler::Swap);
        e.add("Halt", &Meddler::Halt);
    }
};

// Covers two changes made from inside an event: replacing the controller, and disabling the
// animator. Events already due in the frame are still delivered after the swap.
TEST(Animator, EventsMayChangeTheAnimatorTheyCameFrom) {
    TestWorld world;
    auto first = std::make_shared<AnimatorController>("First");
    auto clip = MoveClip("c", "Body", Vector3(0.0f), Vector3(1.0f));
    clip->AddEvent({0.1f, "Swap", {}});
    clip->AddEvent({0.15f, "Say", std::string("still here")});
    first->AddLayer("Base").AddState("S", clip);
    auto second = std::make_shared<AnimatorController>("Second");
    auto halting = MoveClip("h", "Body", Vector3(0.0f), Vector3(1.0f));
    halting->AddEvent({0.1f, "Halt", {}});
    second->AddLayer("Base").AddState("H", halting);

    Rig rig = MakeRig(world, first);
    // The test gives up its own pointers to the first controller and its clip. The swap then takes
    // away the animator's hold on them while their events are still being handed out.
    first.reset();
    clip.reset();
    auto& meddler = rig.root->Add<Meddler>();
    auto& probe = rig.root->Add<EventProbe>();
    meddler.other = second;
    // The step covers 0 .. 0.2, so Swap at 0.1 and Say at 0.15 are both due. The new controller
    // starts in H at 0 and takes over none of the frame's time.
    world.StepFrame(0.2f);  // both events of the first controller, the first one swapping it away
    EXPECT_EQ(meddler.swaps, 1);
    ASSERT_EQ(probe.hits.size(), 1u);
    EXPECT_EQ(probe.hits[0].what, "Say still here");
    EXPECT_EQ(rig.animator->currentStateName(), "H");

    // Only the first of these five steps advances H. It reaches 0.1, Halt fires and the animator
    // is off, so the other four leave the time at 0.1 and the event can't fire again.
    world.StepFrames(5, 0.1f);  // the second controller's event disables the animator
    EXPECT_EQ(meddler.stops, 1);
    EXPECT_FALSE(rig.animator->enabled());
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.1f, 1e-4f);
}

TEST(Animator, EventWithoutReceiverWarns) {
    TestWorld world;
    auto c = std::make_shared<AnimatorController>("Events");
    auto clip = MoveClip("swing", "Body", Vector3(0.0f), Vector3(1.0f));
    clip->AddEvent({0.1f, "Nobody", {}});
    c->AddLayer("Base").AddState("Swing", clip);
    MakeRig(world, c);
    // The event lies at 0.1, right on the edge of the first step; the second step makes sure it
    // has been passed.
    world.StepFrames(2, 0.1f);
    EXPECT_TRUE(world.log().Contains("Animation event 'Nobody' on 'Figure' has no receiver"));
}

// Both clips hold still, so the elapsed time doesn't matter and only the weight shows: 0 + (4 - 0)
// * 0.5 = 2. Weight 1 gives the upper layer's 4 and weight 0 the base layer's 0, while the upper
// layer stays in its state.
TEST(Animator, LayersBlendByWeight) {
    TestWorld world;
    auto c = std::make_shared<AnimatorController>("Layers");
    c->AddLayer("Base").AddState("Low", MoveClip("low", "Body", Vector3(0.0f), Vector3(0.0f)));
    c->AddLayer("Upper", 0.5f).AddState("High", MoveClip("high", "Body", Vector3(4, 0, 0), Vector3(4, 0, 0)));
    Rig rig = MakeRig(world, c);
    world.StepFrame();
    EXPECT_NEAR(rig.body->transform().localPosition().x, 2.0f, 1e-4f);
    rig.animator->SetLayerWeight(1, 1.0f);
    world.StepFrame();
    EXPECT_NEAR(rig.body->transform().localPosition().x, 4.0f, 1e-4f);
    rig.animator->SetLayerWeight(1, 0.0f);
    world.StepFrame();
    EXPECT_NEAR(rig.body->transform().localPosition().x, 0.0f, 1e-4f);
    EXPECT_EQ(rig.animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(rig.animator->currentStateName(1), "High");
}

TEST(Animator, CrossFadeBlendsBothStatesOverItsDuration) {
    TestWorld world;
    auto c = std::make_shared<AnimatorController>("Fade");
    c->AddBool("Go");
    auto& base = c->AddLayer("Base");
    auto& a = base.AddState("A", MoveClip("a", "Body", Vector3(0.0f), Vector3(0.0f)));
    AnimatorTransition t{"B", {{AnimatorConditionMode::If, "Go", 0}}};
    t.duration = 0.4f;
    a.transitions.push_back(t);
    base.AddState("B", MoveClip("b", "Body", Vector3(8, 0, 0), Vector3(8, 0, 0)));
    Rig rig = MakeRig(world, c);
    rig.animator->SetBool("Go", true);
    world.StepFrame(0.1f);  // transition starts
    EXPECT_TRUE(rig.animator->IsInTransition());
    EXPECT_EQ(rig.animator->nextStateName(), "B");
    // The fade began at 0 in the previous step, so it is now 0.1 / 0.4 = 0.25 through, and a
    // quarter of the way from 0 to 8 is 2. Three more steps complete the 0.4.
    world.StepFrame(0.1f);
    EXPECT_NEAR(rig.body->transform().localPosition().x, 2.0f, 1e-3f);
    world.StepFrames(3, 0.1f);
    EXPECT_FALSE(rig.animator->IsInTransition());
    EXPECT_EQ(rig.animator->currentStateName(), "B");
    EXPECT_NEAR(rig.body->transform().localPosition().x, 8.0f, 1e-4f);
}

TEST(Animator, PlayJumpsToAStateAtANormalisedTime) {
    TestWorld world;
    Rig rig = MakeRig(world, FigureController());
    // Play takes effect at once: state and time can be read back before a frame has run.
    rig.animator->Play("Walk", 0, 0.5f);
    EXPECT_EQ(rig.animator->currentStateName(), "Walk");
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.5f, 1e-6f);
    // Without this, Walk's own transition on Moving being false would return the machine to Idle
    // in the next step.
    rig.animator->SetBool("Moving", true);
    world.StepFrame(0.25f);
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.75f, 1e-4f);
    EXPECT_NEAR(rig.body->transform().localPosition().x, 0.75f, 1e-4f);
    // An unknown state is logged and the current one goes on playing.
    rig.animator->Play("Nowhere");
    EXPECT_TRUE(world.log().Contains("state 'Nowhere' does not exist"));
    EXPECT_EQ(rig.animator->currentStateName(), "Walk");
}

TEST(Animator, SpeedAndTimeModes) {
    TestWorld world;
    Rig rig = MakeRig(world, FigureController());
    rig.animator->SetBool("Moving", true);
    rig.animator->Play("Walk");
    // Speed multiplies the step: 0.1 s at speed 2 advances the clip by 0.2. The multiplier holds
    // for unscaled time too, which is why the last check goes from 0.2 to 0.4.
    rig.animator->speed = 2;
    world.StepFrame(0.1f);
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.2f, 1e-4f);

    world.time().timeScale = 0;
    world.StepFrame(0.1f);
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.2f, 1e-4f);  // game time stopped
    rig.animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    world.StepFrame(0.1f);
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.4f, 1e-4f);  // real time runs on
}

TEST(Animator, EnablingAgainRestartsFromTheDefaultStateKeepingParameters) {
    TestWorld world;
    Rig rig = MakeRig(world, FigureController());
    rig.animator->SetBool("Moving", true);
    // The first step enters Walk and the next two advance it to 0.2. That time isn't 0, so the
    // checks below can tell a frozen machine from a restarted one.
    world.StepFrames(3, 0.1f);
    ASSERT_EQ(rig.animator->currentStateName(), "Walk");

    // While disabled it does not advance; enabled again, it starts over.
    rig.animator->SetEnabled(false);
    float before = rig.animator->normalizedTime();
    world.StepFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), before);
    // The restart happens inside the call, before another frame, and so the state is Idle although
    // Moving is still true.
    rig.animator->SetEnabled(true);
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), 0.0f);
    world.StepFrame();
    EXPECT_EQ(rig.animator->currentStateName(), "Walk") << "parameters are kept, so the machine walks again";

    // Switching the whole object off and on has to restart the machine in the same way as
    // switching the component.
    rig.root->SetActive(false);
    rig.root->SetActive(true);
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), 0.0f);
    world.StepFrame();
    EXPECT_EQ(rig.animator->currentStateName(), "Walk");
}

TEST(Animator, ClipsSwitchObjectsOnAndOff) {
    TestWorld world;
    auto c = std::make_shared<AnimatorController>("Blink");
    c->AddTrigger("Show");
    auto& base = c->AddLayer("Base");
    auto hidden = std::make_shared<AnimationClip>("hidden");
    // The path leads to an object the clip itself turns off. It has to stay bound while inactive,
    // or Shown could never turn it on again.
    hidden->SetCurve("Body/Arm", ClipProperty::Active, 0, AnimationCurve::Constant(0, 1, 0));
    auto shown = std::make_shared<AnimationClip>("shown");
    // Two keys at 0.5 make a hard step: the value is 0 before it and 1 after it, with no ramp
    // between.
    shown->SetCurve("Body/Arm", ClipProperty::Active, 0,
                    AnimationCurve::Polyline({{0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}}));
    shown->SetVectorKeys("Body", ClipProperty::LocalPosition, {{0.0f, Vector3(0.0f)}, {1.0f, Vector3(0.0f)}});
    base.AddState("Hidden", hidden)
        .transitions.push_back({"Shown", {{AnimatorConditionMode::If, "Show", 0}}});
    base.AddState("Shown", shown).loop = false;
    Rig rig = MakeRig(world, c);

    world.StepFrame(0.1f);
    EXPECT_FALSE(rig.arm->activeSelf()) << "an inactive child is still animated";
    rig.animator->SetTrigger("Show");
    EXPECT_TRUE(rig.animator->GetTrigger("Show"));
    world.StepFrame(0.1f);
    EXPECT_FALSE(rig.animator->GetTrigger("Show")) << "the transition used it";
    EXPECT_EQ(rig.animator->currentStateName(), "Shown");
    EXPECT_FALSE(rig.arm->activeSelf());
    // Shown was entered at 0 in the step before, so six steps reach 0.6 and pass the switch at
    // 0.5.
    world.StepFrames(6, 0.1f);
    EXPECT_TRUE(rig.arm->activeSelf());
    // Asking for a trigger that doesn't exist gives false and a log entry.
    EXPECT_FALSE(rig.animator->GetTrigger("Nope"));
    EXPECT_TRUE(world.log().Contains("Nope"));
}

TEST(Animator, ControllerSwapsAtRunTime) {
    TestWorld world;
    Rig rig = MakeRig(world, FigureController());
    // The lambda is called on the spot, so the finished controller is registered and not a
    // function that makes one.
    world.resources().Register<AnimatorController>("Animation/Other", [] {
        auto c = std::make_shared<AnimatorController>("Other");
        c->AddTrigger("Jump");
        c->AddLayer("Base").AddState("Stand",
                                     MoveClip("stand", "Body/Arm", Vector3(0, 0, 3), Vector3(0, 0, 3)));
        return c;
    }());
    // Gives the old controller a parameter in use and a state other than its default, so the swap
    // has something to discard. Afterwards only the new controller's parameters exist.
    rig.animator->SetBool("Moving", true);
    world.StepFrame();
    rig.animator->SetController(world.resources().Load<AnimatorController>("Animation/Other"));
    EXPECT_EQ(rig.animator->currentStateName(), "Stand");
    EXPECT_TRUE(rig.animator->HasParameter("Jump"));
    EXPECT_FALSE(rig.animator->HasParameter("Moving"));
    world.StepFrame();
    EXPECT_NEAR(rig.arm->transform().localPosition().z, 3.0f, 1e-5f);
}

// The copy has to bind to its own children. The original has played 0.5 s before the cloning and
// 0.2 s after it, giving 2 * 0.7 = 1.4, while the copy's own 0.2 s give 0.4.
TEST(Animator, ACloneAnimatesItsOwnRig) {
    TestWorld world;
    Rig rig = MakeRig(world, FigureController());
    rig.animator->Play("Chop");
    world.StepFrames(5, 0.1f);
    auto& copy = world.Instantiate(*rig.root);
    auto* animator = copy.Get<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentStateName(), "Idle");  // a fresh machine, same controller
    animator->Play("Chop");
    world.StepFrames(2, 0.1f);
    EXPECT_NEAR(copy.FindChild("Body/Arm")->transform().localPosition().y, 0.4f, 1e-4f);
    EXPECT_NEAR(rig.arm->transform().localPosition().y, 1.4f, 1e-4f);
}

// The controller is shared data; current state, parameters and bound objects belong to the single
// animator. The trigger set on one rig must not show on another, and no rig may write a pose meant
// for its neighbour.
TEST(Animator, RigsSharingAControllerKeepTheirOwnMachinesAndPoses) {
    TestWorld world;
    auto controller = FigureController();
    Rig walker = MakeRig(world, controller);
    Rig chopper = MakeRig(world, controller);
    // A third rig on another controller that poses more objects, in between the two.
    auto other = std::make_shared<AnimatorController>("Other");
    auto wave = MoveClip("wave", "Body/Arm", Vector3(0, 0, 3), Vector3(0, 0, 3));
    wave->SetVectorKeys("Body", ClipProperty::LocalScale, {{0.0f, Vector3(2.0f)}, {1.0f, Vector3(2.0f)}});
    other->AddLayer("Base").AddState("Wave", wave);
    Rig waver = MakeRig(world, other);
    // A rig whose arm is gone chops too: that pose is skipped, the other arms still move.
    Rig armless = MakeRig(world, controller);
    // The arm goes after the animator was added, so the rig loses a target it had at the start.
    // Its machine still enters Chop, whose only track moves that arm.
    world.DestroyImmediate(armless.arm);
    walker.animator->SetBool("Moving", true);
    chopper.animator->SetTrigger("Chop");
    armless.animator->SetTrigger("Chop");
    // This step takes the transitions, and the three after it play 0.3 s: the walker's body
    // reaches x 0.3 and the chopper's arm y 2 * 0.3 = 0.6.
    world.StepFrame(0.1f);
    world.StepFrames(3, 0.1f);
    EXPECT_EQ(walker.animator->currentStateName(), "Walk");
    EXPECT_EQ(chopper.animator->currentStateName(), "Chop");
    EXPECT_FALSE(walker.animator->GetTrigger("Chop"));
    EXPECT_NEAR(walker.body->transform().localPosition().x, 0.3f, 1e-4f);
    EXPECT_NEAR(chopper.body->transform().localPosition().x, 0.0f, 1e-6f);
    EXPECT_NEAR(chopper.arm->transform().localPosition().y, 0.6f, 1e-4f);
    EXPECT_NEAR(waver.arm->transform().localPosition().z, 3.0f, 1e-6f);
    EXPECT_NEAR(waver.body->transform().localScale().x, 2.0f, 1e-6f);
    EXPECT_NEAR(walker.body->transform().localScale().x, 1.0f, 1e-6f);
    EXPECT_NEAR(chopper.arm->transform().localPosition().z, 0.0f, 1e-6f);
    EXPECT_EQ(armless.animator->currentStateName(), "Chop");
    EXPECT_NEAR(armless.body->transform().localPosition().x, 0.0f, 1e-6f);
}

// Holds the right hand on a target with full weight while `active`.
class HandReach : public Component, public AnimatorIKReceiver {
public:
    bool active = true;
    Vector3 goal{0.0f};
    std::vector<int> layers;
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        auto* a = GetComponent<Animator>();
        // The weight is written in both cases, so switching `active` off sets an explicit 0 and
        // doesn't rely on what an earlier pass left behind.
        a->SetIKPositionWeight(AvatarIKGoal::RightHand, active ? 1.0f : 0.0f);
        a->SetIKPosition(AvatarIKGoal::RightHand, goal);
    }
};

TEST(Animator, IKPassLetsComponentsPlaceLimbs) {
    TestWorld world;
    auto c = FigureController();
    // The receiver is called only for layers that ask for a limb pass; the single layer here gives
    // the one call with index 0.
    c->layers[0].ikPass = true;
    Rig rig = MakeRig(world, c);
    // The limb is named by its path from the root, and Rebind comes after it so that the animator
    // takes up the new path.
    rig.animator->ikLimbs[static_cast<int>(AvatarIKGoal::RightHand)] = "Body/Arm";
    rig.animator->Rebind();
    // Moves the root away from the origin, so that a goal taken as a local position would end up
    // somewhere else than (3, 4, 5).
    rig.root->transform().SetPosition(Vector3(10, 0, 0));
    auto& reach = rig.root->Add<HandReach>();
    reach.goal = Vector3(3, 4, 5);
    world.StepFrame();
    EXPECT_EQ(reach.layers, std::vector<int>{0});
    EXPECT_TRUE(Approximately(rig.arm->transform().position(), Vector3(3, 4, 5)));
    reach.active = false;
    // Idle's clip moves only Body, so nothing else would clear the place the last limb pass gave
    // the arm. With weight 0 the arm then stays at its parent, at x 10.
    rig.arm->transform().SetLocalPosition(Vector3(0.0f));
    world.StepFrame();
    EXPECT_TRUE(Approximately(rig.arm->transform().position(), Vector3(10, 0, 0)));
}

// Takes the animator's controller away in the middle of its limb passes.
class ControllerThief : public Component, public AnimatorIKReceiver {
public:
    int calls = 0;
    void OnAnimatorIK(int) override {
        ++calls;
        GetComponent<Animator>()->SetController(nullptr);
    }
};

// Both layers ask for a limb pass, and the first call removes the controller. The second layer's
// pass must not run, nor any pass in the two later frames, and without a controller the state name
// is empty.
TEST(Animator, AReceiverThatTakesTheControllerAwayEndsTheFrameSafely) {
    TestWorld world;
    auto c = FigureController();
    c->layers[0].ikPass = true;
    c->AddLayer("Upper").ikPass = true;
    Rig rig = MakeRig(world, c);
    auto& thief = rig.root->Add<ControllerThief>();
    world.StepFrames(3);
    EXPECT_EQ(thief.calls, 1);  // the second layer's pass went with the controller
    EXPECT_EQ(rig.animator->currentStateName(), "");
}

// Sets a parameter in its frame hook and reads the pose in its late-frame hook.
class FrameOrderProbe : public Component {
public:
    // Starts at a height the Chop clip never gives, so a late hook that did not run can't pass for
    // a pose.
    float lateArmY = -1;
    void OnFrame() override { GetComponent<Animator>()->SetTrigger("Chop"); }
    void OnLateFrame() override {
        lateArmY = sceneObject().FindChild("Body/Arm")->transform().localPosition().y;
    }
};

TEST(Animator, AdvancesAfterFrameHooksAndBeforeLateFrameHooks) {
    TestWorld world;
    Rig rig = MakeRig(world, FigureController());
    auto& probe = rig.root->Add<FrameOrderProbe>();
    world.StepFrame(0.1f);
    EXPECT_EQ(rig.animator->currentStateName(), "Chop");  // the trigger set this frame was seen
    // The frame hook sets the trigger again while Chop is playing. The clip still runs on to 0.1,
    // which puts the arm at 2 * 0.1 = 0.2; a restart, or a late hook that ran before the animator,
    // would read 0.
    world.StepFrame(0.1f);
    EXPECT_NEAR(probe.lateArmY, 0.2f, 1e-4f);  // the late hook sees this frame's pose
}

}  // namespace
}  // namespace engine
