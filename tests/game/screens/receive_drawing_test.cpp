// Drawings from outside the player's sketchbook: the one received by link, which the in-level screen
// takes from the sharing service once it can be shown and offers after the menus are closed; the secret
// and developer stickmen given as gifts; the receive screen's accept and decline; and the small menu
// operations of the in-level screen (the share explanation, the hueling pop-up, the hint, the map).
#include <gtest/gtest.h>

#include <memory>

#include "content/texts/english.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/constants.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/drop_downs/ui_explain_share_drop_down.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"
#include "game/screens/minimap.hpp"
#include "game/screens/title/title_screen_manager.hpp"
#include "game/screens/ui_receive_drawing_screen.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "game/services/sharing_service.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::DrawingData;
using game::DrawingType;
using game::SaveGameManager;
using game::SharingService;
using game::UIReceiveDrawingScreen;

DrawingData Figure(const std::string& name, DrawingType type = DrawingType::Stickman, int strokes = 2) {
    DrawingData d;
    d.type = type;
    d.name = name;
    d.lines.emplace();
    for (int s = 0; s < strokes; ++s) {
        game::LineData line;
        line.color = game::Vector4Data(0.2f, 0.2f, 0.2f, 1);
        line.thickness = 0.2f;
        line.points.emplace();
        for (int i = 0; i < 5; ++i) line.points->push_back(game::Vector3Data(0.5f * i, 1.0f * s, 0));
        line.zIndex = 1;
        d.lines->push_back(line);
    }
    return d;
}

struct ReceiveRig : screen_test::ScreenRig {
    UIReceiveDrawingScreen* receive = nullptr;
    game::UISketchbook* book = nullptr;
    engine::SceneObject* offer = nullptr;
    engine::SceneObject* hint = nullptr;

    // With `withCamera`, the level has its game camera (the screen waits on it for cutscenes).
    explicit ReceiveRig(bool withCamera = true) {
        content::RegisterEnglish(world);
        if (withCamera) Camera();
        ResetSharing();
    }
    ~ReceiveRig() { ResetSharing(); }

    static void ResetSharing() { SharingService::ResetForTests(); }

    // The in-level screen with its receive screen (unless told otherwise) and a sketchbook.
    void BuildLevel(bool withReceiveScreen = true, bool withPauseMenu = true) {
        if (withReceiveScreen) AddReceiveScreen();
        book = &world.CreateObject("Sketchbook").Add<game::UISketchbook>();
        Build(withPauseMenu);
    }

    void AddReceiveScreen() {
        auto& panel = world.CreateObject("ReceiveDrawingScreen");
        panel.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) {
            t.from = {0, 900, 0};
            t.duration = 0.3f;
        });
        Child(panel, "Preview").Add<game::UIDrawing>();
        // The labels are only read here, never drawn: without an interface root they would be huge.
        auto& header = Child(panel, "Header").Add<engine::UILabel>();
        auto& confirm = Child(panel, "ConfirmLabel").Add<engine::UILabel>();
        header.sceneObject().SetActive(false);
        confirm.sceneObject().SetActive(false);
        auto& background = Child(panel, "Background").Add<engine::UISprite>();
        background.sceneObject().SetActive(false);
        offer = &Child(panel, "Offer");
        hint = &Child(panel, "Hint");
        receive = &panel.AddWith<UIReceiveDrawingScreen>([&](UIReceiveDrawingScreen& s) {
            s.headerLabel = &header;
            s.confirmLabel = &confirm;
            s.background = &background;
            s.mainUI = {offer};
            s.preSketchbookUI = {hint};
        });
    }

    void Receive(const DrawingData& drawing) { SharingService::instance().Receive(drawing); }

    void Intro(bool on) {
        if (!game::DrawingManager::instance) world.CreateObject("DrawingManager").Add<game::DrawingManager>();
        game::DrawingManager::instance->intro = on;
    }

    void StoreText(const std::string& path, const std::string& text) {
        world.resources().Register<engine::TextAsset>(
            path, std::make_shared<engine::TextAsset>(engine::TextAsset{path, text}));
    }

    bool offered() const { return receive->visible; }
    bool waiting() const { return SharingService::instance().recievedDrawing; }
};

class ReceiveDrawing : public ::testing::Test, public ReceiveRig {};

// --- the received drawing -------------------------------------------------------------------------

TEST(ReceivedDrawingTiming, WaitsForTheCameraAndItsCutscene) {
    struct Case {
        const char* name;
        bool camera;
        float cutsceneSeconds;  // how long a cutscene still runs when the drawing arrives
        float shownBy;          // offered once this much game time has passed, not before
    };
    const Case cases[] = {
        {"with a camera: one second", true, 0, 1.0f},
        {"without a camera: two seconds", false, 0, 2.0f},
        {"a cutscene of 1.5 s: after it, on the next whole second", true, 1.5f, 2.0f},
        {"a cutscene of 2.5 s: after it, on the next whole second", true, 2.5f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReceiveRig rig(c.camera);
        game::MainCamera* camera = rig.camera;
        rig.BuildLevel();
        float cutsceneLeft = c.cutsceneSeconds;
        auto step = [&] {
            if (camera) camera->inCutscene = cutsceneLeft > 0;
            rig.world.StepFrame(0.05f);
            cutsceneLeft -= 0.05f;
        };
        if (camera) camera->inCutscene = cutsceneLeft > 0;
        rig.Receive(Figure("Postcard"));
        float elapsed = 0;
        while (elapsed < c.shownBy - 0.1f) {
            step();
            elapsed += 0.05f;
        }
        EXPECT_FALSE(rig.offered());
        EXPECT_TRUE(rig.waiting());  // still with the sharing service until it is shown
        for (int i = 0; i < 4; ++i) step();
        EXPECT_TRUE(rig.offered());
        EXPECT_FALSE(rig.waiting());  // taken: its use reported
        EXPECT_EQ(rig.receive->drawing().name, "Postcard");
        EXPECT_FLOAT_EQ(rig.scale(), 0.0f);
        EXPECT_TRUE(rig.dimmer->activeSelf());
        EXPECT_FALSE(rig.screen->gameUIVisible);
    }
}

TEST_F(ReceiveDrawing, PauseAndSettingsOpenBothCloseTimeRunsAndTheOfferFollowsASecondLater) {
    BuildLevel();
    auto& settingsObject = world.CreateObject("Settings");
    settingsObject.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) { t.duration = 0.3f; });
    auto& settings = settingsObject.Add<game::UISettingsMenu>();
    pause->settingsMenu = &settings;
    screen->ShowPauseMenu();
    world.StepSeconds(0.5f);
    pause->ShowSettings();  // the pause menu slides out, then the settings in
    world.StepSeconds(1.0f);
    ASSERT_TRUE(settings.visible());
    ASSERT_FLOAT_EQ(scale(), 0.0f);

    Receive(Figure("Postcard"));
    world.StepFrame(0.02f);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    world.StepSeconds(0.9f, 0.02f);
    EXPECT_FALSE(settings.visible());
    EXPECT_FALSE(pause->visible);
    EXPECT_FALSE(pause->sceneObject().activeSelf());  // not reopened by the settings' hide
    EXPECT_FALSE(offered());
    world.StepSeconds(0.15f, 0.02f);
    EXPECT_TRUE(offered());
}

TEST_F(ReceiveDrawing, AnOpenSketchbookClosesAndTimeRuns) {
    BuildLevel();
    screen->ShowSketchbookAtTab(DrawingType::Stickman, 0);
    world.time().timeScale = 0;  // as the open book keeps it
    Receive(Figure("Postcard"));
    world.StepFrame(0.02f);
    EXPECT_FALSE(book->visible());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(ReceiveDrawing, DuringTheIntroItStaysWithTheServiceUntilPlayLeavesTheIntro) {
    BuildLevel();
    Intro(true);
    Receive(Figure("Postcard", DrawingType::Sword));  // a kind the intro's own canvas does not take
    world.StepSeconds(5.0f);
    EXPECT_FALSE(offered());
    EXPECT_TRUE(waiting());
    Intro(false);  // the first level outside the intro
    world.StepSeconds(1.1f);
    EXPECT_TRUE(offered());
    EXPECT_FALSE(waiting());
}

TEST_F(ReceiveDrawing, WithoutAReceiveScreenNothingIsTakenAndTheDisplayStays) {
    BuildLevel(false);
    Receive(Figure("Postcard"));
    world.StepSeconds(5.0f);
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(screen->receivingDrawing());
    EXPECT_TRUE(screen->gameUIVisible);
    EXPECT_FALSE(dimmer->activeSelf());
    EXPECT_FALSE(screen->ShowRecieveDrawing(Figure("Gift"), true, false));
}

// Leaving the level during the wait ends the routine with its screen; the drawing was never shown,
// so it stays with the sharing service for the next screen. A receive screen gone before the wait ends
// refuses the offer the same way.
TEST_F(ReceiveDrawing, ScreensGoneDuringTheWaitLeaveTheDrawingWaiting) {
    for (const bool wholeLevel : {true, false}) {
        SCOPED_TRACE(wholeLevel ? "the level left" : "the receive screen gone");
        BuildLevel();
        Receive(Figure("Postcard"));
        world.StepSeconds(0.5f, 0.02f);
        ASSERT_TRUE(screen->receivingDrawing());
        world.Destroy(&receive->sceneObject());
        if (wholeLevel) world.Destroy(&screen->sceneObject());
        world.StepSeconds(3.0f, 0.02f);
        EXPECT_EQ(UIReceiveDrawingScreen::instance.get(), nullptr);
        EXPECT_TRUE(waiting());
        if (wholeLevel) continue;
        EXPECT_FALSE(screen->receivingDrawing());
        world.Destroy(&screen->sceneObject());
        world.StepFrame();
    }
}

// Zigzag strokes of 8000 points, which no thinning shortens: each is some 16000 vertices.
DrawingData Scribble(int strokes) {
    DrawingData d = Figure("Scribble", DrawingType::Stickman, 0);
    for (int s = 0; s < strokes; ++s) {
        game::LineData line;
        line.thickness = 0.2f;
        line.color = game::Vector4Data(0.2f, 0.2f, 0.2f, 1);
        line.points.emplace();
        for (int i = 0; i < 8000; ++i)
            line.points->push_back(game::Vector3Data(0.01f * i, (i % 2) * 0.3f + static_cast<float>(s), 0));
        d.lines->push_back(line);
    }
    return d;
}

TEST(ReceivedDrawingCaps, ADrawingPastTheCapsIsRefusedBeforeItIsShownAndNotOfferedAgain) {
    struct Case {
        const char* name;
        DrawingData drawing;
        bool offered;
    };
    DrawingData far = Figure("Far");
    (*far.lines)[1].points->push_back(game::Vector3Data(5e6f, 0, 0));
    const Case cases[] = {
        {"the last stroke may reach past the vertex cap, as on the canvas", Scribble(2), true},
        {"strokes before the last past the vertex cap", Scribble(3), false},
        {"a stroke beyond the coordinate limit", far, false},
        {"no stroke at all", Figure("Empty", DrawingType::Stickman, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReceiveRig rig;
        rig.BuildLevel();
        rig.Receive(c.drawing);
        rig.world.StepSeconds(1.1f);
        EXPECT_EQ(rig.offered(), c.offered);
        EXPECT_FALSE(rig.waiting());  // shown, or refused for good
        EXPECT_EQ(rig.screen->gameUIVisible, !c.offered);
        EXPECT_FLOAT_EQ(rig.scale(), c.offered ? 0.0f : 1.0f);
        EXPECT_EQ(rig.world.log().Contains("it is not offered"), !c.offered);
    }
}

// --- accept and decline ------------------------------------------------------------------------------

TEST_F(ReceiveDrawing, AcceptingStoresInTheFirstFreeSlotAndOpensTheBookAtItsPage) {
    BuildLevel();
    SaveGameManager& saves = SaveGameManager::instance();
    saves.saveData.sketchbookCollected = saves.saveData.sketchbookTutorialShown = true;
    for (int i = 0; i < 9; ++i) saves.SaveDrawingToFirstAvailable(Figure("Mine"), true);
    Receive(Figure("Postcard", DrawingType::Stickman));
    world.StepSeconds(1.1f);
    ASSERT_TRUE(offered());
    EXPECT_EQ(receive->confirmLabel->text, "ADD POSTCARD TO THE SKETCHBOOK");
    receive->Confirm();
    EXPECT_EQ(saves.GetData(DrawingType::Stickman, 9).name, "Postcard");
    EXPECT_TRUE(saves.saveData.collectedSecretStickmen.empty());  // not a developer's drawing
    EXPECT_TRUE(book->visible());
    EXPECT_EQ(book->currentTab, DrawingType::Stickman);
    EXPECT_EQ(book->page, 1);  // slot 9, on the second page of eight
    world.StepSeconds(0.5f);
    EXPECT_FALSE(offered());
    EXPECT_FALSE(receive->sceneObject().activeSelf());
}

TEST_F(ReceiveDrawing, DecliningStoresNothingAndReturnsToPlay) {
    BuildLevel();
    Receive(Figure("Postcard", DrawingType::Sword));
    world.StepSeconds(1.1f);
    ASSERT_TRUE(offered());
    PressBack();  // the back key declines
    world.StepSeconds(0.5f);
    EXPECT_FALSE(offered());
    EXPECT_FALSE(SaveGameManager::instance().GetData(DrawingType::Sword, 0).name);
    EXPECT_TRUE(screen->gameUIVisible);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(dimmer->activeSelf());
    EXPECT_FALSE(pause->visible);  // the same back key did not open the pause menu
}

// Accepting before the sketchbook was found: only a received figure brings it along (and opens its
// tutorial, selected); a tool, a friend or any gift is stored and the hint says so, until it is closed.
TEST_F(ReceiveDrawing, BeforeTheSketchbookOnlyAReceivedFigureOpensItAndOthersGetTheHint) {
    struct Case {
        const char* what;
        DrawingType type;
        bool gift;
        bool hint;
    };
    const Case cases[] = {
        {"a received figure", DrawingType::Stickman, false, false},
        {"a received sword", DrawingType::Sword, false, true},
        {"a received friend", DrawingType::Friend, false, true},
        {"a developer's figure", DrawingType::Stickman, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReceiveRig rig;
        rig.BuildLevel();
        SaveGameManager& saves = SaveGameManager::instance();
        saves.SaveDrawingToFirstAvailable(Figure("Mine", c.type), true);
        ASSERT_TRUE(rig.screen->ShowRecieveDrawing(Figure("Gift", c.type), c.gift, false));
        EXPECT_TRUE(rig.offer->activeSelf());
        EXPECT_FALSE(rig.hint->activeSelf());
        rig.receive->Confirm();
        EXPECT_EQ(saves.GetData(c.type, 1).name, "Gift");  // stored in either case
        EXPECT_EQ(saves.saveData.sketchbookCollected, !c.hint);
        if (c.hint) {
            EXPECT_TRUE(rig.offered());
            EXPECT_FALSE(rig.offer->activeSelf());
            EXPECT_TRUE(rig.hint->activeSelf());
            EXPECT_EQ(rig.receive->headerLabel->text, "GIFT WAITS IN YOUR SKETCHBOOK");
            EXPECT_EQ(rig.receive->confirmLabel->text, "FIND THE SKETCHBOOK TO DRAW WITH IT");
            EXPECT_FALSE(rig.book->visible());
            rig.PressBack();  // the back key closes the hint
            rig.world.StepSeconds(0.5f);
            EXPECT_FALSE(rig.offered());
            EXPECT_TRUE(rig.screen->gameUIVisible);
        } else {
            EXPECT_TRUE(rig.book->visible());
            EXPECT_TRUE(rig.book->tutorial());
            EXPECT_EQ(saves.saveData.selectedStickman, 1);
            EXPECT_EQ(saves.saveData.selectedSketchbookTab, DrawingType::Stickman);
        }
    }
}

// With the sketchbook found: a figure opens its tutorial until it was shown, anything else (or any
// figure after it) opens its tab at the page of its slot; with no sketchbook in the level time runs.
TEST_F(ReceiveDrawing, WithTheSketchbookItOpensTheTutorialOrTheTabAndPageOrTimeRuns) {
    struct Case {
        const char* what;
        DrawingType type;
        bool tutorialShown;
        bool withBook;
        bool tutorial;
    };
    const Case cases[] = {
        {"the first figure", DrawingType::Stickman, false, true, true},
        {"a later figure", DrawingType::Stickman, true, true, false},
        {"a pickaxe", DrawingType::Pickaxe, false, true, false},
        {"no sketchbook here", DrawingType::Key, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReceiveRig rig;
        rig.BuildLevel();
        SaveGameManager& saves = SaveGameManager::instance();
        saves.saveData.sketchbookCollected = true;
        saves.saveData.sketchbookTutorialShown = c.tutorialShown;
        for (int i = 0; i < 8; ++i) saves.SaveDrawingToFirstAvailable(Figure("Mine", c.type), true);
        if (!c.withBook) {
            rig.world.Destroy(&rig.book->sceneObject());
            rig.world.StepFrame();
        }
        ASSERT_TRUE(rig.screen->ShowRecieveDrawing(Figure("Gift", c.type), false, false));
        EXPECT_FLOAT_EQ(rig.scale(), 0.0f);
        rig.receive->Confirm();
        EXPECT_EQ(saves.GetData(c.type, 8).name, "Gift");
        if (!c.withBook) {
            EXPECT_FLOAT_EQ(rig.scale(), 1.0f);
            continue;
        }
        EXPECT_TRUE(rig.book->visible());
        EXPECT_EQ(rig.book->tutorial(), c.tutorial);
        EXPECT_EQ(saves.saveData.selectedStickman, c.tutorial ? 8 : 0);
        if (!c.tutorial) {
            EXPECT_EQ(rig.book->currentTab, c.type);
            EXPECT_EQ(rig.book->page, 1);
        }
    }
}

// A kind with no free slot stores nothing: nothing is claimed, selected or opened, and play returns.
TEST_F(ReceiveDrawing, ADrawingWithNoFreeSlotCannotBeAddedAndNothingIsClaimed) {
    BuildLevel();
    SaveGameManager& saves = SaveGameManager::instance();
    saves.saveData.sketchbookCollected = true;
    saves.saveData.selectedStickman = 3;
    ASSERT_TRUE(screen->ShowRecieveDrawing(Figure("Leafy", DrawingType::Leaf), true, false));
    receive->Confirm();
    EXPECT_TRUE(world.log().Contains("Could not add Leaf drawing Leafy to the sketchbook: no free slot"));
    EXPECT_TRUE(saves.saveData.collectedSecretStickmen.empty());
    EXPECT_EQ(saves.saveData.selectedStickman, 3);
    EXPECT_FALSE(book->visible());
    world.StepSeconds(0.5f);
    EXPECT_FALSE(offered());
    EXPECT_TRUE(screen->gameUIVisible);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

// Where a drawing came from shows on the panel; its name, outside text, never acts as markup.
TEST_F(ReceiveDrawing, TheOriginShowsOnThePanelAndTheNameIsPlainText) {
    BuildLevel();
    ASSERT_TRUE(screen->ShowRecieveDrawing(Figure("[ff0000]Red[-]"), false, false));
    EXPECT_EQ(receive->background->spriteName, UIReceiveDrawingScreen::kReceivedSprite);
    EXPECT_EQ(receive->confirmLabel->text, "ADD [[FF0000]RED[[-] TO THE SKETCHBOOK");
    ASSERT_TRUE(screen->ShowRecieveDrawing(Figure("Dev"), true, false));
    EXPECT_EQ(receive->background->spriteName, UIReceiveDrawingScreen::kDevSprite);
}

TEST_F(ReceiveDrawing, ASecretStickmanIsOfferedUntilAcceptedAndNeverAfter) {
    BuildLevel();
    SaveGameManager::instance().saveData.sketchbookCollected = true;
    StoreText("Drawing Data/Secret", game::JsonConvert::SerializeObject(Figure("Inky")));
    screen->GiveSecretStickman("Drawing Data/Secret");
    EXPECT_TRUE(offered());
    receive->Decline();
    world.StepSeconds(0.5f);
    screen->GiveSecretStickman("Drawing Data/Secret");  // declined: still to be found
    EXPECT_TRUE(offered());
    receive->Confirm();
    world.StepSeconds(0.5f);
    const auto& collected = SaveGameManager::instance().saveData.collectedSecretStickmen;
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0], "Inky");
    screen->ShowGameUI();
    screen->GiveSecretStickman("Drawing Data/Secret");
    EXPECT_FALSE(offered());
}

TEST_F(ReceiveDrawing, ASecretStickmanOfferedTwiceBeforeAcceptanceShowsBothTimes) {
    BuildLevel();
    StoreText("Drawing Data/Secret", game::JsonConvert::SerializeObject(Figure("Inky")));
    screen->GiveSecretStickman("Drawing Data/Secret");
    screen->GiveSecretStickman("Drawing Data/Secret");
    EXPECT_TRUE(offered());
    EXPECT_EQ(receive->drawing().name, "Inky");
}

TEST_F(ReceiveDrawing, UnreadableGiftTextLogsAndGivesNothing) {
    BuildLevel();
    struct Case {
        const char* name;
        const char* path;
        const char* text;  // null: no asset there
    };
    const Case cases[] = {
        {"not JSON", "Drawing Data/Broken", "{not a drawing"},
        {"the wrong kind of value", "Drawing Data/Wrong", "{\"lines\": 7}"},
        {"no such asset", "Drawing Data/Missing", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) StoreText(c.path, c.text);
        world.log().Clear();
        screen->GiveSecretStickman(c.path);
        EXPECT_FALSE(offered());
        EXPECT_TRUE(screen->gameUIVisible);
        EXPECT_TRUE(world.log().Contains(c.path));
    }
}

TEST_F(ReceiveDrawing, ADeveloperDrawingIsOfferedEvenInTheIntro) {
    BuildLevel();
    Intro(true);
    EXPECT_FALSE(screen->ShowRecieveDrawing(Figure("Postcard"), false, false));
    EXPECT_TRUE(screen->ShowRecieveDrawing(Figure("Dev"), true, false));
    EXPECT_EQ(receive->headerLabel->text, "You found a stickman drawn by the game's makers!");
}

TEST_F(ReceiveDrawing, FirstShareGivesADevelopersStickmanNotYetCollectedFourSecondsLater) {
    BuildLevel();
    SaveGameManager& saves = SaveGameManager::instance();
    // All but the last are collected already, so the choice is certain.
    for (size_t i = 0; i + 1 < game::Constants::DevStickmen.size(); ++i)
        saves.saveData.collectedSecretStickmen.emplace_back(game::Constants::DevStickmen[i]);
    const std::string last = game::Constants::DevStickmen.back();
    StoreText("DevStickmenData/" + last, game::JsonConvert::SerializeObject(Figure("Whatever")));
    screen->StartRoutine(screen->FirstTimeShare());
    EXPECT_TRUE(saves.saveData.hasShared);
    world.StepSeconds(3.9f);
    EXPECT_FALSE(offered());
    world.StepSeconds(0.2f);
    ASSERT_TRUE(offered());
    EXPECT_EQ(receive->drawing().name, last);  // named after the list entry
    EXPECT_EQ(receive->headerLabel->text, "Thanks for sharing! A stickman from the makers.");
    receive->Confirm();
    EXPECT_EQ(saves.saveData.collectedSecretStickmen.back(), last);
}

TEST_F(ReceiveDrawing, FirstShareWithEveryDevelopersStickmanCollectedGivesNothing) {
    BuildLevel();
    SaveGameManager& saves = SaveGameManager::instance();
    for (const char* name : game::Constants::DevStickmen)
        saves.saveData.collectedSecretStickmen.emplace_back(name);
    screen->StartRoutine(screen->FirstTimeShare());
    world.StepSeconds(5.0f);
    EXPECT_FALSE(offered());
    EXPECT_TRUE(screen->gameUIVisible);
    EXPECT_TRUE(saves.saveData.hasShared);
}

// --- the small menu operations ------------------------------------------------------------------------

TEST_F(ReceiveDrawing, TheShareExplanationShowsAfterThreeQuartersOfARealSecondAndOpensTheBook) {
    BuildLevel();
    auto& panel = world.CreateObject("ExplainShare");
    panel.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) { t.duration = 0.2f; });
    auto& explain = panel.Add<game::UIExplainShareDropDown>();
    screen->explainShareDropDown = &explain;
    SaveGameManager::instance().saveData.hasShared = true;
    world.time().timeScale = 0;
    screen->ShowShareExplaination(DrawingType::Pickaxe, 11);
    EXPECT_FALSE(SaveGameManager::instance().saveData.hasShared);
    EXPECT_TRUE(SaveGameManager::instance().saveData.sharingExplained);
    world.StepSeconds(0.7f, 0.05f);
    EXPECT_FALSE(panel.activeSelf());
    world.StepSeconds(0.1f, 0.05f);
    ASSERT_TRUE(panel.activeSelf());
    explain.Hide();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(book->visible());
    EXPECT_EQ(book->currentTab, DrawingType::Pickaxe);
}

TEST_F(ReceiveDrawing, TheHintOpensTheCommunitySiteFromItsSetting) {
    BuildLevel();
    screen->Hint();
    ASSERT_EQ(fakes.urls.opened.size(), 1u);
    EXPECT_EQ(fakes.urls.opened.back(), game::GameScreen::kCommunityUrlDefault);
    engine::Platform::current().SetSetting(game::GameScreen::kCommunityUrlSetting,
                                           "https://example.org/talk");
    screen->Hint();
    EXPECT_EQ(fakes.urls.opened.back(), "https://example.org/talk");
}

TEST_F(ReceiveDrawing, TheMiniMapOpensOnlyWhereThereIsOne) {
    BuildLevel();
    screen->ShowMiniMap();
    EXPECT_TRUE(screen->gameUIVisible);
    EXPECT_FALSE(dimmer->activeSelf());
    EXPECT_FLOAT_EQ(scale(), 1.0f);

    auto& map = world.CreateObject("Map");
    map.SetActive(false);
    screen->miniMap = &map.Add<game::Minimap>();
    screen->ShowMiniMap();
    EXPECT_TRUE(map.activeSelf());
    EXPECT_FALSE(screen->gameUIVisible);
    EXPECT_TRUE(dimmer->activeSelf());
    EXPECT_FLOAT_EQ(scale(), 0.0f);
}

TEST_F(ReceiveDrawing, TheHuelingPopupFollowsThreeQuartersOfAGameSecond) {
    BuildLevel();
    auto& panel = world.CreateObject("FirstHueling");
    auto& popup = panel.Add<game::UIDropDown>();
    screen->firstColorPopup = &popup;
    screen->WaitShowHuelingPopup();
    world.StepSeconds(0.7f);
    EXPECT_FALSE(panel.activeSelf());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(panel.activeSelf());
}

}  // namespace

// --- the title screen's pop-up ------------------------------------------------------------------------

struct TitleReceiveRig : ReceiveRig {
    game::TitleScreenManager* title = nullptr;
    engine::SceneObject* blocker = nullptr;

    void BuildTitle(bool withPopup = true) {
        if (withPopup) AddReceiveScreen();
        auto& root = world.CreateObject("TitleScreen");
        blocker = &Child(root, "BlackBlocker");
        blocker->SetActive(false);
        title = &root.AddWith<game::TitleScreenManager>([&](auto& t) { t.blackBlocker = blocker; });
        world.StepFrame();
    }
    int quits() { return fakes.hostActivity.quitCount; }
};

class TitleReceive : public ::testing::Test, public TitleReceiveRig {};

TEST_F(TitleReceive, ADrawingArrivingIsOfferedASecondLaterOverTheCoverAndTheBackKeyDeclinesIt) {
    BuildTitle();
    Receive(Figure("Postcard"));
    world.StepSeconds(0.9f);
    EXPECT_FALSE(offered());
    world.StepSeconds(0.2f);
    ASSERT_TRUE(offered());
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_TRUE(title->menuPresent());
    EXPECT_FLOAT_EQ(scale(), 1.0f);  // no level under it to stop

    PressBack();  // declines; does not quit
    EXPECT_EQ(quits(), 0);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(offered());
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_FALSE(title->menuPresent());
    EXPECT_FALSE(SaveGameManager::instance().GetData(DrawingType::Stickman, 0).name);
    PressBack();  // with no menu open the back key quits again
    EXPECT_EQ(quits(), 1);
}

TEST_F(TitleReceive, AcceptingOnTheTitleScreenStoresTheDrawingAndOnlyCloses) {
    BuildTitle();
    SaveGameManager::instance().saveData.sketchbookCollected = true;
    Receive(Figure("Postcard", DrawingType::Key));
    world.StepSeconds(1.1f);
    ASSERT_TRUE(offered());
    receive->Confirm();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(offered());
    EXPECT_EQ(SaveGameManager::instance().GetData(DrawingType::Key, 0).name, "Postcard");
    EXPECT_FALSE(title->menuPresent());
    EXPECT_EQ(quits(), 0);
}

TEST_F(TitleReceive, WithoutAPopupTheDrawingWaitsForAScreenThatCanShowIt) {
    BuildTitle(false);
    Receive(Figure("Postcard"));
    world.StepSeconds(3.0f);
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_FALSE(title->menuPresent());
}
