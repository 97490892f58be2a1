// A drawing received from outside on the program's road: offered in the first level over the dimmed
// level and kept in the sketchbook with the button; offered on the title screen, where the back key
// lets it go instead of quitting the game.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/constants.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/title/title_screen_manager.hpp"
#include "game/screens/ui_receive_drawing_screen.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "game/services/sharing_service.hpp"
#include "tests/content/road_play_fixture.hpp"

namespace {

using game::DrawingType;
using game::SaveGameManager;
using game::SharingService;
using game::UIReceiveDrawingScreen;

// Follows a drawing from the moment the sharing service receives it until the player keeps it or
// lets it go. Receive hands over a built-in record under a new name, the world is stepped until
// the receive screen shows itself, and injected taps or keys then answer it. The results are read
// from the save, the sketchbook and the title screen. The service, the save and the screens are
// reached through shared instances, so a test's state has to be set before the step that reads it.
class ReceivedDrawingRoad : public content_test::RoadPlay {
protected:
    // The service outlives the test, so a drawing that was never offered would otherwise turn up
    // in the next one.
    ~ReceivedDrawingRoad() override { SharingService::instance().recievedDrawing = false; }

    // Every type but Stickman borrows the pickaxe's strokes: a sword here is the pickaxe record
    // with its type and name replaced.
    void Receive(DrawingType type, const char* name) {
        game::DrawingData drawing = content::PickaxeRecord();
        if (type == DrawingType::Stickman) drawing = content::FigureRecord();
        drawing.type = type;
        drawing.name = name;
        SharingService::instance().Receive(drawing);
    }

    // The screen is looked for before each step, so an offer already open returns at once without
    // moving time.
    bool StepUntilOffered(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (UIReceiveDrawingScreen::instance && UIReceiveDrawingScreen::instance->visible) return true;
            world.StepFrame();
        }
        return false;
    }

    // The button is sought under the receive screen only, so one of the same name elsewhere is not
    // tapped. A failed assertion leaves this helper, not the test that called it.
    void TapOnOffer(const char* button) {
        engine::Transform* found = UIReceiveDrawingScreen::instance->transform().Find(button);
        ASSERT_NE(found, nullptr) << button;
        TapScreen(found->sceneObject().Get<engine::UIWidget>()->screenRect().center());
    }
};

TEST_F(ReceivedDrawingRoad, InTheFirstLevelTheDrawingIsOfferedAndKeptInTheSketchbook) {
    OpenLevelOne();
    SaveGameManager::instance().saveData.sketchbookCollected = true;  // else a sword waits for the book
    Receive(DrawingType::Sword, "Sabre");
    ASSERT_TRUE(StepUntilOffered(1200));
    // Offering the drawing uses up the flag, so the same one is not offered again.
    EXPECT_FALSE(SharingService::instance().recievedDrawing);
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.0f);
    ASSERT_TRUE(game::GameScreen::instance);
    EXPECT_FALSE(game::GameScreen::instance->gameUIVisible);
    // The game's time scale is zero by now, yet the screen still slides, and the button must be at
    // rest before its centre is tapped.
    world.StepSeconds(0.5f);  // slid in
    TapOnOffer("Confirm");
    EXPECT_EQ(SaveGameManager::instance().GetData(DrawingType::Sword, 0).name, "Sabre");
    ASSERT_TRUE(game::UISketchbook::instance);
    EXPECT_EQ(game::UISketchbook::instance->currentTab, DrawingType::Sword);  // the book opened at it
    world.StepSeconds(0.5f);
    EXPECT_FALSE(UIReceiveDrawingScreen::instance->visible);
}

TEST_F(ReceivedDrawingRoad, OnTheTitleScreenTheBackKeyLetsTheDrawingGoInsteadOfQuitting) {
    SaveGameManager& save = SaveGameManager::instance();
    save.saveData.introComplete = true;
    // The figure and the friend, with the intro marked done, are written out before StartUp loads,
    // so the road leads to the title screen.
    save.SaveDrawing(content::FigureRecord(), 0);
    game::DrawingData friendRecord = content::FigureRecord();
    friendRecord.type = DrawingType::Friend;
    save.SaveDrawing(friendRecord, 0);
    save.SaveGameData();
    world.scenes().LoadScene("StartUp");
    ASSERT_TRUE(StepUntilActive("TitleScreen", 1200)) << ActiveScene();
    world.StepFrames(10);

    Receive(DrawingType::Stickman, "Visitor");
    ASSERT_TRUE(StepUntilOffered(120));
    world.StepSeconds(0.5f);
    // The stamp names a piece of the interface's atlas, whose picture the screen itself has to have
    // made: a stamp without it is a blank square.
    const engine::UISprite* stamp = UIReceiveDrawingScreen::instance->background.get();
    ASSERT_TRUE(stamp && stamp->atlas);
    EXPECT_NE(stamp->atlas->GetSprite(stamp->spriteName), nullptr) << stamp->spriteName;
    EXPECT_NE(world.resources().Load<engine::Texture2D>(stamp->atlas->texture), nullptr)
        << stamp->atlas->texture;
    ASSERT_TRUE(game::TitleScreenManager::instance);
    EXPECT_TRUE(game::TitleScreenManager::instance->menuPresent());
    // Held for exactly one frame, so the game sees one press and has one screen to answer it with.
    input.InjectKey(engine::Key::Escape, true);
    world.StepFrame();
    input.InjectKey(engine::Key::Escape, false);
    world.StepSeconds(0.5f);
    EXPECT_EQ(fakes.hostActivity.quitCount, 0);
    EXPECT_FALSE(UIReceiveDrawingScreen::instance->visible);
    EXPECT_FALSE(game::TitleScreenManager::instance->menuPresent());
    EXPECT_EQ(ActiveScene(), "TitleScreen");
    // Slot 0 already holds the saved figure, so a visitor that was kept would be looked for in
    // slot 1.
    EXPECT_FALSE(save.GetData(DrawingType::Stickman, 1).name);  // declined: nothing kept
}

TEST_F(ReceivedDrawingRoad, EveryDevelopersStickmanOnTheListHasADrawingTheReceiveScreenOffers) {
    world.scenes().LoadScene("GameScreen");
    world.StepFrames(3);
    ASSERT_TRUE(game::GameScreen::instance);
    for (const char* name : game::Constants::DevStickmen) {
        SCOPED_TRACE(name);
        // Nothing closes the offer between rounds, so each call has to replace the drawing still
        // on show, and the name check below tells whether it did.
        game::GameScreen::instance->GiveSecretStickman(std::string("DevStickmenData/") + name);
        ASSERT_TRUE(UIReceiveDrawingScreen::instance->visible);
        EXPECT_EQ(UIReceiveDrawingScreen::instance->drawing().name, name);
    }
}

}  // namespace
