// The sketchbook as the content builds it over the in-level screen: its pages with previews and
// names, the tabs, the delete question and the tutorial, each written as a picture to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/components/sketchbook_cutscene.hpp"
#include "content/content.hpp"
#include "content/scenes/level_kit.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/actors/player.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/canvas/ui_canvas_draw.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/i_tool.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/drop_downs/ui_confirm_delete_drop_down.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/menus/ui_pause_menu.hpp"
#include "game/screens/sketchbook/ui_sketch_book_entry.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "game/world/collectibles/sketchbook_collectible.hpp"
#include "tests/content/road_play_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::DrawingType;

// Drives the sketchbook in two ways. The first fixture loads the in-level screen alone with three
// saved figures and calls the book's methods directly, to check pages, tabs and pop-ups. The
// second plays real levels through injected touches and keys, from drawing into a slot to finding
// the book and leaving its room. Saves live in a shared instance that outlasts the world, so they
// are set up before the scene that reads them is loaded. Time is stepped after each action so that
// slides and waits can finish before anything is checked.
struct SketchbookScreen : ::testing::Test {
    engine::TestWorld world;
    // Bound from the world, so it has to stay declared after it: members are initialised in the
    // order they are declared.
    engine::Graphics& graphics = world.system<engine::Graphics>();

    SketchbookScreen() {
        // Saves belong to the process, not to the world, so they are cleared here and again in the
        // destructor to keep tests apart.
        game::SaveGameManager::ResetForTests();
        content::RegisterAll(world);
        graphics.SetScreenSize(1280, 720);
        graphics.SetCaptureScreen(true);
        auto& saves = game::SaveGameManager::instance();
        // Slots 0 to 2 are filled, which leaves slot 3 as the first empty one. Names count from
        // one, so slot 0 holds "Figure 1".
        for (int slot = 0; slot < 3; ++slot) {
            game::DrawingData figure = content::FigureRecord();
            figure.name = "Figure " + std::to_string(slot + 1);
            saves.SaveDrawing(figure, static_cast<int16_t>(slot));
        }
        saves.saveData.selectedStickman = 1;
        saves.saveData.levelsUnlocked = 3;
        world.scenes().LoadScene("GameScreen");
        world.StepFrames(3);
    }
    ~SketchbookScreen() override { game::SaveGameManager::ResetForTests(); }

    // The instance is dereferenced unchecked, so a test has to know the book exists before calling
    // this.
    game::UISketchbook& Book() { return *game::UISketchbook::instance; }

    // The picture is for a person to look at: only the saving is checked, not the pixels. It goes
    // to the folder in OLVEX_TEST_TMP, or to /tmp when that is not set.
    void Shoot(const char* name) {
        const char* dir = std::getenv("OLVEX_TEST_TMP");
        const std::filesystem::path shot = std::filesystem::path(dir ? dir : "/tmp") / name;
        std::filesystem::create_directories(shot.parent_path());
        EXPECT_TRUE(graphics.SaveScreenshot(shot.string()));
    }

    // The first object of that name wins. When there is none, the failure is recorded and the
    // book's own object is returned, since a reference has to refer to something; checks after
    // that are about the wrong object.
    engine::SceneObject& Object(const char* name) {
        // Switched-off objects too.
        for (auto* transform : world.FindObjectsOfType<engine::Transform>(true))
            if (transform->sceneObject().name == name) return transform->sceneObject();
        ADD_FAILURE() << name;
        return Book().sceneObject();
    }
};

TEST_F(SketchbookScreen, ThePagesShowTheDrawingsTheirNamesAndTheSelection) {
    ASSERT_TRUE(game::UISketchbook::instance);
    EXPECT_TRUE(Book().hidden());  // out of view until opened
    game::GameScreen::instance->ShowSketchbook(0);
    world.StepSeconds(0.6f);
    ASSERT_TRUE(Book().visible());
    // The flag takes in entries that are switched off, so the count covers the whole page.
    auto entries = Book().GetComponentsInChildren<game::UISketchBookEntry>(true);
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[0]->drawingName->text, "Figure 1");
    EXPECT_FALSE(entries[0]->preview()->lines.empty());
    // Slots count from zero: the selected stickman 1 is the second entry, and entry 3 is the first
    // without a drawing, so it carries the label for a new one.
    EXPECT_TRUE(entries[1]->selected->sceneObject().activeSelf());
    EXPECT_TRUE(entries[3]->newLabel->sceneObject().activeSelf());
    // Three figures leave room on a page of eight, so there is no other page to turn to.
    EXPECT_FALSE(Object("SketchbookPrevious").activeSelf());
    EXPECT_FALSE(Object("SketchbookNext").activeSelf());
    EXPECT_FALSE(Object("SwordTab").activeSelf());  // no sword and no sword pencil yet
    Shoot("sketchbook_page.png");

    Book().ShowDeleteConfirm();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(Object("ConfirmDelete").activeSelf());
    EXPECT_TRUE(Object("SketchbookDimmer").activeSelf());
    Shoot("sketchbook_delete.png");
    // The button's handler is called directly, with no touch, so this checks what the button does
    // and not whether a finger can reach it.
    Object("DeleteNo").Get<engine::UIButton>()->onClick.Invoke();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Object("ConfirmDelete").activeSelf());

    Book().ShareClicked();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(Object("ShareChoices").activeSelf());
    Shoot("sketchbook_share.png");
    Object("ShareCancel").Get<engine::UIButton>()->onClick.Invoke();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Object("ShareChoices").activeSelf());
    // The dimmer that came up with the delete question must be gone once the last pop-up has
    // closed, or the page would stay darkened.
    EXPECT_FALSE(Object("SketchbookDimmer").activeSelf());
}

TEST_F(SketchbookScreen, ASwordTabWithoutItsPencilShowsItsDrawingsFaded) {
    game::DrawingData sword = content::PickaxeRecord();
    sword.type = DrawingType::Sword;
    sword.name = "Old Blade";
    // A saved sword is enough to bring up the tab, even with no sword pencil collected; the test
    // above has neither, and there the tab is off.
    game::SaveGameManager::instance().SaveDrawing(sword, 0);
    game::GameScreen::instance->ShowSketchbookAtTab(DrawingType::Sword, -1);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(Object("SwordTab").activeSelf());
    EXPECT_FLOAT_EQ(Object("SwordTab").GetInChildren<engine::UISprite>(true)->alpha(), 0.45f);
    // Without the pencil the old swords can be looked at, but no new one can be started.
    EXPECT_FALSE(Object("SketchbookNew").activeSelf());
    Shoot("sketchbook_locked_sword.png");
}

}  // namespace

namespace {

// Runs the book over a real level with injected touches, so buttons have to be on screen and in
// reach to work, unlike in the fixture above.
class SketchbookInLevel : public content_test::RoadPlay {
protected:
    void Shoot(const char* name) {
        const char* dir = std::getenv("OLVEX_TEST_TMP");
        const std::filesystem::path shot = std::filesystem::path(dir ? dir : "/tmp") / name;
        std::filesystem::create_directories(shot.parent_path());
        EXPECT_TRUE(graphics.SaveScreenshot(shot.string()));
    }
    // Aims at the object's hit box, where the base fixture's Tap aims at its widget. Tabs, slots
    // and the book's done button are tapped through this one.
    void TapArea(const char* name) {
        engine::SceneObject* object = world.Find(name);
        ASSERT_NE(object, nullptr) << name;
        TapScreen(object->Get<engine::UIHitBox>()->screenRect().center());
    }
};

TEST_F(SketchbookInLevel, ASwordDrawnIntoAnEmptySlotIsSavedThereAndHeldOnceTheBookCloses) {
    auto& save = game::SaveGameManager::instance();
    // These go into the save before the level opens. The pencil allows swords to be drawn, and the
    // old sword fills slot 0.
    save.saveData.collectedPencils = {DrawingType::Sword};
    save.saveData.sketchbookCollected = true;
    save.saveData.levelsUnlocked = 2;
    game::DrawingData old = content::PickaxeRecord();
    old.type = DrawingType::Sword;
    old.name = "Old";
    save.SaveDrawing(old, 0);
    OpenLevelOne();
    world.StepSeconds(4);  // the level's opening look along the rocks

    Tap("SketchbookButton");
    world.StepSeconds(0.5f);
    ASSERT_TRUE(game::UISketchbook::instance->visible());
    TapArea("SwordTab");
    EXPECT_EQ(game::UISketchbook::instance->currentTab, DrawingType::Sword);
    // Slot 1 is left empty on purpose: a sword that ends up in slot 2 was saved where it was
    // drawn, not in the first free place.
    TapArea("Slot2");
    ASSERT_TRUE(game::DrawingManager::instance->currentDrawing);
    world.StepSeconds(0.5f);
    // Two strokes, a blade and a guard, in canvas units around the middle of the screen. At 72
    // pixels to a unit the blade's tip at (0, 2.8) is touched at pixel (640, 561.6).
    Line(0, -1.6f, 0, 2.8f);
    Line(-1.3f, -0.9f, 1.3f, -0.9f);
    world.StepSeconds(0.6f);
    Tap("Done");
    // Confirms the name for as long as the naming window is up, three times at most so that a
    // window that never closes cannot hang the test. The button is looked up again after the wait
    // because it may have gone in the meantime.
    for (int i = 0; i < 3 && world.Find("NameDone") && world.Find("NameDone")->activeInHierarchy(); ++i) {
        world.StepSeconds(0.5f);
        if (!world.Find("NameDone")) break;
        Tap("NameDone");
    }
    world.StepSeconds(0.6f);

    // Back in the book at the sword tab, the new sword in the slot it was drawn into.
    ASSERT_TRUE(game::UISketchbook::instance->visible());
    EXPECT_EQ(game::UISketchbook::instance->currentTab, DrawingType::Sword);
    ASSERT_TRUE(save.swords()->Contains(2));
    EXPECT_EQ(save.swords()->TryGet(0)->name, "Old");
    // Drawing a sword also selects it, which is why the player holds a tool of that type once the
    // book is closed.
    EXPECT_EQ(save.saveData.selectedSword, 2);
    TapArea("SketchbookDone");
    world.StepSeconds(0.6f);
    EXPECT_FALSE(game::UISketchbook::instance->visible());
    ASSERT_TRUE(game::Player::instance);
    ASSERT_TRUE(game::Player::instance->activeTool);
    EXPECT_EQ(game::Player::instance->activeTool->toolType(), game::ToolType::Sword);
}

// On a canvas opened from the book, where going back is allowed, the back key cancels the drawing and
// returns to the book, which stays open: one press, one screen.
TEST_F(SketchbookInLevel, TheBackKeyOnABookCanvasReturnsToTheBookAndNoFurther) {
    auto& save = game::SaveGameManager::instance();
    save.saveData.collectedPencils = {DrawingType::Sword};
    save.saveData.sketchbookCollected = true;
    save.saveData.levelsUnlocked = 2;
    OpenLevelOne();
    world.StepSeconds(4);
    Tap("SketchbookButton");
    world.StepSeconds(0.5f);
    TapArea("SwordTab");
    TapArea("Slot2");
    ASSERT_TRUE(game::DrawingManager::instance->currentDrawing);
    world.StepSeconds(0.5f);
    // A stroke is on the canvas before the key is pressed, so there is something that cancelling
    // could wrongly save.
    Line(0, -1.6f, 0, 2.8f);
    input.InjectKey(engine::Key::Escape, true);
    world.StepFrame();
    input.InjectKey(engine::Key::Escape, false);
    world.StepSeconds(0.6f);
    EXPECT_EQ(game::DrawingManager::instance->currentDrawing, nullptr);
    EXPECT_FALSE(game::UICanvasDraw::instance->visible());
    EXPECT_TRUE(game::UISketchbook::instance->visible());
    auto* pause = world.FindObjectOfType<game::UIPauseMenu>(true);
    ASSERT_NE(pause, nullptr);
    // The same press must not go on to open the pause menu behind the book.
    EXPECT_FALSE(pause->visible);
    // No sword was saved before this one, so the collection itself may be missing and is tested
    // before it is asked about slot 2.
    EXPECT_FALSE(save.swords() && save.swords()->Contains(2));
    EXPECT_EQ(world.time().timeScale, 0) << "the book still holds time";
}

}  // namespace

namespace {

TEST_F(SketchbookInLevel, InTheRoomWhereTheBookIsFoundItsDoneFlashesAndLeadsOnToTheLevelSelectBook) {
    auto& save = game::SaveGameManager::instance();
    save.saveData.introComplete = true;
    save.SaveDrawingToFirstAvailable(content::FigureRecord(), false);
    world.scenes().LoadScene("SketchbookLevel");
    ASSERT_TRUE(StepUntilActive("SketchbookLevel"));
    world.StepSeconds(1.0f);

    // The book lies where the player stands: picked up, it counts as found at once, and once its
    // cinematic is over the room's scene opens it.
    auto* found = world.FindObjectOfType<game::SketchbookCollectible>();
    ASSERT_TRUE(found && game::Player::instance);
    // The book is moved to the player instead of walking the player to the book, so the test does
    // not depend on the room's layout.
    found->transform().SetPosition(game::Player::instance->transform().position());
    world.StepSeconds(0.2f);
    ASSERT_TRUE(found->pickedUp);
    EXPECT_TRUE(save.saveData.sketchbookCollected);
    // Covers the cinematic and the scene's wait after it; the book would not be open yet if this
    // were cut short.
    world.StepSeconds(3.6f);

    // Found early in the game, the book opens on its tutorial.
    ASSERT_TRUE(game::UISketchbook::instance);
    game::UISketchbook& book = *game::UISketchbook::instance;
    ASSERT_TRUE(book.visible());
    EXPECT_TRUE(book.tutorial());
    Shoot("sketchbook_tutorial.png");
    Tap("TutorialDone");
    world.StepSeconds(0.5f);
    EXPECT_FALSE(book.tutorial());
    EXPECT_TRUE(world.Find("SketchbookDone"));

    Tap("SketchbookDone");
    world.StepSeconds(0.5f);
    EXPECT_TRUE(book.hidden());
    EXPECT_TRUE(world.Find("WhiteFlash"));  // the flash over the room
    // The flash plays while the old room is still loaded; the next line allows up to 900 frames
    // for the change of scene.
    EXPECT_EQ(ActiveScene(), "SketchbookLevel");
    EXPECT_TRUE(StepUntilActive("LevelSelect", 900)) << ActiveScene();
}

// The room is left while its scene waits to open the book: the scene goes with the room, its wait
// with it, and no book opens over the next scene.
TEST_F(SketchbookInLevel, LeavingTheRoomWhileItsSceneWaitsOpensNoBook) {
    auto& save = game::SaveGameManager::instance();
    save.saveData.introComplete = true;
    save.SaveDrawingToFirstAvailable(content::FigureRecord(), false);
    world.scenes().LoadScene("SketchbookLevel");
    ASSERT_TRUE(StepUntilActive("SketchbookLevel"));
    world.StepSeconds(0.5f);
    // The pointer is good only while the room is loaded, so it is not used after the next scene is
    // asked for.
    auto* cutscene = world.FindObjectOfType<content::SketchbookCutscene>();
    ASSERT_TRUE(cutscene && game::Messenger::instance);
    cutscene->delay = 30.0f;  // still waiting when the room goes

    // The cutscene is started by its message alone, without picking up the book. The long delay
    // has to be set first, so that the wait is still running when the room is left.
    game::Messenger::instance->Publish(game::MessengerConstants::KeyCutscene,
                                       game::Message(cutscene, content::SketchbookCutscene::kName));
    world.scenes().LoadScene("LevelSelect");
    ASSERT_TRUE(StepUntilActive("LevelSelect", 900)) << ActiveScene();
    world.StepSeconds(1.0f);
    EXPECT_EQ(world.FindObjectOfType<content::SketchbookCutscene>(), nullptr);
    // The next scene may have no book at all or one that is out of view; either will do.
    EXPECT_TRUE(!game::UISketchbook::instance || !game::UISketchbook::instance->visible());
}

}  // namespace
