#include <gtest/gtest.h>

#include <algorithm>

#include "content/content.hpp"
#include "content/scenes/figure_walk.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "game/cinematics/camera_zoom_zone.hpp"
#include "game/cinematics/main_camera.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Vector3;

bool InView(const engine::Camera& camera, const Vector3& point) {
    const Vector3 v = camera.WorldToViewportPoint(point);
    return v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f;
}

TEST(FigureWalkCamera, TheCameraPansToTheRockThenKeepsTheWalkingFigureInView) {
    engine::TestWorld world;
    content::RegisterAll(world);
    ASSERT_TRUE(world.scenes().LoadScene(content::kFigureWalkScene));
    world.StepFrames(2, 0.02f);
    game::MainCamera* camera = game::MainCamera::instance.get();
    ASSERT_NE(camera, nullptr);
    engine::SceneObject* figure = world.Find("Player");
    engine::SceneObject* rock = world.Find("Rock");
    ASSERT_TRUE(figure && rock);
    EXPECT_TRUE(camera->setup);
    EXPECT_EQ(camera->targetObject.get(), &figure->transform());

    // The pan: a cinematic on the rock, over once the camera has stood there a moment.
    world.StepSeconds(0.3f, 0.02f);
    EXPECT_TRUE(camera->inCutscene);
    EXPECT_EQ(camera->targetObject.get(), &rock->transform());
    // Back on the figure, which works at the rock inside the zoom zone and then walks on to the pond:
    // the camera pulls out while the figure is in the zone and keeps it in view all the while.
    auto* zone = world.Find("Zoom Zone")->Get<game::CameraZoomZone>();
    bool sawInside = false;
    float largestOffset = 0;
    for (int i = 0; i < 700; ++i) {
        world.StepFrame(0.02f);
        if (camera->inCutscene) continue;
        EXPECT_EQ(camera->targetObject.get(), &figure->transform());
        ASSERT_TRUE(InView(*camera->camera, figure->transform().position() + Vector3(0, 2, 0)))
            << "frame " << i;
        sawInside = sawInside || zone->playerIsPresent();
        largestOffset = std::max(largestOffset, camera->zoomLevelOffset);
    }
    EXPECT_FALSE(camera->inCutscene);
    EXPECT_TRUE(sawInside);
    EXPECT_GT(largestOffset, 0.1f);
}

}  // namespace
