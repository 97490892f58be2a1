// The puzzle board over the level (its pieces and count, time stopped, the back key returning to
// play) and the inventory bar of the drawn tools (buttons by collected pencils, the equipped tool red
// and marked, a tap putting the tool away through the drawing manager).
#include <gtest/gtest.h>

#include "content/scenes/level_kit.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_event_listener.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/actors/player.hpp"
#include "game/core/tag_constants.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/screens/ui_inventory_bar.hpp"
#include "game/screens/ui_puzzle.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::DrawingType;
using game::PuzzlePieceID;
using game::SaveGameManager;
using game::ToolType;
using Played = std::vector<std::string>;

class PuzzleBoard : public screen_test::ScreenFixture {
protected:
    game::UIPuzzle* board = nullptr;
    engine::SceneObject* pieces = nullptr;

    // The board as the content makes it: switched on, its slide's end bound to it, 14 pictures, and
    // made before the screen over it (so it meets the back key first in a frame).
    void BuildBoard() {
        engine::Localization::Of(world).AddLanguage("English",
                                                    {{"PuzzlePiecesFound", "Found <X> pieces, <X>!"}});
        Build(true, [&](engine::SceneObject& root) {
            root.Add<engine::UIRoot>();
            auto& object = Child(root, "Puzzle");
            auto& tween = object.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) {
                t.duration = 0.25f;
                t.from = engine::Vector3(0, 800, 0);
            });
            pieces = &Child(object, "Pieces");
            for (int i = 0; i < 14; ++i) Child(*pieces, "Piece");
            auto& label = Child(object, "Found").Add<engine::UILabel>();
            board = &object.AddWith<game::UIPuzzle>([&](game::UIPuzzle& p) {
                p.puzzlePieces = &pieces->transform();
                p.foundLabel = &label;
            });
            tween.onFinished.calls.push_back({board, "TweenFinished", {}});
        });
    }
    std::vector<int> PiecesShown() {
        std::vector<int> shown;
        for (int i = 0; i < pieces->transform().childCount(); ++i)
            if (pieces->transform().GetChild(i)->sceneObject().activeSelf()) shown.push_back(i);
        return shown;
    }
};

TEST_F(PuzzleBoard, ShowsTheCollectedPiecesAndTheirCount) {
    SaveGameManager::instance().saveData.collectedPuzzlePieces = {
        PuzzlePieceID::Level1x1, PuzzlePieceID::Level1x2, PuzzlePieceID::Level3x2};
    BuildBoard();
    EXPECT_EQ(game::UIPuzzle::instance.get(), board);
    EXPECT_FALSE(board->sceneObject().activeSelf());  // off until shown
    EXPECT_EQ(PiecesShown(), (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(board->foundLabel->text, "Found 3 pieces, 3!");

    // Read once: a piece found in the running level shows from the next load on.
    SaveGameManager::instance().saveData.collectedPuzzlePieces.push_back(PuzzlePieceID::Level7x2);
    screen->ShowPuzzle();
    EXPECT_EQ(PiecesShown().size(), 3u);
}

TEST_F(PuzzleBoard, OpensOverTheStoppedLevelAndTheBackKeyReturnsToPlay) {
    BuildBoard();
    auto& sounds = ReadySounds();
    screen->ShowPuzzle();
    EXPECT_TRUE(board->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_TRUE(dimmer->activeSelf());
    EXPECT_FALSE(screen->gameUIVisible);
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(board->factor(), 1.0f);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow"}));

    PressBack();
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_TRUE(screen->gameUIVisible);
    EXPECT_FALSE(dimmer->activeSelf());
    EXPECT_FALSE(pause->visible) << "the key that closed the board does not pause the level as well";
    EXPECT_EQ(sounds.played(), (Played{"MenuShow", "MenuHide"}));  // no delay under the board
    world.StepSeconds(0.3f);
    EXPECT_FALSE(board->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(scale(), 1.0f);

    // With the board away the key pauses the level again.
    PressBack();
    EXPECT_TRUE(pause->visible);
}

TEST_F(PuzzleBoard, ReturningToPlayHidesTheBoardOpenOrNotAndEndsASlowing) {
    BuildBoard();
    auto& sounds = ReadySounds();
    screen->ShowDrawUI(DrawingType::Leaf);  // time eases down while a leaf is drawn
    world.StepSeconds(0.6f);
    ASSERT_TRUE(screen->slowed());
    screen->ShowGameUI();
    EXPECT_FALSE(screen->slowed());
    EXPECT_FALSE(screen->needSlow());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(board->sceneObject().activeSelf());
    EXPECT_TRUE(sounds.played().empty()) << "a board never shown goes silently";

    // The board's close button: HidePuzzle is the return to play.
    screen->ShowPuzzle();
    world.StepSeconds(0.3f);
    screen->HidePuzzle();
    world.StepSeconds(0.3f);
    EXPECT_FALSE(board->sceneObject().activeSelf());
    EXPECT_TRUE(screen->gameUIVisible);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    screen->ShowPuzzle();  // and it opens again
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(board->factor(), 1.0f);
    EXPECT_TRUE(board->sceneObject().activeSelf());
}

TEST_F(PuzzleBoard, OpeningTheSketchbookPutsTheBoardAway) {
    BuildBoard();
    screen->ShowPuzzle();
    world.StepSeconds(0.3f);
    screen->ShowSketchbookAtTab(DrawingType::Sword, 0);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(board->sceneObject().activeSelf());
    EXPECT_FALSE(screen->gameUIVisible);
    EXPECT_TRUE(dimmer->activeSelf());
}

class InventoryBar : public screen_test::ScreenFixture {
protected:
    game::UIInventoryBar* bar = nullptr;
    game::Player* player = nullptr;
    std::vector<engine::UIButton*> buttons;  // pickaxe, sword, key
    std::vector<engine::UISprite*> marks;

    void BuildBar(bool withPlayer = true) {
        // A figure to play with, so the level opens in play rather than on the canvas.
        SaveGameManager::instance().SaveDrawingToFirstAvailable(content::FigureRecord(), true);
        world.CreateObject("DrawingManager").Add<game::DrawingManager>();
        if (withPlayer) AddPlayer();
        Build(true, [&](engine::SceneObject& root) {
            auto& object = Child(root, "InventoryBar");
            for (const char* name : {"Pickaxe", "Sword", "Key"}) {
                auto& button = Child(object, name);
                button.Add<engine::UISprite>();
                buttons.push_back(&button.Add<engine::UIButton>());
                marks.push_back(&Child(button, "Selected").Add<engine::UISprite>());
            }
            bar = &object.AddWith<game::UIInventoryBar>([&](game::UIInventoryBar& b) {
                b.pickAxeButton = buttons[0];
                b.swordButton = buttons[1];
                b.keyButton = buttons[2];
                b.pickAxeSelected = marks[0];
                b.swordSelected = marks[1];
                b.keySelected = marks[2];
            });
        });
        EXPECT_EQ(screen->inventoryBar.get(), bar);
    }
    void AddPlayer() {
        auto& object = world.CreateObject("Player");
        object.tag = game::TagConstants::Player;
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& body) { body.SetUseGravity(false); });
        object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
            c.SetRadius(0.5f);
            c.SetHeight(2);
        });
        player = &object.Add<game::Player>();
    }
    // Which buttons are up, and which are red and marked, as "p s k" with "-" for neither.
    std::string Shown() {
        std::string out;
        for (size_t i = 0; i < 3; ++i) out += buttons[i]->sceneObject().activeSelf() ? "psk"[i] : '-';
        return out;
    }
    std::string Chosen() {
        std::string out;
        for (size_t i = 0; i < 3; ++i) {
            const bool red = buttons[i]->normalSprite == "ui_button_circle_red";
            EXPECT_EQ(red, marks[i]->sceneObject().activeSelf()) << "button " << i;
            EXPECT_TRUE(red || buttons[i]->normalSprite == "ui_button_circle_tan")
                << buttons[i]->normalSprite;
            out += red ? "psk"[i] : '-';
        }
        return out;
    }
};

TEST_F(InventoryBar, ButtonsFollowTheCollectedPencilsFromTheNextRefresh) {
    BuildBar();
    EXPECT_EQ(Shown(), "---");  // no tool pencil yet
    SaveGameManager::instance().CollectPencil(DrawingType::Sword);
    SaveGameManager::instance().CollectPencil(DrawingType::Leaf);
    EXPECT_EQ(Shown(), "---");
    screen->RefreshGameUI();
    EXPECT_EQ(Shown(), "-s-");
    SaveGameManager::instance().CollectPencil(DrawingType::Pickaxe);
    SaveGameManager::instance().CollectPencil(DrawingType::Key);
    screen->RefreshGameUI();
    EXPECT_EQ(Shown(), "psk");
}

TEST_F(InventoryBar, OnlyTheEquippedToolIsRedAndMarkedAndATapPutsItAway) {
    SaveGameManager& save = SaveGameManager::instance();
    save.saveData.collectedPencils = {DrawingType::Pickaxe, DrawingType::Sword, DrawingType::Key};
    BuildBar();
    const std::pair<ToolType, const char*> cases[] = {{ToolType::Sword, "-s-"},
                                                      {ToolType::Pickaxe, "p--"},
                                                      {ToolType::Key, "--k"},
                                                      {ToolType::None, "---"}};
    for (const auto& [tool, chosen] : cases) {
        save.saveData.selectedTool = tool;
        screen->RefreshGameUI();
        EXPECT_EQ(Chosen(), chosen) << static_cast<int>(tool);
    }

    // A tap on the equipped sword's button puts it away, and the player refreshes the bar.
    save.saveData.selectedTool = ToolType::Sword;
    screen->RefreshGameUI();
    ASSERT_EQ(Chosen(), "-s-");
    buttons[1]->sceneObject().Get<engine::UIEventListener>()->OnClick();
    EXPECT_EQ(save.saveData.selectedTool, ToolType::None);
    EXPECT_EQ(Chosen(), "---");
}

TEST_F(InventoryBar, InTheExpansionTheExpansionsPencilsCount) {
    SaveGameManager& save = SaveGameManager::instance();
    save.saveData.collectedPencils = {DrawingType::Sword};
    save.skarrowData.collectedPencils = {DrawingType::Key, DrawingType::Pickaxe};
    expansion.running = true;
    BuildBar();
    screen->RefreshGameUI();
    EXPECT_EQ(Shown(), "p-k");
    expansion.running = false;
    screen->RefreshGameUI();
    EXPECT_EQ(Shown(), "-s-");
}

TEST_F(InventoryBar, WithoutAPlayerARefreshChangesNothing) {
    SaveGameManager::instance().saveData.collectedPencils = {DrawingType::Sword};
    SaveGameManager::instance().saveData.selectedTool = ToolType::Sword;
    BuildBar(false);
    screen->RefreshGameUI();
    EXPECT_EQ(Shown(), "psk");  // as the content made them
    EXPECT_EQ(buttons[1]->normalSprite, "");
}

}  // namespace
