// The first level's shader quality: the ground on both sides of the hole and the haze at its far
// end wear the shaders the quality manager loads by path, and a lower setting shows: at Low the
// ground is a flat wash, at High its pattern is drawn.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "game/actors/player.hpp"
#include "game/core/quality/quality_manager.hpp"
#include "tests/content/road_play_fixture.hpp"

namespace {

class LevelQuality : public content_test::RoadPlay {
protected:
    LevelQuality() { graphics.SetCaptureScreen(false); }

    static std::string ShaderOf(const char* object) {
        engine::SceneObject* o = engine::World::current()->Find(object);
        if (!o || !o->Get<engine::MeshRenderer>()) return "no renderer";
        return o->Get<engine::MeshRenderer>()->sharedMaterial()->shader()->name;
    }
    // The distinct colours of a patch of the screen's lower middle, where the near ground shows.
    size_t GroundColours() {
        graphics.SetCaptureScreen(true);
        world.StepFrame();
        graphics.SetCaptureScreen(false);
        std::vector<engine::Color32> pixels;
        EXPECT_TRUE(graphics.ReadScreenPixels(pixels));
        const int w = graphics.screenWidth();
        std::set<uint32_t> colours;
        for (int y = 60; y < 160; ++y)
            for (int x = 200; x < 440; ++x) {
                const int index = y * w + x;
                const engine::Color32 c = pixels[static_cast<size_t>(index)];
                colours.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
            }
        return colours.size();
    }
};

TEST_F(LevelQuality, TheGroundAndTheHazeTakeTheShadersOfTheSettingAndLowDrawsAFlatWash) {
    OpenLevelOne();
    world.StepSeconds(4);  // the figure is put on and the opening pan is over
    auto* manager = world.FindObjectOfType<game::QualityManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->quality, game::QualityLevel::Beautiful);
    EXPECT_EQ(ShaderOf("Ground Tiles"), "Shaders/CanyonShaderBeautiful");
    EXPECT_EQ(ShaderOf("Ground Beyond Tiles"), "Shaders/CanyonShaderBeautiful");
    EXPECT_EQ(ShaderOf("Fog"), "Shaders/FogShader");
    const size_t patterned = GroundColours();

    struct Case {
        game::GraphicsLevel level;
        const char* terrain;
        const char* fog;
    };
    for (const Case& c :
         {Case{game::GraphicsLevel::Low, "Shaders/CanyonShaderSimple", "Shaders/FogShaderSimple"},
          Case{game::GraphicsLevel::Med, "Shaders/CanyonShader", "Shaders/FogShader"},
          Case{game::GraphicsLevel::High, "Shaders/CanyonShaderBeautiful", "Shaders/FogShader"}}) {
        manager->graphicsLevel = c.level;
        world.StepFrames(2);
        EXPECT_EQ(ShaderOf("Ground Tiles"), c.terrain);
        EXPECT_EQ(ShaderOf("Ground Beyond Tiles"), c.terrain) << "both sides of the hole change together";
        EXPECT_EQ(ShaderOf("Fog"), c.fog);
        if (c.level == game::GraphicsLevel::Low) {
            // The near ground's patch is one wash with at most the edge of a shadow or a stroke in it.
            EXPECT_LT(GroundColours(), 4u);
        }
    }
    EXPECT_GT(patterned, 8u);
    EXPECT_GT(GroundColours(), 8u) << "High draws the pattern again";
}

}  // namespace
