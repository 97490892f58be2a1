// The first level's camera as the program runs it, from a save with a figure: placed behind the
// figure when the level opens, it pans along the rocks, comes back and keeps the walking figure in
// view across the level, and pulls out in the zoom zone before the gap.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/level_kit.hpp"
#include "content/scenes/level_one.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/camera_zoom_zone.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/screens/letterbox.hpp"
#include "tests/content/road_play_fixture.hpp"

namespace {

using engine::Vector3;

bool InView(const engine::Camera& camera, const Vector3& point) {
    const Vector3 v = camera.WorldToViewportPoint(point);
    return v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f;
}

class LevelOneCamera : public content_test::RoadPlay {
protected:
    // A save with the intro done, a figure and a friend, so that the road stops at the title, and a
    // pickaxe, so that the pickaxe's pencil on the way opens no canvas.
    void SaveAFigure() {
        game::SaveGameManager& save = game::SaveGameManager::instance();
        save.saveData.introComplete = true;
        save.SaveDrawing(content::FigureRecord(), 0);
        save.SaveDrawing(content::PickaxeRecord(), 0);
        game::DrawingData friendRecord = content::FigureRecord();
        friendRecord.type = game::DrawingType::Friend;
        save.SaveDrawing(friendRecord, 0);
        save.SaveGameData();
    }
    void OpenLevelOne() {
        graphics.SetCaptureScreen(false);  // nothing here looks at the picture
        SaveAFigure();
        world.scenes().LoadScene("StartUp");
        ASSERT_TRUE(StepUntilActive("TitleScreen", 1200)) << ActiveScene();
        game::SceneLoader::Load(content::kLevelOneScene);
        ASSERT_TRUE(StepUntilActive(content::kLevelOneScene, 1200)) << ActiveScene();
    }
};

TEST_F(LevelOneCamera, PansAlongTheRocksThenFollowsTheFigureAndPullsOutBeforeTheGap) {
    OpenLevelOne();
    game::MainCamera* camera = game::MainCamera::instance.get();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(game::Player::instance);
    game::Player& player = *game::Player::instance;
    engine::SceneObject* rocksObject = world.Find("Rock Two");
    ASSERT_NE(rocksObject, nullptr);
    engine::Transform* rocks = &rocksObject->transform();

    // The opening pan: a cinematic on the rocks, with the letterbox bars up, that the camera leaves
    // by itself.
    bool panned = false, barsUp = false;
    for (int i = 0; i < 300 && !(panned && !camera->inCutscene); ++i) {
        world.StepFrame();
        if (camera->inCutscene && camera->targetObject.get() == rocks) panned = true;
        barsUp = barsUp || (game::Letterbox::instance && game::Letterbox::instance->showing);
    }
    ASSERT_TRUE(panned);
    ASSERT_FALSE(camera->inCutscene);
    EXPECT_TRUE(barsUp);
    ASSERT_TRUE(game::Letterbox::instance);
    EXPECT_FALSE(game::Letterbox::instance->showing);
    EXPECT_TRUE(camera->setup);
    EXPECT_EQ(camera->targetObject.get(), &player.transform());
    world.StepSeconds(1);

    // Walks along the level on taps ahead of it: the figure stays in view all the way, and the camera
    // pulls out while the figure is in the zoom zone.
    engine::SceneObject* zoneObject = world.Find("Zoom Zone");
    ASSERT_NE(zoneObject, nullptr);
    auto* zone = zoneObject->Get<game::CameraZoomZone>();
    ASSERT_NE(zone, nullptr);
    bool sawInside = false;
    float largestOffset = 0;
    for (int step = 0; step < 40 && player.transform().position().x < 40; ++step) {
        TapWorld({player.transform().position().x + 6, 0, 6});
        for (int f = 0; f < 30; ++f) {
            world.StepFrame();
            ASSERT_TRUE(InView(*camera->camera, player.transform().position()))
                << "at x " << player.transform().position().x;
            sawInside = sawInside || zone->playerIsPresent();
            largestOffset = std::max(largestOffset, camera->zoomLevelOffset);
        }
    }
    const Vector3 end = player.transform().position();
    EXPECT_GT(end.x, 36) << end.x << " " << end.y << " " << end.z;
    EXPECT_TRUE(sawInside);
    EXPECT_GT(largestOffset, 0.1f);
}

}  // namespace
