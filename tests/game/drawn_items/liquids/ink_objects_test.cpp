/*
 * Checks ink zones, ink puddles, ink blob placement and swamp bubbles in small worlds built inside
 * each test. The ink tests hand colliders straight to OnTriggerStay, so no real overlap has to be
 * arranged, and they step time to follow the dissolve. The bubble tests fake the water with a
 * patch that knows its dry points, then step the world a frame at a time and watch the manager's
 * pool. Setup order matters throughout: parents, children and fields are in place before the
 * component that reads them is added or activated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/hurtable_creature.hpp"
#include "game/actors/player.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/tag_constants.hpp"
#include "game/drawn_items/leaves/leaf_tree.hpp"
#include "game/drawn_items/liquids/bubble_manager.hpp"
#include "game/drawn_items/liquids/ink_destroy.hpp"
#include "game/drawn_items/liquids/ink_positioner.hpp"
#include "game/drawn_items/liquids/ink_trigger.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

using engine::Vector3;

// Stands in for the tree above an ink zone. Zap is replaced by a counter, and CheckForGlow is
// emptied so the base class's glow check cannot interfere with the damage the test sets.
class ZappingTree : public LeafTree {
public:
    int zaps = 0;
    void CheckForGlow(bool) override {}
    void Zap() override { ++zaps; }
};

// An ink creature that takes hurts when told to.
class InkBlot : public HurtableCreature {
public:
    bool lands = true;
    std::vector<float> hurts;
    std::vector<DamageSource> sources;
    // The return value tells the caller whether the hurt landed, and InkDestroy's zap depends on
    // it. The amount is recorded even when the hurt is refused, so a test can tell "asked but
    // refused" from "never asked". Ink zones must pass no knock-back.
    bool Hurt(float amount, DamageSource source, const KnockBack* knockBack) override {
        EXPECT_EQ(knockBack, nullptr);
        hurts.push_back(amount);
        sources.push_back(source);
        return lands;
    }
};

// Makes an object whose tag is its name and returns its collider, ready to be handed to
// OnTriggerStay. The world owns the object, so the reference is good only while that world lives.
engine::Collider& Toucher(engine::TestWorld& world, const char* tag) {
    engine::SceneObject& o = world.CreateObject(tag);
    o.tag = tag;
    return o.Add<engine::BoxCollider>();
}

// Covers where the damage comes from and when the tree is zapped. With a tree as parent the zone
// takes over its glowDamage of 2.5; without one it stays at 4.
TEST(InkDestroy, HurtsInkCreaturesWithItsTreesGlowDamageAndZapsOnALandedHurt) {
    struct Case {
        std::string name;
        int holder;  // 0: no parent, 1: a parent without a tree, 2: under a tree
        float damage;
        bool zapsWhenLanded;
    };
    for (const Case& c : {Case{"under a tree", 2, 2.5f, true}, Case{"no parent", 0, 4, false},
                          Case{"a parent without a tree", 1, 4, false}}) {
        engine::TestWorld world;
        engine::SceneObject& zone = world.CreateObject("Zone");
        ZappingTree* tree = nullptr;
        if (c.holder > 0) {
            engine::SceneObject& parent = world.CreateObject("Tree");
            // The glow damage is set in the callback so it is already there when the zone looks
            // the tree up.
            if (c.holder == 2)
                tree = &parent.AddWith<ZappingTree>([](ZappingTree& t) { t.glowDamage = 2.5f; });
            zone.transform().SetParent(&parent.transform(), false);
        }
        // Added only after the zone has its parent, because damage and tree are checked straight
        // afterwards with no frame in between: the lookup has to happen while the component is
        // being added.
        auto& ink = zone.Add<InkDestroy>();
        EXPECT_FLOAT_EQ(ink.damage, c.damage) << c.name;
        EXPECT_EQ(ink.tree.get(), tree) << c.name;

        engine::Collider& enemy = Toucher(world, "InkEnemy");
        auto& blot = enemy.sceneObject().Add<InkBlot>();
        ink.OnTriggerStay(enemy);
        EXPECT_EQ(blot.hurts, std::vector<float>{c.damage}) << c.name;
        EXPECT_EQ(blot.sources, std::vector<DamageSource>{DamageSource::InkDestroy}) << c.name;
        if (tree) EXPECT_EQ(tree->zaps, 1) << c.name;
        // From here Hurt returns false, so the zap count has to stay at the 1 left by the first
        // touch.
        blot.lands = false;  // paused between hurts
        ink.OnTriggerStay(enemy);
        if (tree) EXPECT_EQ(tree->zaps, 1) << c.name << ": no zap for a hurt that did not land";

        engine::Collider& other = Toucher(world, "Untagged");
        auto& bystander = other.sceneObject().Add<InkBlot>();
        ink.OnTriggerStay(other);
        EXPECT_TRUE(bystander.hurts.empty()) << c.name;
        // Nothing can be asserted here beyond the call returning: the tag matches, but the lookup
        // for a creature comes back empty and has to be tolerated.
        ink.OnTriggerStay(Toucher(world, "InkEnemy"));  // an ink enemy with no creature on it
    }
}

// Shared setup for the puddle tests. The save manager's state outlives a single test, so it is
// reset both before and after; without that, one test's save could colour the next. The player
// pointer stays null until AddPlayer has run.
struct InkPuddle : ::testing::Test {
    engine::TestWorld world;
    Player* player = nullptr;

    InkPuddle() { SaveGameManager::ResetForTests(); }
    ~InkPuddle() override { SaveGameManager::ResetForTests(); }
    // Builds a player that stays where it is put, with gravity off, and returns its collider. The
    // body and capsule are added before Player so they exist when it is set up.
    engine::Collider& AddPlayer() {
        engine::SceneObject& object = world.CreateObject("Player");
        object.tag = TagConstants::Player;
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& body) { body.SetUseGravity(false); });
        auto& collider = object.Add<engine::CapsuleCollider>();
        player = &object.Add<Player>();
        // The frame runs before health is written, so whatever the player does in its first frame
        // cannot replace the 10 that the tests count down from.
        world.StepFrame();
        player->health = 10;
        return collider;
    }
};

TEST_F(InkPuddle, HurtsThePlayerAndDissolvesOnceWhenInkIsDestroyed) {
    engine::Collider& figure = AddPlayer();
    engine::SceneObject& puddle = world.CreateObject("Ink");
    auto& anim = puddle.Add<engine::Animator>();
    // Switched off by hand so that its coming back on can only be the puddle starting the
    // dissolve.
    anim.SetEnabled(false);
    auto& ink = puddle.Add<InkTrigger>();
    EXPECT_EQ(ink._anim.get(), &anim);

    ink.OnTriggerStay(figure);
    // One touch costs 2 health: 10 - 2 = 8.
    EXPECT_FLOAT_EQ(player->health, 8);

    engine::Collider& light = Toucher(world, "DestroyInk");
    ink.OnTriggerStay(light);
    EXPECT_TRUE(ink._destroyed);
    EXPECT_TRUE(anim.enabled()) << "the dissolve starts";
    world.StepSeconds(0.5f);
    // The animator is switched off again in the middle of the dissolve; if the second touch
    // restarted anything, it would be on afterwards.
    anim.SetEnabled(false);
    ink.OnTriggerStay(light);
    EXPECT_FALSE(anim.enabled()) << "a second touch starts nothing";
    // Half a second into a dissolve of one second the timer reads about 0.5. The tolerance of 0.02
    // leaves room for one frame of 1/60 s, about 0.017.
    EXPECT_NEAR(ink._destroyTimer, 0.5f, 0.02f) << "nor restarts the timer";

    // The weak reference turns false once the component is destroyed. After the next step the
    // plain reference ink must not be used.
    const engine::Ref<InkTrigger> alive(ink);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(alive) << "gone a second after the first touch";
}

// The puddle is touched before any Player exists, and its dissolve begins without an animator, so
// neither may be needed for the countdown. The player arrives one frame into the dissolve and
// still loses 2 health.
TEST_F(InkPuddle, StillHurtsWhileDissolvingAndCopesWithoutPlayerOrAnimator) {
    engine::SceneObject& puddle = world.CreateObject("Ink");
    auto& ink = puddle.Add<InkTrigger>();
    ink.OnTriggerStay(Toucher(world, TagConstants::Player));  // no player in the scene
    ink.OnTriggerStay(Toucher(world, "DestroyInk"));          // no animator
    EXPECT_TRUE(ink._destroyed);

    engine::Collider& figure = AddPlayer();
    ink.OnTriggerStay(figure);
    EXPECT_FLOAT_EQ(player->health, 8) << "hurt while dissolving";
    const engine::Ref<InkTrigger> alive(ink);
    world.StepSeconds(1.1f);
    EXPECT_FALSE(alive);
}

TEST(InkPositioner, ScattersItsBlobsInHeightKeepingTheirPlace) {
    engine::TestWorld world;
    engine::SceneObject& root = world.CreateObject("Blobs");
    // Kept inactive while the blobs are attached, so the positioner wakes with all 40 children in
    // place. The heights are read right after activation, without a frame step.
    root.SetActive(false);
    std::vector<engine::Transform*> blobs;
    for (int i = 0; i < 40; ++i) {
        engine::SceneObject& blob = world.CreateObject("Blob");
        blob.transform().SetParent(&root.transform(), false);
        blob.transform().SetPosition({static_cast<float>(i), 5, 2});
        blobs.push_back(&blob.transform());
    }
    root.Add<InkPositioner>();
    root.SetActive(true);
    std::set<float> heights;
    for (size_t i = 0; i < blobs.size(); ++i) {
        const Vector3 p = blobs[i]->position();
        EXPECT_FLOAT_EQ(p.x, static_cast<float>(i));
        EXPECT_FLOAT_EQ(p.z, 2);
        // The starting height of 5 lies far outside this range, so a blob that was skipped fails
        // here. More than 10 distinct heights among 40 rule out one shared offset.
        EXPECT_GE(p.y, -0.3f);
        EXPECT_LE(p.y, 0.3f);
        heights.insert(p.y);
    }
    EXPECT_GT(heights.size(), 10u);
}

// --- swamp bubbles -----------------------------------------------------------------------------------

// Water everywhere but at the points made dry.
class Swamp : public LiquidPatch {
public:
    std::vector<Vector3> dry;
    // A point counts as dry within 0.01 of a listed one, which absorbs float error in the points.
    // The tolerance argument is ignored.
    bool IsWater(Vector3 p, float) override {
        return std::none_of(dry.begin(), dry.end(),
                            [&](const Vector3& d) { return engine::Distance(d, p) < 0.01f; });
    }
};

struct SwampScene {
    engine::TestWorld world;
    Swamp* swamp = nullptr;
    SwampBubble* prefab = nullptr;

    // The fixed seed makes the random choice of points repeatable. The patch is parented before
    // Liquids is added so that Liquids can find it. With withLiquids false, swamp stays null, so
    // tests that list dry points need the default.
    explicit SwampScene(bool withLiquids = true, float lifetime = 2) {
        world.random().InitState(11);
        if (withLiquids) {
            engine::SceneObject& liquids = world.CreateObject("Liquids");
            engine::SceneObject& patch = world.CreateObject("Swamp");
            patch.transform().SetParent(&liquids.transform());
            swamp = &patch.AddWith<Swamp>([](Swamp& s) { s.type = LiquidType::Water; });
            liquids.Add<Liquids>();
        }
        engine::SceneObject& bubble = world.CreateObject("Bubble");
        // Inactive, so the prefab does not live and pop as a bubble of its own.
        bubble.SetActive(false);
        prefab = &bubble.AddWith<SwampBubble>([&](SwampBubble& b) { b.lifetime = lifetime; });
    }
    // Goes just past the first second, during which Liquids gives no usable answers.
    void BecomeReady() { world.StepSeconds(1.05f); }
    // Ten points along x, as children when asked.
    BubbleManager& Manager(float spawnFactor = 1, bool fromChildren = false) {
        engine::SceneObject& o = world.CreateObject("Bubbles");
        // The manager must not wake before its points, prefab and factor are set; activating it at
        // the end lets it read them all at once. Of the two loops, the flag lets exactly one run,
        // so there are ten points either way.
        o.SetActive(false);
        for (int i = 0; fromChildren && i < 10; ++i) {
            engine::SceneObject& p = world.CreateObject("Point");
            p.transform().SetParent(&o.transform(), false);
            p.transform().SetPosition({static_cast<float>(i), 0, 0});
        }
        auto& m = o.AddWith<BubbleManager>([&](BubbleManager& b) {
            b.spawnFactor = spawnFactor;
            b.bubblePrefab = prefab;
            b.getPositionsFromTransforms = fromChildren;
            for (int i = 0; !fromChildren && i < 10; ++i)
                b.positions.push_back({static_cast<float>(i), 0, 0});
        });
        o.SetActive(true);
        return m;
    }
    // Bubbles that rose over `seconds`, counted frame by frame; their points noted.
    int Rises(BubbleManager& m, float seconds, std::vector<Vector3>* at = nullptr) {
        int rises = 0;
        std::vector<bool> was;
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            world.StepFrame();
            // The pool can grow during a frame. New slots start as "was inactive", so a freshly
            // made bubble counts as a rise.
            was.resize(m._bubblePool.size(), false);
            for (size_t i = 0; i < m._bubblePool.size(); ++i) {
                const bool active = m._bubblePool[i] && m._bubblePool[i]->sceneObject().activeSelf();
                if (active && !was[i]) {
                    ++rises;
                    if (at) at->push_back(m._bubblePool[i]->transform().position());
                }
                was[i] = active;
            }
        }
        return rises;
    }
};

TEST(BubbleManager, DryPointsAreDroppedForGoodAndTheBubblesSlowDownAsPointsRunOut) {
    SwampScene s;
    // Marks x = 1, 3, 5, 7 and 9 as dry, which leaves the even points wet.
    for (int i = 0; i < 5; ++i) s.swamp->dry.push_back({static_cast<float>(2 * i + 1), 0, 0});
    s.BecomeReady();
    BubbleManager& m = s.Manager(1, true);
    EXPECT_EQ(m.positions.size(), 10u);
    EXPECT_FLOAT_EQ(m._availablePointTotal, 10);
    s.world.StepFrame();
    EXPECT_EQ(m.transform().childCount(), 0) << "the point objects go";

    std::vector<Vector3> at;
    // Points are picked at random, so 40 s gives the manager time to run into all five dry ones.
    s.Rises(m, 40, &at);
    ASSERT_EQ(m._listPositions.size(), 5u) << "every dry point was met";
    // Ten points at the start over five left gives 10 / 5 = 2, which doubles the wait between
    // bubbles.
    EXPECT_FLOAT_EQ(m._pointScarcityMultiplier, 2);
    for (const Vector3& p : at) EXPECT_EQ(static_cast<int>(p.x) % 2, 0) << "bubbles only on water";
    const int rises = s.Rises(m, 20);
    // Twenty seconds at one bubble per two seconds is 10; the margin of one covers where the count
    // begins and ends.
    EXPECT_GE(rises, 9);
    EXPECT_LE(rises, 11) << "one every two seconds";
}

TEST(BubbleManager, AFreeBubbleIsReusedElseANewOneMadeAndThePoolNeverShrinks) {
    // With a bubble each second and a life of 3.5 s, those risen at 0, 1, 2 and 3 s overlap; at 4
    // s the first has popped and can be reused, so the pool stops at four.
    for (float lifetime : {0.5f, 3.5f}) {
        SwampScene s(true, lifetime);
        s.BecomeReady();
        BubbleManager& m = s.Manager(1);
        size_t largest = 0;
        for (int second = 0; second < 12; ++second) {
            s.Rises(m, 1);
            EXPECT_GE(m._bubblePool.size(), largest);
            largest = m._bubblePool.size();
        }
        // A bubble that pops before the next rises serves them all; one that lives 3.5 s needs four.
        EXPECT_EQ(m._bubblePool.size(), lifetime < 1 ? 1u : 4u) << lifetime;
        EXPECT_EQ(m._listPositions.size(), 10u);
    }
}

TEST(BubbleManager, AllDryTheManagerSwitchesOff) {
    SwampScene s;
    for (int i = 0; i < 10; ++i) s.swamp->dry.push_back({static_cast<float>(i), 0, 0});
    s.BecomeReady();
    BubbleManager& m = s.Manager(1);
    // Bubbles come about once a second, yet ten points vanish within 1.1 s, so a dry point is
    // passed over without a full wait for each.
    EXPECT_EQ(s.Rises(m, 1.1f), 0);
    EXPECT_TRUE(m._listPositions.empty());
    EXPECT_FALSE(m.sceneObject().activeSelf());
}

// A "no water" from liquids that are not ready, or not there, must not be taken for a dry point,
// since dropped points never come back. BecomeReady is deliberately not called.
TEST(BubbleManager, WhileTheLiquidsCannotTellThePointsAreKept) {
    for (bool withLiquids : {true, false}) {
        SwampScene s(withLiquids);
        BubbleManager& m = s.Manager(4);  // the first bubbles fall in the liquids' first second
        EXPECT_EQ(s.Rises(m, 0.9f), 0);
        EXPECT_EQ(m._listPositions.size(), 10u) << withLiquids;
        EXPECT_TRUE(m.sceneObject().activeSelf()) << withLiquids;
        // By now 1.9 s have passed: the liquids are ready and bubbles rise, while without liquids
        // none ever do.
        EXPECT_EQ(s.Rises(m, 1) > 0, withLiquids);
    }
}

}  // namespace
}  // namespace game
