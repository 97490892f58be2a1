/*
 * Tests routines, which are coroutines run by a component, and the clock that drives them. Host
 * supplies small routines that write to a log or count ticks; a test starts them, steps a
 * TestWorld by frames or seconds, and compares the log. StartRoutine runs a routine up to its
 * first wait, and later frames resume it. The last tests check how frame time, time scale and
 * physics steps relate.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_world.hpp"

namespace engine {
namespace {

class Host : public Component {
public:
    std::vector<std::string> log;
    int ticks = 0;

    Routine WaitScaled(float s) {
        co_await Seconds(s);
        log.push_back("scaled");
    }
    Routine WaitReal(float s) {
        co_await RealSeconds(s);
        log.push_back("real");
    }
    // Has no end of its own, so it runs until something stops it. The tick is counted before the
    // wait, which makes the first one fall inside StartRoutine.
    Routine Ticker() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine Steps(int n) {
        for (int i = 0; i < n; ++i) co_await NextPhysicsStep();
        log.push_back("steps");
    }
    Routine Inner() {
        log.push_back("inner-begin");
        co_await NextFrame();
        log.push_back("inner-end");
    }
    // Awaiting a routine runs it in place: "inner-begin" follows "outer-begin" without a frame
    // between, and "outer-end" comes in the same frame as "inner-end".
    Routine Outer() {
        log.push_back("outer-begin");
        co_await Inner();
        log.push_back("outer-end");
    }
    Routine Immediate() {
        log.push_back("immediate");
        co_return;
    }
    Routine Chain() {
        co_await Immediate();  // finishes at once: no frame is lost
        log.push_back("after-immediate");
    }
    Routine EndOfFrameThenFrame() {
        co_await EndOfFrame();
        log.push_back("eof");
        co_await NextFrame();
        log.push_back("frame");
    }
    bool flag = false;
    Routine WaitFlag() {
        co_await Until([this] { return flag; });
        log.push_back("flag");
    }
    void Mark(std::string text) { log.push_back(std::move(text)); }

    // Ties names to members for Call and CallLater. An entry that returns a Routine is started on
    // the host when called by name; a plain one such as Mark simply runs.
    static void RegisterEntryPoints(EntryPoints<Host> e) {
        e.add("Mark", &Host::Mark);
        e.add("WaitScaled", &Host::WaitScaled);
        e.add("EndOfFrameThenFrame", &Host::EndOfFrameThenFrame);
    }
};

struct Fixture {
    TestWorld w;
    Host* host = nullptr;
    Fixture() { host = &w.CreateObject("host").Add<Host>(); }
};

TEST(Routines, ScaledAndRealWaitsUnderTimeScales) {
    struct Case {
        float scale;
        float after;  // real seconds stepped
        bool scaledDone, realDone;
    };
    // One second waits, stepped at 60 frames a second of real time.
    for (const Case& c : {Case{1.0f, 1.05f, true, true}, Case{0.5f, 1.05f, false, true},
                          Case{0.5f, 2.05f, true, true}, Case{0.0f, 5.0f, false, true}}) {
        Fixture f;
        f.w.time().timeScale = c.scale;
        f.host->StartRoutine(f.host->WaitScaled(1.0f));
        f.host->StartRoutine(f.host->WaitReal(1.0f));
        f.w.StepSeconds(c.after);
        // Exactly one entry is asked for, so a wait that resumed twice would fail too.
        auto has = [&](const char* s) { return std::count(f.host->log.begin(), f.host->log.end(), s) == 1; };
        EXPECT_EQ(has("scaled"), c.scaledDone) << "scale " << c.scale << " after " << c.after;
        EXPECT_EQ(has("real"), c.realDone) << "scale " << c.scale << " after " << c.after;
    }
}

// After days of running, a float clock moves in steps of 1/16 s: a short real-time wait must still
// end on the first frame past its deadline, neither before nor after.
TEST(Routines, RealTimeWaitsKeepTheirDeadlineLongAfterStartUp) {
    Fixture f;
    // About eleven and a half days. The 0.1 s wait below falls between two steps of a float clock
    // this late, 0.0625 and 0.125.
    f.w.manualClock().Advance(1e6);
    f.w.StepFrame();
    f.host->StartRoutine(f.host->WaitReal(0.1f));
    f.w.StepFrames(5);  // 0.083 s
    EXPECT_TRUE(f.host->log.empty());
    f.w.StepFrame();  // 0.1 s
    EXPECT_EQ(f.host->log, (std::vector<std::string>{"real"}));
}

TEST(Routines, StartedByNameAndCalledByNameLater) {
    Fixture f;
    EXPECT_TRUE(f.host->Call("WaitScaled", 0.5f));
    EXPECT_TRUE(f.host->Call("EndOfFrameThenFrame"));
    EXPECT_EQ(f.w.routines().count(), 2u) << "each call by name started its routine on the host";
    f.host->CallLater("Mark", 1.0f, std::string("later"));
    // A delay of zero calls at once; "now" is in the log before any frame is stepped.
    f.host->CallLater("Mark", 0.0f, std::string("now"));
    EXPECT_EQ(f.host->log, (std::vector<std::string>{"now"}));
    // At 0.6 s the 0.5 s wait has ended, but "later" is not due until 1.0 s; the next 0.5 s takes
    // the clock past that.
    f.w.StepSeconds(0.6f);
    EXPECT_EQ(f.host->log, (std::vector<std::string>{"now", "eof", "frame", "scaled"}));
    f.w.StepSeconds(0.5f);
    EXPECT_EQ(f.host->log.back(), "later");

    // A later call goes with its object, and a wrong name is said when its time comes.
    f.host->CallLater("Mark", 1.0f, std::string("dropped"));
    f.host->CallLater("Missing", 0.5f);
    f.w.StepSeconds(0.6f);
    EXPECT_TRUE(f.w.log().Contains("No entry point 'Missing'"));
    // "dropped" still has about 0.4 s to go. Deactivating the object cancels it, so the full
    // second stepped next does not bring it.
    f.host->sceneObject().SetActive(false);
    f.w.StepSeconds(1.0f);
    EXPECT_NE(f.host->log.back(), "dropped");
}

TEST(Routines, RunToFirstWaitAtOnceThenOncePerFrame) {
    Fixture f;
    f.host->StartRoutine(f.host->Ticker());
    EXPECT_EQ(f.host->ticks, 1);
    f.w.StepFrames(3);
    EXPECT_EQ(f.host->ticks, 4);
}

TEST(Routines, StoppedByHandleDeactivationAndDestroyButNotByDisable) {
    Fixture f;
    RoutineHandle h = f.host->StartRoutine(f.host->Ticker());
    f.w.StepFrame();
    f.host->SetEnabled(false);
    f.w.StepFrame();
    // One tick at the start, one in the enabled frame and one in the disabled frame.
    EXPECT_EQ(f.host->ticks, 3) << "disabling alone does not stop a routine";
    f.host->StopRoutine(h);
    f.w.StepFrame();
    EXPECT_EQ(f.host->ticks, 3);

    f.host->SetEnabled(true);
    f.host->StartRoutine(f.host->Ticker());
    f.host->sceneObject().SetActive(false);
    f.w.StepFrames(2);
    // The new ticker counts once as it starts, from 3 to 4, and the deactivation ends it before
    // either frame.
    EXPECT_EQ(f.host->ticks, 4);
    EXPECT_EQ(f.w.routines().count(), 0u);

    f.host->sceneObject().SetActive(true);
    f.host->StartRoutine(f.host->Ticker());
    // A count of one shows that activating the object again did not bring the stopped ticker back.
    EXPECT_EQ(f.w.routines().count(), 1u);
    f.w.Destroy(f.host->sceneObject());
    f.w.StepFrame();
    EXPECT_EQ(f.w.routines().count(), 0u);
}

TEST(Routines, RefusedOnAnInactiveObject) {
    Fixture f;
    f.host->sceneObject().SetActive(false);
    EXPECT_FALSE(f.host->StartRoutine(f.host->Ticker()));
    // Calling Ticker() only makes the coroutine; its body waits for StartRoutine to run it, so a
    // refused routine leaves no trace in the count.
    EXPECT_EQ(f.host->ticks, 0);
    EXPECT_TRUE(f.w.log().Contains("inactive"));
}

TEST(Routines, RunsOnTheComponentItWasStartedOn) {
    // The asker starts a routine on another component from its own start hook.
    struct Asker : Component {
        Ref<Host> runner;
        bool* done = nullptr;
        // Static, and given the flag by reference, so it touches nothing of the asker and can go
        // on after the asker is destroyed. The flag itself must outlive the routine.
        static Routine Sequence(bool& done) {
            co_await Seconds(0.5f);
            done = true;
        }
        void OnStart() override { runner->StartRoutine(Sequence(*done)); }
    };
    for (bool destroyRunner : {false, true}) {
        SCOPED_TRACE(destroyRunner ? "the runner destroyed" : "the asker destroyed");
        Fixture f;
        bool done = false;
        // The fields are set in the callback because OnStart dereferences both, and must find them
        // filled in.
        auto& asker = f.w.CreateObject("asker").AddWith<Asker>([&](Asker& a) {
            a.runner = f.host;
            a.done = &done;
        });
        f.w.StepFrame();
        ASSERT_EQ(f.w.routines().count(), 1u);
        f.w.Destroy(destroyRunner ? f.host->sceneObject() : asker.sceneObject());
        f.w.StepSeconds(1.0f);
        EXPECT_EQ(done, !destroyRunner) << "the routine belongs to the runner, not to the asker";
    }
}

TEST(Routines, NestedRoutinesAndWaits) {
    Fixture f;
    f.host->StartRoutine(f.host->Outer());
    EXPECT_EQ(f.host->log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    f.w.StepFrame();
    EXPECT_EQ(f.host->log,
              (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));

    f.host->log.clear();
    f.host->StartRoutine(f.host->Chain());
    EXPECT_EQ(f.host->log, (std::vector<std::string>{"immediate", "after-immediate"}));

    f.host->log.clear();
    f.host->StartRoutine(f.host->EndOfFrameThenFrame());
    f.w.StepFrame();
    EXPECT_EQ(f.host->log, (std::vector<std::string>{"eof"}));
    f.w.StepFrame();
    EXPECT_EQ(f.host->log, (std::vector<std::string>{"eof", "frame"}));

    f.host->log.clear();
    f.host->StartRoutine(f.host->WaitFlag());
    f.w.StepFrames(3);
    EXPECT_TRUE(f.host->log.empty());
    f.host->flag = true;
    f.w.StepFrame();
    EXPECT_EQ(f.host->log, (std::vector<std::string>{"flag"}));
}

TEST(Routines, WaitForAnotherRoutine) {
    Fixture f;
    RoutineHandle h = f.host->StartRoutine(f.host->WaitScaled(0.1f));
    bool after = false;
    // The lambda is kept in a named variable because a coroutine reads its captures from the
    // lambda object, which must live until the routine ends. The target is a parameter and so is
    // copied into the coroutine itself.
    auto waiter = [&](RoutineHandle target) -> Routine {
        co_await Wait(target);
        after = true;
    };
    f.host->StartRoutine(waiter(h));
    f.w.StepSeconds(0.05f);
    EXPECT_FALSE(after);
    f.w.StepSeconds(0.1f);
    EXPECT_TRUE(after);
}

TEST(Time, PhysicsStepCountForOddFrameTimes) {
    struct Case {
        float frame;
        int frames;
        uint64_t steps;
        float scale = 1.0f;
    };
    // Steps are 0.02 s of scaled time, and what a frame leaves over carries into the next: ten
    // frames of 0.03 s make 0.3 s, so 15 steps. Four frames of 0.05 s at half scale make 0.1 s, so
    // 5.
    for (const Case& c : {Case{0.03f, 10, 15}, Case{0.01f, 10, 5}, Case{0.02f, 7, 7}, Case{1.0f / 60, 60, 50},
                          Case{0.05f, 4, 5, 0.5f}, Case{0.1f, 10, 0, 0.0f},
                          // A hitch counts as at most maximumDeltaTime.
                          Case{2.0f, 1, 16}}) {
        TestWorld w;
        w.time().timeScale = c.scale;
        w.StepFrames(c.frames, c.frame);
        EXPECT_EQ(w.time().physicsStepCount(), c.steps) << "frame " << c.frame << " scale " << c.scale;
    }
}

TEST(Time, DeltaTimeInsideAPhysicsStepIsTheStepLength) {
    struct Probe : Component {
        float seen = 0, seenFrame = 0;
        void OnPhysicsStep() override { seen = time().deltaTime(); }
        void OnFrame() override { seenFrame = time().deltaTime(); }
    };
    TestWorld w;
    auto& p = w.CreateObject("p").Add<Probe>();
    w.time().timeScale = 0.5f;
    // A 0.1 s frame at half scale is 0.05 s of scaled time, enough for physics steps to run.
    // OnFrame sees that 0.05, a physics step sees its own 0.02, and the unscaled value stays 0.1.
    w.StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(p.seen, 0.02f);
    EXPECT_FLOAT_EQ(p.seenFrame, 0.05f);
    EXPECT_FLOAT_EQ(w.time().unscaledDeltaTime(), 0.1f);
}

}  // namespace
}  // namespace engine
