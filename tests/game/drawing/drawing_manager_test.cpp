/*
 * Checks the drawing manager from scene start to saved result: the intro, the first figure, tools,
 * world pencils, received and edited drawings, and putting saved selections on the player. A test
 * fills the save first and then calls Load(), because the manager decides at scene start what to
 * open, wear or equip. A fake player and a recording camera are offered to the world as services
 * and note what the manager asks of them. Strokes are then drawn on the canvas and completed or
 * cancelled, and the outcome is read from the save, the fakes and the current drawing.
 */
#include "game/drawing/drawing_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "game/drawing/canvas/draw_canvas.hpp"
#include "game/drawing/canvas/ui_canvas_draw.hpp"
#include "game/drawing/canvas/ui_draw_controls.hpp"
#include "game/drawing/canvas/ui_name_drop_down.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawing/i_tool.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/drawn_items/leaves/leaf_drawing.hpp"
#include "game/drawn_items/power/wire_drawing.hpp"
#include "game/drawn_items/rain/rain_drawing.hpp"
#include "game/records/olvex_colors.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "game/services/sharing_service.hpp"
#include "tests/game/drawing/canvas_fixture.hpp"
#include "tests/game/drawing/drawing_fixtures.hpp"
#include "tests/support/fake_providers.hpp"

namespace {

using engine::Vector3;
using game::DrawingData;
using game::DrawingType;
using game::SaveGameManager;
using game::StickmanDrawing;

// Builds a saved drawing of thickness 0.2 that counts as modified now. Tests that depend on when a
// drawing changed use fixed ticks instead.
DrawingData Record(DrawingType type, const std::vector<std::vector<Vector3>>& strokes) {
    DrawingData d = drawing_test::RecordOf(type, strokes, 0.2f);
    d.name = "saved";
    d.lastModified = game::DateTime::UtcNow();
    return d;
}

// A stand-in player figure recording what the manager asks of it.
// The player figure as the manager sees it; offered to the world once installed. As the player does,
// the hand's drawn tool is the saved selection.
struct FakePlayer : game::DrawingPlayer {
    bool dead = false;
    bool canMove = true;
    bool gravity = false;
    std::optional<Vector3> movedTo;
    // Stays null until the manager puts a figure on; the counters below tell a rebuild from a
    // selection that was left alone.
    StickmanDrawing* body = nullptr;
    int bodies = 0;
    int equips = 0;
    game::ITool* held = nullptr;
    // Null until Install, so a player that was never offered has nothing to withdraw.
    engine::World* offeredTo = nullptr;

    FakePlayer() = default;
    // The world is given this very object. A copy would carry offeredTo along and, when destroyed,
    // withdraw a player that was never offered.
    FakePlayer(const FakePlayer&) = delete;
    FakePlayer& operator=(const FakePlayer&) = delete;
    ~FakePlayer() {
        // The world belongs to the base fixture and this player to the derived one, so the player
        // is destroyed first and the world is still there to withdraw from.
        if (offeredTo) offeredTo->providers().Withdraw<game::DrawingPlayer>(*this);
    }
    void Install(engine::World& world) {
        offeredTo = &world;
        world.providers().OfferService<game::DrawingPlayer>(*this);
    }

    StickmanDrawing* wornBody() const override { return body; }
    void WearBody(StickmanDrawing& d) override {
        body = &d;
        ++bodies;
    }
    void SetMovementEnabled(bool on) override { canMove = on; }
    bool figureDead() const override { return dead; }
    void PlaceAt(const Vector3& p) override { movedTo = p; }
    void EnableGravity() override { gravity = true; }
    // The tool must not be null, as its type is read to write the saved selection. That write lets
    // tests check the selection in the save after the manager equips something.
    void EquipTool(game::ITool* tool, bool) override {
        held = tool;
        SaveGameManager::instance().saveData.selectedTool = tool->toolType();
        ++equips;
    }
    void UnequipTool(bool) override {
        held = nullptr;
        SaveGameManager::instance().saveData.selectedTool = game::ToolType::None;
    }
    game::ITool* toolInHand() const override { return held; }
};

// What the game camera was asked, with whether the player had been moved by then.
struct RecordingCamera : engine::Offered<game::DrawingCamera> {
    // The base class offers the camera to the world on construction, so unlike the player it needs
    // no install step.
    RecordingCamera(engine::World& world, const FakePlayer& figure) : Offered(world), player(figure) {}
    const FakePlayer& player;
    std::vector<std::string> calls;
    bool forbids = false;  // a cinematic forbids drawing
    void SetupIntro() override { calls.emplace_back("intro"); }
    void SetPreset(int preset) override {
        // The suffix records order: "preset 1 moved" can appear only if PlaceAt ran before the
        // preset was set, so the camera starts from the player's final place.
        calls.push_back("preset " + std::to_string(preset) + (player.movedTo ? " moved" : ""));
    }
    bool drawingPrevented() const override { return forbids; }
    bool projectionChanged() const override { return false; }
    void ClearProjectionChange() override {}
};

class Manager : public canvas_test::CanvasScene {
protected:
    FakePlayer player;
    // Bound after the base constructor has reset the save manager. A test that resets it again to
    // imitate a restart fetches the instance anew and leaves this reference alone.
    SaveGameManager& save = SaveGameManager::instance();
    // Must be declared after player, whose reference it takes, and before cameraCalls, which
    // refers into it.
    RecordingCamera camera{world, player};
    std::vector<std::string>& cameraCalls = camera.calls;

    // Sets up play outside the intro. The player is installed from the extra hook, after the scene
    // is built but before it starts, so the manager already finds it at its start. This overwrites
    // any hook set earlier.
    void WithPlayer() {
        intro = false;
        extra = [this](engine::Scene&, game::DrawingManager&) { player.Install(world); };
    }
    // Draws two strokes, the first through three points and the second through two, so a drawing
    // begun empty ends with two lines.
    void DrawFigure() {
        Stroke({OnCanvas(0, 2), OnCanvas(0, 0), OnCanvas(-0.5f, -1.5f)});
        Stroke({OnCanvas(0, 0), OnCanvas(0.5f, -1.5f)});
    }
    // The argument true makes the search include inactive objects; without it a hidden canvas
    // would not be found and the result would be dereferenced as null.
    bool CanvasActive() { return world.FindObjectOfType<game::DrawCanvas>(true)->sceneObject().activeSelf(); }
};

// The intro on a fresh save: the stickman is drawn and worn, named over the canvas, and then the
// friend is drawn and named; only then is the intro complete, on disk too. The game camera stays off
// until the friend is done, so its opening plays on the finished intro.
TEST_F(Manager, TheIntroAsksForTheStickmanThenItsNameThenTheFriend) {
    engine::Ref<engine::SceneObject> gameCamera;
    extra = [&](engine::Scene&, game::DrawingManager&) {
        player.Install(world);
        // Looked up before the scene starts and kept, because the camera object is inactive while
        // the intro runs and is checked in that state.
        gameCamera = world.Find("Main Camera");
    };
    Load();
    // The pointer is kept because current() is null once the drawing completes, while the figure
    // itself lives on as the player's body.
    auto* drawing = dynamic_cast<StickmanDrawing*>(current());
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->intro);
    EXPECT_EQ(save.saveData.selectedStickman, 0);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1);  // the intro keeps time running
    EXPECT_TRUE(CanvasActive());
    EXPECT_EQ(cameraCalls, std::vector<std::string>{"intro"});

    DrawFigure();
    manager().CompleteCurrentDrawing();
    EXPECT_EQ(current(), nullptr);
    ASSERT_TRUE(save.stickmen()->Contains(0));
    EXPECT_EQ(save.GetData(DrawingType::Stickman, 0).lines->size(), 2u);
    EXPECT_EQ(player.body, drawing);
    EXPECT_TRUE(drawing->completed);
    auto& naming = *game::UINameDropDown::instance;
    EXPECT_TRUE(naming.visible);
    EXPECT_TRUE(CanvasActive());
    EXPECT_FALSE(save.saveData.introComplete);
    EXPECT_FALSE(gameCamera->activeSelf());
    world.StepSeconds(0.5f);

    // Leaving the name panel is what moves the intro on: the stickman is already saved, and the
    // friend's canvas opens within this call.
    naming.Done();
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->drawingType, DrawingType::Friend);
    EXPECT_TRUE(CanvasActive());
    EXPECT_FALSE(player.canMove);
    EXPECT_FALSE(save.saveData.introComplete);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(engine::Approximately(current()->lineColor(), game::OlvexColors::Blue));
    DrawFigure();
    // Done merely opens the name panel here, so the friend is still the current drawing. It is
    // completed by the second naming.Done(), after the name has been set.
    game::UIDrawControls::instance->Complete();  // the friend is named on Done
    EXPECT_TRUE(naming.visible);
    EXPECT_NE(current(), nullptr);
    // The name is carried by the drawing's scene object and reaches the save as friendName on
    // completion.
    current()->sceneObject().name = "Bo";
    naming.Done();

    EXPECT_EQ(current(), nullptr);
    EXPECT_TRUE(save.friends()->Contains(0));
    EXPECT_EQ(save.stickmen()->size(), 1u);
    EXPECT_EQ(save.friendName, "Bo");
    EXPECT_FALSE(CanvasActive());
    EXPECT_TRUE(gameCamera->activeSelf());
    EXPECT_TRUE(gameCamera->Get<engine::Camera>()->enabled());
    EXPECT_TRUE(player.canMove);
    EXPECT_TRUE(game::GameScreen::instance->gameUIVisible);
    // Imitates a restart: the manager in memory is dropped and a new one reads the stored
    // preferences, so the flag must have been written out and not just set.
    SaveGameManager::ResetForTests();
    SaveGameManager& restarted = SaveGameManager::instance();
    restarted.LoadFromPlayerPrefs();
    EXPECT_TRUE(restarted.saveData.introComplete);
}

// An intro started again on a save that holds a stickman asks only for what is missing: the saved
// figure is worn and the friend's canvas opens, or, with both saved, the intro is marked complete.
TEST_F(Manager, AnIntroOnASavedStickmanAsksOnlyForTheFriend) {
    extra = [this](engine::Scene&, game::DrawingManager&) { player.Install(world); };
    // Saved before Load(), since the manager looks for an existing stickman at scene start.
    save.SaveDrawing(Record(DrawingType::Stickman, {{{0, 0, 0}, {1, 1, 0}}}), 0);
    Load();
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->drawingType, DrawingType::Friend);
    ASSERT_NE(player.body, nullptr);
    // The saved figure is put on once, and opening the friend's canvas does not rebuild it.
    EXPECT_EQ(player.bodies, 1);
    EXPECT_TRUE(CanvasActive());
    EXPECT_EQ(cameraCalls, std::vector<std::string>{"intro"});

    DrawFigure();
    manager().CompleteCurrentDrawing();
    EXPECT_EQ(save.stickmen()->size(), 1u);  // no second stickman
    EXPECT_TRUE(save.friends()->Contains(0));
    EXPECT_TRUE(save.saveData.introComplete);
    EXPECT_FALSE(CanvasActive());
}

// Played again with both figures saved (Replay Intro on the title screen, marked complete, or a new
// game, not), the intro is played whole: a new stickman and a new friend, each into the first free
// slot beside the saved ones.
class IntroAgain : public Manager {
protected:
    void PlayAgain(bool complete) {
        extra = [this](engine::Scene&, game::DrawingManager&) { player.Install(world); };
        // Both figures occupy slot 0, so the new ones must land in slot 1, which is what the
        // checks below look for.
        save.SaveDrawing(Record(DrawingType::Stickman, {{{0, 0, 0}, {1, 1, 0}}}), 0);
        save.SaveDrawing(Record(DrawingType::Friend, {{{0, 0, 0}, {1, 1, 0}}}), 0);
        save.saveData.introComplete = complete;
        Load();
        ASSERT_NE(current(), nullptr);
        EXPECT_EQ(current()->drawingType, DrawingType::Stickman);
        // Unlike the intro that lacks just a friend, this one does not wear the saved figure while
        // a new one is to be drawn.
        EXPECT_EQ(player.body, nullptr);
        DrawFigure();
        manager().CompleteCurrentDrawing();
        EXPECT_TRUE(save.stickmen()->Contains(1));
        // A failed ASSERT leaves only this helper and not its caller, which is enough because the
        // tests using it do nothing else.
        ASSERT_TRUE(game::UINameDropDown::instance->visible);
        game::UINameDropDown::instance->Done();
        ASSERT_NE(current(), nullptr);
        EXPECT_EQ(current()->drawingType, DrawingType::Friend);
        DrawFigure();
        manager().CompleteCurrentDrawing();
        EXPECT_TRUE(save.friends()->Contains(1));
        EXPECT_TRUE(save.saveData.introComplete);
        EXPECT_FALSE(CanvasActive());
    }
};

TEST_F(IntroAgain, ReplayedFromTheTitleScreen) { PlayAgain(true); }
TEST_F(IntroAgain, AfterANewGame) { PlayAgain(false); }

TEST_F(Manager, APlayerWithoutAFigureMustDrawOneNamedAndItIsSavedUnfittedIntoAFreeSlot) {
    WithPlayer();
    // Replaces the hook set by WithPlayer(), so it has to install the player again and must come
    // after that call.
    extra = [this](engine::Scene& scene, game::DrawingManager&) {
        player.Install(world);
        auto& spawn = scene.Create("Spawn");
        spawn.tag = "PlayerSpawn";
        spawn.transform().SetPosition({3, 1, 0});
    };
    Load();
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->drawingType, DrawingType::Stickman);
    EXPECT_FALSE(game::UICanvasDraw::instance->backAvailable());
    // Outside the intro the game is paused while the figure is drawn, and the same step takes
    // movement from the player; both come back on completion.
    EXPECT_FLOAT_EQ(world.time().timeScale, 0);
    EXPECT_FALSE(player.canMove);
    EXPECT_TRUE(cameraCalls.empty());  // the camera waits for the figure

    DrawFigure();
    // Copied before completion, because the worn figure is bent into the rig and the saved points
    // must be compared with those first drawn.
    const Vector3 firstDrawn = current()->lines[0]->abstractPoints.front();
    current()->sceneObject().name = "Zed";
    game::UIDrawControls::instance->Complete();
    ASSERT_TRUE(game::UINameDropDown::instance->visible);
    game::UINameDropDown::instance->Done();

    ASSERT_NE(player.body, nullptr);
    EXPECT_TRUE(player.body->completed);
    ASSERT_TRUE(save.stickmen()->Contains(0));
    const DrawingData stored = save.GetData(DrawingType::Stickman, 0);
    const auto& p = stored.lines->front().points->front();
    EXPECT_NEAR(p.x, firstDrawn.x, 1e-4f);  // as drawn, not bent into the rig
    EXPECT_NEAR(p.y, firstDrawn.y, 1e-4f);
    EXPECT_EQ(save.playerName, "Zed");
    ASSERT_TRUE(player.movedTo);
    // The player is placed 7 units above the spawn point: (3, 1, 0) becomes (3, 8, 0).
    EXPECT_EQ(*player.movedTo, Vector3(3, 8, 0));
    EXPECT_TRUE(player.gravity);
    EXPECT_TRUE(player.canMove);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1);
    EXPECT_EQ(cameraCalls, std::vector<std::string>{"preset 1 moved"});
}

TEST_F(Manager, TheFirstFigureNeverOverwritesASavedOne) {
    WithPlayer();
    Load();  // no figure saved: the canvas opens
    // Saved after the canvas has opened, so the free slot must be looked for when the drawing is
    // completed. A slot picked at opening would have been 0.
    save.SaveDrawing(Record(DrawingType::Stickman, {{{0, 0, 0}, {2, 2, 0}}}), 0);
    DrawFigure();
    manager().CompleteCurrentDrawing();
    // The saved stroke has two points while the first drawn one passes through three, so a count
    // of 2 shows that slot 0 still holds the old figure.
    EXPECT_EQ(save.GetData(DrawingType::Stickman, 0).lines->front().points->size(), 2u);
    ASSERT_TRUE(save.stickmen()->Contains(1));
    EXPECT_EQ(save.saveData.selectedStickman, 1);
    // The choice is on disk at once: a restart right after Done plays the new figure.
    SaveGameManager::ResetForTests();
    SaveGameManager& restarted = SaveGameManager::instance();
    restarted.LoadFromPlayerPrefs();
    EXPECT_EQ(restarted.saveData.selectedStickman, 1);
    ASSERT_TRUE(restarted.stickmen()->Contains(1));
}

TEST_F(Manager, ASavedFigureIsPutOnAndAToolWhosePencilIsMissingIsDropped) {
    WithPlayer();
    save.SaveDrawing(Record(DrawingType::Stickman, {{{0, 0, 0}, {1, 1, 0}}}), 0);
    // No pencils are collected in this save, so the sword cannot stay selected although the save
    // names it.
    save.saveData.selectedTool = game::ToolType::Sword;
    Load();
    EXPECT_EQ(current(), nullptr);
    EXPECT_FALSE(CanvasActive());
    EXPECT_NE(player.body, nullptr);  // the saved figure is put on
    EXPECT_EQ(save.saveData.selectedTool, game::ToolType::None);
    ASSERT_TRUE(player.movedTo);
    // There is no spawn point in this scene, so the same lift of 7 is measured from the origin.
    EXPECT_EQ(*player.movedTo, Vector3(0, 7, 0));
    EXPECT_EQ(cameraCalls, std::vector<std::string>{"preset 1 moved"});
}

TEST_F(Manager, ToolsAreSavedAndSelectedOnlyWhenTheirPencilIsCollected) {
    intro = false;
    save.saveData.collectedPencils = {DrawingType::Pickaxe};
    Load();
    // Both kinds are drawn and saved, but only the pickaxe's pencil is collected. The key comes
    // last, so finding the pickaxe still selected shows that completing the key did not take the
    // selection over.
    for (DrawingType kind : {DrawingType::Pickaxe, DrawingType::Key}) {
        manager().NewSketchbookDrawing(kind, 0, true);
        world.StepFrame();
        DrawFigure();
        manager().CompleteCurrentDrawing();
        EXPECT_EQ(current(), nullptr);
        EXPECT_FALSE(CanvasActive());
    }
    EXPECT_FALSE(save.pickaxes()->empty());
    EXPECT_FALSE(save.keys()->empty());
    EXPECT_EQ(save.saveData.selectedTool, game::ToolType::Pickaxe);
}

TEST_F(Manager, CancellingACanvasDrawingFallsBackToASavedSlotAndAWorldDrawingReturnsToPlay) {
    intro = false;
    save.SaveDrawing(Record(DrawingType::Sword, {{{0, 0, 0}, {1, 1, 0}}}), 3);
    // The selection points at a slot with no drawing, and the cancelled drawing was meant for that
    // same slot. Cancelling has to move the selection to slot 3, the one that holds a sword.
    save.saveData.selectedSword = 5;  // empty
    Load();
    manager().NewSketchbookDrawing(DrawingType::Sword, 5, true);
    world.StepFrame();
    manager().CancelCurrentDrawing(nullptr);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(save.saveData.selectedSword, 3);
    world.StepFrame();
    EXPECT_EQ(world.FindObjectOfType<game::StickmanDrawing>(), nullptr);

    world.components().Add<game::LeafDrawing>();  // the leaf kind is made by its registered name
    manager().StartLeaf(nullptr);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->drawingType, DrawingType::Leaf);
    manager().CancelCurrentDrawing(nullptr);
    EXPECT_EQ(current(), nullptr);
    EXPECT_TRUE(game::GameScreen::instance->gameUIVisible);
}

TEST_F(Manager, WorldDrawingContainersAreIcesWiresLeavesInThatOrderEachTagged) {
    Load();
    ASSERT_TRUE(manager().drawings);
    EXPECT_EQ(manager().drawings->name, "WorldDrawings");
    const auto& children = manager().drawings->transform().children();
    ASSERT_EQ(children.size(), 3u);
    const std::pair<const char*, const char*> expected[] = {
        {"Ices", "IceContainer"}, {"Wires", "WireContainer"}, {"Leaves", "LeafContainer"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(children[i]->sceneObject().name, expected[i].first);
        EXPECT_EQ(children[i]->sceneObject().tag, expected[i].second);
    }
    // Compares addresses, so the manager's references must be these very containers and not others
    // with the same name.
    EXPECT_EQ(&manager().ice->transform(), children[0]);
    EXPECT_EQ(&manager().wires->transform(), children[1]);
    EXPECT_EQ(&manager().leaves->transform(), children[2]);
}

TEST_F(Manager, WorldPencilsWaitForTheDrawingInProgressTheCameraAndALivingPlayer) {
    WithPlayer();
    // Without a saved figure the manager would open the canvas for one at scene start, and that
    // drawing would block the pencils tested below.
    save.SaveDrawing(Record(DrawingType::Stickman, {{{0, 0, 0}, {1, 1, 0}}}), 0);
    Load();
    world.components().Add<game::WireDrawing>();  // the wire kind is made by its registered name
    world.components().Add<game::RainDrawing>();
    manager().StartWire(nullptr);
    ASSERT_NE(current(), nullptr);
    game::Drawing* wire = current();
    EXPECT_EQ(wire->transform().parent(), &manager().wires->transform());
    // A wire is already being drawn, so this call must be ignored: the current drawing stays the
    // same object and is not cancelled or replaced.
    manager().StartIce(nullptr);
    EXPECT_EQ(current(), wire);
    manager().CancelCurrentDrawing(nullptr);

    camera.forbids = true;
    manager().StartEgg(nullptr);
    EXPECT_EQ(current(), nullptr);
    camera.forbids = false;
    player.dead = true;
    manager().StartRain(nullptr);
    EXPECT_EQ(current(), nullptr);
    player.dead = false;
    // The same call that was refused a moment ago now opens a drawing, so being dead was the sole
    // reason for the refusal.
    manager().StartRain(nullptr);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->drawingType, DrawingType::Rain);
}

TEST_F(Manager, AReceivedFigureOpensDrawnInTheIntroAndAnEmptyOneIsLeftUnused) {
    auto& sharing = game::SharingService::instance();
    // Received before Load(), because the manager takes a waiting drawing when the intro opens its
    // canvas. Taking it lowers the flag and loads its single stroke, yet leaves the drawing open
    // for more.
    sharing.Receive(Record(DrawingType::Stickman, {{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}}));
    Load();
    EXPECT_FALSE(sharing.recievedDrawing);
    EXPECT_EQ(current()->lines.size(), 1u);
    EXPECT_FALSE(current()->completed);
    EXPECT_TRUE(save.saveData.sketchbookCollected);
}

TEST_F(Manager, AReceivedFigureWithNoStrokesIsAFailureAndTheCanvasStaysOpen) {
    auto& sharing = game::SharingService::instance();
    sharing.Receive(Record(DrawingType::Stickman, {}));
    Load();
    EXPECT_TRUE(sharing.recievedDrawing);  // not consumed
    EXPECT_TRUE(world.log().Contains("no strokes"));
    EXPECT_FALSE(current()->completed);
    DrawFigure();
    EXPECT_EQ(current()->lines.size(), 2u);
    // The sharing service is a singleton and the fixture resets only the save manager, so the flag
    // is lowered by hand to keep this drawing out of later tests.
    sharing.recievedDrawing = false;
}

TEST_F(Manager, EditingASavedDrawingOpensItDrawnWithDoneAndUndoShown) {
    intro = false;
    save.SaveDrawing(Record(DrawingType::Key, {{{0, 0, 0}, {1, 1, 0}}, {{1, 1, 0}, {2, 0, 0}}}), 2);
    Load();
    // Opens the two strokes of slot 2 as an unfinished drawing. As there are already strokes to
    // finish or undo, the bar must slide in without a new one being drawn.
    manager().EditSketchbookDrawing(DrawingType::Key, 2);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->lines.size(), 2u);
    EXPECT_FALSE(current()->completed);
    EXPECT_TRUE(game::UICanvasDraw::instance->backAvailable());
    world.StepSeconds(0.5f);
    EXPECT_TRUE(game::UIDrawControls::instance->GetComponent<engine::TweenPosition>()->playingForward());
}

TEST_F(Manager, EditingASlotWithNothingUsableLeavesTheCanvasOpenToDrawOn) {
    intro = false;
    Load();
    // Nothing is saved in slot 4, so there is nothing to load; the manager must still leave a
    // usable empty drawing, which the two strokes then prove.
    manager().EditSketchbookDrawing(DrawingType::Sword, 4);
    ASSERT_NE(current(), nullptr);
    EXPECT_FALSE(current()->completed);
    DrawFigure();
    EXPECT_EQ(current()->lines.size(), 2u);
}

TEST_F(Manager, TheIntrosFriendPencilOpensTheFriendCanvasAndItsDrawingCompletesTheIntro) {
    Load();
    DrawFigure();
    manager().CompleteCurrentDrawing();
    save.SaveDrawing(Record(DrawingType::Pickaxe, {{{0, 0, 0}, {1, 1, 0}}}), 0);
    // The return value tells whether a canvas was opened for the pencil. The pickaxe gives false
    // because of the drawing saved just above, and the leaf gives false with none saved.
    EXPECT_FALSE(manager().DrawingForNewPencil(DrawingType::Pickaxe));  // one is saved already
    EXPECT_FALSE(manager().DrawingForNewPencil(DrawingType::Leaf));

    // The stickman's name panel was never confirmed here, so it is the pencil and not the panel
    // that opens the friend's canvas.
    ASSERT_TRUE(manager().DrawingForNewPencil(DrawingType::Friend));
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->drawingType, DrawingType::Friend);
    EXPECT_TRUE(CanvasActive());
    // One frame has to pass before the line colour is read, as the friend's blue is expected only
    // after the drawing has been stepped.
    world.StepFrame();
    EXPECT_TRUE(engine::Approximately(current()->lineColor(), game::OlvexColors::Blue));
    DrawFigure();
    current()->sceneObject().name = "Bo";
    manager().CompleteCurrentDrawing();
    EXPECT_TRUE(save.friends()->Contains(0));
    EXPECT_TRUE(save.saveData.introComplete);
    EXPECT_EQ(save.friendName, "Bo");
    EXPECT_EQ(current(), nullptr);
}

TEST(ShownName, NamesFromDrawingsShowAsTypedAndStayShort) {
    EXPECT_EQ(game::UINameDropDown::ShownName("Zed"), "Zed");
    // The opening bracket is doubled so that a label shows it as text and does not read the part
    // in brackets as a colour code.
    EXPECT_EQ(game::UINameDropDown::ShownName("[ff0000]red"), "[[ff0000]red");
    EXPECT_EQ(game::UINameDropDown::ShownName("abcdefghijklmnopqrstuvwxyz"), "abcdefghijklmnopqrstuvwx");
    std::string accents;
    // Each pass adds one character of two bytes in UTF-8, 60 bytes in all. Cutting at 24
    // characters keeps 48 bytes, whereas a cut at 24 bytes would keep just 12 characters.
    for (int i = 0; i < 30; ++i) accents += "\xc3\xa9";
    EXPECT_EQ(game::UINameDropDown::ShownName(accents), accents.substr(0, 48));  // 24 whole characters
}

}  // namespace

namespace {

// The saved selections are put onto the figures only when their saved drawing changed.
class Selections : public Manager {
protected:
    // These refer into the base fixture's player, which is fully built before them, so they follow
    // its state as the manager works.
    int& bodies = player.bodies;
    int& equips = player.equips;
    game::ITool*& held = player.held;

    // Hides the base Load() so that these tests start with a player and no intro. A test that
    // wants no player calls Manager::Load() by name.
    void Load() {
        WithPlayer();
        Manager::Load();
    }
    // Gives the drawing a fixed modification time in place of the current one. The manager tells a
    // changed drawing from an unchanged one by its saved record, so saving the same strokes with
    // other ticks stands for an edit.
    static DrawingData At(DrawingType type, int64_t ticks) {
        DrawingData d = Record(type, {{{0, 0, 0}, {1, 1, 0}}, {{0, 1, 0}, {1, 0, 0}}});
        d.lastModified = *game::DateTime::FromTicks(ticks);
        return d;
    }
};

TEST_F(Selections, AnUnchangedSelectionIsNotRebuiltAndAChangedFigureGetsItsToolAgain) {
    save.SaveDrawing(At(DrawingType::Stickman, 1000), 0);
    save.SaveDrawing(At(DrawingType::Pickaxe, 1000), 0);
    save.saveData.collectedPencils = {DrawingType::Pickaxe};
    save.saveData.selectedTool = game::ToolType::Pickaxe;
    Load();  // the scene start puts both on
    EXPECT_EQ(bodies, 1);
    EXPECT_EQ(equips, 1);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->toolType(), game::ToolType::Pickaxe);

    manager().EquipSelections();  // the sketchbook closed with nothing changed
    EXPECT_EQ(bodies, 1);
    EXPECT_EQ(equips, 1);

    // The ticks go from 1000 to 2000 for the figure while the pickaxe stays at 1000, yet both
    // counters rise from 1 to 2.
    save.SaveDrawing(At(DrawingType::Stickman, 2000), 0);  // the figure was edited
    manager().EquipSelections();
    EXPECT_EQ(bodies, 2);
    EXPECT_EQ(equips, 2);  // a new body always gets its tool rebuilt

    // Now just the pickaxe changes, so equips goes from 2 to 3 and the body count stays at 2.
    save.SaveDrawing(At(DrawingType::Pickaxe, 3000), 0);  // only the pickaxe was edited
    manager().EquipSelections();
    EXPECT_EQ(bodies, 2);
    EXPECT_EQ(equips, 3);
}

TEST_F(Selections, TheToolButtonPutsTheToolInHandAwayAndOpensTheCanvasForAKindWithNothingSaved) {
    save.SaveDrawing(At(DrawingType::Stickman, 1000), 0);
    save.SaveDrawing(At(DrawingType::Pickaxe, 1000), 0);
    // The sword's pencil is collected but no sword is saved, the combination that makes its button
    // open the canvas at the end.
    save.saveData.collectedPencils = {DrawingType::Pickaxe, DrawingType::Sword};
    save.saveData.selectedTool = game::ToolType::Pickaxe;
    Load();
    ASSERT_NE(held, nullptr);
    manager().TogglePickaxe(nullptr);  // the tool in hand is put away
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(current(), nullptr);
    manager().TogglePickaxe(nullptr);  // and taken out again
    // The second toggle finds the saved pickaxe and equips it again without opening a canvas.
    ASSERT_NE(held, nullptr);

    manager().ToggleSword(nullptr);  // no sword drawn yet: the canvas opens for one
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->drawingType, DrawingType::Sword);
}

TEST_F(Selections, AToolWithoutABodyIsRefusedWithAWarning) {
    save.SaveDrawing(At(DrawingType::Pickaxe, 1000), 0);
    intro = false;
    // With no player offered to the world there is no body to hold a tool, so equipping must
    // return false and log a warning even though a pickaxe is saved.
    Manager::Load();  // no player figure at all
    EXPECT_FALSE(manager().EquipPickaxe(true));
    EXPECT_TRUE(world.log().Contains("Equip called before stickman assigned"));
}

}  // namespace
