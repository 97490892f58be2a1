// The in-level screen as the content builds it: the skip button (the screen's own, labelled by it,
// hidden until shown and hidden again by its press), the puzzle board with its button, and the tool
// bar the screen finds among its children.
#include <gtest/gtest.h>

#include "content/content.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/ui_inventory_bar.hpp"
#include "game/screens/ui_puzzle.hpp"
#include "tests/support/test_world.hpp"

namespace {

// Loads the GameScreen scene into a fresh test world for each test, then works the screen through
// its buttons' onClick and reads the outcome from active flags, the camera and the time scale. The
// save is a singleton that outlives the world, so the fixture resets it on both sides of a test.
// Found pieces go into it before the scene loads, because the board's pictures and count are
// checked against them.
struct InLevelScreen : ::testing::Test {
    engine::TestWorld world;
    // Must stay below world: members are initialised in declaration order, and this reference is
    // fetched from it.
    engine::Graphics& graphics = world.system<engine::Graphics>();

    // The default argument leaves the fixture default-constructible, which TEST_F needs, while a
    // derived fixture can still pass pieces in.
    explicit InLevelScreen(const std::vector<game::PuzzlePieceID>& found = {}) {
        game::SaveGameManager::ResetForTests();
        game::SaveGameManager::instance().saveData.collectedPuzzlePieces = found;
        content::RegisterAll(world);
        graphics.SetScreenSize(1280, 720);
        world.scenes().LoadScene("GameScreen");
        world.StepFrames(3);
    }
    ~InLevelScreen() override {
        engine::AudioListener::SetVolume(1);  // a skipped cutscene turns the sound down
        game::SaveGameManager::ResetForTests();
    }
};

// Three pieces, the number the board test expects both as active pictures and in the label.
struct InLevelScreenWithPieces : InLevelScreen {
    InLevelScreenWithPieces()
        : InLevelScreen({game::PuzzlePieceID::Level1x1, game::PuzzlePieceID::Level1x2,
                         game::PuzzlePieceID::Level3x2}) {}
};

TEST_F(InLevelScreen, TheSkipButtonIsTheScreensAndAPressSkips) {
    ASSERT_TRUE(game::GameScreen::instance);
    game::GameScreen& screen = *game::GameScreen::instance;
    engine::SceneObject* button = screen.skipCutsceneButton.get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(button->GetInChildren<engine::UILabel>(true)->text, "SKIP");
    // The test supplies its own camera and sets inCutscene by hand, so there is a cutscene to skip
    // without playing one.
    auto& cameraObject = world.CreateObject("Main Camera");
    cameraObject.Add<engine::Camera>();
    auto& camera = cameraObject.Add<game::MainCamera>();
    camera.inCutscene = true;
    screen.ShowSkipCutscenButton(0);
    world.StepSeconds(0.6f);
    ASSERT_TRUE(button->activeSelf());
    button->Get<engine::UIButton>()->onClick.Invoke();
    world.StepSeconds(0.3f);
    EXPECT_TRUE(camera.skippingCutscene());  // the press asked the camera to skip
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(InLevelScreenWithPieces, ThePuzzleButtonOpensTheBoardOfTheFoundPiecesAndBackReturnsToPlay) {
    game::GameScreen& screen = *game::GameScreen::instance;
    ASSERT_TRUE(game::UIPuzzle::instance);
    game::UIPuzzle& board = *game::UIPuzzle::instance;
    EXPECT_FALSE(board.sceneObject().activeSelf());
    ASSERT_TRUE(board.puzzlePieces);
    // There is one child per piece, found or not; only the found ones are active.
    ASSERT_EQ(board.puzzlePieces->childCount(), 14);
    int shown = 0;
    for (engine::Transform* piece : board.puzzlePieces->children()) {
        auto* picture = piece->sceneObject().Get<engine::UISprite>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->atlas && picture->atlas->GetSprite(picture->spriteName)) << picture->spriteName;
        // Counts each piece's own flag, which can be set even though the board above it is still
        // inactive.
        shown += piece->sceneObject().activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(board.foundLabel->text, "3 of 14 pieces found");

    engine::SceneObject* button = world.Find("PuzzleButton");
    ASSERT_NE(button, nullptr);
    button->Get<engine::UIButton>()->onClick.Invoke();
    // Checked with no frame stepped since the press, so opening the board and stopping time must
    // both happen within the click.
    EXPECT_TRUE(board.sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.0f);
    EXPECT_FALSE(button->activeSelf());  // the display is away under the board
    // The time scale is 0 here, so a close that kept it there and waited on scaled time would
    // never finish.
    world.StepSeconds(0.5f);
    world.Find("PuzzleClose")->Get<engine::UIButton>()->onClick.Invoke();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(board.sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
    EXPECT_TRUE(screen.gameUIVisible);
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(InLevelScreen, TheToolBarIsTheScreensAndItsTextsAreInTheTable) {
    game::GameScreen& screen = *game::GameScreen::instance;
    ASSERT_TRUE(screen.inventoryBar);
    // Holds pointers to the bar's own fields, hence the double dereference to reach each button.
    for (const auto* button : {&screen.inventoryBar->pickAxeButton, &screen.inventoryBar->swordButton,
                               &screen.inventoryBar->keyButton}) {
        ASSERT_TRUE(*button);
        auto* face = (*button)->sceneObject().Get<engine::UISprite>();
        // Both face names are looked up in each button's own atlas, so either state has a picture
        // to show.
        EXPECT_TRUE(face->atlas->GetSprite(screen.inventoryBar->_selected));
        EXPECT_TRUE(face->atlas->GetSprite(screen.inventoryBar->_deselected));
    }
    auto& text = engine::Localization::Of(world);
    // A text that lacks its placeholder, an empty one included, makes find return npos and fails.
    EXPECT_NE(text.Get("PuzzlePiecesFound").find("<X>"), std::string::npos);
    EXPECT_NE(text.Get("SketchbookDeleteConfirm").find("<DRAWING>"), std::string::npos);
}

}  // namespace
