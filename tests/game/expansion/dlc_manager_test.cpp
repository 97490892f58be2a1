// The expansion manager on scenes made by name: entering, room changes with their drawings, the
// map, continues after death, the music and leaving.
#include "game/expansion/dlc_manager.hpp"

#include <gtest/gtest.h>

#include "engine/object/log.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawn_items/leaves/leaf_drawing.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "tests/game/expansion/expansion_rooms_fixture.hpp"
#include "tests/support/sample_drawing.hpp"

namespace expansion_test {
namespace {

using game::DrawingType;
using game::MusicQueue;

// Plays the expansion through its manager on the fixture's rooms, then compares the save record,
// the active scene, the player and the music with what each step should leave. The record is
// filled in before entering, because the entry takes its room, spawn point and health from it.
// Player and drawings exist only once the core is loaded, so tests that need them enter first.
// Drawings come from one sample figure whose first line is shifted along x, which decides the tree
// a leaf is nearest to.
game::DrawingData Record(DrawingType type, float x) {
    game::DrawingData d = test_support::SampleFigure("room drawing");
    d.type = type;
    for (auto& p : *d.lines->front().points) p.x += x;
    return d;
}

// The list holds optional names, so the room is wrapped before comparing; an empty entry matches
// no room.
bool Visited(const game::SkarrowData& data, const std::string& room) {
    return std::find(data.roomsVisited.begin(), data.roomsVisited.end(), std::optional<std::string>(room)) !=
           data.roomsVisited.end();
}

TEST_F(ExpansionRooms, AFreshRecordEntersRoom0AtTheOriginKeepingHealthAndOnlyMarksTheMissingRoom) {
    save.skarrowData.roomsVisited.clear();
    // Cleared so that a true value below can only come from the entry.
    save.DLCneedsToSave = false;
    manager->EnterDungeon();
    // Checked before any frame is stepped: the room is marked within the call itself, not when its
    // scene arrives.
    EXPECT_TRUE(Visited(save.skarrowData, "Room0"));
    EXPECT_TRUE(save.DLCneedsToSave);
    ASSERT_TRUE(StepUntil([&] { return Active() == "Room0" && player(); }));
    world.StepFrame();
    EXPECT_TRUE(manager->isDLC);
    EXPECT_EQ(manager->currentRoom(), "Room0");
    EXPECT_NEAR(player()->transform().position().x, 0.0f, 0.01f);
    EXPECT_NEAR(player()->transform().position().z, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(player()->health, 3.0f);
    EXPECT_TRUE(save.DLCneedsToSave) << "the entry only marks the record";
}

TEST_F(ExpansionRooms, AFailedCoreLoadEndsTheEntryAndARetryLoadsTheRoomOnce) {
    // The core's load now comes back finished but with no scene, and the bundle error is set.
    bundles.failCore = true;
    manager->EnterDungeon();
    world.StepFrames(20);
    EXPECT_EQ(bundles.Count("Room0"), 0);
    bundles.failCore = false;
    manager->EnterDungeon();
    manager->EnterDungeon();  // a second press while the first still loads
    ASSERT_TRUE(StepUntil([&] { return Active() == "Room0"; }));
    // Further frames give a second load, had the double press started one, time to show in the
    // count.
    world.StepFrames(20);
    EXPECT_EQ(bundles.Count("Room0"), 1);
}

TEST_F(ExpansionRooms, TheEntryTakesTheRecordsRoomSpawnAndHealthSoAContinueComesBackThere) {
    save.skarrowData.lastRoom = "Room4";
    save.skarrowData.lastSpawn = {5, 1, 0};
    save.skarrowData.lastHealth = 2;
    Enter();
    EXPECT_EQ(Active(), "Room4");
    EXPECT_FLOAT_EQ(player()->health, 2.0f);
    EXPECT_EQ(manager->lastSpawn, Vector3(5, 1, 0));
}

TEST_F(ExpansionRooms, ARoomChangeKeepsLeafWireAndIceDrawingsAndSkipsEggs) {
    Enter();
    game::DrawingManager& drawings = *game::DrawingManager::instance;
    // The shift of -3 takes the leaf toward the tree at x = -2 and away from the one at x = 6.
    drawings.NewLeaf()->LoadDrawing(Record(DrawingType::Leaf, -3), false);
    drawings.NewWire()->LoadDrawing(Record(DrawingType::Wire, 0), false);
    drawings.NewIce()->LoadDrawing(Record(DrawingType::Ice, 2), false);
    // Planted in the room about to be entered, so its loading meets an egg record that must not
    // become a drawing.
    save.skarrowData.SaveRoomDrawings("Room1", std::vector<game::DrawingData>{Record(DrawingType::Egg, 0)});

    Cross(2);
    EXPECT_EQ(Active(), "Room1");
    const auto* saved = save.skarrowData.roomDrawings.TryGet("Room0");
    ASSERT_TRUE(saved && *saved);
    ASSERT_EQ((*saved)->size(), 3u);
    EXPECT_EQ((**saved)[0].type, DrawingType::Leaf);
    EXPECT_EQ((**saved)[1].type, DrawingType::Wire);
    EXPECT_EQ((**saved)[2].type, DrawingType::Ice);
    EXPECT_TRUE(world.FindObjectsOfType<game::LeafDrawing>().empty());
    EXPECT_EQ(game::DrawingManager::instance->wires->transform().childCount(), 0);
    // Neither the drawings left behind nor the skipped egg may remain as the current drawing in
    // Room1.
    EXPECT_EQ(game::DrawingManager::instance->currentDrawing.get(), nullptr);

    // Door 1 of Room1 leads back to Room0, whose three saved drawings are now rebuilt.
    Cross(1);
    EXPECT_EQ(Active(), "Room0");
    ASSERT_EQ(world.FindObjectsOfType<game::LeafDrawing>().size(), 1u);
    float nearLeaves = 0, farLeaves = 0;
    for (auto* tree : world.FindObjectsOfType<game::TreeBehavior>())
        (tree->name() == "Near Tree" ? nearLeaves : farLeaves) += tree->leafLength;
    EXPECT_GT(nearLeaves, 0.0f) << "the leaf goes to the nearest tree";
    EXPECT_EQ(farLeaves, 0.0f);
    EXPECT_EQ(game::DrawingManager::instance->wires->transform().childCount(), 1);
    EXPECT_EQ(game::DrawingManager::instance->ice->transform().childCount(), 1);
}

TEST_F(ExpansionRooms, ARoomWithNoEntryLeavesTheCurrentDrawing) {
    Enter();
    game::DrawingManager& drawings = *game::DrawingManager::instance;
    engine::Ref<game::Drawing> wire = drawings.NewWire();
    // Room9 has nothing in the record, so the call must return before it touches the drawing in
    // hand.
    manager->LoadRoomDrawings("Room9");
    EXPECT_EQ(drawings.currentDrawing.get(), wire.get());
}

TEST_F(ExpansionRooms, ThePlayerWaitsParkedKinematicAndUnhurtWhileTheNextRoomLoads) {
    Enter();
    // Differs from the 3 a fresh player has, so the checks below show that health is carried over
    // to the player in the reloaded core.
    player()->health = 2;
    manager->LoadNextRoom({8, 1, 0}, "Room1", 1);
    // Parking lasts only while the room loads, so this stops at the first frame that shows it; no
    // spot in the rooms is above y = 100.
    bool parked = StepUntil([&] { return player() && player()->transform().position().y > 100; });
    ASSERT_TRUE(parked);
    EXPECT_EQ(player()->transform().position(), game::DLCManager::kParking);
    EXPECT_TRUE(player()->rigidbody->isKinematic());
    EXPECT_FLOAT_EQ(player()->health, 2.0f);
    EXPECT_TRUE(manager->preventDamage);
    ASSERT_TRUE(StepUntil([&] { return !manager->preventDamage; }));
    EXPECT_EQ(save.skarrowData.lastRoom, "Room1");
    EXPECT_FLOAT_EQ(save.skarrowData.lastHealth, 2.0f);
    // The left door stands at x = -8 and its inside point 3 further in: -8 + 3 = -5.
    EXPECT_NEAR(manager->lastSpawn.x, -5.0f, 0.01f) << "the arrival door's inside point";
}

TEST_F(ExpansionRooms, TheTwentySecondRoomEarnsTheMapOnceAndARevisitChangesNothing) {
    save.skarrowData.roomsVisited.clear();
    // Room0 to Room19 make twenty, so Room20 is the 21st and Room21 the 22nd, the one that earns
    // the map.
    for (int i = 0; i < 20; ++i) save.skarrowData.roomsVisited.emplace_back("Room" + std::to_string(i));
    Enter();
    // Counts entries instead of looking for one, so a second award would show as 2.
    auto earned = [&] {
        const auto& a = save.saveData.collectedAchievements;
        return std::count(a.begin(), a.end(), game::GameAchievement::SkarrowAllMap);
    };
    Cross(2);  // Room1, seen before
    EXPECT_EQ(save.skarrowData.roomsVisited.size(), 20u);
    Go("Room20", 1);
    EXPECT_EQ(save.skarrowData.roomsVisited.size(), 21u);
    EXPECT_EQ(earned(), 0);
    Go("Room21", 1);
    EXPECT_EQ(earned(), 1);
    Go("Room20", 2);
    EXPECT_EQ(earned(), 1);
    EXPECT_EQ(save.skarrowData.roomsVisited.size(), 22u);
}

TEST_F(ExpansionRooms, TheFinalRoomKeepsTheLastRoomHealthAndSpawnButIsVisitedAndSaved) {
    Enter();
    Cross(2);  // Room1: lastRoom, health and spawn set here
    const auto spawn = save.skarrowData.lastSpawn;
    const float health = save.skarrowData.lastHealth;
    // Lowered after Room1 recorded its value, so if the final room wrote health, the comparison
    // below would fail.
    player()->health = 1;
    Go("Room23", 1);
    EXPECT_EQ(save.skarrowData.lastRoom, "Room1");
    EXPECT_FLOAT_EQ(save.skarrowData.lastHealth, health);
    EXPECT_EQ(save.skarrowData.lastSpawn, spawn);
    EXPECT_TRUE(Visited(save.skarrowData, "Room23"));
    EXPECT_FALSE(save.DLCneedsToSave);

    // A continue there comes back in the room before it, at the spawn point last set.
    auto handle = manager->StartRoutine(manager->OnContinueAfterDeath());
    ASSERT_TRUE(StepUntil([&] { return !manager->IsRunning(handle); }));
    // The room comes from the active Room23, one back, and not from the record, where lastRoom is
    // still Room1. The position is still the one recorded on entering Room1.
    EXPECT_EQ(Active(), "Room22");
    EXPECT_NEAR(player()->transform().position().x, spawn.x, 0.01f);
}

struct ContinueCase {
    const char* what;
    bool hardcore;
    const char* room;
    Vector3 spawn;
    const char* expectedRoom;
    Vector3 expected;
};

TEST_F(ExpansionRooms, AContinueReloadsTheRoomAtItsSpawn) {
    // A zero spawn counts as not set and puts the player 3 up at the origin; any other is used as
    // it stands. Hardcore ignores both the room and the spawn point and drops the player into
    // Room0 from y = 30.
    const ContinueCase cases[] = {
        {"no spawn set", false, "Room2", {0, 0, 0}, "Room2", {0, 3, 0}},
        {"a spawn point", false, "Room2", {4, 2, 0}, "Room2", {4, 2, 0}},
        {"hardcore", true, "Room2", {4, 2, 0}, "Room0", {0, 30, 0}},
    };
    save.skarrowData.lastRoom = "Room2";
    Enter();
    for (const ContinueCase& c : cases) {
        SCOPED_TRACE(c.what);
        save.skarrowData.isHardCore = c.hardcore;
        manager->lastSpawn = c.spawn;
        auto handle = manager->StartRoutine(manager->OnContinueAfterDeath());
        // Waits for the routine to end, not for the scene name, which is already Room2 before a
        // reload in that room.
        ASSERT_TRUE(StepUntil([&] { return !manager->IsRunning(handle); }));
        EXPECT_EQ(Active(), c.expectedRoom);
        EXPECT_NEAR(player()->transform().position().x, c.expected.x, 0.01f);
        EXPECT_NEAR(player()->transform().position().y, c.expected.y, 0.2f);
        EXPECT_FALSE(player()->isDead);
        // Turned off before the move below, so that an ordinary room change brings the player back
        // to Room2 for any case that follows.
        save.skarrowData.isHardCore = false;
        if (Active() != "Room2") {
            Go("Room2", 1);
        }
    }
}

TEST_F(ExpansionRooms, AContinueWithTheCoreActiveReportsItAndReloadsNothing) {
    Enter();
    // The continue works out its room from the active scene; with the core active there is no room
    // to reload, and the routine must end instead of waiting for one.
    world.scenes().SetActiveScene(world.scenes().GetSceneByName("DungeonCore"));
    const size_t loads = bundles.loads.size();
    auto handle = manager->StartRoutine(manager->OnContinueAfterDeath());
    world.StepFrames(10);
    EXPECT_FALSE(manager->IsRunning(handle));
    EXPECT_EQ(bundles.loads.size(), loads);
}

TEST_F(ExpansionRooms, EachRoomQueuesItsLayersAndDequeuesTheRest) {
    Enter();
    for (const std::string room : {"Room1", "Room23", "Room0"}) {
        SCOPED_TRACE(room);
        Go(room, 2);
        // The layers are read a little after the change has ended, so the queue has had frames to
        // settle.
        world.StepFrames(2);
        std::vector<MusicQueue> expected =
            room == "Room1"    ? std::vector<MusicQueue>{MusicQueue::DLCXylo, MusicQueue::DLCOrgan,
                                                         MusicQueue::DLCLowStrings}
            : room == "Room23" ? std::vector<MusicQueue>{MusicQueue::Special1}
                               : std::vector<MusicQueue>{MusicQueue::DLCHorrorPad, MusicQueue::DLCXylo};
        // The whole list is compared, in the controller's order, so a layer left over from the
        // previous room fails as surely as a missing one: DLCXylo must go in Room23, and Special1
        // must go again in Room0.
        EXPECT_EQ(Queued(), expected);
    }
}

TEST_F(ExpansionRooms, LeavingForTheLevelSelectEndsTheExpansion) {
    // The two records hold different pencils, so the answer shows which one the manager reads: the
    // expansion's while inside, the main game's after leaving.
    save.skarrowData.collectedPencils = {DrawingType::Leaf};
    save.saveData.collectedPencils = {DrawingType::Wire};
    Enter();
    EXPECT_EQ(manager->collectedPencils(), std::vector<DrawingType>{DrawingType::Leaf});
    // Both are required to exist here, so their absence below means that leaving removed them.
    ASSERT_TRUE(game::CoreLoader::instance);
    ASSERT_TRUE(game::MusicController::instance);
    // Loaded directly, without telling the manager, which has to notice the scene change itself.
    world.scenes().LoadScene("LevelSelect");
    world.StepFrames(2);
    EXPECT_FALSE(manager->isDLC);
    EXPECT_FALSE(game::CoreLoader::instance);
    EXPECT_FALSE(game::MusicController::instance);
    EXPECT_EQ(manager->collectedPencils(), std::vector<DrawingType>{DrawingType::Wire});
}

TEST_F(ExpansionRooms, AHeartCooldownRunByTheManagerEndsWithItsHud) {
    Enter();
    engine::SceneObject& hud = world.CreateObject("Heart Bar", world.scenes().GetSceneByName("DungeonCore"));
    game::UIHeartBar& bar = hud.Add<game::UIHeartBar>();
    world.StepFrame();
    bar.StartCooldown(*manager, 0);
    // Copied out now, because the bar that holds the handle is destroyed before the handle is
    // checked.
    const engine::RoutineHandle cooldown = bar.heartFillCooldown;
    ASSERT_TRUE(manager->IsRunning(cooldown));
    world.StepFrames(5);
    // The next room change reloads the core under the running cooldown.
    world.Destroy(&hud);
    world.StepFrames(5);
    EXPECT_FALSE(manager->IsRunning(cooldown));
    // A room change afterwards must still run to its end, showing that the ended cooldown left the
    // manager able to work.
    Cross(2);
    EXPECT_EQ(Active(), "Room1");
}

}  // namespace
}  // namespace expansion_test
