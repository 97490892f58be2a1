// Choppable rocks: hits and the 15 % break, the crumble at death, grey rocks turning brown, and what
// the expansion record keeps of a broken rock.
#include "game/world/rocks/choppable_rock.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "tests/game/world/rocks/rock_fixture.hpp"

namespace {

using game::ChoppableRock;
using game::ToolType;
using rocks_test::Rocks;

TEST_F(Rocks, ARockBelowFifteenPercentBreaksAtOnceAndCrumblesAtItsNextFrame) {
    ChoppableRock& rock = Make(6, true);
    engine::Animator* crack = Crack(rock);
    ASSERT_NE(crack, nullptr);
    EXPECT_FALSE(crack->enabled());  // asleep until the first hit

    Hit(rock, 2);
    EXPECT_TRUE(crack->enabled());
    EXPECT_TRUE(rock.animsActive());
    EXPECT_FLOAT_EQ(rock.hp(), 4);
    EXPECT_NEAR(crack->GetFloat("HP"), 4.0f / 6.0f, 1e-5f);

    Hit(rock, 3.2f);  // 0.8 left, below 15 %: broken at once
    EXPECT_FLOAT_EQ(rock.hp(), 0);
    EXPECT_FLOAT_EQ(crack->GetFloat("HP"), 0);
    EXPECT_FALSE(rock.dead);
    world.StepFrame();
    EXPECT_TRUE(rock.dead);
    EXPECT_FALSE(rock.enableInteraction);
    EXPECT_TRUE(crack->GetBool("Dead"));  // set once the frame of death is over
    EXPECT_FALSE(rock.GetComponentInChildren<engine::Collider>(true)->enabled());
}

TEST_F(Rocks, ARockWithoutAnimatorsDiesOnlyAtZero) {
    ChoppableRock& rock = Make(6, false);
    Hit(rock, 5.2f);
    world.StepFrame();
    EXPECT_NEAR(rock.hp(), 0.8f, 1e-5f);
    EXPECT_FALSE(rock.dead);
    Hit(rock, 1);
    world.StepFrame();
    EXPECT_TRUE(rock.dead);
}

TEST_F(Rocks, AGreyRockTakesNoHitsUntilItTurnsBrown) {
    ChoppableRock& brown = Make(6, false);
    EXPECT_FALSE(brown.TurnBrown(2));

    ChoppableRock& rock = Make(6, true, true);
    EXPECT_FALSE(rock.enableInteraction);
    rock.Interact(ToolType::Pickaxe, 2, game::OlvexColor::None, nullptr);
    world.StepFrame();
    EXPECT_FLOAT_EQ(rock.hp(), 6);  // the hit waits

    ASSERT_TRUE(rock.TurnBrown(2));
    world.StepSeconds(1.9f);
    EXPECT_FALSE(rock.enableInteraction);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(rock.enableInteraction);
    EXPECT_TRUE(rock.isGrey);
    world.StepFrame();
    EXPECT_FLOAT_EQ(rock.hp(), 4);  // the waiting hit lands once hits are allowed
}

TEST_F(Rocks, OutsideTheExpansionNothingIsRecorded) {
    ChoppableRock& rock = Make(1, false);
    EXPECT_EQ(rock.puzzleID(), "");
    Hit(rock, 1);
    world.StepFrame();
    EXPECT_TRUE(rock.dead);
    EXPECT_TRUE(game::SaveGameManager::instance().skarrowData.completedPuzzles.empty());
    EXPECT_FALSE(game::SaveGameManager::instance().DLCneedsToSave);
}

TEST_F(Rocks, InTheExpansionABrokenRockIsRecordedOnceAndGoneOnTheNextVisit) {
    InExpansion(true);
    ChoppableRock& rock = Make(1, false, false, {1.25f, -2, 30.04f});
    EXPECT_EQ(rock.puzzleID(), "cave roomrock(1.2, -2.0, 30.0)");
    Hit(rock, 1);
    world.StepFrame();
    ASSERT_TRUE(rock.dead);
    auto& save = game::SaveGameManager::instance();
    ASSERT_EQ(save.skarrowData.completedPuzzles.size(), 1u);
    EXPECT_EQ(save.skarrowData.completedPuzzles.front(), "cave roomrock(1.2, -2.0, 30.0)");
    EXPECT_TRUE(save.DLCneedsToSave);

    rock.OnDeath();  // a second death adds nothing
    EXPECT_EQ(save.skarrowData.completedPuzzles.size(), 1u);

    // The next visit: the same rock at the same place is removed at the end of its first frame.
    engine::Ref<ChoppableRock> ref = &Make(1, false, false, {1.25f, -2, 30.04f}, false);
    world.StepFrame();
    EXPECT_FALSE(ref);
}

}  // namespace
