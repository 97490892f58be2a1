// The level 2 miner who chops his wall once handed a pickaxe, and the fisherman's rod.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/world/breakables/interactable_miner.hpp"
#include "game/world/level_scripts/fishing_rod.hpp"
#include "game/world/level_scripts/miner_puzzle_level2.hpp"
#include "tests/game/actors/stickman_fixture.hpp"
#include "tests/game/world/breakables/breakables_fixture.hpp"

namespace {

using breakables_test::Breakables;
using game::StickmanAction;
using game::ToolType;

// Builds a small scene in which a miner, his script, a breakable wall and a place to walk to all
// know each other, then drives it by changing the tool in his hand and stepping frames. Each test
// reads the outcome from the script's flags, the miner's action and mood, and the list of clips
// played. The constructor steps one frame, so every miner test starts with the scene already
// running. The rod test uses no shared fixture object: it loads a fresh world for each scene name
// and talks to the rod through published messages.
class Miner : public Breakables {
protected:
    game::NPC* miner = nullptr;
    game::MinerPuzzleLevel2* script = nullptr;
    game::InteractableMiner* wall = nullptr;
    actors_test::FakeTool* pickaxe = nullptr;
    actors_test::FakeTool* sword = nullptr;

    Miner() {
        auto& wallObject = Body("Wall", {3, 0, 0});
        wall = &wallObject.AddWith<game::InteractableMiner>(
            [](game::InteractableMiner& w) { w.supportedToolTypes = {ToolType::Pickaxe}; });
        auto& spot = world.CreateObject("AtTheWall");
        spot.transform().SetPosition({1, 0, 0});
        auto& object = world.CreateObject("Miner");
        // Kept inactive until its components, the script's references and the wall's link back to
        // him are set, so activation finds them in place.
        object.SetActive(false);
        object.Add<engine::AudioSource>();
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        miner = &object.AddWith<game::NPC>([](game::NPC& n) { n.stickmanType = game::StickmanType::Miner; });
        script = &object.AddWith<game::MinerPuzzleLevel2>([&](game::MinerPuzzleLevel2& m) {
            m.wall = wall;
            m.walkDestination = &spot.transform();
            m.celebrate = Clip("hooray");
            m.sad = Clip("sigh");
        });
        wall->miner = miner;
        object.SetActive(true);
        pickaxe = &world.CreateObject("Pickaxe").Add<actors_test::FakeTool>();
        sword = &world.CreateObject("Sword").AddWith<actors_test::FakeTool>(
            [](actors_test::FakeTool& t) { t.type = ToolType::Sword; });
        world.StepFrame();
    }
    // Passing null empties his hand, which is how a test takes the pickaxe away.
    void Hold(actors_test::FakeTool* tool) {
        if (tool) {
            miner->activeTool = tool;
        } else {
            miner->activeTool.reset();
        }
    }
};

TEST_F(Miner, HandedAPickaxeHeCheersWalksForASecondThenChopsWheneverIdle) {
    Hold(sword);
    world.StepFrame();
    EXPECT_FALSE(script->hasPickaxe());  // only a pickaxe will do

    Hold(pickaxe);
    world.StepFrame();
    EXPECT_TRUE(script->hasPickaxe());
    EXPECT_EQ(miner->interactTarget(), wall);
    EXPECT_EQ(miner->activeHand, game::Hand::Left);
    EXPECT_EQ(miner->defaultVariant, game::StickmanVariant::Happy);
    EXPECT_EQ(Played(), std::vector<std::string>{"hooray"});
    // The flag turns true as the walk starts, not on arrival: 0.8 s later he is still not
    // chopping, and at 1.2 s the one-second walk phase is over.
    world.StepFrame();
    EXPECT_TRUE(script->walkedToWall());
    world.StepSeconds(0.8f);
    EXPECT_NE(miner->currentAction, StickmanAction::Chopping);  // still in the walk phase
    world.StepSeconds(0.4f);
    EXPECT_EQ(miner->currentAction, StickmanAction::Chopping);
    EXPECT_EQ(miner->interactTarget(), wall);

    // Forcing him idle shows that the script orders the chop again each time he stops, not just
    // once after the walk.
    miner->SetAction(StickmanAction::Idle);
    world.StepFrame();
    EXPECT_EQ(miner->currentAction, StickmanAction::Chopping);  // back at it

    wall->Interact(ToolType::Pickaxe, 1, game::OlvexColor::None, nullptr);  // the player strikes with him
    // The first frame lets the hit kill the wall; the script's flag is checked one frame later.
    world.StepFrame();
    EXPECT_TRUE(wall->dead);
    world.StepFrame();
    EXPECT_TRUE(script->wallIsBroken());
}

TEST_F(Miner, LosingThePickaxeInTheWalkMakesHimSadAndRegainingItSkipsASecondWalk) {
    Hold(pickaxe);
    // Long enough for the script to notice the pickaxe and start the walk, but far short of the
    // second the walk lasts.
    world.StepFrames(3);
    ASSERT_TRUE(script->walkedToWall());
    Hold(nullptr);
    world.StepFrame();
    EXPECT_FALSE(script->hasPickaxe());
    EXPECT_EQ(miner->currentAction, StickmanAction::Idle);
    EXPECT_EQ(miner->defaultVariant, game::StickmanVariant::Sad);
    EXPECT_EQ(Played(), (std::vector<std::string>{"hooray", "sigh"}));

    world.StepSeconds(2);  // the walk timer waits while he has no pickaxe
    Hold(pickaxe);
    world.StepFrame();
    EXPECT_EQ(miner->defaultVariant, game::StickmanVariant::Happy);
    // The last clip before this was the sigh, so a cheer at the end of the list must be a new one.
    EXPECT_EQ(Played().back(), "hooray");
    // Covers whatever was left of the one-second walk phase, after which he must be chopping.
    world.StepSeconds(1.2f);
    EXPECT_EQ(miner->currentAction, StickmanAction::Chopping);
    EXPECT_FALSE(miner->moving);  // no second walk
}

TEST_F(Miner, AWallBrokenAnotherWayEndsTheScript) {
    // Breaks the wall with no tool and no strike, while the miner still has empty hands.
    wall->testTrigger = true;
    world.StepFrames(2);
    EXPECT_TRUE(wall->dead);
    EXPECT_TRUE(script->wallIsBroken());
    Hold(pickaxe);
    world.StepFrame();
    EXPECT_FALSE(script->hasPickaxe());  // finished: nothing more happens
}

TEST(FishingRod, ItReelsInOnlyInLevelTwo) {
    for (const char* name : {"Level 2", "Level 3"}) {
        SCOPED_TRACE(name);
        engine::TestWorld world;
        game::FishingRod* rod = nullptr;
        engine::Animator* look = nullptr;
        // The callback fills rod and look when the scene loads, so both stay null until then. The
        // Messenger is created ahead of the rod so that there is a bus to subscribe to.
        world.scenes().Register(name, -1, [&](engine::Scene& scene) {
            scene.Create("Messenger").Add<game::Messenger>();
            engine::SceneObject& object = scene.Create("Rod");
            engine::SceneObject& child = scene.Create("Look");
            // Nothing hands this animator to the rod. It has to be reached through the hierarchy,
            // so the child is parented before the rod is added.
            child.transform().SetParent(&object.transform(), false);
            look = &child.Add<engine::Animator>(breakables_test::Breakables::Controller());
            rod = &object.Add<game::FishingRod>();
        });
        ASSERT_TRUE(world.scenes().LoadScene(name));
        world.StepFrames(2);
        ASSERT_NE(rod, nullptr);
        const bool inLevel2 = std::string(name) == "Level 2";
        EXPECT_EQ(rod->subscribed(), inLevel2);
        // The unrelated text goes first, because once "reelin" has set the trigger a wrong
        // reaction to "other" could no longer be told apart.
        game::Messenger::instance->Publish("level2", game::Message(rod, "other"));
        EXPECT_FALSE(look->GetTrigger("puzzlelevel2"));
        game::Messenger::instance->Publish("level2", game::Message(rod, "reelin"));
        EXPECT_EQ(look->GetTrigger("puzzlelevel2"), inLevel2);
        // Removes the rod while the Messenger is still alive, then steps once so that its teardown
        // runs within the test.
        world.Destroy(rod->sceneObject());
        world.StepFrame();
    }
}

}  // namespace
