// Teardown under hooks that create, destroy and start routines while objects go away. Every case
// checks that each component created got exactly one destroy hook; ASan and UBSan watch the rest.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_world.hpp"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Notes its creation, enable, disable and destroy hooks, then runs `onDestroy` once.
struct Hooked : Component {
    // Must be set before OnCreate runs, because Note writes through it without a check. AddHooked
    // sees to that.
    Journal* journal = nullptr;
    std::string label;
    std::function<void(Hooked&)> onDestroy;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        // The member is emptied before the action runs, so a destroy that comes back to this
        // component finds nothing left to run. The callable sits in a local meanwhile, so its
        // captures stay alive even if the action destroys the component.
        if (auto action = std::exchange(onDestroy, nullptr)) action(*this);
    }
    // Has no end of its own, so a routine that was started by mistake would still show up in the
    // world's routine count.
    Routine Forever() {
        for (;;) co_await NextFrame();
    }

private:
    void Note(const char* what) { journal->push_back(label + ":" + what); }
};

// Fills the fields inside AddWith's callback, not on the returned reference: the create hook
// already writes to the journal, so setting `journal` and `label` afterwards would be too late.
Hooked& AddHooked(SceneObject& o, Journal& j, std::string label,
                  std::function<void(Hooked&)> onDestroy = {}) {
    return o.AddWith<Hooked>([&](Hooked& h) {
        h.journal = &j;
        h.label = std::move(label);
        h.onDestroy = std::move(onDestroy);
    });
}

// Every label that was created was destroyed exactly once, and nothing was destroyed uncreated.
void ExpectEachDestroyedOnce(const Journal& j) {
    // Labels must be unique within a case and hold no colon. Two components sharing a label would
    // add up to two creates and fail, although each was destroyed once.
    std::map<std::string, std::pair<int, int>> counts;  // label: creates, destroys
    for (const std::string& line : j) {
        const auto colon = line.find(':');
        // "adder:create" splits into label "adder" and hook "create". Enable and disable lines add
        // no entry, while a destroy without a create leaves the pair (0, 1) and fails the first
        // check below.
        const std::string label = line.substr(0, colon), hook = line.substr(colon + 1);
        if (hook == "create") ++counts[label].first;
        if (hook == "destroy") ++counts[label].second;
    }
    // With no entries the loop below would pass without checking anything.
    EXPECT_FALSE(counts.empty());
    for (const auto& [label, c] : counts) {
        EXPECT_EQ(c.first, 1) << label << " created " << c.first << " times";
        EXPECT_EQ(c.second, 1) << label << " destroyed " << c.second << " times";
    }
}

struct TeardownCase {
    const char* name;
    // Runs the case in `w`; the world is torn down afterwards, so late hooks are counted too.
    std::function<void(TestWorld& w, Journal& j)> run;
};

// googletest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const TeardownCase& c, std::ostream* os) { *os << c.name; }

class Teardown : public ::testing::TestWithParam<TeardownCase> {};

TEST_P(Teardown, EveryDestroyHookRunsOnceAndNothingFreedIsTouched) {
    Journal j;  // outlives the world, whose teardown still reports
    {
        // The inner block ends the world before the journal is checked, so hooks that run in its
        // destructor count as well.
        TestWorld w;
        // A failed ASSERT inside a case returns from that case's lambda alone, so the count below
        // still runs.
        GetParam().run(w, j);
    }
    ExpectEachDestroyedOnce(j);
}

// A destroy hook that spawns an object with its own recorder and hands it to `out`.
std::function<void(Hooked&)> Spawn(Journal& j, Ref<SceneObject>& out, std::string label = "spawned") {
    // `j` and `out` are held by reference, so the hook has to run before the variable behind `out`
    // goes out of scope. The cases using it load or unload the scene within their own body.
    return [&j, &out, label = std::move(label)](Hooked& h) {
        SceneObject& o = h.world().CreateObject(label);
        AddHooked(o, j, label);
        out = &o;
    };
}

const TeardownCase kCases[] = {
    {"routine started in OnDestroy on itself and on a sibling",
     [](TestWorld& w, Journal& j) {
         SceneObject& o = w.CreateObject("o");
         // Still null when the hook below is made. The hook captures the variable, not its value,
         // and so reads the pointer stored once the second component exists.
         Hooked* sibling = nullptr;
         AddHooked(o, j, "self", [&sibling](Hooked& h) {
             EXPECT_FALSE(h.StartRoutine(h.Forever()));
             EXPECT_FALSE(sibling->StartRoutine(sibling->Forever()));
         });
         // Added after, so it still waits for its own destroy hook when the first one runs.
         sibling = &AddHooked(o, j, "sibling");
         w.Destroy(o);
         // Destroy(o) waits for the end of the frame, so the hooks run in this step.
         w.StepFrame();
         EXPECT_EQ(w.routines().count(), 0u);
         EXPECT_TRUE(w.log().Has(LogLevel::Warning, "Routine not started: 'o' is being destroyed"))
             << w.log().Dump();
         // Gives a routine that slipped through the chance to resume on a freed component, where
         // ASan would catch it.
         w.StepFrames(2);
     }},
    {"routine started in OnDestroy of a component destroyed alone",
     [](TestWorld& w, Journal& j) {
         SceneObject& o = w.CreateObject("o");
         Hooked& h = AddHooked(o, j, "alone", [](Hooked& self) { self.StartRoutine(self.Forever()); });
         // Runs the hook before it returns, so the count can be read without a frame in between.
         // The object itself stays; its component alone goes.
         w.DestroyImmediate(&h);
         EXPECT_EQ(w.routines().count(), 0u);
         w.StepFrames(2);
     }},
    {"object created in OnDestroy during a single load",
     [](TestWorld& w, Journal& j) {
         Ref<SceneObject> spawned;
         w.scenes().Register("Old", -1,
                             [&](Scene& s) { AddHooked(s.Create("old"), j, "old", Spawn(j, spawned)); });
         w.scenes().Register("New", -1, [](Scene& s) { s.Create("new"); });
         w.scenes().LoadScene("Old");
         w.scenes().LoadScene("New");
         // Outside a frame the load is finished on return, so the hook of "old" has already run.
         ASSERT_TRUE(spawned);
         ASSERT_NE(spawned->scene(), nullptr);
         EXPECT_EQ(spawned->scene()->name(), "New");
         w.StepFrame();
         // Parenting the spawned object and letting it go again moves it out of the scene's roots
         // and back. The count of 3 is "new", the spawned object and "other", so a lost or doubled
         // entry would show.
         SceneObject& other = w.CreateObject("other");
         spawned->transform().SetParent(&other.transform());
         spawned->transform().SetParent(nullptr);
         EXPECT_EQ(w.scenes().GetActiveScene()->rootCount(), 3);
     }},
    {"object created in OnDestroy during a single load requested in a frame",
     [](TestWorld& w, Journal& j) {
         Ref<SceneObject> spawned;
         w.scenes().Register("Old", -1, [&](Scene& s) {
             AddHooked(s.Create("old"), j, "old", Spawn(j, spawned));
             AddHooked(s.Create("old-child-holder"), j, "holder");
         });
         w.scenes().Register("New", -1, [](Scene&) {});
         w.scenes().LoadScene("Old");
         struct Loader : Component {
             void OnFrame() override { world().scenes().LoadScene("New"); }
         };
         // The Loader sits in the scene it replaces, so it goes with that scene and does not ask
         // for another load in the second frame.
         w.Find("old")->Add<Loader>();
         w.StepFrame();
         ASSERT_TRUE(spawned);
         EXPECT_EQ(spawned->scene()->name(), "New");
         w.StepFrame();
     }},
    {"object created in OnDestroy during an additive unload",
     [](TestWorld& w, Journal& j) {
         Ref<SceneObject> spawned, spawnedInto;
         w.scenes().Register("Main", -1, [](Scene& s) { s.Create("main"); });
         w.scenes().Register("Extra", -1, [&](Scene& s) {
             AddHooked(s.Create("extra"), j, "extra", Spawn(j, spawned));
             // A spawn asked for in the very scene being unloaded lands beside it too.
             AddHooked(s.Create("extra2"), j, "extra2", [&j, &spawnedInto, scene = &s](Hooked&) {
                 SceneObject& o = scene->Create("into");
                 AddHooked(o, j, "into");
                 spawnedInto = &o;
             });
         });
         w.scenes().LoadScene("Main");
         w.scenes().LoadScene("Extra", LoadSceneMode::Additive);
         // With the departing scene as the active one, the checks below show both the active role
         // and the spawned objects passing to "Main".
         w.scenes().SetActiveScene(w.scenes().GetSceneByName("Extra"));
         // The unload is carried out during the next frame, hence the step before the checks.
         w.scenes().UnloadSceneAsync("Extra");
         w.StepFrame();
         ASSERT_TRUE(spawned && spawnedInto);
         EXPECT_EQ(spawned->scene()->name(), "Main");
         EXPECT_EQ(spawnedInto->scene()->name(), "Main");
         EXPECT_EQ(w.scenes().GetActiveScene()->name(), "Main");
         // Links the two survivors and runs one more frame, which would touch freed memory if
         // either still hung on the unloaded scene.
         spawned->transform().SetParent(&spawnedInto->transform());
         w.StepFrame();
     }},
    {"object created in OnDestroy during world teardown",
     [](TestWorld& w, Journal& j) {
         // Nothing is destroyed here: the hook runs in the world's destructor, after this lambda
         // has returned. It may therefore capture the journal, which outlives the world, but no
         // local of this case by reference.
         SceneObject& parent = w.CreateObject("parent");
         SceneObject& spawner = w.CreateObject("spawner");
         spawner.transform().SetParent(&parent.transform());
         AddHooked(parent, j, "parent");
         // A child of a parent being torn down, and a new root: both go with the world.
         AddHooked(spawner, j, "spawner", [&j, parentRef = Ref<SceneObject>(&parent)](Hooked& h) {
             SceneObject& o = h.world().CreateObject("late");
             AddHooked(o, j, "late");
             // The parent object must still exist while the hook of its child runs.
             ASSERT_TRUE(parentRef);
             o.transform().SetParent(&parentRef->transform());
             AddHooked(h.world().CreateObject("late-root"), j, "late-root");
         });
     }},
    {"one root destroying another during unload",
     [](TestWorld& w, Journal& j) {
         w.scenes().Register("Many", -1, [&](Scene& s) {
             // c's hooks run first; b was already torn down, a not yet.
             SceneObject& b = s.Create("b");
             SceneObject& c = s.Create("c");
             AddHooked(b, j, "b");
             SceneObject& a = s.Create("a");
             AddHooked(a, j, "a");
             // The hooks hold their targets through Ref, which reads empty once the object is
             // gone; a plain reference could dangle by then.
             AddHooked(c, j, "c",
                       [b = Ref<SceneObject>(&b)](Hooked& h) { h.world().DestroyImmediate(b.get()); });
             AddHooked(c, j, "c2",
                       [a = Ref<SceneObject>(&a)](Hooked& h) { h.world().DestroyImmediate(a.get()); });
         });
         w.scenes().Register("Empty", -1, [](Scene&) {});
         w.scenes().LoadScene("Many");
         w.scenes().LoadScene("Empty");
         EXPECT_EQ(w.FindObjectsOfType<Hooked>(true).size(), 0u);
     }},
    {"destroy inside destroy: a child's hook destroys its parent",
     [](TestWorld& w, Journal& j) {
         SceneObject& parent = w.CreateObject("parent");
         SceneObject& child = w.CreateObject("child");
         child.transform().SetParent(&parent.transform());
         AddHooked(parent, j, "parent");
         // Destroying the parent reaches the child again while the child's own teardown is under
         // way, and the next hook asks for the child directly. All three components must still
         // report one destroy each.
         AddHooked(child, j, "child", [&parent](Hooked& h) { h.world().DestroyImmediate(&parent); });
         AddHooked(child, j, "child2", [&child](Hooked& h) { h.world().DestroyImmediate(&child); });
         w.DestroyImmediate(&child);
         EXPECT_EQ(w.Find("parent"), nullptr);
         w.StepFrame();
     }},
    {"destroy inside destroy: a component destroys itself and the one beside it",
     [](TestWorld& w, Journal& j) {
         SceneObject& o = w.CreateObject("o");
         Hooked& second = AddHooked(o, j, "second");
         Hooked& first = AddHooked(o, j, "first", [&second](Hooked& h) {
             h.world().DestroyImmediate(&h);
             h.world().DestroyImmediate(&second);
             // This destroy is put off to the end of the frame, which keeps `o` valid for the Get
             // after DestroyImmediate; the last step then removes it.
             h.world().Destroy(&h.sceneObject());
         });
         w.DestroyImmediate(&first);
         EXPECT_EQ(o.Get<Hooked>(), nullptr);
         w.StepFrame();
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, Teardown, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n;
    // googletest accepts only letters, digits and underscores here, so "a child's hook" becomes
    // "a_child_s_hook". Names that differ in punctuation alone would collide. The cast is needed
    // because isalnum is undefined for negative char values.
    for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

// A component added to an object being torn down gets no hooks and goes with it; nothing comes
// back to life there.
TEST(Teardown, NothingStartsOnAnObjectBeingTornDown) {
    Journal j;
    TestWorld w;
    SceneObject& o = w.CreateObject("o");
    Hooked& disabled = AddHooked(o, j, "disabled");
    disabled.SetEnabled(false);
    // Destroy hooks run in the order the components were added, so "disabled" has already had its
    // own when this hook switches it on.
    AddHooked(o, j, "adder", [&](Hooked& h) {
        AddHooked(h.sceneObject(), j, "added");
        disabled.SetEnabled(true);
    });
    w.DestroyImmediate(&o);
    // The exact list also proves absences: no line for "added", no second enable of "disabled".
    // Enabled components are disabled before the first destroy hook, and one already disabled is
    // not told again.
    EXPECT_EQ(j, (Journal{"disabled:create", "disabled:enable", "disabled:disable", "adder:create",
                          "adder:enable", "adder:disable", "disabled:destroy", "adder:destroy"}));
}

}  // namespace
}  // namespace engine
