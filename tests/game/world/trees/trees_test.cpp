// Trees: the glow that leaves light (its size, its heart roll, its zaps), the dead tree's growth under
// rain and the farmer's can with its memory in the expansion, the metal tree lit by its power box, and
// the tree of life's pose.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/actors/liquid_queries.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawn_items/leaves/tree_glow.hpp"
#include "game/drawn_items/liquids/ink_destroy.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "game/world/collectibles/heart_spawner.hpp"
#include "game/world/trees/dead_tree.hpp"
#include "game/world/trees/farmer_tree.hpp"
#include "game/world/trees/metal_tree.hpp"
#include "game/world/trees/tree_behavior.hpp"
#include "game/world/trees/tree_of_life.hpp"
#include "tests/game/cinematics/cutscene_fixture.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

using engine::Vector3;

// The liquids as far as the trees go: each re-read request noted.
class CountingLiquids : public LiquidQueries {
public:
    struct Request {
        float delay;
        bool forced;
        float at;
    };
    // Kept in the order of the calls, so front() is the earliest. A test that wants only later
    // requests clears the list first.
    std::vector<Request> requests;
    // Trees reach the liquids through the world's providers, so TreeWorld creates this object
    // before it makes a tree. Withdrawing on destroy keeps the providers from handing out a dead
    // object.
    void OnCreate() override { world().providers().Offer<LiquidQueries>(*this); }
    void OnDestroy() override { world().providers().Withdraw<LiquidQueries>(*this); }
    // These queries answer that nothing is wet, which leaves the re-read requests as the one thing
    // a tree can change here.
    bool CheckCollision(Stickman&) override { return false; }
    bool IsWater(Vector3, float) override { return false; }
    bool IsAdjacentToWater(Vector3, float) override { return false; }
    void RequestBoundsUpdate(float delay, bool forced) override {
        requests.push_back({delay, forced, time().time()});
    }
};

// Keeps the text without its channel. TreeWorld subscribes one listener to three channels, so a
// "glow" looks the same whichever of them carried it.
struct Listener : engine::Component {
    std::vector<std::string> heard;
    void Hear(const Message& m) { heard.push_back(m.message); }
};

std::shared_ptr<const engine::AnimatorController> TreeController() {
    // One controller serves the dead tree, the metal tree and the tree of life. It has states but
    // no transitions, so a state stays current until another is played, and a test can play "Idle"
    // and see whether the tree plays anything afterwards.
    auto c = std::make_shared<engine::AnimatorController>("Tree");
    auto& layer = c->AddLayer("Base");
    for (const char* s :
         {"Idle", "Tree_Dead_Activate", "Tree_Dead_Zap", "Tree_Dead_GrowthDead", "Tree_Dead_GrowthAlive",
          "Tree_XL_Dead_Activate", "Tree_XL_Dead_Zap", "Default1", "Default3"})
        layer.AddState(s);
    c->AddBool("Powered");
    return c;
}

// A dead tree: the grown object, the tree with its animator, sound and heart spawner, and its glow
// low on the ground under it.
struct TreeParts {
    engine::SceneObject* root;
    // Null when Make is told to leave the dead tree out; the other pointers are set for every
    // tree. All of them point into the world and are good only while it lives.
    DeadTree* dead;
    TreeBehavior* tree;
    TreeGlow* glow;
    HeartSpawner* hearts;
    engine::Animator* anim;
};

struct TreeWorld {
    // Must stay the first member: the ones below create their objects in it, and members are built
    // in the order of declaration and destroyed in reverse.
    engine::TestWorld world;
    engine::FakeExpansion expansion{world};
    Messenger* bus = &world.CreateObject("Messenger").Add<Messenger>();
    CountingLiquids* liquids = &world.CreateObject("Liquids").Add<CountingLiquids>();
    Listener* listener = &world.CreateObject("Listener").Add<Listener>();
    // The clips differ in name because Played tells sounds apart by name alone.
    std::shared_ptr<const engine::AudioClip> glowSound = engine::AudioClip::Tone("glow", 440, 0.05f);
    std::shared_ptr<const engine::AudioClip> zapSound = engine::AudioClip::Tone("zap", 660, 0.05f);
    std::shared_ptr<const engine::AudioClip> growSound = engine::AudioClip::Tone("grow", 220, 0.05f);

    TreeWorld() {
        // The save manager outlives a single world, so it is reset on both sides. A test that
        // carries a save from one TreeWorld to the next must copy it out and put it back itself.
        SaveGameManager::ResetForTests();
        for (const char* c : {"tree", "metaltree", "level1"}) bus->Subscribe(c, {listener, &Listener::Hear});
    }
    ~TreeWorld() { SaveGameManager::ResetForTests(); }

    TreeParts Make(const char* name = "Dead Tree", Vector3 at = {10, 0, 0}, bool withDeadTree = true,
                   bool noGrow = false) {
        TreeParts p{};
        p.root = &world.CreateObject(name);
        p.root->transform().SetPosition(at);
        if (withDeadTree)
            p.dead = &p.root->AddWith<DeadTree>([&](DeadTree& d) {
                d.noGrow = noGrow;
                d.growSound = growSound;
            });
        auto& treeObject = world.CreateObject("Tree");
        treeObject.transform().SetParent(&p.root->transform(), false);
        // The tree stands 4 above the root and the glow 4 below the tree, so the glow starts at
        // the root's own height.
        treeObject.transform().SetLocalPosition({0, 4, 0});
        p.anim = &treeObject.Add<engine::Animator>(TreeController());
        treeObject.Add<engine::AudioSource>().playOnAwake = false;
        // A marker: the heart chances expected after a glow are 0, 0.35 / 3 and 0.35, so a chance
        // still at 0.9 means that no roll was made.
        p.hearts = &treeObject.AddWith<HeartSpawner>([](HeartSpawner& h) { h.dropChance = 0.9f; });
        auto& glowObject = world.CreateObject("Glow");
        glowObject.transform().SetParent(&treeObject.transform(), false);
        glowObject.transform().SetLocalPosition({0, -4, 0});
        p.glow = &glowObject.Add<TreeGlow>();
        // Added last, so the animator, audio source, heart spawner and glow are in place when the
        // tree's hooks run.
        p.tree = &treeObject.AddWith<TreeBehavior>([&](TreeBehavior& t) {
            t.glowComponent = p.glow;
            t.glowSound = glowSound;
            t.zapSound = zapSound;
        });
        world.StepFrame();
        return p;
    }
    // Counts over the mixer's history and not over what sounds now, so a clip that has already
    // ended still counts.
    int Played(const std::string& clip) {
        int n = 0;
        for (const auto& r : world.system<engine::AudioMixer>().history()) n += r.clip == clip ? 1 : 0;
        return n;
    }
    // Sets the total and does not add to it: 12 after 16 means a total of 12. Both fields must be
    // set before CheckForGlow, which reads them.
    static void Leaves(TreeBehavior& tree, float length, bool fromLoad = false) {
        tree.leavesOnTrunk = true;
        tree.leafLength = length;
        tree.CheckForGlow(fromLoad);
    }
};

TEST(TreeBehavior, LeafTotalsSetTheGlowAndTheFirstPlaysTheActivationAndAsksForAReReadInASecond) {
    struct Case {
        float leaves, glow;
        bool max;
        float heartChance;
    };
    // In these cases the heart chance follows the glow as 0.35 * (glow - 3) / 3: a glow of 3 gives
    // 0, 4 gives a third of 0.35, and 6 gives all of it.
    for (const Case c : {Case{8, 3, false, 0}, Case{16, 4, false, 0.35f / 3}, Case{30, 6, true, 0.35f}}) {
        // A new world for each case, because a tree has its first glow only once.
        TreeWorld w;
        TreeParts t = w.Make();
        EXPECT_FALSE(t.anim->enabled()) << "a dead tree stands still";
        // A fixed seed makes the random draws of the glow the same in every run.
        w.world.random().InitState(77);
        TreeWorld::Leaves(*t.tree, c.leaves);
        EXPECT_FLOAT_EQ(t.glow->glow(), c.glow) << c.leaves;
        EXPECT_EQ(t.tree->maxLeavesDrawn, c.max) << c.leaves;
        EXPECT_TRUE(t.tree->glowing);
        EXPECT_FLOAT_EQ(t.tree->leavesOnLastGlow, c.leaves);
        EXPECT_NEAR(t.hearts->dropChance, c.heartChance, 1e-6f) << c.leaves;
        EXPECT_TRUE(t.anim->enabled());
        EXPECT_EQ(t.anim->currentStateName(), "Tree_Dead_Activate");
        EXPECT_EQ(w.listener->heard, std::vector<std::string>{"glow"});
        ASSERT_FALSE(w.liquids->requests.empty());
        EXPECT_FLOAT_EQ(w.liquids->requests.front().delay, 1);
        EXPECT_FALSE(w.liquids->requests.front().forced);
        // The sound is looked for a little later and not in the same frame, which leaves room for
        // a short wait before it plays.
        w.world.StepSeconds(0.2f);
        EXPECT_EQ(w.Played("glow"), 1) << c.leaves;
    }
}

TEST(TreeBehavior, ATotalNotAboveTheLastGlowsOrLeavesOffTheTrunkChangeNothing) {
    TreeWorld w;
    TreeParts t = w.Make();
    // 20 would be enough to glow, as 16 is below, so only the missing touch of the trunk holds the
    // tree back.
    t.tree->leafLength = 20;  // never touched the trunk
    t.tree->CheckForGlow(false);
    TreeWorld::Leaves(*t.tree, 0.5f);  // below the least that glows
    EXPECT_FALSE(t.tree->glowing);
    EXPECT_FLOAT_EQ(t.glow->glow(), 0);

    TreeWorld::Leaves(*t.tree, 16);
    TreeWorld::Leaves(*t.tree, 16);
    TreeWorld::Leaves(*t.tree, 12);
    EXPECT_FLOAT_EQ(t.glow->glow(), 4);
    EXPECT_FLOAT_EQ(t.tree->leavesOnLastGlow, 16);
    EXPECT_EQ(w.listener->heard.size(), 1u);
    // Five checks were made in this test and only the first one at 16 counted: the second 16 is
    // equal to the last glow's total and 12 is below it.
    EXPECT_EQ(w.liquids->requests.size(), 1u);
}

// Leaves put back from a save relight the tree quietly; a larger later total zaps with no new sound
// or heart roll; the glow's zone zaps a glowing tree only.
TEST(TreeBehavior, SavedLeavesGlowQuietlyAndLaterGlowsAndHurtsZap) {
    TreeWorld w;
    TreeParts t = w.Make();
    t.tree->Zap();
    EXPECT_FALSE(t.anim->enabled()) << "a dead tree does not zap";

    TreeWorld::Leaves(*t.tree, 30, true);
    EXPECT_FLOAT_EQ(t.hearts->dropChance, 0.9f) << "no heart roll";
    EXPECT_EQ(t.anim->currentStateName(), "Tree_Dead_Activate");
    // Set directly, since the trunk flag is still on from the call above. 40 is more than the 30
    // of the last glow, so the tree, already lit, zaps and does not activate again.
    t.tree->leafLength = 40;
    t.tree->CheckForGlow(false);
    EXPECT_FLOAT_EQ(t.hearts->dropChance, 0.9f);
    EXPECT_EQ(t.anim->currentStateName(), "Tree_Dead_Zap");
    EXPECT_EQ(w.listener->heard, (std::vector<std::string>{"glow", "glow"}));
    w.world.StepSeconds(0.2f);
    // Two glow messages but no glow sound: the load was quiet, and the later total is no longer
    // the first glow.
    EXPECT_EQ(w.Played("glow"), 0);

    // The zap state is still current from the larger total, so without this the next check would
    // pass even if Zap did nothing.
    t.anim->Play("Idle");
    t.tree->Zap();
    EXPECT_EQ(t.anim->currentStateName(), "Tree_Dead_Zap");
    w.world.StepSeconds(0.2f);
    // The count covers the whole test, so the two zaps made one sound between them.
    EXPECT_EQ(w.Played("zap"), 1);
}

TEST(TreeBehavior, GrowingSwapsToTheGrownAnimationsOnce) {
    for (bool glowing : {false, true}) {
        TreeWorld w;
        TreeParts t = w.Make();
        if (glowing) TreeWorld::Leaves(*t.tree, 12);
        t.tree->GrowAnimation();
        EXPECT_EQ(t.anim->currentStateName(), glowing ? "Tree_Dead_GrowthAlive" : "Tree_Dead_GrowthDead");
        // Moves the animator off the growth state, so that a second growth animation would show.
        t.anim->Play("Idle");
        t.tree->GrowAnimation();
        EXPECT_EQ(t.anim->currentStateName(), "Idle");
        // 20 is a first glow for the dark tree, which activates, and a rise from 12 for the lit
        // one, which zaps. Both now use the XL states.
        TreeWorld::Leaves(*t.tree, 20);
        EXPECT_EQ(t.anim->currentStateName(), glowing ? "Tree_XL_Dead_Zap" : "Tree_XL_Dead_Activate");
    }
}

// Rain grows the tree half again over two seconds with its glow held on the ground, then the liquids
// re-read; it reaches a tree once, and a tree that never grows is not marked.
TEST(DeadTree, RainGrowsItHalfAgainOverTwoSecondsWithTheGlowOnTheGround) {
    TreeWorld w;
    TreeParts t = w.Make();
    TreeParts still = w.Make("Still Tree", {40, 0, 0}, true, true);
    const float glowY = t.glow->transform().position().y;
    t.dead->OnRain();
    still.dead->OnRain();
    EXPECT_TRUE(t.dead->hasBeenRained);
    EXPECT_FALSE(still.dead->hasBeenRained);
    // Halfway through the two seconds half of the added 0.5 is there: 1 + 0.5 * 0.5 = 1.25. The
    // tolerance takes up the frame steps.
    w.world.StepSeconds(1);
    EXPECT_NEAR(t.root->transform().localScale().x, 1.25f, 0.02f);
    EXPECT_FLOAT_EQ(t.glow->transform().position().y, glowY);
    // Drops what was asked before now, so the single request counted below is the one from the end
    // of the growth.
    w.liquids->requests.clear();
    w.world.StepSeconds(1.1f);
    EXPECT_TRUE(engine::Approximately(t.root->transform().localScale(), Vector3(1.5f)));
    EXPECT_FLOAT_EQ(t.glow->transform().position().y, glowY);
    ASSERT_EQ(w.liquids->requests.size(), 1u);
    EXPECT_FLOAT_EQ(w.liquids->requests[0].delay, 0);
    EXPECT_FALSE(t.tree->grown) << "the rain's own growth keeps the small animations";
    EXPECT_TRUE(engine::Approximately(still.root->transform().localScale(), Vector3(1)));
    EXPECT_TRUE(SaveGameManager::instance().skarrowData.completedPuzzles.empty()) << "main game";
}

// Each growth starts where the tree stands: the farmer's can after the rain grows on from 1.5, and a
// target past the rain's size switches to the grown animations with their sound.
TEST(DeadTree, AGrowthStartsFromTheScaleTheTreeHasWhenItBegins) {
    TreeWorld w;
    TreeParts t = w.Make();
    TreeWorld::Leaves(*t.tree, 12);
    t.dead->OnRain();
    w.world.StepSeconds(2.1f);
    // The rain has finished at 1.5, so the target is (3.5, 4.5, 3.5).
    const Vector3 target = t.root->transform().localScale() + Vector3(2, 3, 2);
    t.dead->Grow(target, 2);
    EXPECT_TRUE(t.tree->grown);
    EXPECT_EQ(t.anim->currentStateName(), "Tree_Dead_GrowthAlive");
    // A single frame in, the scale must still be at least 1.5; a growth that began from the size
    // at start would show here as a drop towards 1.
    w.world.StepFrame();
    EXPECT_GE(t.root->transform().localScale().x, 1.5f) << "no snap back to the size at start";
    w.world.StepSeconds(1);
    // Half of the way in y: 1.5 + 3 * 0.5 = 3.
    EXPECT_NEAR(t.root->transform().localScale().y, 1.5f + 1.5f, 0.05f);
    w.world.StepSeconds(1.1f);
    EXPECT_TRUE(engine::Approximately(t.root->transform().localScale(), target));
    // The count takes in the rain's growth as well, so only one of the two growths made a sound.
    EXPECT_EQ(w.Played("grow"), 1);
}

// In the expansion a rained tree is remembered once under its id and stands grown again 0.1 s into a
// later visit of the room.
TEST(DeadTree, InTheExpansionARainedTreeIsRememberedAndGrownOnTheNextVisit) {
    std::vector<std::optional<std::string>> remembered;
    {
        TreeWorld w;
        w.expansion.running = true;
        w.expansion.room = "Swamp Room";
        TreeParts t = w.Make("Dead Tree", {10, 0, 0});
        t.dead->OnRain();
        // Clears the flag so that it cannot stop the second rain; the list itself must then refuse
        // the same id twice.
        t.dead->hasBeenRained = false;
        t.dead->OnRain();
        // Copied out before the block ends, because the world's destructor resets the save.
        remembered = SaveGameManager::instance().skarrowData.completedPuzzles;
        ASSERT_EQ(remembered.size(), 1u);
        // The id is the room and the object's name in lower case, followed by the position with
        // one decimal. Renaming or moving a tree therefore changes its id.
        EXPECT_EQ(*remembered[0], "swamp roomdead tree(10.0, 0.0, 0.0)");
        EXPECT_TRUE(SaveGameManager::instance().DLCneedsToSave);
    }
    TreeWorld w;
    w.expansion.running = true;
    w.expansion.room = "Swamp Room";
    // Put back after the new world's constructor has reset the save and before the trees are made,
    // so it is there when they start.
    SaveGameManager::instance().skarrowData.completedPuzzles = remembered;
    // Another name and place give another id, so this tree must stay small while its neighbour is
    // restored.
    TreeParts other = w.Make("Other Tree", {20, 0, 0});
    TreeParts t = w.Make("Dead Tree", {10, 0, 0});
    const float glowY = t.glow->transform().position().y;
    // With the frame that Make steps this is still short of 0.1 s; the next 0.1 s goes past it.
    // The tree then has its full size at once, with no two seconds of growth.
    w.world.StepSeconds(0.05f);
    EXPECT_TRUE(engine::Approximately(t.root->transform().localScale(), Vector3(1)));
    w.world.StepSeconds(0.1f);
    EXPECT_TRUE(t.dead->hasBeenRained);
    EXPECT_TRUE(engine::Approximately(t.root->transform().localScale(), Vector3(1.5f)));
    EXPECT_FLOAT_EQ(t.glow->transform().position().y, glowY);
    EXPECT_FALSE(other.dead->hasBeenRained);
}

// The farmer waters his tree 2.25 s after he has arrived at it glowing, the tree grows from where it
// stands by (2, 3, 2) over 2 s and its light hurts the ink three times as hard.
TEST(FarmerTree, TheFarmerWatersAGlowingTreeAndItGrowsAndHurtsInkHarder) {
    CutsceneScene s;
    auto* liquids = &s.world.CreateObject("Liquids").Add<CountingLiquids>();
    (void)liquids;
    Listener* listener = &s.world.CreateObject("Listener").Add<Listener>();
    s.bus->Subscribe("level1", {listener, &Listener::Hear});
    auto& root = s.world.CreateObject("Farmer Tree");
    root.transform().SetPosition({30, 0, 0});
    // The size a rained tree has, so the end size checked below is 1.5 plus (2, 3, 2).
    root.transform().SetLocalScale(Vector3(1.5f));
    root.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetTrigger(true);
        b.SetSize({6, 6, 6});
    });
    root.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
    auto& dead = root.Add<DeadTree>();
    auto& treeObject = s.world.CreateObject("Tree");
    treeObject.transform().SetParent(&root.transform(), false);
    auto& tree = treeObject.Add<TreeBehavior>();
    auto& zoneObject = s.world.CreateObject("Ink Zone");
    zoneObject.transform().SetParent(&treeObject.transform(), false);
    auto& zone = zoneObject.Add<InkDestroy>();
    auto& farmerTree = root.AddWith<FarmerTree>([&](FarmerTree& f) { f.inkDestroy = &zone; });
    auto& farmer = s.world.CreateObject("Farmer");
    farmer.tag = "Farmer";
    // Starts 60 units away and is moved in only after the first step, so he enters the tree's
    // trigger once everything has started.
    farmer.transform().SetPosition({-30, 0, 0});
    farmer.AddWith<engine::SphereCollider>([](engine::SphereCollider& c) { c.SetRadius(0.5f); });
    farmer.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
    s.Step();
    farmer.transform().SetPosition({30, 0, 0});
    // Longer than the 2.25 s wait, so the silence shows that his arrival alone does not start the
    // clock.
    s.StepSeconds(3);
    EXPECT_TRUE(farmerTree.farmerArrived());
    EXPECT_TRUE(listener->heard.empty()) << "he waits for the glow";

    TreeWorld::Leaves(tree, 12);
    // Read before the watering, so that the factor of three is measured from the zone's own value.
    const float damage = zone.damage;
    s.StepSeconds(2.2f);
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_TRUE(s.cam->inCutscene) << "the camera is on the tree";
    // 2.3 s after the glow began: together with the silence at 2.2 s this brackets the 2.25 s.
    s.StepSeconds(0.1f);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"wateringcan"});
    // At 3.2 s the ink damage is unchanged and at 3.4 s it is tripled, so the growth starts about
    // a second after the watering can message.
    s.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(zone.damage, damage);
    s.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(zone.damage, damage * 3);
    EXPECT_TRUE(dead.growing());
    EXPECT_GE(root.transform().localScale().x, 1.5f);
    // 5.4 s after the glow, which is past the end of the two seconds of growth.
    s.StepSeconds(2);
    EXPECT_TRUE(engine::Approximately(root.transform().localScale(), Vector3(3.5f, 4.5f, 3.5f)));
    s.StepSeconds(1.1f);
    EXPECT_FALSE(s.cam->inCutscene);
    EXPECT_EQ(listener->heard.size(), 1u);
}

// The metal tree follows its power box: the death zone on and off with it, one message at the first
// power, and the glow grown to 7 and never shrunk.
TEST(MetalTree, ItFollowsItsBoxAndItsGlowStaysLit) {
    TreeWorld w;
    auto& root = w.world.CreateObject("Metal Tree");
    root.Add<engine::Animator>(TreeController());
    auto& zoneObject = w.world.CreateObject("Zone");
    zoneObject.transform().SetParent(&root.transform(), false);
    zoneObject.Add<InkDestroy>();
    auto& glowObject = w.world.CreateObject("Glow");
    glowObject.transform().SetParent(&root.transform(), false);
    auto& glow = glowObject.Add<TreeGlow>();
    auto& box = w.world.CreateObject("Box").Add<Wireable>();
    auto& metal = root.AddWith<MetalTree>([&](MetalTree& m) {
        m.powerBox = &box;
        m.messageOnFirstPowered = true;
    });
    // Before any power both the zone and the glow are off, so the loop sees the first power switch
    // them on.
    w.world.StepFrame();
    EXPECT_FALSE(zoneObject.activeSelf());
    EXPECT_FALSE(glowObject.activeSelf());

    // Two rounds of power: the second must not send the message again, and each loss of power must
    // switch off the zone but not the glow.
    for (bool on : {true, false, true, false}) {
        box.activated = on;
        w.world.StepFrame();
        EXPECT_EQ(metal.powered, on);
        EXPECT_EQ(zoneObject.activeSelf(), on);
        EXPECT_EQ(metal.anim->GetBool("Powered"), on);
        EXPECT_TRUE(glowObject.activeSelf());
        EXPECT_FLOAT_EQ(glow.glow(), 7);
    }
    // glow() gave 7 a frame after the power came, but the object's scale is only checked after
    // three seconds, which gives it time to grow to that size.
    w.world.StepSeconds(3);
    EXPECT_NEAR(glowObject.transform().localScale().x, 7, 0.01f) << "unpowered, still lit";
    EXPECT_EQ(w.listener->heard, std::vector<std::string>{"glow"});
}

TEST(TreeOfLife, PlaysTheDefaultPoseOfItsLevel) {
    TreeWorld w;
    auto& o = w.world.CreateObject("Tree Of Life");
    auto& anim = o.Add<engine::Animator>(TreeController());
    auto& tree = o.AddWith<TreeOfLife>([&](TreeOfLife& t) {
        // Set before the hooks run, since the level picks the state: 3 gives "Default3". The
        // controller also has "Default1", so a level that was ignored could not pass by lack of
        // choice.
        t.level = 3;
        t.animator = &anim;
    });
    w.world.StepFrame();
    EXPECT_EQ(anim.currentStateName(), "Default3");
    EXPECT_TRUE(anim.applyRootMotion);
    EXPECT_EQ(tree.level, 3);
}

}  // namespace
}  // namespace game
