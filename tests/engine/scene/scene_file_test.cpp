/*
 * Checks the JSON form of scenes and templates in both directions: text is parsed and built into
 * objects, and objects are written back to text. Gadget carries a field of many kinds, and its
 * description ties JSON names to members and ranges. The SceneFiles fixture loads text as the
 * active scene and gathers the problems found on the way; TemplateFiles adds a content folder on
 * disk. Most tests load, inspect the objects and the problem list, and then compare the text
 * written from the result.
 */
#include "engine/scene/scene_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/object/event_list.hpp"
#include "engine/object/transform.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// The values leave a gap, so a name has to map to its value and not to its position in the list.
enum class Mood { Calm = 0, Angry = 3 };
// The unnamed argument serves to pick the overload for this enum. The array is static because the
// span returned does not own it.
std::span<const FieldEnumName> FieldEnumNames(Mood) {
    static constexpr FieldEnumName names[] = {{"Calm", 0}, {"Angry", 3}};
    return names;
}

// A small struct kept inside a component, written as an object of its members.
struct Chime {
    std::string name;
    float volume = 1;
    static void DescribeFields(RecordFields<Chime> f) {
        f.add("name", &Chime::name).add("volume", &Chime::volume, 0.0f, 2.0f);
    }
};

// Holds the field kinds a scene file can store, each at a default the writer compares against. The
// members after the list of chimes are not described, so they are not saved; they record what ran.
struct Gadget : Component {
    float speed = 1;
    int count = 0;
    bool armed = false;
    std::string label;
    Mood mood = Mood::Calm;
    Vector2 size{0};
    Vector3 offset{0};
    Quaternion turn{1, 0, 0, 0};
    Color tint = Color::white();
    std::vector<float> weights;
    std::vector<Ref<SceneObject>> stops;
    Ref<SceneObject> target;
    Ref<Gadget> partner;
    Ref<Transform> anchor;
    std::shared_ptr<const TextAsset> text;
    EventList onFire;
    Vector4 region{0};
    Chime chime;
    std::vector<Chime> chimes;

    int fired = 0;
    std::string said;
    // Stays -1 until the creation hook runs, so "no partner" (0) can be told from "hook never
    // ran".
    int createdWithPartner = -1;  // whether the partner was set when the creation hook ran
    void Fire() { ++fired; }
    void Say(std::string s) { said = std::move(s); }
    void OnCreate() override { createdWithPartner = partner ? 1 : 0; }

    // Event calls in a file name their method by these strings; "Explode" in a later test is
    // refused because it is not listed.
    static void RegisterEntryPoints(EntryPoints<Gadget> e) {
        e.add("Fire", &Gadget::Fire);
        e.add("Say", &Gadget::Say);
    }
    // The strings are the JSON member names, so renaming one changes the file format. The number
    // pairs are inclusive limits: count takes -5 to 5 and refuses 6.
    static void DescribeFields(Fields<Gadget> f) {
        f.add("speed", &Gadget::speed, 0.0f, 100.0f)
            .add("count", &Gadget::count, -5, 5)
            .add("armed", &Gadget::armed)
            .add("label", &Gadget::label)
            .add("mood", &Gadget::mood)
            .add("size", &Gadget::size)
            .add("offset", &Gadget::offset)
            .add("turn", &Gadget::turn)
            .add("tint", &Gadget::tint)
            .add("weights", &Gadget::weights)
            .add("stops", &Gadget::stops)
            .add("target", &Gadget::target)
            .add("partner", &Gadget::partner)
            .add("anchor", &Gadget::anchor)
            .add("text", &Gadget::text)
            .add("onFire", &Gadget::onFire)
            .add("region", &Gadget::region)
            .add("chime", &Gadget::chime)
            .add("chimes", &Gadget::chimes);
    }
};

// A kind that describes its base's fields first, then its own.
struct Spring : Gadget {
    float stiffness = 2;
    static void DescribeFields(Fields<Spring> f) {
        // Without this call a Spring in a file would accept "stiffness" but not "partner" or any
        // other field of Gadget.
        Gadget::DescribeFields(f);
        f.add("stiffness", &Spring::stiffness);
    }
};

// GoogleTest makes a new fixture for each test, so the world and the problem list start fresh
// there; loops inside one test must clear the list themselves.
struct SceneFiles : ::testing::Test {
    TestWorld w;
    ContentProblems problems;

    SceneFiles() {
        // A type name in a file is looked up among the registered kinds, so both must be added
        // before anything is loaded.
        w.components().Add<Gadget>();
        w.components().Add<Spring>();
        w.resources().Register<TextAsset>("Texts/Hello",
                                          std::make_shared<TextAsset>(TextAsset{"Hello", "hi"}));
    }

    // Reads `text` as a scene file and loads it as the only scene.
    Scene& Load(const std::string& text) {
        auto file = SceneFile::Parse(text, "test.json", &problems);
        // An ASSERT cannot be used in a function that returns a value. After a failed parse the
        // test goes on, and the builder below makes an empty scene so there is still one to
        // return.
        EXPECT_NE(file, nullptr) << w.log().Dump();
        w.scenes().Register("Test", 0, [this, file](Scene& s) {
            if (file) file->BuildScene(s, nullptr, &problems);
        });
        w.scenes().LoadScene("Test");
        // The reference holds until the next load replaces the scene; objects taken from it go at
        // the same time.
        return *w.scenes().GetActiveScene();
    }
    std::string Problems() const {
        std::string all;
        for (auto& p : problems) all += p.Line() + "\n";
        return all;
    }
};

TEST_F(SceneFiles, EveryKindOfFieldReadsAndWritesBackToTheSameText) {
    w.scenes().Register("Test", 0, [](Scene&) {});
    w.scenes().LoadScene("Test");
    Scene& built = *w.scenes().GetActiveScene();
    SceneObject& a = built.Create("A");
    a.tag = "Player";
    a.layer = 9;
    a.transform().SetLocalPosition({1.5f, -2, 0.1f});
    a.transform().SetLocalRotation(Quat::Euler(10, 20, 30));
    a.transform().SetLocalScale({2, 2, 1});
    // Two roots share one name, so a bare path "Row" cannot tell them apart; references to the
    // second one test how the writer does.
    SceneObject& row1 = built.Create("Row");
    SceneObject& row2 = built.Create("Row");
    SceneObject& child = built.Create("Child");
    child.transform().SetParent(&row2.transform(), false);
    child.SetActive(false);
    Gadget& g = a.Add<Gadget>();
    Gadget& second = a.Add<Gadget>();
    Spring& spring = child.Add<Spring>();
    row1.Add<Gadget>();
    second.SetEnabled(false);
    g.speed = 0.1f;
    g.count = -3;
    g.armed = true;
    // Letters outside ASCII and quotation marks check the encoding and the escaping.
    g.label = "héllo \"quoted\"";
    g.mood = Mood::Angry;
    g.size = {3, 4};
    // A value as small as 1e-7 would be lost if floats were written with a fixed number of
    // decimals.
    g.offset = {0.25f, 1e-7f, -8};
    g.turn = Quat::Euler(0, 90, 0);
    g.tint = Color(0.96f, 0.94f, 0.88f, 0.5f);
    g.weights = {1, 2.5f};
    g.stops = {&row1, &row2, &child};
    g.target = &child;
    g.partner = &second;
    g.anchor = &row2.transform();
    g.text = w.resources().Load<TextAsset>("Texts/Hello");
    g.onFire.calls.push_back({&spring, "Fire", {}});
    // This call aims at an object and not at a component, and the two after it pass a float and a
    // whole number to a method that takes a string. All of them must survive in the list.
    g.onFire.calls.push_back({&row1, "Say", std::string("x")});
    g.onFire.calls.push_back({&spring, "Say", 2.0f});
    g.onFire.calls.push_back({&spring, "Say", 7});
    g.region = {0, 0, 1100, 90};
    g.chime = {"Ding", 0.5f};
    // The first volume equals the default of 1 and is left out of the text; the second, 2, is the
    // upper limit and is written.
    g.chimes = {{"Low", 1}, {"", 2}};
    spring.stiffness = 9;
    // With the event calls on spring above, references now run both ways, so at least one names
    // something built later than its owner.
    spring.partner = &g;

    const std::string text = WriteSceneFile(built, 3, &problems);
    EXPECT_TRUE(problems.empty()) << Problems();
    const Quaternion rotation = a.transform().localRotation();
    const Gadget expected = g;  // the scene goes with the load
    Scene& read = Load(text);
    EXPECT_TRUE(problems.empty()) << Problems() << text;
    // The count, armed, size, turn and target fields are covered by this comparison alone. It
    // would also hold for a field that both writes drop, which is why many values are checked one
    // by one below.
    EXPECT_EQ(WriteSceneFile(read, 3), text);
    EXPECT_EQ(text.find("\"volume\": 1.0"), std::string::npos)
        << "an element of a list of records leaves out what a fresh one has alike:\n"
        << text;

    SceneObject* ra = read.GetRootObjects().at(0);
    EXPECT_EQ(ra->tag, "Player");
    EXPECT_EQ(ra->layer, 9);
    // An exact comparison: the rotation must come back from the file's numbers without any
    // rounding.
    EXPECT_EQ(ra->transform().localRotation(), rotation);
    auto gadgets = ra->GetAll<Gadget>();
    ASSERT_EQ(gadgets.size(), 2u);
    const Gadget& rg = *gadgets[0];
    EXPECT_EQ(rg.speed, 0.1f);
    EXPECT_EQ(rg.label, expected.label);
    EXPECT_EQ(rg.mood, Mood::Angry);
    EXPECT_EQ(rg.offset, expected.offset);
    EXPECT_EQ(rg.tint, expected.tint);
    EXPECT_EQ(rg.weights, expected.weights);
    EXPECT_EQ(rg.region, expected.region);
    EXPECT_EQ(rg.chime.name, "Ding");
    EXPECT_EQ(rg.chime.volume, 0.5f);
    ASSERT_EQ(rg.chimes.size(), 2u);
    EXPECT_EQ(rg.chimes[0].name, "Low");
    EXPECT_EQ(rg.chimes[1].volume, 2.0f);
    EXPECT_EQ(rg.partner.get(), gadgets[1]) << "the second component of the same kind";
    EXPECT_FALSE(gadgets[1]->enabled());
    // The same pointer, not an equal text: the file stores the asset's path, and loading it gives
    // the shared asset again.
    EXPECT_EQ(rg.text.get(), expected.text.get());
    // Roots keep the order they were created in: A, then the two Rows at 1 and 2.
    SceneObject* rows[] = {read.GetRootObjects().at(1), read.GetRootObjects().at(2)};
    SceneObject* rchild = rows[1]->FindChild("Child");
    ASSERT_NE(rchild, nullptr) << "the second of two roots of one name";
    EXPECT_FALSE(rchild->activeSelf());
    ASSERT_EQ(rg.stops.size(), 3u);
    EXPECT_EQ(rg.stops[0].get(), rows[0]);
    EXPECT_EQ(rg.stops[1].get(), rows[1]);
    EXPECT_EQ(rg.stops[2].get(), rchild);
    EXPECT_EQ(rg.anchor.get(), &rows[1]->transform());
    Spring* rs = rchild->Get<Spring>();
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->stiffness, 9);
    EXPECT_EQ(rs->partner.get(), &rg);
    ASSERT_EQ(rg.onFire.calls.size(), 4u);
    // Invoke goes through the calls as they were read, so it shows that targets and method names
    // were bound again, not just stored.
    rg.onFire.Invoke();
    EXPECT_EQ(rs->fired, 1);
    EXPECT_EQ(rows[0]->Get<Gadget>()->said, "x") << "a call on an object reaches its components";
    EXPECT_EQ(rg.createdWithPartner, 1) << "references are set before any creation hook runs";
}

TEST_F(SceneFiles, FilesSayOnlyWhatDiffersFromAFreshComponent) {
    Scene& s = w.scenes().EnsureActiveScene();
    SceneObject& plain = s.Create("Plain");
    plain.transform().SetLocalPosition({1, 0, 0.5f});
    plain.Add<Gadget>().count = 2;
    const std::string text = WriteSceneFile(s, -1);
    // The whole text is pinned, with indents, the position on one line and the final newline. Of
    // the Gadget just "count" appears, as 2 differs from 0; the unchanged rotation, scale, tag and
    // layer are absent.
    EXPECT_EQ(
        text,
        "{\n  \"scene\": \"" + s.name() +
            "\",\n  \"roots\": [\n    {\n      \"name\": \"Plain\",\n      \"position\": [1.0, 0.0, 0.5],\n"
            "      \"components\": [\n        {\n          \"type\": \"Gadget\",\n          \"count\": 2\n"
            "        }\n      ]\n    }\n  ]\n}\n");
}

// Each bad input: a clear line naming the file and the place in it, and the rest of the object loads.
TEST_F(SceneFiles, BadInputIsNamedAndLeftOutWhileTheRestLoads) {
    // The fragment is placed between braces by the loop below. "Other" exists but has no
    // components, so as a partner it is found and then refused for its kind; index 4 fails because
    // "Obj" has at most two Gadgets.
    struct Case {
        const char* component;  // the bad part, in a Gadget on "Obj" beside a good "label"
        const char* where;
        const char* says;
    } cases[] = {
        {R"("type": "Gizmo")", "roots[0].components[0]", "unknown component 'Gizmo'"},
        {R"("type": "Gadget", "speeed": 2)", "roots[0].components[0].speeed",
         "unknown field 'speeed' of Gadget"},
        {R"("type": "Gadget", "speed": "fast")", "roots[0].components[0].speed", "must be a number"},
        {R"("type": "Gadget", "speed": 101)", "roots[0].components[0].speed",
         "101 is out of range (0 to 100)"},
        {R"("type": "Gadget", "speed": -1e39)", "roots[0].components[0].speed", "not a finite number"},
        {R"("type": "Gadget", "count": 2.5)", "roots[0].components[0].count", "must be a whole number"},
        {R"("type": "Gadget", "count": 6)", "roots[0].components[0].count", "6 is out of range (-5 to 5)"},
        {R"("type": "Gadget", "armed": 1)", "roots[0].components[0].armed", "must be true or false"},
        {R"("type": "Gadget", "mood": "Happy")", "roots[0].components[0].mood",
         "'Happy' is not one of Calm, Angry"},
        {R"("type": "Gadget", "offset": [1, 2])", "roots[0].components[0].offset",
         "must be a list of 3 numbers"},
        {R"("type": "Gadget", "turn": [0, 0, 0, 0])", "roots[0].components[0].turn", "cannot be all zeros"},
        {R"("type": "Gadget", "weights": [1, "x"])", "roots[0].components[0].weights[1]", "must be a number"},
        {R"("type": "Gadget", "target": "Nowhere/Else")", "roots[0].components[0].target",
         "refers to 'Nowhere/Else', which names nothing"},
        {R"("type": "Gadget", "partner": "Other")", "roots[0].components[0].partner",
         "not of the kind wanted"},
        {R"("type": "Gadget", "partner": {"object": "Obj", "component": "Gadget", "index": 4})",
         "roots[0].components[0].partner", "'Obj' has no component 'Gadget'"},
        {R"("type": "Gadget", "target": 7)", "roots[0].components[0].target", "a reference is null, a path"},
        {R"("type": "Gadget", "text": "Texts/Missing")", "roots[0].components[0].text",
         "no asset 'Texts/Missing'"},
        {R"("type": "Gadget", "onFire": [{"target": "Other", "method": "Explode"}])",
         "roots[0].components[0].onFire[0].method", "no entry point 'Explode'"},
        {R"("type": "Gadget", "onFire": [{"target": "Obj", "method": 3}])",
         "roots[0].components[0].onFire[0]", "a call is"},
        {R"("type": "Transform")", "roots[0].components[0]", "the transform is the object's own"},
        {R"("type": "Gadget", "region": [1, 2, 3])", "roots[0].components[0].region",
         "must be a list of 4 numbers"},
        {R"("type": "Gadget", "chime": "Ding")", "roots[0].components[0].chime",
         "must be a JSON object of its members"},
        {R"("type": "Gadget", "chime": {"nmae": "Ding"})", "roots[0].components[0].chime.nmae",
         "unknown member 'nmae'"},
        {R"("type": "Gadget", "chimes": ["Ding", {"name": "Dong"}])", "roots[0].components[0].chimes[0]",
         "must be a JSON object of its members"},
        {R"("type": "Gadget", "chimes": [{"volume": 5}])", "roots[0].components[0].chimes[0].volume",
         "5 is out of range (0 to 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        problems.clear();
        // The bad component comes first and the good one second, so the good one loads only if
        // reading goes on past the problem.
        const std::string text =
            std::string(R"({"scene": "Test", "roots": [ {"name": "Obj", "components": [ {)") + c.component +
            R"(}, {"type": "Gadget", "label": "kept"} ]}, {"name": "Other"} ]})";
        Scene& s = Load(text);
        // Exactly one: a refused part must not set off further problems in the parts that follow.
        ASSERT_EQ(problems.size(), 1u) << Problems();
        EXPECT_EQ(problems[0].file, "test.json");
        EXPECT_EQ(problems[0].where, c.where);
        EXPECT_NE(problems[0].message.find(c.says), std::string::npos) << problems[0].message;
        EXPECT_TRUE(w.log().Contains(problems[0].Line()));
        SceneObject* obj = s.GetRootObjects().at(0);
        // An unknown type leaves one Gadget and a bad field leaves two. In both cases the last is
        // the good one.
        auto gadgets = obj->GetAll<Gadget>();
        ASSERT_FALSE(gadgets.empty());
        EXPECT_EQ(gadgets.back()->label, "kept");
        // Speed 101, for example, is neither stored nor cut down to 100; the field stays at 1.
        for (Gadget* g : gadgets) {
            EXPECT_EQ(g->speed, 1.0f) << "a refused value leaves the field as the class made it";
            EXPECT_FALSE(g->partner);
            EXPECT_TRUE(g->onFire.calls.empty());
        }
    }
}

TEST_F(SceneFiles, DamagedFilesAreRefusedWithTheirReason) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"", "not JSON"},
        {"{\"scene\": \"X\", \"roots\": [", "not JSON"},
        {"[1, 2]", "is a JSON object"},
        {"{\"roots\": []}", "neither a scene"},
        {"{\"scene\": 4, \"roots\": []}", "the scene's name"},
        {"{\"scene\": \"X\"}", "list of roots"},
        {"{\"template\": \"../../etc/passwd\", \"root\": {}}", "template path"},
        {"{\"template\": \"Prefabs/A\"}", "its root object"},
        // JSON has no infinities: a number past a double's range damages the whole text.
        {"{\"scene\": \"X\", \"roots\": [], \"n\": 1e999}", "number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        problems.clear();
        // Damage to the file's outline gives null and a single reason, unlike a bad field, which
        // costs only that field.
        EXPECT_EQ(SceneFile::Parse(c.text, "bad.json", &problems), nullptr);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].message.find(c.says), std::string::npos) << problems[0].message;
    }
    // Comments are allowed; unknown members are named but do not stop the file.
    auto ok = SceneFile::Parse("// a level\n{\"scene\": \"X\", /* inline */ \"roots\": [], \"extra\": 1}",
                               "c.json", &problems);
    EXPECT_NE(ok, nullptr);
    // The list still holds the reason from the last damaged text, so the new problem is the one at
    // the back.
    EXPECT_NE(problems.back().message.find("unknown member 'extra'"), std::string::npos);
}

TEST_F(SceneFiles, DeepNestingIsCutAtTheLimit) {
    std::string text = R"({"scene": "Test", "roots": [)";
    // Opens 100 objects, each inside the child list of the one before; the second loop closes them
    // in turn.
    for (int i = 0; i < 100; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < 100; ++i) text += "]}";
    text += "]}";
    Scene& s = Load(text);
    // The levels past the limit are cut in one go, so they cost one problem and not one for each
    // object.
    ASSERT_EQ(problems.size(), 1u) << Problems();
    EXPECT_NE(problems[0].message.find("nest deeper than 64"), std::string::npos);
    // Follows the first child down and counts the root too: the root plus 64 levels below it makes
    // 65.
    int depth = 0;
    for (Transform* t = &s.GetRootObjects().at(0)->transform(); t;
         t = t->childCount() ? t->GetChild(0) : nullptr)
        ++depth;
    EXPECT_EQ(depth, 65);
}

// Template files found under the content folder by path.
struct TemplateFiles : SceneFiles {
    std::filesystem::path folder;
    TemplateFiles() {
        // The test's name is part of the folder's name, which keeps tests of this fixture out of
        // each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("olvex-templates-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "templates/Prefabs");
        // The world gets the folder above "templates"; a template path is looked up below that,
        // with ".json" added.
        w.resources().SetContentFolder(folder.string());
    }
    ~TemplateFiles() override { std::filesystem::remove_all(folder); }
    // The folder for the path must exist already, and the constructor makes just "Prefabs". The
    // temporary stream closes at the end of the statement, so the file is complete when the next
    // line runs.
    void Put(const std::string& path, const std::string& text) {
        std::ofstream(folder / "templates" / (path + ".json")) << text;
    }
};

// Paths in a template start at its own root: "Handle" is the child and "." the root itself. The
// same path serves for an object in "target" and for its Gadget in "partner"; the field's type
// decides which is meant.
const char* kLever = R"({ "template": "Prefabs/Lever",
  "root": { "name": "Lever",
    "components": [ { "type": "Gadget", "target": "Handle", "partner": "Handle",
                      "onFire": [ { "target": "Handle", "component": "Gadget", "method": "Say", "arg": "pulled" } ] } ],
    "children": [ { "name": "Handle", "components": [ { "type": "Gadget", "target": "." } ] } ] } })";

TEST_F(TemplateFiles, ReferencesAndEventsResolveInsideEachInstance) {
    Put("Prefabs/Lever", kLever);
    Scene& s = Load(R"({"scene": "Test", "roots": [
        { "template": "Prefabs/Lever", "name": "Left", "position": [-2, 0, 0] },
        { "template": "Prefabs/Lever", "name": "Right", "position": [2, 0, 0] } ]})");
    EXPECT_TRUE(problems.empty()) << Problems();
    for (const char* name : {"Left", "Right"}) {
        SCOPED_TRACE(name);
        SceneObject* lever = w.Find(name);
        ASSERT_NE(lever, nullptr);
        SceneObject* handle = lever->FindChild("Handle");
        Gadget* g = lever->Get<Gadget>();
        // With two levers in the scene, a search by name through the whole scene would give both
        // the same handle.
        EXPECT_EQ(g->target.get(), handle);
        EXPECT_EQ(g->partner.get(), handle->Get<Gadget>());
        EXPECT_EQ(handle->Get<Gadget>()->target.get(), lever) << "\".\" is the template's root";
        g->onFire.Invoke();
        EXPECT_EQ(handle->Get<Gadget>()->said, "pulled");
    }
    EXPECT_EQ(w.Find("Left")->transform().position().x, -2);
    // Read once: the file may go, instances still build.
    std::filesystem::remove(folder / "templates/Prefabs/Lever.json");
    EXPECT_NE(w.Instantiate("Prefabs/Lever", s), nullptr);
    // Written back: instances stay instances, with only what differs.
    const std::string text = WriteSceneFile(s, -1);
    EXPECT_NE(text.find("\"template\": \"Prefabs/Lever\""), std::string::npos) << text;
    // Neither the child nor the references to it are repeated, since they equal what the template
    // already says.
    EXPECT_EQ(text.find("Handle"), std::string::npos) << text;
}

TEST_F(TemplateFiles, OverridesChangeAnInstanceAndMayReachTheScene) {
    Put("Prefabs/Lever", kLever);
    Scene& s = Load(R"({"scene": "Test", "roots": [
        { "name": "Lamp" },
        { "template": "Prefabs/Lever", "name": "L", "active": false, "overrides": [
            { "type": "Gadget", "fields": { "speed": 7, "target": "/Lamp", "stops": ["Handle", ".", "/Lamp"] } },
            { "object": "Handle", "type": "Gadget", "fields": { "label": "grip", "enabled": false } } ] } ]})");
    EXPECT_TRUE(problems.empty()) << Problems();
    // The lever is inactive, so it is reached through the list of roots, where "Lamp" is 0 and the
    // lever 1.
    SceneObject* lever = s.GetRootObjects().at(1);
    EXPECT_FALSE(lever->activeSelf());
    Gadget* g = lever->Get<Gadget>();
    EXPECT_EQ(g->speed, 7);
    EXPECT_EQ(g->target.get(), s.GetRootObjects().at(0)) << "a path from '/' starts at the scene's roots";
    EXPECT_EQ(g->partner.get(), lever->FindChild("Handle")->Get<Gadget>()) << "what was not overridden stays";
    ASSERT_EQ(g->stops.size(), 3u);
    EXPECT_EQ(g->stops[0].get(), lever->FindChild("Handle")) << "an override's path starts at the instance";
    EXPECT_EQ(g->stops[1].get(), lever);
    EXPECT_EQ(g->stops[2].get(), s.GetRootObjects().at(0));
    // The second override names an object below the instance; the first names none and so applies
    // to the instance's root. "enabled" is taken among the fields although Gadget does not
    // describe it.
    Gadget* handle = lever->FindChild("Handle")->Get<Gadget>();
    EXPECT_EQ(handle->label, "grip");
    EXPECT_FALSE(handle->enabled());

    const std::string text = WriteSceneFile(s, -1);
    problems.clear();
    Scene& again = Load(text);
    EXPECT_TRUE(problems.empty()) << Problems();
    // Instance and overrides must settle after one round: what was written, once loaded, is
    // written the same again.
    EXPECT_EQ(WriteSceneFile(again, -1), text);
    // The lamp lies outside the instance, so its path keeps the leading slash; without it the path
    // would start at the lever.
    EXPECT_NE(text.find("\"target\": \"/Lamp\""), std::string::npos) << text;

    // Overrides that name nothing are problems; the instance still builds.
    problems.clear();
    Load(R"({"scene": "Test", "roots": [ { "template": "Prefabs/Lever", "overrides": [
            { "object": "Knob", "type": "Gadget", "fields": {} },
            { "type": "Spring", "fields": {} } ] } ]})");
    // One problem for each override: no object is called "Knob", and the lever's root has a Gadget
    // but no Spring.
    ASSERT_EQ(problems.size(), 2u) << Problems();
    EXPECT_NE(problems[0].message.find("'Knob' names nothing"), std::string::npos);
    EXPECT_NE(problems[1].message.find("no component 'Spring'"), std::string::npos);
    // This instance gives no name of its own and gets the one of the template's root.
    EXPECT_NE(w.Find("Lever"), nullptr);
}

TEST_F(TemplateFiles, ATemplateThatIncludesItselfStopsAtOnce) {
    // A template that holds itself directly, and below it a pair that hold each other. Without a
    // stop, either would build forever.
    Put("Prefabs/Loop", R"({"template": "Prefabs/Loop", "root": {"children": [
        {"name": "Kept"}, {"template": "Prefabs/Loop"} ]}})");
    Put("Prefabs/A", R"({"template": "Prefabs/A", "root": {"children": [{"template": "Prefabs/B"}]}})");
    Put("Prefabs/B", R"({"template": "Prefabs/B", "root": {"children": [{"template": "Prefabs/A"}]}})");
    SceneObject* loop = w.Instantiate("Prefabs/Loop");
    ASSERT_NE(loop, nullptr);
    // "Kept" is the one child: the inner copy is dropped and its sibling stays.
    EXPECT_EQ(loop->childCount(), 1);
    EXPECT_TRUE(w.log().Contains("template 'Prefabs/Loop' includes itself; left out"));
    SceneObject* a = w.Instantiate("Prefabs/A");
    ASSERT_NE(a, nullptr);
    // A builds B, and B's inner A is left out, so the chain ends at B with no children.
    EXPECT_EQ(a->childCount(), 1);
    EXPECT_EQ(a->GetChild(0)->childCount(), 0);
    EXPECT_TRUE(w.log().Contains("template 'Prefabs/A' includes itself; left out"));
    // The record of templates under construction must be empty again, also after an inclusion was
    // refused.
    EXPECT_TRUE(w.resources().templatesBeingBuilt().empty());
}

TEST_F(TemplateFiles, PathsThatLeaveTheFolderAreNeverRead) {
    // A real file just outside the templates folder. Two of the paths below lead to it, so a null
    // result shows that the path was refused and not that the file was missing.
    std::ofstream(folder / "outside.json") << R"({"template": "outside", "root": {}})";
    for (const char* path :
         {"../outside", "/etc/passwd", "Prefabs/../../outside", "Prefabs\\x", "", "Prefabs/"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(w.resources().FindTemplate(path), nullptr);
    }
    // Spaces, brackets and digits are allowed, so the check must not be tightened to plain
    // identifiers.
    EXPECT_TRUE(Resources::IsSafeTemplatePath("Prefabs/Heart Collect (2)"));
}

TEST_F(TemplateFiles, ATemplateWrittenFromItsInstanceReadsBackTheSame) {
    Put("Prefabs/Lever", kLever);
    SceneObject* lever = w.Instantiate("Prefabs/Lever");
    ASSERT_NE(lever, nullptr);
    // The template is written under a new path, and the file is then put at that same path.
    const std::string text = WriteTemplateFile(*lever, "Prefabs/Lever2", &problems);
    EXPECT_TRUE(problems.empty()) << Problems();
    Put("Prefabs/Lever2", text);
    SceneObject* again = w.Instantiate("Prefabs/Lever2");
    ASSERT_NE(again, nullptr);
    // Compared with the first written text and not with kLever, whose layout was typed by hand and
    // differs from the writer's.
    EXPECT_EQ(WriteTemplateFile(*again, "Prefabs/Lever2"), text);
    EXPECT_EQ(again->Get<Gadget>()->target.get(), again->FindChild("Handle"));
}

TEST_F(SceneFiles, SceneFilesRegisterUnderTheirOwnNameAndBuildIndex) {
    auto dir = std::filesystem::temp_directory_path() /
               ("olvex-levels-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    // Three files, one scene: the template and the broken file are passed over without stopping
    // the others, and the result counts the scenes registered. The scene goes by the name inside
    // the file, "Level A", not by "a.json".
    std::ofstream(dir / "a.json") << R"({"scene": "Level A", "buildIndex": 4, "roots": [{"name": "Floor"}]})";
    std::ofstream(dir / "b.json") << R"({"template": "Prefabs/B", "root": {}})";
    std::ofstream(dir / "c.json") << "not json";
    EXPECT_EQ(w.scenes().RegisterFolder(dir.string()), 1);
    EXPECT_EQ(w.scenes().NameOfBuildIndex(4), "Level A");
    ASSERT_TRUE(w.scenes().LoadScene("Level A"));
    EXPECT_NE(w.Find("Floor"), nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
