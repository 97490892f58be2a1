/*
 * Checks the order in which components receive their hooks, from creation to the teardown of the
 * world. Recorder components write each hook they get into a journal owned by the test, and the
 * test compares that journal with an expected list. The journal is declared before the TestWorld,
 * so it is destroyed after it and stays valid for hooks that run during teardown. A table of named
 * scenarios covers single objects; the separate tests cover scenes, hierarchies, delayed
 * destruction, activation and hooks that change the world while it is being walked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// Records every hook it receives into a shared journal.
class Recorder : public Component {
public:
    // Not owned. It has to be set in the AddWith callback, before the first hook runs; while it is
    // null, hooks go unrecorded.
    std::vector<std::string>* journal = nullptr;
    std::string label = "r";

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};

// Adds a Recorder to a given object during its own frame hook, once.
class Spawner : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    Ref<SceneObject> target;
    // Chooses between the two scenarios: destroy the target, or add a Recorder to it.
    bool destroyTarget = false;
    bool done = false;
    void OnFrame() override {
        if (done) return;
        // Set before acting, so the frame that follows does not add or destroy a second time.
        done = true;
        if (destroyTarget) {
            // Only a request at this point. The journal entry after it shows that no disable or
            // destroy hook ran inside the call.
            world().Destroy(target.get());
            journal->push_back("destroy-requested");
        } else {
            // The callback runs before the new component's creation hook, which is why
            // "late:create" already carries the label and reaches the journal.
            target->AddWith<Recorder>([&](Recorder& r) {
                r.journal = journal;
                r.label = "late";
            });
            // Written once AddWith has returned, so create and enable standing before it in the
            // journal shows that they ran inside the call.
            journal->push_back("added");
        }
    }
};

// The name does two jobs: it selects the branch in RunCase and becomes the name of the test.
struct LifecycleCase {
    std::string name;
    std::vector<std::string> expected;
};

// GoogleTest finds this by overload and prints the name instead of the raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

// Builds the named scenario in a fresh world and returns its journal. A name that matches no
// branch gives an empty journal, so a new table row also needs a branch here.
std::vector<std::string> RunCase(const std::string& name) {
    std::vector<std::string> j, result;  // outlives the world, whose teardown still reports
    TestWorld w;
    // Equal to the step passed to StepFrame, so one frame holds one physics step and "physics"
    // shows up once per frame in the lists.
    w.time().fixedDeltaTime = 0.02f;
    if (name == "created active") {
        auto& o = w.CreateObject("o");
        o.AddWith<Recorder>([&](Recorder& r) { r.journal = &j; });
        w.StepFrame(0.02f);
    } else if (name == "created inactive then activated") {
        auto& o = w.CreateObject("o");
        // Must come before the component is added: on an inactive object even the creation hook is
        // held back, so "activate" is the first entry.
        o.SetActive(false);
        o.AddWith<Recorder>([&](Recorder& r) { r.journal = &j; });
        w.StepFrame(0.02f);
        j.push_back("activate");
        o.SetActive(true);
        w.StepFrame(0.02f);
    } else if (name == "added during a frame") {
        auto& host = w.CreateObject("host");
        auto& o = w.CreateObject("o");
        host.AddWith<Spawner>([&](Spawner& s) {
            s.journal = &j;
            s.target = &o;
        });
        w.StepFrame(0.02f);
        j.push_back("next");
        w.StepFrame(0.02f);
    } else if (name == "destroyed during a frame") {
        // Created ahead of the host so that its frame hook has already run when the Spawner asks
        // for its destruction.
        auto& o = w.CreateObject("o");
        o.AddWith<Recorder>([&](Recorder& r) { r.journal = &j; });
        auto& host = w.CreateObject("host");
        host.AddWith<Spawner>([&](Spawner& s) {
            s.journal = &j;
            s.target = &o;
            s.destroyTarget = true;
        });
        w.StepFrame(0.02f);
        j.push_back("next");
        w.StepFrame(0.02f);
    } else if (name == "disabled before start") {
        auto& o = w.CreateObject("o");
        auto& r = o.AddWith<Recorder>([&](Recorder& r) {
            r.journal = &j;
            // Switched off inside the callback, before creation, so that no enable hook is sent
            // until later.
            r.SetEnabled(false);
        });
        w.StepFrame(0.02f);
        j.push_back("enable-now");
        r.SetEnabled(true);
        w.StepFrame(0.02f);
    }
    // Copied while the world still stands. Teardown then adds disable and destroy to j alone, so
    // the expected lists can stop at the last frame.
    result = j;
    return result;
}

TEST_P(Lifecycle, HooksRunInOrder) { EXPECT_EQ(RunCase(GetParam().name), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Lifecycle,
    ::testing::Values(
        LifecycleCase{"created active",
                      {"r:create", "r:enable", "r:start", "r:physics", "r:frame", "r:late"}},
        LifecycleCase{"created inactive then activated",
                      {"activate", "r:create", "r:enable", "r:start", "r:physics", "r:frame", "r:late"}},
        // A component added in a frame hook is created at once, starts at the next frame, and gets no
        // frame hook in the frame that added it.
        LifecycleCase{"added during a frame",
                      {"late:create", "late:enable", "added", "next", "late:start", "late:physics",
                       "late:frame", "late:late"}},
        // Destroy is deferred: the object finishes its frame, then is disabled and destroyed.
        LifecycleCase{"destroyed during a frame",
                      {"r:create", "r:enable", "r:start", "r:physics", "r:frame", "destroy-requested",
                       "r:late", "r:disable", "r:destroy", "next"}},
        // Creation runs even while disabled; start waits for the enable.
        LifecycleCase{"disabled before start",
                      {"r:create", "enable-now", "r:enable", "r:start", "r:physics", "r:frame", "r:late"}}),
    [](const auto& info) {
        // GoogleTest allows letters, digits and underscores in these names, so the spaces have to
        // go.
        std::string n = info.param.name;
        for (char& c : n) {
            if (c == ' ') c = '_';
        }
        return n;
    });

TEST(Lifecycle, SceneBuildCreatesEverythingBeforeAnyStart) {
    std::vector<std::string> j;
    TestWorld w;
    w.scenes().Register("Level", 2, [&](Scene& s) {
        for (const char* label : {"a", "b", "c"}) {
            s.Create(label).AddWith<Recorder>([&](Recorder& r) {
                r.journal = &j;
                r.label = label;
            });
        }
    });
    ASSERT_TRUE(w.scenes().LoadScene("Level"));
    // A step of zero time runs no physics step, hence no "physics" in the list. Starts still run,
    // and they do so after all three objects have been created and enabled.
    w.StepFrame(0.0f);
    const std::vector<std::string> expected{"a:create", "a:enable", "b:create", "b:enable", "c:create",
                                            "c:enable", "a:start",  "b:start",  "c:start",  "a:frame",
                                            "b:frame",  "c:frame",  "a:late",   "b:late",   "c:late"};
    EXPECT_EQ(j, expected);
}

TEST(Lifecycle, ChildrenGoWithTheirParentAndRefsEmptyAfterDestroy) {
    std::vector<std::string> j;
    TestWorld w;
    auto& parent = w.CreateObject("parent");
    auto& child = w.CreateObject("child");
    child.transform().SetParent(&parent.transform());
    Ref<Recorder> rec = &child.AddWith<Recorder>([&](Recorder& r) { r.journal = &j; });
    // Refs to the child and to its component show that both go when only the parent is destroyed.
    Ref<SceneObject> childRef = &child;
    w.Destroy(parent);
    w.Destroy(parent);  // twice does nothing more
    EXPECT_TRUE(rec);   // still there until the frame ends
    w.StepFrame();
    EXPECT_FALSE(rec);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(rec, nullptr);
    // Going through an empty Ref throws instead of reading freed memory.
    EXPECT_THROW(rec->enabled(), std::logic_error);
    // The parent was destroyed twice, but the child's hook ran once.
    EXPECT_EQ(std::count(j.begin(), j.end(), "r:destroy"), 1);
    w.Destroy(childRef.get());  // already gone: nothing happens
    w.StepFrame();
}

TEST(Lifecycle, DelayedDestroyWaitsForScaledTime) {
    TestWorld w;
    Ref<SceneObject> o = &w.CreateObject("o");
    // The delay counts game time: the object is there at 0.4 seconds and gone at 0.6.
    w.Destroy(o.get(), 0.5f);
    w.StepSeconds(0.4f);
    EXPECT_TRUE(o);
    w.StepSeconds(0.2f);
    EXPECT_FALSE(o);
}

TEST(Lifecycle, DeactivationCallsDisableAndReactivationEnableOnly) {
    std::vector<std::string> j;
    TestWorld w;
    auto& parent = w.CreateObject("p");
    auto& child = w.CreateObject("c");
    child.transform().SetParent(&parent.transform());
    child.AddWith<Recorder>([&](Recorder& r) { r.journal = &j; });
    w.StepFrame();
    // Drops the hooks of the first frame, so the list below holds what the switch off and on
    // caused.
    j.clear();
    parent.SetActive(false);
    // The child keeps its own flag; it is inactive in the hierarchy because its parent is.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    w.StepFrame();
    parent.SetActive(true);
    w.StepFrame();
    // The frame spent inactive adds nothing, and coming back sends enable without a second create
    // or start.
    EXPECT_EQ(j, (std::vector<std::string>{"r:disable", "r:enable", "r:physics", "r:frame", "r:late"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A pause hook that tears another object down at once, and a destroy hook that makes a new object:
// neither may touch freed memory.
TEST(Lifecycle, HooksThatDestroyOrCreateWhileTheWorldWalksItsComponents) {
    struct Killer : Component {
        Ref<SceneObject> victim;
        int pauses = 0;
        void OnApplicationPause(bool) override {
            ++pauses;
            // Removes the victim on the spot, while the world is still handing the pause to its
            // components; the Pauser on it may be next in line.
            world().DestroyImmediate(victim.get());
        }
    };
    struct Pauser : Component {
        int pauses = 0;
        void OnApplicationPause(bool) override { ++pauses; }
    };
    struct Spawner : Component {
        std::vector<std::string>* journal = nullptr;
        void OnDestroy() override {
            // Runs while the world is being torn down, so the world must accept a new object at
            // that point and clear it away as well.
            world().CreateObject("spawned-at-teardown").AddWith<Recorder>([&](Recorder& r) {
                r.journal = journal;
                r.label = "spawned";
            });
        }
    };
    std::vector<std::string> j;  // outlives the world
    {
        TestWorld w;
        auto& killer = w.CreateObject("killer").Add<Killer>();
        auto& victim = w.CreateObject("victim");
        victim.Add<Pauser>();
        killer.victim = &victim;
        w.SetApplicationPaused(true);
        EXPECT_EQ(killer.pauses, 1);
        // Gone without a frame having been stepped, unlike with the deferred Destroy.
        EXPECT_EQ(w.Find("victim"), nullptr);
        // Nothing destroys this object by hand, so its destroy hook runs when the block ends and
        // the world goes.
        w.CreateObject("spawner").AddWith<Spawner>([&](Spawner& s) { s.journal = &j; });
    }
    // What the destroy hook spawned lived its whole life within the world's teardown.
    EXPECT_EQ(j, (std::vector<std::string>{"spawned:create", "spawned:enable", "spawned:disable",
                                           "spawned:destroy"}));
}

}  // namespace
}  // namespace engine
