#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/physics_fixture.hpp"

namespace engine {
namespace {
using namespace physics_test;

// A kinematic walker crossing a static trigger, one step at a time.
struct WalkThrough {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
    TestWorld w;
    SceneObject* zone;
    SceneObject* walker;
    Rigidbody* body;
    WalkThrough() {
        zone = &Box(w, "zone", {0, 0, 0}, {2, 2, 2}, true);
        walker = &Ball(w, "walker", {-3, 0, 0}, 0.25f);
        body = walker->Get<Rigidbody>();
        body->SetKinematic(true);
        Record(*zone, log);
        Record(*walker, log);
    }
    // Moves the walker by `dx` per step for `n` steps.
    void Walk(float dx, int n) {
        for (int i = 0; i < n; ++i) {
            walker->transform().Translate({dx, 0, 0}, Space::World);
            Steps(w, 1);
        }
    }
};

TEST(Triggers, EnterStayAndExitInThatOrderOverAWalkThrough) {
    WalkThrough t;
    t.Walk(0.25f, 24);  // from x = -3 to x = 3
    EXPECT_EQ(Folded(t.log, "zone:"),
              (std::vector<std::string>{"zone:TriggerEnter:walker", "zone:TriggerStay:walker",
                                        "zone:TriggerExit:walker"}));
    EXPECT_EQ(Folded(t.log, "walker:"),
              (std::vector<std::string>{"walker:TriggerEnter:zone", "walker:TriggerStay:zone",
                                        "walker:TriggerExit:zone"}));
    // Touching counts as inside: it enters at x = -1.25 and stays from -1.0 to 1.25.
    int stays = static_cast<int>(std::count(t.log.begin(), t.log.end(), "zone:TriggerStay:walker"));
    EXPECT_EQ(stays, 10);
    EXPECT_TRUE(t.w.log().lines().empty()) << t.w.log().Dump();
}

// An object that had no one to tell gains a listener while inside: it hears the rest of the pair.
TEST(Triggers, AListenerAddedWhileInsideHearsTheRestOfThePair) {
    std::vector<std::string> log;
    TestWorld w;
    SceneObject& zone = Box(w, "zone", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& walker = Ball(w, "walker", {-3, 0, 0}, 0.25f);
    walker.Get<Rigidbody>()->SetKinematic(true);
    auto walk = [&](int n) {
        for (int i = 0; i < n; ++i) {
            walker.transform().Translate({0.25f, 0, 0}, Space::World);
            Steps(w, 1);
        }
    };
    walk(12);  // to the middle of the zone
    Record(zone, log);
    walk(12);
    EXPECT_EQ(Folded(log, "zone:"),
              (std::vector<std::string>{"zone:TriggerStay:walker", "zone:TriggerExit:walker"}));
}

TEST(Triggers, ADisabledComponentStillHearsItsObjectsContacts) {
    WalkThrough t;
    t.zone->Get<Recorder>()->SetEnabled(false);
    t.walker->transform().SetPosition({0, 0, 0});
    Steps(t.w, 1);
    EXPECT_EQ(t.log, (std::vector<std::string>{"zone:TriggerEnter:walker", "walker:TriggerEnter:zone"}));
}

TEST(Triggers, TeleportingAcrossATriggerTouchesNothingInBetween) {
    WalkThrough t;
    t.walker->transform().SetPosition({3, 0, 0});
    Steps(t.w, 3);
    EXPECT_TRUE(t.log.empty());
    t.walker->transform().SetPosition({0, 0, 0});
    Steps(t.w, 1);
    t.walker->transform().SetPosition({-3, 0, 0});
    Steps(t.w, 1);
    EXPECT_EQ(t.log, (std::vector<std::string>{"zone:TriggerEnter:walker", "walker:TriggerEnter:zone",
                                               "zone:TriggerExit:walker", "walker:TriggerExit:zone"}));
}

TEST(Triggers, StaticCollidersDoNotTriggerEachOtherAndMovedStaticTriggersFollow) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
    TestWorld w;
    SceneObject& zone = Box(w, "zone", {0, 0, 0}, {2, 2, 2}, true);
    Box(w, "wall", {0, 0, 0}, {1, 1, 1});
    Record(zone, log);
    Steps(w, 3);
    EXPECT_TRUE(log.empty()) << "nothing with a body is involved";

    SceneObject& ball = Ball(w, "ball", {10, 0, 0}, 0.5f);
    ball.Get<Rigidbody>()->SetUseGravity(false);
    Steps(w, 2);
    zone.transform().SetPosition({10, 0, 0});
    Steps(w, 1);
    EXPECT_EQ(log, std::vector<std::string>{"zone:TriggerEnter:ball"});
    EXPECT_TRUE(zone.Get<Collider>()->bounds().Contains({10.9f, 0, 0}));
}

TEST(Triggers, DisablingOrDestroyingEndsThePairWithAnExitToTheOtherSideOnly) {
    WalkThrough t;
    t.walker->transform().SetPosition({0, 0, 0});
    Steps(t.w, 2);
    t.log.clear();
    t.walker->Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(t.log, std::vector<std::string>{"zone:TriggerExit:walker"})
        << "at once, while the collider still exists";
    Steps(t.w, 2);
    EXPECT_EQ(t.log.size(), 1u);

    t.walker->Get<Collider>()->SetEnabled(true);
    Steps(t.w, 1);
    EXPECT_EQ(t.log.back(), "walker:TriggerEnter:zone");
    t.log.clear();
    t.w.Destroy(t.walker);
    Steps(t.w, 1);  // the destroy lands at the end of this frame, after its physics step
    EXPECT_EQ(t.log.back(), "zone:TriggerExit:walker");
    t.log.clear();
    Steps(t.w, 3);
    EXPECT_TRUE(t.log.empty()) << "then nothing more";

    t.log.clear();
    SceneObject& again = Ball(t.w, "again", {0, 0, 0}, 0.25f);
    again.Get<Rigidbody>()->SetKinematic(true);
    Steps(t.w, 1);
    t.zone->SetActive(false);
    EXPECT_EQ(t.log, (std::vector<std::string>{"zone:TriggerEnter:again"}))
        << "an object switched off hears nothing; `again` has no recorder";
    Steps(t.w, 2);
    EXPECT_EQ(t.log.size(), 1u);
}

TEST(Triggers, AColliderSwitchedBackOnByTheExitItCausedStaysInTheSimulation) {
    WalkThrough t;
    struct Stubborn : Component {
        void OnTriggerExit(Collider& other) override { other.SetEnabled(true); }
    };
    t.zone->Add<Stubborn>();
    t.walker->transform().SetPosition({0, 0, 0});
    Steps(t.w, 1);
    Collider& c = *t.walker->Get<Collider>();
    c.SetEnabled(false);
    EXPECT_TRUE(c.enabled());
    EXPECT_NE(c.attachedRigidbody(), nullptr) << "registered again, with its body";
    EXPECT_EQ(t.w.system<PhysicsWorld>().colliderCount(), 2);
    t.log.clear();
    Steps(t.w, 1);
    EXPECT_EQ(t.log.front(), "zone:TriggerEnter:walker") << "and it meets the zone afresh";
    t.w.Destroy(t.walker);
    Steps(t.w, 2);
    EXPECT_EQ(t.w.system<PhysicsWorld>().colliderCount(), 1);
}

TEST(Collisions, ReachTheColliderObjectAndTheBodyObjectWithContactDetails) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
    TestWorld w;
    SceneObject& ground = Box(w, "ground", {0, -0.5f, 0}, {10, 1, 10});
    ground.tag = "Terrain";
    ground.layer = 9;
    SceneObject& body = w.CreateObject("body");
    body.transform().SetPosition({0, 2, 0});
    body.Add<Rigidbody>();
    SceneObject& foot = w.CreateObject("foot");
    foot.transform().SetParent(&body.transform());
    foot.transform().SetLocalPosition({0, -0.5f, 0});
    foot.AddWith<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.25f); });
    auto& groundRec = Record(ground, log);
    auto& bodyRec = Record(body, log);
    auto& footRec = Record(foot, log);
    EXPECT_EQ(foot.Get<Collider>()->attachedRigidbody(), body.Get<Rigidbody>());

    for (int i = 0; i < 200 && groundRec.collisions.empty(); ++i) Steps(w, 1);
    ASSERT_EQ(groundRec.collisions.size(), 1u);
    ASSERT_EQ(footRec.collisions.size(), 1u);
    ASSERT_EQ(bodyRec.collisions.size(), 1u)
        << "the body's own object hears of its child collider's contacts";

    const Collision& seenByFoot = footRec.collisions[0];
    EXPECT_EQ(seenByFoot.sceneObject.get(), &ground);
    EXPECT_EQ(seenByFoot.tag(), "Terrain");
    EXPECT_EQ(seenByFoot.layer(), 9);
    EXPECT_FALSE(seenByFoot.rigidbody);
    ASSERT_FALSE(seenByFoot.contacts.empty());
    EXPECT_NEAR(seenByFoot.contacts[0].normal.y, 1.0f, 1e-3f) << "from the ground toward the foot";
    EXPECT_NEAR(seenByFoot.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_EQ(seenByFoot.contacts[0].thisCollider.get(), foot.Get<Collider>());
    EXPECT_GT(seenByFoot.relativeVelocity.y, 1.0f) << "the ground comes up at a falling body";

    const Collision& seenByGround = groundRec.collisions[0];
    EXPECT_EQ(seenByGround.sceneObject.get(), &foot);
    EXPECT_EQ(seenByGround.rigidbody.get(), body.Get<Rigidbody>());
    EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_LT(seenByGround.relativeVelocity.y, -1.0f);

    Steps(w, 5);
    EXPECT_EQ(Folded(log, "ground:"),
              (std::vector<std::string>{"ground:CollisionEnter:foot", "ground:CollisionStay:foot"}));
    w.Destroy(&body);
    Steps(w, 1);
    EXPECT_EQ(log.back(), "ground:CollisionExit:foot");
    log.clear();
    Steps(w, 5);
    EXPECT_TRUE(log.empty());
}

TEST(Collisions, LayerMatrixDecidesWhoMeets) {
    TestWorld w;
    Box(w, "floor", {0, -0.5f, 0}, {10, 1, 10}, false, 9);
    SceneObject& ghost = Ball(w, "ghost", {0, 1, 0}, 0.5f);
    ghost.layer = 21;
    SceneObject& solid = Ball(w, "solid", {3, 1, 0}, 0.5f);
    Physics::IgnoreLayerCollision(9, 21);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(21, 9)) << "the matrix is symmetric";
    Steps(w, 100);
    EXPECT_LT(ghost.transform().position().y, -5.0f) << "it falls through";
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f);

    // Switching the pair back on takes effect at the next step for bodies already touching.
    Physics::IgnoreLayerCollision(9, 0);
    Steps(w, 50);
    EXPECT_LT(solid.transform().position().y, -1.0f);

    Physics::IgnoreLayerCollision(40, 1);
    EXPECT_TRUE(w.log().Contains("layers must lie between 0 and 31"));
}

TEST(Collisions, CallbacksMayDestroyAndDisableWhileTheyAreDelivered) {
    TestWorld w;
    struct Breaker : Component {
        std::vector<std::string>* out = nullptr;
        void OnCollisionEnter(const Collision& c) override {
            out->push_back("hit " + c.sceneObject->name);
            c.collider->SetEnabled(false);
            world().Destroy(&sceneObject());
        }
    };
    std::vector<std::string> log;
    Box(w, "floor", {0, -0.5f, 0}, {10, 1, 10});
    for (int i = 0; i < 3; ++i) {
        SceneObject& b = Ball(w, "ball" + std::to_string(i), {i * 2.0f, 1, 0}, 0.5f);
        b.AddWith<Breaker>([&](Breaker& k) { k.out = &log; });
    }
    Steps(w, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"hit floor"}))
        << "the first one switches the floor off, so the others fall through";
    EXPECT_EQ(w.system<PhysicsWorld>().colliderCount(), 2);
}

// One body among three trigger volumes, moved from place to place, one place a step. Each place is
// named by the volumes it touches; each step expects the body's calls with each volume ("A+" enter,
// "A=" stay, "A-" exit), and each volume must hear the same from its side.
namespace volumes {

struct Layout {
    const char* name;
    float radius;  // of the body's ball
    Vector3 zones[3];
    Vector3 zoneSize[3];
    // Where the ball touches nothing, A only, B only, A and B, and all three.
    Vector3 none, a, b, ab, abc;
};

// The volumes side by side, met together only by a large ball.
const Layout kApart{"apart",
                    1.5f,
                    {{0, 0, 0}, {4, 0, 0}, {2, 4, 0}},
                    {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}},
                    {20, 0, 0},
                    {-0.5f, 0, 0},
                    {4.5f, 0, 0},
                    {2, 0, 0},
                    {2, 2, 0}};
// The volumes overlapping, a small ball inside several at once.
const Layout kOverlapping{"overlapping",
                          0.25f,
                          {{0, 0, 0}, {0.5f, 0, 0}, {0.25f, 0.5f, 0}},
                          {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}},
                          {20, 0, 0},
                          {-1, -0.9f, 0},
                          {1.5f, -0.9f, 0},
                          {0.25f, -0.9f, 0},
                          {0.25f, 0, 0}};

struct Sequence {
    const char* name;
    std::vector<std::string> places;    // "", "A", "B", "AB", "ABC"
    std::vector<std::string> expected;  // the calls of each step, sorted, space-separated
};

const std::vector<Sequence> kSequences = {
    {"leave two at once, enter both again",
     {"", "AB", "AB", "", "", "AB", "AB"},
     {"", "A+ B+", "A= B=", "A- B-", "", "A+ B+", "A= B="}},
    {"enter two at once, leave them one by one",
     {"AB", "A", "", "B", "B"},
     {"A+ B+", "A= B-", "A-", "B+", "B="}},
    {"enter one by one, leave at once", {"A", "AB", "", "AB"}, {"A+", "A= B+", "A- B-", "A+ B+"}},
    {"swap one volume for the other", {"A", "B", "A", "A"}, {"A+", "A- B+", "A+ B-", "A="}},
    {"leave three at once, from every start",
     {"ABC", "", "ABC", "ABC", "", "A", "ABC", "B", "ABC", ""},
     {"A+ B+ C+", "A- B- C-", "A+ B+ C+", "A= B= C=", "A- B- C-", "A+", "A= B+ C+", "A- B= C-", "A+ B= C+",
      "A- B- C-"}},
    {"leave two of three at once",
     {"ABC", "A", "ABC", "B", "B"},
     {"A+ B+ C+", "A= B- C-", "A= B+ C+", "A- B= C-", "B="}},
};

// The calls one side heard, as tokens sorted into one line.
std::string Calls(const std::vector<std::string>& lines, bool fromBody) {
    std::vector<std::string> tokens;
    for (const std::string& line : lines) {
        auto first = line.find(':'), second = line.rfind(':');
        std::string self = line.substr(0, first), kind = line.substr(first + 1, second - first - 1),
                    other = line.substr(second + 1);
        if ((self == "body") != fromBody) continue;
        const std::string& zone = fromBody ? other : self;
        char mark = kind == "TriggerEnter"  ? '+'
                    : kind == "TriggerStay" ? '='
                    : kind == "TriggerExit" ? '-'
                                            : '?';
        tokens.push_back(zone + mark);
    }
    std::sort(tokens.begin(), tokens.end());
    std::string out;
    for (const std::string& t : tokens) out += (out.empty() ? "" : " ") + t;
    return out;
}

}  // namespace volumes

TEST(Triggers, OneBodyAmongSeveralVolumesHearsEveryEnterStayAndExit) {
    using namespace volumes;
    for (const Layout* layout : {&kApart, &kOverlapping}) {
        for (bool kinematic : {true, false}) {
            for (const Sequence& seq : kSequences) {
                SCOPED_TRACE(std::string(layout->name) + (kinematic ? ", kinematic: " : ", dynamic: ") +
                             seq.name);
                std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
                TestWorld w;
                const char* names[3] = {"A", "B", "C"};
                for (int z = 0; z < 3; ++z)
                    Record(Box(w, names[z], layout->zones[z], layout->zoneSize[z], true), log);
                SceneObject& body = Ball(w, "body", layout->none, layout->radius);
                body.Get<Rigidbody>()->SetKinematic(kinematic);
                body.Get<Rigidbody>()->SetUseGravity(false);
                Record(body, log);
                Steps(w, 1);
                ASSERT_TRUE(log.empty());
                for (size_t s = 0; s < seq.places.size(); ++s) {
                    const std::string& place = seq.places[s];
                    Vector3 at = place == "A"     ? layout->a
                                 : place == "B"   ? layout->b
                                 : place == "AB"  ? layout->ab
                                 : place == "ABC" ? layout->abc
                                                  : layout->none;
                    body.transform().SetPosition(at);
                    log.clear();
                    Steps(w, 1);
                    EXPECT_EQ(Calls(log, true), seq.expected[s])
                        << "the body, step " << s << " at '" << place << "'";
                    EXPECT_EQ(Calls(log, false), seq.expected[s])
                        << "the volumes, step " << s << " at '" << place << "'";
                }
            }
        }
    }
}

// A body asleep inside a volume is still inside it.
TEST(Triggers, ABodyAsleepInsideAVolumeStaysInside) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
    TestWorld w;
    Record(Box(w, "zone", {0, 0, 0}, {2, 2, 2}, true), log);
    SceneObject& ball = Ball(w, "ball", {0, 0, 0}, 0.25f);
    ball.Get<Rigidbody>()->SetUseGravity(false);
    Steps(w, 2);
    ball.Get<Rigidbody>()->Sleep();
    log.clear();
    Steps(w, 3);
    EXPECT_TRUE(ball.Get<Rigidbody>()->IsSleeping());
    EXPECT_EQ(log, std::vector<std::string>(3, "zone:TriggerStay:ball"));
}

// Whether a volume and a body meet, for each pair of shapes the game puts in volumes and walks into
// them: the body's near side 0.02 inside the volume's surface meets it, 0.02 outside does not, and a
// small body deep inside a large turned volume stays inside step after step.
TEST(Triggers, EachPairOfShapesMeetsAtItsSurfaceAndDeepInside) {
    enum class Shape { Box, Ball, Capsule };
    struct Case {
        const char* name;
        Shape volume, body;
        float reach;  // from the volume's centre to its surface along +x, plus the body's half width
    };
    // A 2-wide box or a ball of radius 1 as the volume; a ball of radius 0.25, a 0.5 box or a
    // capsule of radius 0.25 lying along x (so its half length 0.75 counts) as the body.
    const Case cases[] = {
        {"ball in box", Shape::Box, Shape::Ball, 1.25f},
        {"box in box", Shape::Box, Shape::Box, 1.25f},
        {"capsule in box", Shape::Box, Shape::Capsule, 1.75f},
        {"ball in ball", Shape::Ball, Shape::Ball, 1.25f},
        {"box in ball", Shape::Ball, Shape::Box, 1.25f},
        {"capsule in ball", Shape::Ball, Shape::Capsule, 1.75f},
    };
    auto make = [](TestWorld& w, const char* name, Shape shape, bool volume, Vector3 at) -> SceneObject& {
        SceneObject& o = w.CreateObject(name);
        o.transform().SetPosition(at);
        const float size = volume ? 1.0f : 0.25f;
        if (shape == Shape::Box) {
            o.AddWith<BoxCollider>([&](BoxCollider& b) {
                b.SetSize(Vector3(2 * size));
                b.SetTrigger(volume);
            });
        } else if (shape == Shape::Ball) {
            o.AddWith<SphereCollider>([&](SphereCollider& c) {
                c.SetRadius(size);
                c.SetTrigger(volume);
            });
        } else {
            o.AddWith<CapsuleCollider>([&](CapsuleCollider& c) {
                c.SetRadius(size);
                c.SetHeight(1.5f);
                c.SetDirection(0);
            });
        }
        if (!volume) o.AddWith<Rigidbody>([](Rigidbody& r) { r.SetKinematic(true); });
        return o;
    };
    for (const Case& c : cases) {
        for (float off : {-0.02f, 0.02f}) {
            SCOPED_TRACE(std::string(c.name) + (off < 0 ? ", just inside" : ", just outside"));
            std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
            TestWorld w;
            Record(make(w, "zone", c.volume, true, {0, 0, 0}), log);
            make(w, "body", c.body, false, {c.reach + off, 0, 0});
            Steps(w, 1);
            EXPECT_EQ(!log.empty() && log.front() == "zone:TriggerEnter:body", off < 0)
                << ::testing::PrintToString(log);
        }
    }
    std::vector<std::string> log;
    TestWorld w;
    SceneObject& zone = Box(w, "zone", {0, 0, 0}, {8, 8, 8}, true);
    zone.transform().SetEulerAngles({30, 45, 0});
    Record(zone, log);
    make(w, "body", Shape::Ball, false, {0.1f, 0.2f, 0});
    Steps(w, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"zone:TriggerEnter:body", "zone:TriggerStay:body",
                                             "zone:TriggerStay:body", "zone:TriggerStay:body"}));
}

}  // namespace
}  // namespace engine
