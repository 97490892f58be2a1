/*
 * Runs menu previews of saved drawings: what they load, how they size it and how they are drawn.
 * Record() builds a saved drawing in memory, and Preview() makes the object; a test then either
 * saves the record and lets the preview load it on its first frame, or calls LoadDrawing()
 * directly. The fixture points the data folder at a temporary place and resets the two save
 * services around each test, so that tests do not see each other's saves.
 */
#include "game/drawing/ui_drawing.hpp"

#include <gtest/gtest.h>

#include "content/templates/distortion_rig.hpp"
#include "engine/anim/animator.hpp"
#include "engine/platform/platform.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/records/olvex_colors.hpp"
#include "tests/game/drawing/drawing_fixtures.hpp"

namespace {

using drawing_test::ExpectNear;
using engine::Vector3;
using game::DrawingType;
using game::UIDrawing;

game::DrawingData Record(DrawingType type, std::vector<std::vector<game::Vector3Data>> strokes) {
    game::DrawingData record;
    record.type = type;
    // Differs from the object name "preview", so a load that took over the record's name would be
    // noticed.
    record.name = "shown";
    record.lines.emplace();
    for (auto& points : strokes) {
        game::LineData ld;
        ld.color = {0.2f, 0.4f, 0.6f, 1};
        // Half of this, 0.1, reaches past the points on each side, so a stroke 14 wide measures
        // 14.2 in the fitting tests.
        ld.thickness = 0.2f;
        ld.zIndex = 1;
        ld.points = std::move(points);
        record.lines->push_back(std::move(ld));
    }
    return record;
}

class MenuDrawing : public drawing_test::DrawingScene {
protected:
    MenuDrawing() {
        engine::Platform::current().UseTemporaryDataFolder();
        game::FileService::ResetForTests();
        game::SaveGameManager::ResetForTests();
    }
    ~MenuDrawing() override {
        game::SaveGameManager::ResetForTests();
        game::FileService::ResetForTests();
    }

    UIDrawing& Preview(const std::function<void(UIDrawing&)>& init = [](UIDrawing&) {}) {
        return world.CreateObject("preview").AddWith<UIDrawing>(init);
    }

    int DirectDraws() {
        int n = 0;
        for (const auto& r : world.system<engine::Graphics>().drawList()) n += r.direct ? 1 : 0;
        return n;
    }
};

TEST_F(MenuDrawing, APreviewOfAKindWithNothingSavedShowsNothing) {
    UIDrawing& preview = Preview([](UIDrawing& d) {
        d.loadDrawingOnStart = true;
        d.loadSelected = true;
        d.drawingTypeToLoad = DrawingType::Pickaxe;
    });
    // Two frames, as in the loading test below: one to load on start and one whose draws are
    // counted. Zero draws then means there is nothing to show, not that it was asked too early.
    world.StepFrames(2);
    EXPECT_TRUE(preview.lines.empty());
    EXPECT_EQ(DirectDraws(), 0);
}

TEST_F(MenuDrawing, APreviewLoadsItsSlotOnStartAndDrawsEveryFrame) {
    // Saved before the first frame, because the load on start happens there, and under the same
    // index 3 that indexToLoad names.
    game::SaveGameManager::instance().SaveDrawing(Record(DrawingType::Sword, {{{0, 0, 0}, {2, 0, 0}}}), 3);
    UIDrawing& preview = Preview([](UIDrawing& d) {
        d.loadDrawingOnStart = true;
        d.drawingTypeToLoad = DrawingType::Sword;
        d.indexToLoad = 3;
    });
    preview.transform().SetRotation(engine::Quat::Euler(0, 0, 30));
    world.StepFrame();
    ASSERT_EQ(preview.lines.size(), 1u);
    EXPECT_FALSE(preview.completed);                   // never completed
    EXPECT_EQ(preview.sceneObject().name, "preview");  // the record's name is not taken over
    // A tool without a rig keeps its drawn size; the extra dot at its start is part of the menu look.
    EXPECT_EQ(preview.lines[0]->abstractPoints.front(), Vector3(0, 0, 0));
    EXPECT_EQ(preview.lines[0]->abstractPoints.back(), Vector3(2, 0, 0));
    ExpectNear(preview.transform().eulerAngles(), {0, 0, 30}, 1e-3f);
    world.StepFrame();
    EXPECT_EQ(DirectDraws(), 1);
}

TEST_F(MenuDrawing, RecordsWithoutPointsGiveAnEmptyDrawing) {
    UIDrawing& preview = Preview();
    // Lines without points count as loaded and leave the drawing empty, while a record without
    // lines fails.
    EXPECT_TRUE(preview.LoadDrawing(Record(DrawingType::Key, {{}, {}}), false));
    EXPECT_TRUE(preview.lines.empty());
    game::DrawingData none;
    EXPECT_FALSE(preview.LoadDrawing(none, false));
}

TEST_F(MenuDrawing, AStickmanIsAlwaysFittedIntoTheStandardBox) {
    UIDrawing& preview = Preview();
    ASSERT_TRUE(preview.LoadDrawing(Record(DrawingType::Stickman, {{{10, 10, 0}, {24, 17, 0}}}), false));
    const auto& points = preview.lines[0]->abstractPoints;
    // 14.2 by 7.2 with the caps: scaled by 7 / 14.2 and centred on the origin.
    const float s = 7.0f / 14.2f;
    // The centre is (17, 13.5), so the ends sit 7 and 3.5 from it; times 0.493 that is about 3.45
    // and 1.73. With the scaled caps the whole width is 7. The shrinking is in the points, so the
    // object's scale stays 1.
    ExpectNear(points.front(), {-7 * s, -3.5f * s, 0}, 1e-4f);
    ExpectNear(points.back(), {7 * s, 3.5f * s, 0}, 1e-4f);
    EXPECT_EQ(preview.transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(MenuDrawing, ARiggedDrawingTakesTheRigsRectangleAndAUnitScale) {
    content::RegisterDistortionRig(world);
    engine::SceneObject* rigObject = world.Instantiate(content::kDistortionRigPath);
    auto* rig = rigObject->Get<game::Distortion>();
    UIDrawing& preview = Preview([&](UIDrawing& d) { d.distortion = engine::Ref<game::Distortion>(rig); });
    // The stroke is 4 wide and 4.2 with its caps, so after the fit the points take 4 / 4.2 of the
    // rig's top width and the caps the remaining 0.2 / 4.2.
    ASSERT_TRUE(preview.LoadDrawing(Record(DrawingType::Pickaxe, {{{0, 0, 0}, {4, 3, 0}}}), false));
    ASSERT_EQ(preview.lines.size(), 1u);
    EXPECT_EQ(preview.lines[0]->distortion.get(), rig);
    const Vector3 scale = preview.transform().localScale();
    EXPECT_NEAR(std::sqrt(scale.x * scale.x + scale.y * scale.y), 1, 1e-5f);
    EXPECT_FLOAT_EQ(scale.z, 1);
    EXPECT_FLOAT_EQ(preview.xMin, rig->TLold.x);
    EXPECT_FLOAT_EQ(preview.yMax, rig->TLold.y);
    EXPECT_FLOAT_EQ(preview.width, rig->topWidth);
    EXPECT_FLOAT_EQ(preview.height, rig->leftHeight);
    // The stroke now spans the rig's rectangle, centred on the origin.
    EXPECT_NEAR(preview.lines[0]->abstractBounds2d.width + 0.2f * rig->topWidth / 4.2f, rig->topWidth, 1e-3f);
    world.StepFrame();
    EXPECT_TRUE(rig->animator->IsInState(0, "Done"));
}

TEST_F(MenuDrawing, DeathsInMenusLoopForever) {
    UIDrawing& preview = Preview();
    ASSERT_TRUE(
        preview.LoadDrawing(Record(DrawingType::Stickman, {{{0, 0, 0}, {1, 2, 0}}, {{2, 0, 0}}}), false));
    // Scaled time stands still from here on, and both lines must still be there and not dead after
    // eight seconds of frames. The second stroke is a single point and counts as a line too.
    world.time().timeScale = 0;
    preview.SetDeath(game::DamageSource::Ink);
    for (const auto& line : preview.lines) EXPECT_TRUE(line->loopDeath && line->dying);
    world.StepSeconds(8);
    EXPECT_EQ(preview.lines.size(), 2u);
    for (const auto& line : preview.lines) EXPECT_FALSE(line->dead);
}

}  // namespace
