/*
 * Steps a small scene through simulated frames and checks which quality the manager settles on and
 * which shaders it puts on the terrain and fog. The tests build a QualityScene, call Run at a
 * chosen frame rate, then read the manager, the two materials and the values the receiver
 * collected. In Auto, two delays add up: the counter needs half a second for a reading, and
 * readings must then stay slow or fast for three seconds before a step. Run lengths sit just
 * before or just after those moments, so changing either delay means recomputing them.
 */
#include "game/core/quality/quality_manager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "engine/scene/resources.hpp"
#include "game/core/quality/frame_rate_counter.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

// A level with a terrain and a fog renderer, the five shaders, a frame-rate counter and the manager,
// driven at a scripted frame rate on the manual clock.
struct QualityScene {
    // Declared first because the camera and receiver are constructed from it, and so destroyed
    // after them.
    engine::TestWorld world;
    engine::FakeQualityCamera camera{world};
    // A reference into the fake camera, so assigning to it changes what the camera reports; camera
    // must stay declared above it. The same holds for liquids and receiver.
    bool& cameraSetup = camera.placed;
    engine::FakeQualityReceiver receiver{world};  // the liquids
    std::vector<QualityLevel>& liquids = receiver.received;
    engine::MeshRenderer* terrain = nullptr;
    engine::MeshRenderer* fog = nullptr;
    FrameRateCounter* counter = nullptr;
    QualityManager* manager = nullptr;

    // Order matters here. The saved level is stored before the manager exists because the manager
    // takes its setting from that record, and the shaders are registered first because the manager
    // applies one as soon as it is enabled.
    explicit QualityScene(bool withCounter = true, GraphicsLevel saved = GraphicsLevel::Auto) {
        SaveGameManager::ResetForTests();
        SaveGameManager::instance().saveData.graphicsLevel = saved;
        for (const char* path :
             {"Shaders/CanyonShaderSimple", "Shaders/CanyonShader", "Shaders/CanyonShaderBeautiful",
              "Shaders/FogShaderSimple", "Shaders/FogShader"}) {
            auto shader = std::make_shared<engine::Shader>();
            // The path doubles as the name, which is how TerrainShader and FogShader tell the
            // shaders apart.
            shader->name = path;
            world.resources().Register<engine::Shader>(path, shader);
        }
        cameraSetup = true;
        terrain = &world.CreateObject("Terrain").Add<engine::MeshRenderer>();
        // Terrain and fog get a material each, so that setting a shader on one leaves the other
        // alone.
        terrain->SetSharedMaterial(std::make_shared<engine::Material>());
        fog = &world.CreateObject("Fog").Add<engine::MeshRenderer>();
        fog->SetSharedMaterial(std::make_shared<engine::Material>());
        if (withCounter) counter = &world.CreateObject("FPS").Add<FrameRateCounter>();
        manager = &world.CreateObject("Quality").AddWith<QualityManager>([this](QualityManager& q) {
            q.terrain = terrain;
            q.fog = fog;
        });
    }
    ~QualityScene() { SaveGameManager::ResetForTests(); }
    // Frames at `fps` for `seconds`.
    void Run(float fps, float seconds) {
        // Rounds to whole frames: 3.4 s at 15 fps is 51 frames, while 0.1 s at 15 fps is 1.5 and
        // becomes 2. The time simulated can therefore differ from `seconds` by up to half a frame.
        const int frames = static_cast<int>(std::lround(seconds * fps));
        world.StepFrames(frames, 1.0f / fps);
    }
    std::string TerrainShader() const { return terrain->material()->shader()->name; }
    std::string FogShader() const { return fog->material()->shader()->name; }
};

// Three qualities share two fog shaders: Normal and Beautiful both expect the full one, and just
// Simple takes the simple one.
TEST(QualityManager, FixedSettingsChooseTheirShaders) {
    struct Case {
        GraphicsLevel level;
        QualityLevel quality;
        const char* terrain;
        const char* fog;
    };
    for (const Case& c :
         {Case{GraphicsLevel::Low, QualityLevel::Simple, "Shaders/CanyonShaderSimple",
               "Shaders/FogShaderSimple"},
          Case{GraphicsLevel::Med, QualityLevel::Normal, "Shaders/CanyonShader", "Shaders/FogShader"},
          Case{GraphicsLevel::High, QualityLevel::Beautiful, "Shaders/CanyonShaderBeautiful",
               "Shaders/FogShader"}}) {
        SCOPED_TRACE(ToString(c.level));
        QualityScene s(true, c.level);
        EXPECT_EQ(s.manager->graphicsLevel, c.level) << "the setting comes from the progress record";
        s.Run(60, 0.1f);
        EXPECT_EQ(s.manager->quality, c.quality);
        EXPECT_EQ(s.TerrainShader(), c.terrain);
        EXPECT_EQ(s.FogShader(), c.fog);
        EXPECT_EQ(s.liquids.back(), c.quality);
        // A fixed setting ignores the frame rate.
        s.Run(5, 10);
        // Ten seconds at 5 fps is long enough for Auto to fall from Beautiful to Simple, so the
        // Med and High rows would show a step here.
        EXPECT_EQ(s.manager->quality, c.quality);
    }
}

TEST(QualityManager, AutoStepsDownEveryThreeSecondsOfSlowFramesThenStops) {
    QualityScene s;
    EXPECT_EQ(s.TerrainShader(), "Shaders/CanyonShaderBeautiful") << "Beautiful when first enabled";
    s.Run(15, 3.4f);  // the first reading comes after half a second, so 3 s of slow readings end at 3.5 s
    EXPECT_EQ(s.manager->quality, QualityLevel::Beautiful);
    // Brings the total to 54 frames, or 3.6 s, just past the first step at 3.5 s.
    s.Run(15, 0.2f);
    EXPECT_EQ(s.manager->quality, QualityLevel::Normal);
    s.Run(15, 0.1f);
    EXPECT_EQ(s.TerrainShader(), "Shaders/CanyonShader") << "the next frame applies the new quality";
    // After 97 frames, about 6.47 s, the second hold, which ends near 6.5 s, is still running; the
    // next 0.4 s crosses it.
    s.Run(15, 2.7f);
    EXPECT_EQ(s.manager->quality, QualityLevel::Normal);
    s.Run(15, 0.4f);
    EXPECT_EQ(s.manager->quality, QualityLevel::Simple);
    // Simple is the lowest quality, so three more holds' worth of slow frames must leave it there.
    s.Run(15, 10);
    EXPECT_EQ(s.manager->quality, QualityLevel::Simple);
    EXPECT_EQ(s.FogShader(), "Shaders/FogShaderSimple");
    // Fast frames step back up, one step per 3 s.
    s.Run(60, 3.7f);
    EXPECT_EQ(s.manager->quality, QualityLevel::Normal);
    // Shorter than the 3.7 s before it, because the readings are already fast and no half second
    // is needed to notice the change.
    s.Run(60, 3.1f);
    EXPECT_EQ(s.manager->quality, QualityLevel::Beautiful);
}

TEST(QualityManager, AReadingInsideTheBandResetsTheHold) {
    QualityScene s;
    s.Run(15, 2.5f);  // two seconds of slow readings
    // The timer counts down from kFPSTime: 3 s less about 2 s of slow readings leaves about 1 s.
    EXPECT_LT(s.manager->fpsTimer(), 1.1f);
    s.Run(30, 0.6f);  // one reading of 30
    EXPECT_FLOAT_EQ(s.manager->fpsTimer(), QualityManager::kFPSTime);
    // Enough to use up the old remainder of about 1 s, but short of a full new hold, so a step
    // here would mean the timer had not been reset.
    s.Run(15, 2.9f);
    EXPECT_EQ(s.manager->quality, QualityLevel::Beautiful) << "the hold started again";
}

TEST(QualityManager, StoppedTimeStepsNothingAndTheCounterStaysANumber) {
    QualityScene s;
    s.Run(15, 1);
    // Frames keep coming, but each adds zero scaled time. An average taken over no time would be
    // 0/0, which is not a number.
    s.world.time().timeScale = 0;
    s.Run(15, 10);
    EXPECT_EQ(s.manager->quality, QualityLevel::Beautiful);
    EXPECT_FALSE(std::isnan(s.counter->fps()));
    EXPECT_NEAR(s.counter->fps(), 15, 0.01f) << "frames of no scaled time leave the reading as it was";
}

TEST(QualityManager, NothingChangesBeforeTheCameraIsPlaced) {
    QualityScene s;
    s.cameraSetup = false;
    // Set on the manager itself, not in the saved record, so the manager has to notice the change
    // while running. It must hold it back until the camera is placed.
    s.manager->graphicsLevel = GraphicsLevel::Low;
    s.Run(15, 8);
    EXPECT_EQ(s.manager->quality, QualityLevel::Beautiful);
    s.cameraSetup = true;
    s.Run(60, 0.1f);
    EXPECT_EQ(s.manager->quality, QualityLevel::Simple);
}

TEST(QualityManager, AutoWithoutACounterLogsEachFrame) {
    QualityScene s(false);
    // Drops whatever building the scene logged, so the count covers just the frames below: 0.05 s
    // at 60 fps is 3 frames, hence 3 lines.
    s.world.log().Clear();
    s.Run(60, 0.05f);
    EXPECT_EQ(s.world.log().Count("the scene has no frame-rate counter"), 3);
    // A fixed level needs no frame rate, so the missing counter must go unmentioned while the
    // quality is still applied.
    s.manager->graphicsLevel = GraphicsLevel::Med;
    s.world.log().Clear();
    s.Run(60, 0.05f);
    EXPECT_EQ(s.world.log().Count("frame-rate counter"), 0);
    EXPECT_EQ(s.manager->quality, QualityLevel::Normal);
}

}  // namespace
}  // namespace game
