// Doors: plain doors open at their next step, locked ones unlock for a key of their colour family and
// open a second later; in the expansion an unlocked door is remembered, and the next visit finds it
// without its lock. Closing shows the tap area again but leaves interaction as it is.
#include "game/world/doors/door.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "game/records/olvex_colors.hpp"
#include "tests/game/world/doors/door_fixture.hpp"

namespace {

using doors_test::Doors;
using game::Door;
using game::OlvexColor;
using game::ToolType;

TEST_F(Doors, APlainDoorOpensAtItsNextStepAndClosesWithItsTapAreaBack) {
    Door& door = Make();
    world.StepFrame();
    EXPECT_FALSE(door.locked());
    door.Interact(ToolType::None, 1, OlvexColor::None, nullptr);
    EXPECT_FALSE(door.open);
    world.StepFrame();
    EXPECT_TRUE(door.open);
    EXPECT_TRUE(AnimatorOf(door).GetTrigger("Open"));
    EXPECT_FALSE(door.interactableBounds()->sceneObject().activeSelf());
    EXPECT_TRUE(Heard().empty());  // no unlock sound for a plain door

    door.Close();
    EXPECT_FALSE(door.open);
    EXPECT_TRUE(AnimatorOf(door).GetTrigger("Close"));
    EXPECT_TRUE(door.interactableBounds()->sceneObject().activeSelf());
    EXPECT_TRUE(door.enableInteraction);  // opened bare-handed: still usable
}

// Keys in and outside the lock's family; a key that opens it unlocks at once and opens 1 s later.
TEST_F(Doors, ALockedDoorOpensOnlyForAKeyOfItsFamily) {
    struct Case {
        OlvexColor key;
        bool opens;
    };
    for (const Case c : {Case{OlvexColor::Blue, true}, Case{OlvexColor::DarkBlue, true},
                         Case{OlvexColor::Green, false}, Case{OlvexColor::None, false}}) {
        SCOPED_TRACE(game::ToString(c.key));
        world.system<engine::AudioMixer>().ClearHistory();
        Door& door = Make(OlvexColor::AirForceBlue);
        world.StepFrame();
        ASSERT_TRUE(door.locked());
        EXPECT_EQ(FrameColor(door), game::OlvexColors::AirForceBlue);
        EXPECT_EQ(door.keyLocks.front()->material()->color(), game::OlvexColors::AirForceBlue);
        engine::Ref<engine::SceneObject> lock = door.lockBox;

        Key(door, c.key);
        world.StepFrame();
        if (!c.opens) {
            EXPECT_FALSE(door.interactionPending());
            EXPECT_TRUE(door.locked());
            EXPECT_TRUE(Heard().empty());
            EXPECT_FALSE(door.lockSmoke->activeSelf());
            EXPECT_TRUE(door.interactableBounds()->sceneObject().activeSelf());
            continue;
        }
        // At once: the sound, the smoke, a white frame, the lock gone and the tap area off.
        EXPECT_EQ(Heard(), std::vector<std::string>{"unlock"});
        EXPECT_TRUE(door.lockSmoke->activeSelf());
        EXPECT_EQ(FrameColor(door), engine::Color::white());
        EXPECT_FALSE(door.locked());
        EXPECT_EQ(door.interactableColor, OlvexColor::None);
        EXPECT_TRUE(door.keyLocks.empty());
        EXPECT_FALSE(door.interactableBounds()->sceneObject().activeSelf());
        EXPECT_FALSE(door.enableInteraction);  // a key's use switches interaction off
        EXPECT_FALSE(door.open);
        world.StepFrame();
        EXPECT_FALSE(lock);  // destroyed at the end of the frame
        world.StepSeconds(0.9f);
        EXPECT_FALSE(door.open);
        EXPECT_FALSE(AnimatorOf(door).GetTrigger("Open"));
        world.StepSeconds(0.1f);
        EXPECT_TRUE(door.open);
        EXPECT_TRUE(AnimatorOf(door).GetTrigger("Open"));

        // Closed again, the tap area comes back but a door a key opened stays without interaction.
        door.Close();
        EXPECT_TRUE(door.interactableBounds()->sceneObject().activeSelf());
        EXPECT_FALSE(door.enableInteraction);
    }
}

TEST_F(Doors, InTheExpansionAnUnlockedDoorIsRecordedOnceAndTheNextVisitFindsNoLock) {
    InExpansion(true);
    Door& door = Make(OlvexColor::Purple, {2.26f, 0, -4});
    world.StepFrame();
    EXPECT_EQ(door.puzzleID(), "keepdoor(2.3, 0.0, -4.0)");
    Key(door, OlvexColor::LightPurple);
    world.StepFrame();
    auto& save = game::SaveGameManager::instance();
    ASSERT_EQ(save.skarrowData.completedPuzzles.size(), 1u);
    EXPECT_EQ(save.skarrowData.completedPuzzles.front(), "keepdoor(2.3, 0.0, -4.0)");
    EXPECT_TRUE(save.DLCneedsToSave);
    world.StepSeconds(1.1f);
    EXPECT_TRUE(door.open);

    // The next visit: the same door at the same place.
    Door& again = Make(OlvexColor::Purple, {2.26f, 0, -4});
    engine::Ref<engine::SceneObject> smoke = again.lockSmoke, lock = again.lockBox;
    world.StepFrame();
    EXPECT_FALSE(again.locked());
    EXPECT_FALSE(smoke);
    EXPECT_FALSE(lock);
    EXPECT_EQ(FrameColor(again), engine::Color::white());  // never tinted
    EXPECT_EQ(save.skarrowData.completedPuzzles.size(), 1u);
    again.Interact(ToolType::None, 1, OlvexColor::None, nullptr);
    world.StepFrame();
    EXPECT_TRUE(again.open);  // a plain door now, opened at once
}

TEST_F(Doors, InTheMainGameUnlockingRecordsNothing) {
    Door& door = Make(OlvexColor::Orange);
    world.StepFrame();
    EXPECT_EQ(door.puzzleID(), "");
    Key(door, OlvexColor::OrangeYellow);
    world.StepSeconds(1.1f);
    EXPECT_TRUE(door.open);
    EXPECT_TRUE(game::SaveGameManager::instance().skarrowData.completedPuzzles.empty());
    EXPECT_FALSE(game::SaveGameManager::instance().DLCneedsToSave);
}

}  // namespace
