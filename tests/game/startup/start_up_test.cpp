/*
 * Tests the way from the start-up scene to the first playable one. Most tests load a start-up
 * scene holding only Startup and the expansion's manager, step two frames and then read the fakes,
 * the log and the save singleton. The picker is tested apart, first as a pure table and then in a
 * scene of its own. The last test runs all the scenes in a row, once for each kind of save. Since
 * saves and services are singletons, they are reset around each test and each case of that last
 * one.
 */
#include <gtest/gtest.h>

#include "content/content.hpp"
#include "content/content_files.hpp"
#include "content/scenes/road_scenes.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/actors/figure_cinematics.hpp"
#include "game/actors/player.hpp"
#include "game/actors/stickman.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/game_screen_loader.hpp"
#include "game/core/text_localize.hpp"
#include "game/expansion/dlc_manager.hpp"
#include "game/records/date_time.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "game/startup/android_pre_start.hpp"
#include "game/startup/first_scene_picker.hpp"
#include "game/startup/startup.hpp"
#include "tests/game/startup/road_fixture.hpp"

namespace game {
namespace {

// 604,800,000 milliseconds. The first factor is 64-bit, so the whole product is computed in 64
// bits.
constexpr int64_t kWeekMs = 7LL * 24 * 60 * 60 * 1000;

// Milliseconds since the Unix epoch, read from the game's own DateTime; the division drops the
// part below a millisecond.
int64_t NowMs() {
    return (DateTime::UtcNow().ticks() - DateTime::UnixEpoch().ticks()) / DateTime::TicksPerMillisecond;
}

// Replaces the start-up scene with one that has no picker. With the picker the scene would soon be
// left, and the tests could not look at it.
class StartupTest : public RoadFixture {
protected:
    StartupTest() {
        // Start-up and the expansion's manager, without the picker, so the scene stays while the tests
        // look at it.
        world.scenes().Register("StartUp", 1, [](engine::Scene& s) {
            s.Create("StartUp").Add<Startup>();
            s.Create("DLCManager").Add<DLCManager>();
        });
    }
    // Two frames, so that what the components do on their first frames is over before a test reads
    // the results.
    void LoadStartUp() {
        world.scenes().LoadScene("StartUp");
        world.StepFrames(2);
    }
    int Events(const std::string& name) const {
        int n = 0;
        for (auto& e : fakes.analytics.events) n += e.name == name;
        return n;
    }
};

TEST_F(StartupTest, AFreshInstallSchedulesOneReminderAWeekAheadAndCountsTheStart) {
    platform.device.platform = engine::RuntimePlatform::Android;
    // The clock is read before and after the load. The scheduled time must lie between the two
    // readings, each plus a week, so the test does not depend on how long the load takes.
    int64_t before = NowMs();
    LoadStartUp();
    int64_t after = NowMs();
    ASSERT_EQ(fakes.notifications.scheduled.size(), 1u);
    const auto& n = fakes.notifications.scheduled[0];
    EXPECT_GE(n.utcMilliseconds, before + kWeekMs);
    EXPECT_LE(n.utcMilliseconds, after + kWeekMs);
    EXPECT_EQ(n.text, engine::Localization::Current().Get("LocalNotification"));
    // If the text were missing and the key came back in its place, the check above would compare
    // two equal keys and pass; this one would not.
    EXPECT_NE(n.text, "LocalNotification");
    // A fresh save starts at 1, so 2 means this start was counted.
    EXPECT_EQ(SaveGameManager::instance().saveData.timesOpened, 2);

    // A second call in the same run finds the start already counted.
    Startup::SetLocalNotification();
    EXPECT_EQ(fakes.notifications.scheduled.size(), 1u);

    // Once that count is saved, the next run schedules nothing.
    SaveGameManager::instance().SaveGameData();
    // Plays a new run of the program: the singleton is dropped and the save read back. It now says
    // 2, so the reminder that belongs to the first start is not scheduled again.
    SaveGameManager::ResetForTests();
    SaveGameManager::instance().LoadFromPlayerPrefs();
    Startup::SetLocalNotification();
    EXPECT_EQ(fakes.notifications.scheduled.size(), 1u);
}

TEST_F(StartupTest, OffTheAndroidPlatformNothingIsScheduledButTheStartIsCounted) {
    LoadStartUp();
    EXPECT_TRUE(fakes.notifications.scheduled.empty());
    EXPECT_EQ(SaveGameManager::instance().saveData.timesOpened, 2);
}

// The count goes up only after the scheduling has worked. On an error it stays at 1, the value
// with which a fresh install schedules its reminder.
TEST_F(StartupTest, AHostErrorReachesStartUpAndTheStartIsNotCounted) {
    platform.device.platform = engine::RuntimePlatform::Android;
    fakes.notifications.scheduleError = "no activity";
    LoadStartUp();
    EXPECT_TRUE(fakes.notifications.scheduled.empty());
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Error, "Notification: no activity"));
    EXPECT_EQ(SaveGameManager::instance().saveData.timesOpened, 1);
}

TEST_F(StartupTest, StartsTheServicesOnceAndStaysAcrossLoads) {
    LoadStartUp();
    EXPECT_TRUE(SaveGameManager::instance().triedToLoadSaveData);
    EXPECT_EQ(Events("gameStarted"), 1);
    EXPECT_EQ(fakes.rewardedVideos.initializedWith, std::vector<std::string>{"00000000"});
    // The number is the index under which the fixture registered the start-up scene.
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Info, "Level Loaded: 1"));

    // A later load of the start-up scene: its copy removes itself before doing anything.
    world.scenes().LoadScene("StartUp");
    world.StepFrames(2);
    // The first Startup outlives the load and the second one removes itself, so the events sent
    // once per run stay at one.
    EXPECT_EQ(world.FindObjectsOfType<Startup>().size(), 1u);
    EXPECT_EQ(Events("gameStarted"), 1);
    EXPECT_EQ(fakes.rewardedVideos.initializedWith.size(), 1u);
    EXPECT_EQ(Events("missionStarted"), 2);  // each load is still tracked by the kept one
}

// The save manager sits below the expansion and asks the expansion manager, which the start-up scene
// holds for the whole run, through the interface it offers.
TEST_F(StartupTest, TheSaveManagerAsksTheExpansionManagerOfTheStartUpScene) {
    auto& save = SaveGameManager::instance();
    // Nothing has loaded the expansion's manager yet, so the main record answers and the Ice put
    // into the other record does not show.
    save.skarrowData.collectedPencils = {DrawingType::Ice};
    EXPECT_TRUE(save.collectedPencils().empty()) << "no manager yet: the main record's";
    LoadStartUp();  // reads the save afresh
    // Both records are filled again because the load has replaced them with what was stored. They
    // hold different pencils, Leaf and Ice, so the answer tells which record it came from.
    save.saveData.collectedPencils = {DrawingType::Leaf};
    save.skarrowData.collectedPencils = {DrawingType::Ice};
    ASSERT_TRUE(DLCManager::instance);
    EXPECT_FALSE(DLCManager::instance->isDLC);  // "StartUp" is no scene of the expansion
    EXPECT_EQ(save.collectedPencils(), std::vector<DrawingType>{DrawingType::Leaf});
    // Flipping this flag alone changes the record the save manager reads from; nothing is loaded
    // again.
    DLCManager::instance->isDLC = true;
    EXPECT_EQ(save.collectedPencils(), std::vector<DrawingType>{DrawingType::Ice});
    EXPECT_EQ(DLCManager::instance->collectedPencils(), std::vector<DrawingType>{DrawingType::Ice});
    EXPECT_TRUE(world.log().Contains("isDLC = False"));
}

TEST_F(StartupTest, TheCutsceneControllerTellsFiguresAndSpeechTriggersWhenACutsceneRuns) {
    LoadStartUp();
    EXPECT_FALSE(Stickman::CutsceneIsActive());
    // Having a controller in the scene is not enough: the figures are told of a cutscene only
    // while its flag is set.
    auto& controller = world.CreateObject("Cutscenes").Add<CutsceneController>();
    EXPECT_FALSE(Stickman::CutsceneIsActive());
    controller.cutsceneIsActive = true;
    EXPECT_TRUE(Stickman::CutsceneIsActive());
    EXPECT_FALSE(Stickman::SkippingCutscene());  // no camera
}

// What the player's death asks of a running cutscene ends it, so the next one starts from its first step.
TEST_F(StartupTest, ThePlayersDeathInACutsceneEndsTheCutscene) {
    LoadStartUp();
    auto& controllerObject = world.CreateObject("Cutscenes");
    auto& controller = controllerObject.Add<CutsceneController>();
    auto& cutsceneObject = world.CreateObject("Held");
    // The cutscene is a child of the controller's object and is started by the name of its own
    // object, "Held".
    cutsceneObject.transform().SetParent(&controllerObject.transform(), false);
    // The first instruction waits to be finished and nothing here finishes it, so the cutscene
    // stays on step one with another step still to come. That is the state a death would
    // interrupt.
    cutsceneObject.AddWith<Cutscene>([](Cutscene& c) {
        CutsceneInstruction held;
        held.waitForFinish = true;
        c.instructions = {held, CutsceneInstruction{}};
    });
    ASSERT_TRUE(controller.StartCutscene(std::string("Held")));
    world.StepFrames(2);
    ASSERT_TRUE(controller.waitingForActionFinished());
    ASSERT_EQ(game::Cutscenes(), &controller);
    // Goes through the interface that game::Cutscenes() offers and not through the controller
    // directly. Both the active flag and the waiting state must be cleared, or the next cutscene
    // would begin in the middle of a wait.
    game::Cutscenes()->ResetCutscene();
    EXPECT_FALSE(controller.cutsceneIsActive);
    EXPECT_FALSE(controller.waitingForActionFinished());
}

TEST_F(StartupTest, TheLanguageFollowsTheDeviceAndFallsBackToEnglish) {
    auto& localization = engine::Localization::Current();
    // Besides English only German gets a table here, so the other names in the cases have nothing
    // to switch to.
    localization.AddLanguage("German", {{"Allow", "Erlauben"}});
    struct Case {
        const char* system;
        const char* chosen;
    };
    const Case cases[] = {
        {"German", "German"},
        {"ChineseTraditional", "English"},
        {"ChineseSimplified", "English"},
        {"Chinese", "English"},
        {"Klingon", "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        // Begins each case in the language that is not expected: English for the German case,
        // German for the rest. A SetLanguage that did nothing would then fail every case.
        localization.SetLanguage("German");
        if (std::string(c.chosen) == "German") localization.SetLanguage("English");
        platform.device.systemLanguage = c.system;
        Startup::SetLanguage();
        EXPECT_EQ(localization.language(), c.chosen);
    }
}

TEST_F(StartupTest, WithoutLanguageTablesTheChoiceIsLeftAloneWithAWarning) {
    engine::Localization::Current().Clear();
    Startup::SetLanguage();
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Warning, "Language file not loaded!"));
}

TEST_F(StartupTest, TheDrawingsAreReadAgainOnReturnFromTheBackground) {
    LoadStartUp();
    auto& m = SaveGameManager::instance();
    // The stored drawings change while the game is away.
    DrawingSaveData stored;
    // Slots 0 and 3 are filled with a gap between them, and the size checked below is 2: it counts
    // the drawings and not the highest slot.
    stored.stickmen->Set(0, DrawingData{});
    stored.stickmen->Set(3, DrawingData{});
    // Written straight to the store, past the manager, so its drawings in memory stay as they were
    // until it reads them again.
    FileService::instance().Write(SaveGameManager::drawingSaveDataKey, JsonConvert::SerializeObject(stored));
    world.SetApplicationPaused(true);
    // Pausing alone reads nothing; the stored drawings appear on the return.
    EXPECT_EQ(m.stickmen()->size(), 0u);
    world.SetApplicationPaused(false);
    EXPECT_EQ(m.stickmen()->size(), 2u);
}

TEST_F(StartupTest, ALabelWithoutAKeyUsesItsOwnTextAsTheKey) {
    auto& o = world.CreateObject("Label");
    // The label has its text before TextLocalize is added, because the key is taken from that text
    // when the component is added.
    o.AddWith<engine::UILabel>([](engine::UILabel& l) { l.text = "Allow"; });
    auto& localize = o.Add<TextLocalize>();
    EXPECT_EQ(localize.key, "Allow");
    EXPECT_EQ(o.Get<engine::UILabel>()->text, "Allow");
    engine::Localization::Current().Set("English", "Allow", "Let it be");
    // The lookup uses the remembered key and not the text on show. With the shown text as the key,
    // a second change of language would find nothing.
    localize.OnLocalize();
    EXPECT_EQ(o.Get<engine::UILabel>()->text, "Let it be");
}

TEST_F(StartupTest, AfterASceneLoadTheHeartRefillCooldownGoesOnOnTheKeptObject) {
    content::RegisterComponents(world.components());
    world.resources().SetContentFolder(content::ContentFolder());
    world.scenes().RegisterFile(content::ContentFolder() + "/levels/game_screen.json");
    // The level holds just the loader, which brings in the game screen registered above.
    world.scenes().Register("Level 1", -1,
                            [](engine::Scene& s) { s.Create("Loader").Add<GameScreenLoader>(); });
    LoadStartUp();
    auto& startup = *world.Find<Startup>();

    // No cooldown running: the bar starts none.
    world.scenes().LoadScene("Level 1");
    world.StepFrames(3);
    // Both pointers are checked first, so a missing screen or bar ends the test here instead of
    // crashing on the next access.
    ASSERT_TRUE(GameScreen::instance && GameScreen::instance->heartBar);
    EXPECT_FALSE(GameScreen::instance->heartBar->heartFillCooldown);

    // 30 s of the cooldown had passed in the level before.
    SaveGameManager::instance().heartFillTimeProgress = 30.0f;
    world.scenes().LoadScene("Level 1");
    world.StepFrames(3);
    auto& bar = *GameScreen::instance->heartBar.get();
    ASSERT_TRUE(bar.heartFillCooldown);
    // The routine runs on the kept Startup object. On the bar itself it would end with the level,
    // and the cooldown with it.
    EXPECT_TRUE(startup.IsRunning(bar.heartFillCooldown));
    // The timer goes on from 30 s and not from zero; the tolerance covers the few frames stepped
    // since the load.
    EXPECT_NEAR(bar.timer, 30.0f, 0.1f);
    const float before = bar.timer;
    world.StepSeconds(1.0f);
    EXPECT_NEAR(bar.timer, before + 1.0f, 0.05f);

    // The level goes; the cooldown routine notices its bar is gone.
    world.scenes().LoadScene("Level 1");
    world.StepFrames(3);
    // The bar is fetched again through GameScreen::instance, because `bar` refers to the one that
    // went with the old level. The new bar has its own cooldown running.
    EXPECT_TRUE(GameScreen::instance->heartBar->heartFillCooldown);
}

TEST_F(StartupTest, ALaterLoadOfTheStartUpSceneStillOpensTheFirstScene) {
    RegisterRoad();  // the content's start-up scene, with its picker
    world.scenes().LoadScene("StartUp");
    EXPECT_TRUE(StepUntilActive("Intro"));
    // The second load brings a Startup copy that removes itself, but the picker in that scene must
    // still run, or the game would stay on the start-up scene.
    world.scenes().LoadScene("StartUp");
    EXPECT_TRUE(StepUntilActive("Intro"));
    EXPECT_EQ(world.FindObjectsOfType<Startup>().size(), 1u);
    EXPECT_EQ(Events("gameStarted"), 1);
}

// ---- the first-scene picker --------------------------------------------------------------------------

TEST(FirstScenePickerChoice, Table) {
    struct Case {
        bool intro;
        size_t stickmen, friends;
        bool received;
        const char* scene;
    };
    // The conditions have an order. An unfinished intro, no stickman or no friend each lead to the
    // intro, even when a drawing was received: intro done, 1 stickman, 0 friends and a received
    // drawing still give "Intro". Only when all three are met does a received drawing choose
    // between LevelSelect and TitleScreen.
    const Case cases[] = {
        {false, 0, 0, false, "Intro"},     {false, 2, 1, false, "Intro"}, {false, 2, 1, true, "Intro"},
        {true, 0, 1, false, "Intro"},      {true, 1, 0, true, "Intro"},   {true, 1, 1, false, "TitleScreen"},
        {true, 3, 2, true, "LevelSelect"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstScenePicker::ChooseScene(c.intro, c.stickmen, c.friends, c.received), c.scene)
            << c.intro << " " << c.stickmen << " " << c.friends << " " << c.received;
    }
}

// Has the real scenes of the road, plus a scene with nothing but the picker, so the tests decide
// themselves when the save counts as loaded.
class FirstScenePickerTest : public RoadFixture {
protected:
    FirstScenePickerTest() {
        RegisterRoad();
        world.scenes().Register("Picker", -1,
                                [](engine::Scene& s) { s.Create("Picker").Add<FirstScenePicker>(); });
    }
    static DrawingData Saved() {
        DrawingData d;
        d.lines.emplace();
        return d;
    }
};

TEST_F(FirstScenePickerTest, WaitsForBothSaveEntriesThenGoesThroughTheLoadingScreen) {
    world.scenes().LoadScene("Picker");
    world.StepFrames(10);
    EXPECT_EQ(ActiveScene(), "Picker");
    auto& m = SaveGameManager::instance();
    // The two flags say that loading was tried, not that it found anything. With just one of them
    // set the picker stays where it is; with both, the next frame goes on.
    m.triedToLoadSaveData = true;
    world.StepFrames(5);
    EXPECT_EQ(ActiveScene(), "Picker");
    m.triedToLoadDrawingData = true;
    world.StepFrame();
    EXPECT_EQ(ActiveScene(), "LoadingScreen");
    EXPECT_FALSE(world.log().Contains("couldn't be loaded"));
    EXPECT_TRUE(StepUntilActive("Intro"));
}

TEST_F(FirstScenePickerTest, AnAbsentDrawingSetCountsAsNone) {
    auto& m = SaveGameManager::instance();
    m.saveData.introComplete = true;
    m.drawingSaveData.stickmen->Set(0, Saved());
    // The whole set is missing here, not merely empty. It must count as zero friends, which leads
    // to the intro although the intro is done and a stickman is saved.
    m.drawingSaveData.friends.reset();
    EXPECT_EQ(FirstScenePicker::ChooseScene(), "Intro");
    m.drawingSaveData.friends.emplace().Set(0, Saved());
    EXPECT_EQ(FirstScenePicker::ChooseScene(), "TitleScreen");
    SharingService::instance().recievedDrawing = true;
    EXPECT_EQ(FirstScenePicker::ChooseScene(), "LevelSelect");
}

TEST_F(FirstScenePickerTest, RetriesEverySecondWhileTheSceneChangeFails) {
    // Without a loading screen the change cannot start.
    engine::TestWorld bare;
    content::RegisterEnglish(bare);
    // Only the picker's scene is registered in this world. Both load flags are set below, so the
    // picker tries the change on its first frame and fails.
    bare.scenes().Register("Picker", -1,
                           [](engine::Scene& s) { s.Create("Picker").Add<FirstScenePicker>(); });
    auto& m = SaveGameManager::instance();
    m.triedToLoadSaveData = m.triedToLoadDrawingData = true;
    bare.scenes().LoadScene("Picker");
    bare.StepFrame();
    EXPECT_EQ(bare.log().Count("'LoadingScreen' couldn't be loaded"), 1);
    // The first try is on the first frame. Half a second later there is still one, and after 1.5 s
    // there are two; a third would be due only after about 2 s.
    bare.StepSeconds(0.5f);
    EXPECT_EQ(bare.log().Count("'LoadingScreen' couldn't be loaded"), 1);
    bare.StepSeconds(1.0f);
    EXPECT_EQ(bare.log().Count("'LoadingScreen' couldn't be loaded"), 2);
    // The picker marks itself as done only when the change has worked, which is why it goes on
    // trying.
    EXPECT_FALSE(bare.Find<FirstScenePicker>()->loaded());
}

}  // namespace
}  // namespace game

// ---- the whole road, as the program runs it ---------------------------------------------------------

namespace game {
namespace {

// One kind of earlier run and the scene it should lead to. With `save` false nothing is stored,
// and `introComplete` and `withFriend` have no effect.
struct RoadCase {
    const char* what;
    bool save, introComplete, withFriend, received;
    const char* first;
};

// A save from an earlier run, as the store holds it.
void StoreSave(const RoadCase& c) {
    auto& m = SaveGameManager::instance();
    m.saveData.introComplete = c.introComplete;
    DrawingData d;
    d.lines.emplace();
    m.drawingSaveData.stickmen->Set(0, d);
    if (c.withFriend) m.drawingSaveData.friends->Set(0, d);
    // The progress and the drawings are stored by separate calls, and the picker waits for both,
    // so both are written.
    m.SaveGameData();
    m.SaveDrawingData();
    // Drops the manager that still has the data in memory, so the run under test has to read it
    // from the store.
    SaveGameManager::ResetForTests();
}

TEST(Road, FromThePermissionSceneThroughTheLoadingScreenToTheFirstScene) {
    const RoadCase cases[] = {
        {"empty data folder", false, false, false, false, "Intro"},
        {"intro not finished", true, false, true, false, "Intro"},
        {"no friend drawn", true, true, false, false, "Intro"},
        {"intro finished", true, true, true, false, "TitleScreen"},
        {"a received drawing waits", true, true, true, true, "LevelSelect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, and the order of the set-up matters: the data folder
        // before the fakes, because changing it makes the services afresh; the reset before the
        // save is stored; and the received flag last, because the reset replaces the sharing
        // service.
        engine::TestWorld world;  // a fresh run of the program
        engine::Platform::current().UseTemporaryDataFolder();
        engine::FakePlatform fakes(world);
        fakes.permissions.granted.insert(AndroidPreStart::kPermission);
        ResetRoadServices();
        content::RegisterAll(world);
        if (c.save) StoreSave(c);
        SharingService::instance().recievedDrawing = c.received;

        auto active = [&] { return world.scenes().GetActiveScene()->name(); };
        world.scenes().LoadScene(0);
        EXPECT_EQ(active(), "PreStart");
        // With the permission granted, each scene up to the loading screen hands over after one
        // frame, so a scene that lingers fails here.
        world.StepFrame();
        EXPECT_EQ(active(), "StartUp");
        world.StepFrame();
        EXPECT_EQ(active(), "LoadingScreen");
        // Loading may take several frames; the limit of 120 keeps a stuck load from hanging the
        // test, and the check after it names the scene it stuck on.
        for (int i = 0; i < 120 && active() == "LoadingScreen"; ++i) world.StepFrame();
        EXPECT_EQ(active(), c.first);
        EXPECT_TRUE(world.log().Has(engine::LogLevel::Info, "Level Loaded: 1"));
        EXPECT_TRUE(world.log().Has(engine::LogLevel::Info, "Level Loaded: 2"));
        EXPECT_EQ(world.FindObjectsOfType<Startup>().size(), 1u);
        // Clears the singletons while this case's world is still alive, since the world goes at
        // the end of each pass.
        ResetRoadServices();
    }
}

}  // namespace
}  // namespace game
