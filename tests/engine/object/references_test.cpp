/*
 * Covers the ways objects refer to each other and find one another: Refs, calls by entry point
 * name, delegates, event lists, clones, templates and look-ups. Target and its subclass Special
 * are the common subjects; their registered entry points let Call, SendMessage and EventList reach
 * a method by its name. Many checks concern what happens when a receiver has been destroyed or a
 * name does not exist: the call is skipped, or it reports failure and leaves a log entry. The
 * clone and template tests also fix the order in which placement, set-up and creation hooks
 * happen.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/object/delegate.hpp"
#include "engine/object/event_list.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

class Target : public Component {
public:
    // The Refs below differ in type and in whether they point inside or outside the cloned tree,
    // so the clone test can check each kind.
    Ref<Target> buddy;
    Ref<SceneObject> child;
    Ref<Transform> outside;
    std::vector<Ref<Target>> list;
    int hits = 0;
    std::string last;
    float value = 0;

    void Hit() { ++hits; }
    void Say(const std::string& s) { last = s; }
    void SetValue(float v) { value = v; }
    void SetCount(int n) { hits = n; }

    // Maps names to methods. A method left out here can still be called from C++ but not by name.
    static void RegisterEntryPoints(EntryPoints<Target> e) {
        e.add("Hit", &Target::Hit);
        e.add("Say", &Target::Say);
        e.add("SetValue", &Target::SetValue);
        e.add("SetCount", &Target::SetCount);
    }
};

// Inherits its base's entry points and adds one.
class Special : public Target {
public:
    bool special = false;
    void MakeSpecial() { special = true; }
    static void RegisterEntryPoints(EntryPoints<Special> e) {
        // Without this call the names of the base would not be found on a Special, and Call("Hit")
        // would fail.
        Target::RegisterEntryPoints(e);
        e.add("MakeSpecial", &Special::MakeSpecial);
    }
};

TEST(EntryPoints, CallByNameWithArguments) {
    TestWorld w;
    auto& s = w.CreateObject("s").Add<Special>();
    EXPECT_TRUE(s.Call("Hit"));
    EXPECT_TRUE(s.Call("Say", std::string("hello")));
    // The reverse, a float passed to an int entry point, is covered by its own test further down.
    EXPECT_TRUE(s.Call("SetValue", 3));  // an int argument fits a float entry point
    EXPECT_TRUE(s.Call("MakeSpecial"));
    EXPECT_EQ(s.hits, 1);
    EXPECT_EQ(s.last, "hello");
    EXPECT_FLOAT_EQ(s.value, 3.0f);
    EXPECT_TRUE(s.special);

    // An unknown name is not an error that throws: the call returns false and writes to the log.
    // An argument of the wrong type, as below, does the same with its own message.
    EXPECT_FALSE(s.Call("Missing"));
    EXPECT_TRUE(w.log().Contains("No entry point 'Missing'"));
    EXPECT_FALSE(s.Call("Say", 5));
    EXPECT_TRUE(w.log().Contains("does not take that argument"));

    // Sent to the object, not the component; the component that has the entry point receives it.
    EXPECT_TRUE(s.sceneObject().SendMessage("SetCount", 7));
    EXPECT_EQ(s.hits, 7);

    // A name is found from a view into a longer text, and only the whole name matches.
    std::string_view line = "HitAgain";
    // This view is "Hit" with no terminator after it, so the search must go by length. The
    // two-letter view "Hi" below is a mere prefix and must fail.
    EXPECT_TRUE(s.Call(line.substr(0, 3)));
    EXPECT_EQ(s.hits, 8);
    EXPECT_FALSE(s.Call(line.substr(0, 2)));
}

TEST(EventList, BoundCallsThenListenersSkippingGoneTargets) {
    TestWorld w;
    auto& a = w.CreateObject("a").Add<Target>();
    auto& b = w.CreateObject("b").Add<Target>();
    EventList list;
    // The three parts are the target, the entry point name and the argument, which is empty when
    // there is none.
    list.calls.push_back({&a, "Hit", {}});
    // The target may be a whole object; its component then gets the call by name.
    list.calls.push_back({&b.sceneObject(), "Say", std::string("x")});
    int heard = 0;
    auto listener = Delegate<>::FromCallable([&] { ++heard; });
    list.AddListener(listener);
    list.Invoke();
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.last, "x");
    EXPECT_EQ(heard, 1);
    list.RemoveListener(listener);
    w.DestroyImmediate(&a.sceneObject());
    list.Invoke();  // a is gone: skipped
    // Still 1, because the listener was removed before the second Invoke.
    EXPECT_EQ(heard, 1);
}

TEST(Delegates, EqualWhenReceiverAndMethodMatch) {
    TestWorld w;
    auto& a = w.CreateObject("a").Add<Target>();
    auto& b = w.CreateObject("b").Add<Target>();
    EXPECT_EQ(Bind(&a, &Target::Hit), Bind(&a, &Target::Hit));
    EXPECT_NE(Bind(&a, &Target::Hit), Bind(&b, &Target::Hit));
    // Same receiver, different method: both have to match for two delegates to be equal.
    auto other = Delegate<>(&a, &Component::OnFrame);
    EXPECT_NE(Bind(&a, &Target::Hit), other);
    auto lambda = Delegate<>::FromCallable([] {});
    // A copy is what is compared.
    auto copy = lambda;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(lambda, copy);
    // Two lambdas with the same empty body are still different callables; a delegate made from one
    // equals its copies.
    EXPECT_NE(lambda, Delegate<>::FromCallable([] {}));

    auto d = Bind(&a, &Target::Hit);
    d();
    EXPECT_EQ(a.hits, 1);
    w.DestroyImmediate(&a.sceneObject());
    // The delegate does not keep its receiver alive. It notices that the receiver is gone, which
    // makes the call after it do nothing.
    EXPECT_FALSE(d.receiverAlive());
    d();  // receiver gone: not called
}

TEST(Clone, InnerReferencesPointIntoTheCopy) {
    TestWorld w;
    auto& root = w.CreateObject("root");
    auto& kid = w.CreateObject("kid");
    kid.transform().SetParent(&root.transform());
    auto& outsider = w.CreateObject("outsider");
    auto& rt = root.Add<Target>();
    auto& kt = kid.Add<Target>();
    // The references form loops: root to kid, kid back to root, and the list holding root itself.
    // The clone has to map them all onto the new objects without following them round for ever.
    rt.buddy = &kt;
    rt.child = &kid;
    rt.outside = &outsider.transform();
    rt.list = {&kt, &rt};
    kt.buddy = &rt;
    root.transform().SetLocalPosition({1, 2, 3});

    // The position given here replaces the root's own (1, 2, 3) in the copy.
    SceneObject& copy = w.Instantiate(root, {5, 0, 0}, Quat::Identity());
    auto* ct = copy.Get<Target>();
    ASSERT_NE(ct, nullptr);
    SceneObject* copyKid = copy.FindChild("kid");
    ASSERT_NE(copyKid, nullptr);
    auto* ckt = copyKid->Get<Target>();
    EXPECT_EQ(copy.name, "root(Clone)");
    EXPECT_EQ(ct->buddy.get(), ckt);
    EXPECT_EQ(ct->child.get(), copyKid);
    EXPECT_EQ(ct->outside.get(), &outsider.transform()) << "references outside the tree stay";
    ASSERT_EQ(ct->list.size(), 2u);
    EXPECT_EQ(ct->list[0].get(), ckt);
    EXPECT_EQ(ct->list[1].get(), ct);
    // The reference back up to the root is mapped too, so the order in which the copies are made
    // must not matter.
    EXPECT_EQ(ckt->buddy.get(), ct);
    EXPECT_EQ(rt.buddy.get(), &kt) << "the original is untouched";
    EXPECT_FLOAT_EQ(copy.transform().position().x, 5.0f);
}

TEST(EntryPoints, FloatArgumentsBeyondTheIntRangeConvertSafely) {
    struct Counter : Component {
        // Starts at -1, so the 0 expected for NaN has to come from a real call.
        int count = -1;
        void SetCount(int n) { count = n; }
        static void RegisterEntryPoints(EntryPoints<Counter> e) { e.add("SetCount", &Counter::SetCount); }
    };
    // Converting NaN or a value outside the int range with a plain cast is undefined in C++, so
    // the call has to settle them itself: NaN gives 0, and values too large or too small stop at
    // the nearest int limit. -2147483648 is exactly the int minimum and fits. Fractions are cut
    // toward zero, so -7.9 gives -7 and not -8.
    const std::pair<float, int> cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
        {3e9f, std::numeric_limits<int>::max()},
        {-3e9f, std::numeric_limits<int>::min()},
        {-2147483648.0f, std::numeric_limits<int>::min()},
        {-7.9f, -7},
    };
    TestWorld w;
    auto& c = w.CreateObject("c").Add<Counter>();
    for (const auto& [in, out] : cases) {
        EXPECT_TRUE(c.Call("SetCount", in));
        EXPECT_EQ(c.count, out) << in;
    }
}

TEST(EventList, ACallMayEditTheListItRunsFrom) {
    struct Editor : Component {
        EventList* list = nullptr;
        int hits = 0;
        // Edits the list during Invoke. An Invoke that kept iterators or references into calls
        // would be left with dangling ones after this.
        void Grow() {
            ++hits;
            // Enough new calls to move the list's storage, and one removed.
            for (int i = 0; i < 64; ++i) list->calls.push_back({this, "Count", {}});
            list->calls.erase(list->calls.begin());
        }
        void Count() { ++hits; }
        static void RegisterEntryPoints(EntryPoints<Editor> e) {
            e.add("Grow", &Editor::Grow);
            e.add("Count", &Editor::Count);
        }
    };
    TestWorld w;
    auto list = std::make_unique<EventList>();
    auto& editor = w.CreateObject("editor").AddWith<Editor>([&](Editor& e) { e.list = list.get(); });
    list->calls.push_back({&editor, "Grow", {}});
    list->calls.push_back({&editor, "Count", {}});
    list->Invoke();
    // One hit from Grow and one from the Count bound at the start. The 64 added calls wait for a
    // later Invoke, and erasing the first entry does not make Count be skipped.
    EXPECT_EQ(editor.hits, 2);  // the calls bound when it began
    // 2 bound calls plus 64 new ones minus 1 erased.
    EXPECT_EQ(list->calls.size(), 65u);
}

TEST(Templates, InstantiatePlacesTheObjectBeforeItsCreationHooks) {
    struct Where : Component {
        // A value that matches none of the expected positions, so a hook that never ran cannot
        // pass.
        Vector3 seen{-1.0f};
        Quaternion turned = Quat::Identity();
        void OnCreate() override {
            seen = transform().position();
            turned = transform().rotation();
        }
    };
    TestWorld w;
    w.resources().RegisterTemplate("Prefabs/Where", [](SceneObject& root) {
        root.transform().SetPosition({9, 9, 9});  // the asked-for placement wins over the recipe's
        root.Add<Where>();
    });
    const Vector3 at(1, 2, 3);
    const Quaternion turn = Quat::Euler(0, 90, 0);
    SceneObject* built = w.Instantiate("Prefabs/Where", at, turn);
    ASSERT_NE(built, nullptr);
    // Cloning an existing object must keep the same rule as building from a template: placement
    // first, creation hook after.
    SceneObject& clone = w.Instantiate(*built, Vector3(4, 5, 6), Quat::Identity());
    for (auto [o, expected] : {std::pair{built, at}, std::pair{&clone, Vector3(4, 5, 6)}}) {
        const Where* where = o->Get<Where>();
        ASSERT_NE(where, nullptr);
        // What the hook saw is checked apart from where the object ended up; an object moved into
        // place after its hook would pass the second check but not this one.
        EXPECT_TRUE(Approximately(where->seen, expected)) << o->name;
        EXPECT_TRUE(Approximately(o->transform().position(), expected)) << o->name;
    }
    EXPECT_NEAR(Quat::Angle(built->Get<Where>()->turned, turn), 0.0f, 1e-3f);
}

TEST(Templates, InstantiateBuildsAFreshTreeAndCreatesAfterTheRecipe) {
    TestWorld w;
    int createdWithValue = -1;
    struct Probe : Component {
        int value = 0;
        // Points at a local of the test, which is declared in the same scope as the world that
        // runs the hook.
        int* seen = nullptr;
        void OnCreate() override { *seen = value; }
    };
    w.resources().RegisterTemplate("Prefabs/Thing", [&](SceneObject& root) {
        auto& p = root.Add<Probe>();
        p.seen = &createdWithValue;
        // This differs from Add on a live object, where creation happens inside the call: in a
        // recipe the hooks wait until it has returned.
        p.value = 42;  // set after Add: the creation hook still sees it
        root.tag = "Thing";
    });
    SceneObject* o = w.Instantiate("Prefabs/Thing", {1, 0, 0});
    ASSERT_NE(o, nullptr);
    // The name is the last part of the template path, with no "(Clone)" added.
    EXPECT_EQ(o->name, "Thing");
    EXPECT_EQ(createdWithValue, 42);
    EXPECT_EQ(w.FindWithTag("Thing"), o);
    // An unknown path gives null and a log entry, so callers have to check the pointer.
    EXPECT_EQ(w.Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(w.log().Contains("No template at 'Prefabs/Missing'"));
}

TEST(LookUps, ByTypeTagNameAndHierarchy) {
    TestWorld w;
    auto& a = w.CreateObject("A");
    auto& b = w.CreateObject("B");
    b.transform().SetParent(&a.transform());
    auto& c = w.CreateObject("C");
    c.transform().SetParent(&b.transform());
    auto& t1 = b.Add<Target>();
    // A Special is also a Target, so searches by the base type must find it.
    auto& t2 = c.Add<Special>();
    c.tag = "Enemy";
    EXPECT_EQ(a.GetInChildren<Target>(), &t1);
    // The search upward begins with the object itself, so C finds its own component before the one
    // on B.
    EXPECT_EQ(c.GetInParent<Target>(), &t2);
    EXPECT_EQ(c.GetInParent<Special>(), &t2);
    EXPECT_EQ(a.GetAllInChildren<Target>().size(), 2u);
    EXPECT_EQ(w.FindObjectsOfType<Target>(), (std::vector<Target*>{&t1, &t2}));
    EXPECT_EQ(w.FindWithTag("Enemy"), &c);
    // A path walks down by name from a root object; the bare name in the next check finds C
    // although it is nested.
    EXPECT_EQ(w.Find("A/B/C"), &c);
    EXPECT_EQ(w.Find("C"), &c);
    // Switching B off also hides C below it, so the look-ups that follow find nothing unless they
    // are passed true to include inactive objects.
    b.SetActive(false);
    EXPECT_EQ(a.GetInChildren<Target>(), nullptr);
    EXPECT_EQ(a.GetInChildren<Target>(true), &t1);
    EXPECT_EQ(w.FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(w.FindObjectsOfType<Target>(true).size(), 2u);
}

}  // namespace
}  // namespace engine
