#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/content_files.hpp"
#include "content/scenes/road_scenes.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "game/core/scenes/additive_level_loader.hpp"
#include "game/core/scenes/castle_level.hpp"
#include "game/core/scenes/game_screen_loader.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/loading/scene_load_manager.hpp"
#include "tests/game/startup/road_fixture.hpp"

namespace game {
namespace {

class SceneLoadingTest : public RoadFixture {
protected:
    SceneLoadingTest() {
        RegisterRoad();
        for (const char* name : {"Level 3", "Level 8", "Level 11", "SketchbookLevel", "Somewhere"}) {
            world.scenes().Register(name, -1, [](engine::Scene& s) { s.Create(s.name() + " root"); });
        }
    }

    SceneLoadManager& Manager() { return *world.Find<SceneLoadManager>(); }
    engine::Color Sky() { return Manager().mainCamera->backgroundColor; }
};

TEST_F(SceneLoadingTest, LoadShowsTheLoadingScreenHoldsTheBarForASecondThenFollowsTheLoad) {
    world.time().timeScale = 0.0f;
    EXPECT_TRUE(SceneLoader::Load("Level 3"));
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(ActiveScene(), "LoadingScreen");

    auto& m = Manager();
    EXPECT_EQ(m.levelName, "Level 3");
    EXPECT_EQ(m.label->text, "Chapter 3: The Caves");
    EXPECT_EQ(Sky(), m.levelSkyColors[2]);
    EXPECT_EQ(m.ground->sharedMaterial()->color(), m.levelGroundColors[2]);
    EXPECT_TRUE(m.stickman->sceneObject().activeSelf());

    world.StepSeconds(0.95f);
    EXPECT_FLOAT_EQ(m.slider->value(), SceneLoadManager::kStartProgress);
    EXPECT_TRUE(SceneLoader::levelName == "Level 3");  // the load has not started yet

    std::vector<float> values;
    for (int i = 0; i < 60 && ActiveScene() == "LoadingScreen"; ++i) {
        values.push_back(world.Find<SceneLoadManager>()->slider->value());
        world.StepFrame();
    }
    EXPECT_EQ(ActiveScene(), "Level 3");
    EXPECT_TRUE(SceneLoader::levelName.empty());
    // The start of the load is a trace for developers, not a warning for the player.
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Debug, "Loading Level 3 in the background"));
    // Once the load runs, the bar shows its progress as it rises.
    auto running = std::find_if(values.begin(), values.end(),
                                [](float v) { return v != SceneLoadManager::kStartProgress; });
    EXPECT_TRUE(std::is_sorted(running, values.end())) << ::testing::PrintToString(values);
    EXPECT_TRUE(std::any_of(values.begin(), values.end(),
                            [](float v) { return v > SceneLoadManager::kStartProgress && v < 1.0f; }));
}

TEST_F(SceneLoadingTest, AnEmptyTargetGoesToTheTitleScreen) {
    EXPECT_TRUE(SceneLoader::Load(""));
    EXPECT_EQ(Manager().levelName, "TitleScreen");
    EXPECT_EQ(Manager().label->text, "The Drawn Adventure");
    EXPECT_TRUE(StepUntilActive("TitleScreen"));
}

TEST_F(SceneLoadingTest, LoadAskedForDuringAFrameReportsTheChangeThatEndsThatFrame) {
    struct Asker : engine::Component {
        bool result = false;
        bool asked = false;
        void OnFrame() override {
            if (asked) return;
            asked = true;
            result = SceneLoader::Load("Level 3");
        }
    };
    world.CreateObject("Asker").Add<Asker>();
    world.StepFrame();
    EXPECT_EQ(ActiveScene(), "LoadingScreen");
    EXPECT_FALSE(world.Find<Asker>());  // replaced with the scene it lived in
}

TEST(SceneLoaderWithoutLoadingScreen, ReportsFailure) {
    engine::TestWorld world;
    EXPECT_FALSE(SceneLoader::Load("Level 3"));
    EXPECT_TRUE(world.log().Contains("'LoadingScreen' couldn't be loaded"));
}

TEST_F(SceneLoadingTest, DressingByTarget) {
    struct Case {
        const char* target;
        bool stickmanShown;
        bool titleWhite;
    };
    // The content's sky for the level select is dark, the intro's light.
    const Case cases[] = {
        {"Level 3", true, false},         {"Level 8", false, true},     {"Intro", false, false},
        {"SketchbookLevel", false, true}, {"LevelSelect", false, true}, {"Somewhere", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        SceneLoader::Load(c.target);
        auto& m = Manager();
        EXPECT_EQ(m.stickman->sceneObject().activeSelf(), c.stickmanShown);
        EXPECT_EQ(m.label->color() == engine::Color::white(), c.titleWhite);
        if (std::string(c.target) == "Intro") {
            EXPECT_EQ(Sky(), m.introSkyColor);
        }
        if (std::string(c.target) == "SketchbookLevel") {
            EXPECT_EQ(Sky(), m.sketchbookLevelSkyColor);
        }
        if (std::string(c.target) == "Somewhere") {
            EXPECT_EQ(Sky(), m.levelSelectSkyColor);
        }
    }
}

TEST_F(SceneLoadingTest, LevelOneTitleIsWhiteOnAnySkyAndOtherLevelsOnlyOnADarkOne) {
    const engine::Color bright(0.9f, 0.9f, 0.9f), dark(0.2f, 0.2f, 0.3f);
    struct Case {
        const char* target;
        engine::Color sky;
        bool white;
    };
    const Case cases[] = {{"Level 1", bright, true}, {"Level 2", bright, false}, {"Level 2", dark, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        auto& o = world.CreateObject("Loading");
        auto& label = world.CreateObject("Title").Add<engine::UILabel>();
        label.SetColor(engine::Color::black());
        SceneLoader::levelName = c.target;
        o.AddWith<SceneLoadManager>([&](SceneLoadManager& m) {
            m.label = &label;
            m.levelObjects.resize(2);
            m.levelGroundColors.assign(2, engine::Color::white());
            m.levelSkyColors.assign(2, c.sky);
        });
        EXPECT_EQ(label.color() == engine::Color::white(), c.white);
        world.DestroyImmediate(&o);
    }
}

TEST_F(SceneLoadingTest, ALevelBeyondTheDecorTablesGetsTheLevelSelectDress) {
    SceneLoader::levelName = "Level 3";
    auto& o = world.CreateObject("Loading");
    auto& m = o.AddWith<SceneLoadManager>([&](SceneLoadManager& m) {
        m.mainCamera = &world.CreateObject("Camera").Add<engine::Camera>();
        m.levelObjects.resize(2);
        m.levelGroundColors.assign(2, engine::Color::white());
        m.levelSkyColors.assign(2, engine::Color::white());
        m.levelSelectSkyColor = engine::Color(0.1f, 0.2f, 0.3f);
    });
    EXPECT_EQ(m.mainCamera->backgroundColor, engine::Color(0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(world.log().Contains("no decor for Level 3"));
}

TEST_F(SceneLoadingTest, ALevelLoadsTheInLevelScreenBesideItselfUnderTheLoadersParent) {
    // The content's in-level screen, from its file.
    content::RegisterComponents(world.components());
    world.resources().SetContentFolder(content::ContentFolder());
    world.scenes().RegisterFile(content::ContentFolder() + "/levels/game_screen.json");
    world.scenes().Register("Level 1", -1, [](engine::Scene& s) {
        auto& level = s.Create("Level");
        auto& loader = s.Create("GameScreenLoader");
        loader.transform().SetParent(&level.transform(), false);
        loader.Add<GameScreenLoader>();
    });
    world.scenes().LoadScene("Level 1");
    world.StepFrame();
    ASSERT_TRUE(world.scenes().GetSceneByName("GameScreen"));
    EXPECT_EQ(ActiveScene(), "Level 1");
    ASSERT_TRUE(GameScreen::instance);
    EXPECT_TRUE(GameScreen::instance->heartBar);
    EXPECT_EQ(GameScreen::instance->transform().parent(), &world.Find("Level")->transform());

    // The next single load takes the screen with its level.
    world.scenes().LoadScene("Somewhere");
    EXPECT_FALSE(world.scenes().GetSceneByName("GameScreen"));
    EXPECT_FALSE(GameScreen::instance);
}

TEST_F(SceneLoadingTest, ReloadingASubLevelReplacesItsRootAndItsScene) {
    world.scenes().Register("Sub", -1, [](engine::Scene& s) { s.Create("SubRoot").Add<AdditiveLevel>(); });
    int calls = 0;
    world.scenes().Register("WithSub", -1, [&](engine::Scene& s) {
        s.Create("Loader").AddWith<AdditiveLevelLoader>([&](AdditiveLevelLoader& l) {
            l.levelToLoad = "Sub";
            l.callOnLoad.AddListener(engine::Delegate<>::FromCallable([&] { ++calls; }));
        });
    });
    world.scenes().LoadScene("WithSub");
    world.StepFrame();
    auto& loader = *AdditiveLevelLoader::instance.get();
    ASSERT_TRUE(loader.loadedLevel);
    engine::Ref<engine::SceneObject> first = loader.loadedLevel;
    EXPECT_EQ(calls, 1);

    for (int i = 0; i < 3; ++i) {
        loader.LoadLevel();
        world.StepFrames(2);
    }
    EXPECT_FALSE(first);
    ASSERT_TRUE(loader.loadedLevel);
    EXPECT_EQ(calls, 4);
    int subScenes = 0;
    for (int i = 0; i < world.scenes().sceneCount(); ++i)
        subScenes += world.scenes().GetSceneAt(i)->name() == "Sub";
    EXPECT_EQ(subScenes, 1);
    EXPECT_EQ(world.FindObjectsOfType<AdditiveLevel>().size(), 1u);
}

TEST_F(SceneLoadingTest, CastleKeepsTheGroupsBelowItsLevel) {
    struct Case {
        int level;
        int kept;  // groups 0 .. kept - 1 remain
    };
    const Case cases[] = {{1, 1}, {3, 3}, {7, 7}, {8, 8}, {12, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        std::vector<engine::Ref<engine::SceneObject>> pieces;
        auto& o = world.CreateObject("Castle");
        o.AddWith<CastleLevel>([&](CastleLevel& castle) {
            castle.level = c.level;
            for (int g = 0; g < CastleLevel::kGroups; ++g) {
                for (int k = 0; k < 2; ++k) {
                    auto& piece = world.CreateObject("Piece");
                    pieces.emplace_back(&piece);
                    castle.castleObjects[g].objects.emplace_back(&piece);
                }
            }
        });
        world.StepFrame();
        for (int g = 0; g < CastleLevel::kGroups; ++g) {
            for (int k = 0; k < 2; ++k)
                EXPECT_EQ(static_cast<bool>(pieces[g * 2 + k]), g < c.kept) << "group " << g;
        }
        world.Destroy(&o);
        for (auto& p : pieces) {
            if (auto* live = p.get()) world.Destroy(live);
        }
        world.StepFrame();
    }
}

TEST_F(SceneLoadingTest, TerrainIsHiddenAndLaidAtHeightZero) {
    auto& o = world.CreateObject("Ground");
    o.transform().SetPosition({3.0f, -4.0f, 5.0f});
    auto& r = o.Add<engine::MeshRenderer>();
    o.Add<Terrain>();
    EXPECT_FALSE(r.enabled());
    EXPECT_EQ(o.transform().position(), engine::Vector3(3.0f, 0.0f, 5.0f));
}

}  // namespace
}  // namespace game
