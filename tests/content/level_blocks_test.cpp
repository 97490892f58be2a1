/*
 * Loads the figure walk and the first level and checks that their ground, stones and ropes were
 * built from the expected meshes and point counts. The figure walk is also rendered and read back,
 * to show that its rope reaches the screen and not just the scene. The first level is checked by
 * its objects alone, without reading pixels.
 */
#include "content/scenes/level_blocks.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "content/content.hpp"
#include "content/scenes/figure_walk.hpp"
#include "content/scenes/level_one.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "game/fx/lines/local_line_renderer.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Color32;
using engine::Vector3;

TEST(LevelBlocks, FigureWalkHasTiledGroundStonesAndARopeDrawnThroughItsMarkers) {
    engine::TestWorld world;
    content::RegisterAll(world);
    engine::Graphics& graphics = world.system<engine::Graphics>();
    // Turned on before the frames are stepped, so that there is a drawn picture for
    // ReadScreenPixels to return.
    graphics.SetCaptureScreen(true);
    ASSERT_TRUE(world.scenes().LoadScene(content::kFigureWalkScene));
    world.StepFrames(2);

    engine::SceneObject* ground = world.Find("Ground Tiles");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->Get<engine::MeshFilter>()->sharedMesh->name, "Quad Instance");
    engine::SceneObject* wall = world.Find("Wall Stones");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Get<engine::MeshFilter>()->sharedMesh->name, "Cube Instance");

    engine::SceneObject* rope = world.Find("Rope");
    ASSERT_NE(rope, nullptr);
    auto& line = *rope->Get<engine::LineRenderer>();
    ASSERT_EQ(line.positionCount(), 5);
    const auto& markers = rope->Get<game::LocalLineRenderer>()->landmarkObjects;
    ASSERT_EQ(markers.size(), 5u);
    // Index 2 is the middle of the five points; matching its marker's world position shows that
    // the line runs through the markers.
    EXPECT_EQ(line.GetPosition(2), markers[2]->transform().position());

    std::vector<Color32> pixels;
    ASSERT_TRUE(graphics.ReadScreenPixels(pixels));
    // Hemp is far warmer than the ground, the stones or the ink: look for it where the rope sags lowest.
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(line.GetPosition(2));
    const int width = graphics.screenWidth(), cx = static_cast<int>(s.x), cy = static_cast<int>(s.y);
    // Counts warm pixels in a 7 by 7 window, 49 in all, around the projected point.
    int hemp = 0;
    for (int y = cy - 3; y <= cy + 3; ++y)
        for (int x = cx - 3; x <= cx + 3; ++x) {
            // Pixels are stored row after row: with a width of 1280, x 5 on row 10 is index 12805.
            const int at = y * width + x;
            const Color32 c = pixels[static_cast<size_t>(at)];
            // Red must beat blue by more than 60: (200, 160, 120) counts with a lead of 80, while
            // an even grey has none.
            if (c.r > c.b + 60) ++hemp;
        }
    // One warm pixel is enough, so a thin rope that lands a pixel or two off the truncated centre
    // still passes.
    EXPECT_GT(hemp, 0) << "no rope drawn at " << s.x << ", " << s.y;
}

TEST(LevelBlocks, TheFirstLevelHasTiledGroundOnBothSidesOfTheGapStoneLedgesAndRopes) {
    engine::TestWorld world;
    content::RegisterAll(world);
    ASSERT_TRUE(world.scenes().LoadScene(content::kLevelOneScene));
    world.StepFrames(2);
    for (const char* name : {"Ground Tiles", "Ground Beyond Tiles"}) {
        engine::SceneObject* tiles = world.Find(name);
        ASSERT_NE(tiles, nullptr) << name;
        EXPECT_EQ(tiles->Get<engine::MeshFilter>()->sharedMesh->name, "Quad Instance") << name;
    }
    engine::SceneObject* ledge = world.Find("Ledge Stones");
    ASSERT_NE(ledge, nullptr);
    EXPECT_EQ(ledge->Get<engine::MeshFilter>()->sharedMesh->name, "Cube Instance");
    for (const char* name : {"Rope", "Rope Over The Gap"}) {
        engine::SceneObject* rope = world.Find(name);
        ASSERT_NE(rope, nullptr) << name;
        EXPECT_EQ(rope->Get<engine::LineRenderer>()->positionCount(), 5) << name;
    }
}

}  // namespace
