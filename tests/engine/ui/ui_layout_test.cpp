/*
 * Checks where widgets end up when something other than their own position decides it: anchors to
 * the screen or to a parent widget, a slider or progress bar driving its foreground, a grid, and a
 * template built under a parent. Anchors and grids do their work during a frame, so those tests
 * step the world before reading a size or position. A value given through SetValue shows in the
 * widget at once. Screen positions have their origin at the bottom left of a 1280 x 720 screen
 * unless a test resizes it.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_grid.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "engine/ui/ui_tools.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::uitest {
namespace {

using Layout = UIFixture;

TEST_F(Layout, AnchorsFollowTheScreenWithPixelOffsets) {
    // A bar along the bottom of the screen, 20 px in from the sides and 60 px tall.
    auto& bar = Sprite("bar", {0, 0}, 10, 10);
    auto* w = bar.Get<UISprite>();
    // An anchor is a target, a fraction across it and an offset in pixels. Left is 0 + 20 and
    // right is 1280 - 20, which leaves 1240. Top and bottom both use fraction 0, the lower edge,
    // so the height is 60 - 0 however tall the screen is.
    w->leftAnchor = {Ref<Transform>(&root.transform()), 0.0f, 20};
    w->rightAnchor = {Ref<Transform>(&root.transform()), 1.0f, -20};
    w->bottomAnchor = {Ref<Transform>(&root.transform()), 0.0f, 0};
    w->topAnchor = {Ref<Transform>(&root.transform()), 0.0f, 60};
    world.StepFrame();
    EXPECT_EQ(w->width, 1240);
    EXPECT_EQ(w->height, 60);
    Rect r = w->screenRect();
    EXPECT_NEAR(r.xMin(), 20, 0.01);
    EXPECT_NEAR(r.yMin(), 0, 0.01);
    // Lowering the vertical offsets moves it down by as much.
    w->topAnchor.absolute -= 80;
    // Both edges move by the same 80 px, so the bar shifts and keeps its height; changing only one
    // would resize it.
    w->bottomAnchor.absolute -= 80;
    world.StepFrame();
    EXPECT_NEAR(w->screenRect().yMin(), -80, 0.01);
    // A wider screen keeps the offsets in virtual pixels.
    ui.SetScreenSize({1920, 720});
    world.StepFrame();
    EXPECT_EQ(w->width, 1920 - 40);
}

// Groups kept at the screen's sides and corners under a root that keeps the whole reference area:
// on a 4:3 screen the interface shrinks to fit the reference width, on 21:9 it keeps the reference
// height; either way a group sits its offset in from its edge, in virtual pixels.
TEST_F(Layout, AnchoredGroupsKeepToTheScreensEdgesOnEveryShape) {
    auto* r = root.Get<UIRoot>();
    r->fitWidth = true;
    r->fitHeight = true;
    struct Place {
        UIAnchorSide side;
        Vector2 offset;
    };
    const Place places[] = {
        {UIAnchorSide::TopLeft, {100, -50}},  {UIAnchorSide::TopRight, {-100, -50}},
        {UIAnchorSide::BottomLeft, {60, 40}}, {UIAnchorSide::BottomRight, {-60, 40}},
        {UIAnchorSide::Left, {70, 0}},        {UIAnchorSide::Right, {-70, 0}},
        {UIAnchorSide::Top, {0, -30}},        {UIAnchorSide::Bottom, {0, 30}},
    };
    std::vector<SceneObject*> marks;
    for (const Place& p : places) {
        auto& group = world.CreateObject("group");
        group.transform().SetParent(&root.transform(), false);
        group.AddWith<UIAnchor>([&](UIAnchor& a) {
            a.side = p.side;
            a.pixelOffset = p.offset;
        });
        // The mark sits on its group's origin, so the mark's centre on screen is where the anchor
        // put the group. Marks are kept in the order of places, and the index is shared between
        // the two below.
        marks.push_back(&Sprite("mark", {0, 0}, 10, 10, 0, &group));
    }
    struct Shape {
        float w, h, pixelsPerVirtual;
    };
    // The scale is the smaller of width / 1280 and height / 720. For 1024 x 768 that is 0.8
    // against 1.07, so 0.8; for 2560 x 1080 it is 2 against 1.5, so 1.5.
    for (Shape shape : {Shape{1024, 768, 0.8f}, Shape{1280, 720, 1.0f}, Shape{2560, 1080, 1.5f}}) {
        ui.SetScreenSize({shape.w, shape.h});
        world.StepFrame();
        for (size_t i = 0; i < marks.size(); ++i) {
            const Place& p = places[i];
            // Where the edge is: the near side for a positive offset, the far side for a negative one;
            // the middle where the side leaves that axis free.
            auto edge = [&](float offset, float size, bool anchored) {
                if (!anchored) return size / 2;
                // For TopRight on 1024 x 768 this gives x = 1024 - 100 * 0.8 = 944 and y = 768 -
                // 50 * 0.8 = 728.
                return offset >= 0 ? offset * shape.pixelsPerVirtual : size + offset * shape.pixelsPerVirtual;
            };
            // Corners are held on both axes; the four plain sides leave one axis free, and there
            // the mark is expected in the middle.
            const bool horizontal = p.side != UIAnchorSide::Top && p.side != UIAnchorSide::Bottom;
            const bool vertical = p.side != UIAnchorSide::Left && p.side != UIAnchorSide::Right;
            Vector2 at = marks[i]->Get<UISprite>()->screenRect().center();
            EXPECT_NEAR(at.x, edge(p.offset.x, shape.w, horizontal), 0.01) << i << " at " << shape.w;
            EXPECT_NEAR(at.y, edge(p.offset.y, shape.h, vertical), 0.01) << i << " at " << shape.w;
        }
    }
    // A parent sliding in carries its anchored children with it.
    auto& panel = world.CreateObject("panel");
    panel.transform().SetParent(&root.transform(), false);
    auto& inner = world.CreateObject("inner");
    inner.transform().SetParent(&panel.transform(), false);
    inner.AddWith<UIAnchor>([](UIAnchor& a) {
        a.side = UIAnchorSide::Left;
        a.pixelOffset = {50, 0};
    });
    auto& mark = Sprite("mark", {0, 0}, 10, 10, 0, &inner);
    // The loop above leaves the screen at 2560 x 1080, hence the factor 1.5 below. The Left side
    // holds only x, so x stays 75 px from the edge while y follows the panel down to 540 - 450 =
    // 90.
    panel.transform().SetLocalPosition({0, -300, 0});
    world.StepFrame();
    Vector2 at = mark.Get<UISprite>()->screenRect().center();
    EXPECT_NEAR(at.x, 50 * 1.5f, 0.01);
    EXPECT_NEAR(at.y, 540 - 300 * 1.5f, 0.01);
}

TEST_F(Layout, AnchorToAParentWidget) {
    auto& frame = Sprite("frame", {100, 50}, 400, 200);
    auto& inner = Sprite("inner", {0, 0}, 10, 10, 1, &frame);
    // Ten pixels in from each edge of a 400 x 200 frame leaves 380 x 180. The frame's left edge is
    // at 640 + 100 - 200 = 540, so the inner one starts at 550.
    inner.Get<UISprite>()->SetAnchor(&frame.transform(), 10, 10, -10, -10);
    world.StepFrame();
    EXPECT_EQ(inner.Get<UISprite>()->width, 380);
    EXPECT_EQ(inner.Get<UISprite>()->height, 180);
    EXPECT_NEAR(inner.Get<UISprite>()->screenRect().xMin(), 640 + 100 - 200 + 10, 0.01);
}

TEST_F(Layout, SliderTakesItsValueFromThePressAndDragAndSnapsToSteps) {
    auto& track = Sprite("track", {0, 0}, 400, 40);
    auto& fill = Sprite("fill", {0, 0}, 400, 40, 1, &track, false);
    // For a Filled foreground the slider writes its value to fillAmount; a plain one has its width
    // changed instead, as the progress bar test shows.
    fill.Get<UISprite>()->type = UISpriteType::Filled;
    auto& slider = track.AddWith<UISlider>(
        [&](UISlider& s) { s.foregroundWidget = Ref<UIWidget>(fill.Get<UISprite>()); });
    int changes = 0;
    slider.onChange.AddListener(Delegate<>::FromCallable([&] { ++changes; }));
    world.StepFrame();
    Press(kCenter + Vector2(100, 0));  // three quarters along
    EXPECT_NEAR(slider.value(), 0.75f, 1e-4);
    EXPECT_NEAR(fill.Get<UISprite>()->fillAmount, 0.75f, 1e-4);
    Move(kCenter + Vector2(-200, 0));  // past the threshold: a drag to the start
    EXPECT_NEAR(slider.value(), 0.0f, 1e-4);
    Release(kCenter + Vector2(-300, 0));  // beyond the track clamps
    EXPECT_NEAR(slider.value(), 0.0f, 1e-4);
    // The press (to 0.75) and the drag (to 0) each changed the value. The release clamps to 0
    // again, which is no change and calls no listener.
    EXPECT_EQ(changes, 2);
    slider.numberOfSteps = 5;
    // Five steps put the stops at 0, 0.25, 0.5, 0.75 and 1, and 0.3 goes to the nearest.
    slider.SetValue(0.3f);
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4);
}

TEST_F(Layout, ProgressBarShortensAPlainForeground) {
    auto& back = Sprite("back", {0, 0}, 300, 20, 0, nullptr, false);
    auto& front = Sprite("front", {0, 0}, 300, 20, 1, &back, false);
    auto& bar = back.AddWith<UIProgressBar>([&](UIProgressBar& b) {
        b.foregroundWidget = Ref<UIWidget>(front.Get<UISprite>());
        b.SetValue(0.5f);
    });
    EXPECT_EQ(front.Get<UISprite>()->width, 150);
    // A value over one brings the foreground back to its full 300 px and no further.
    bar.SetValue(2.0f);
    EXPECT_EQ(front.Get<UISprite>()->width, 300);
}

TEST_F(Layout, GridPlacesChildrenInCells) {
    auto& gridObject = world.CreateObject("grid");
    gridObject.transform().SetParent(&root.transform(), false);
    // Names run against the child order: child 0 is "cell4" and child 4 is "cell0". That way the
    // alphabetic layout further down cannot pass by merely keeping the child order.
    for (int i = 0; i < 5; ++i) Sprite("cell" + std::to_string(4 - i), {0, 0}, 10, 10, 0, &gridObject, false);
    gridObject.GetChild(1)->SetActive(false);
    auto& grid = gridObject.AddWith<UIGrid>([](UIGrid& g) {
        g.cellWidth = 100;
        g.cellHeight = 50;
        g.maxPerLine = 2;
    });
    world.StepFrame();
    auto pos = [&](int child) { return Vector2(gridObject.GetChild(child)->transform().localPosition()); };
    // Cells fill along a row, two to a line, and rows go down in negative y. Children 0, 2, 3 and
    // 4 take the four cells.
    EXPECT_EQ(pos(0), Vector2(0, 0));
    EXPECT_EQ(pos(2), Vector2(100, 0));  // the inactive child takes no cell
    EXPECT_EQ(pos(3), Vector2(0, -50));
    EXPECT_EQ(pos(4), Vector2(100, -50));
    grid.arrangement = UIGrid::Arrangement::Vertical;
    grid.sorting = UIGrid::Sorting::Alphabetic;
    // Asks for a new layout on the next frame with the settings just changed. Vertical fills a
    // column first, so the first two names go down at x = 0 and the third starts the column at x =
    // 100.
    grid.repositionNow = true;
    world.StepFrame();
    EXPECT_EQ(pos(4), Vector2(0, 0));    // "cell0"
    EXPECT_EQ(pos(3), Vector2(0, -50));  // "cell1"
    EXPECT_EQ(pos(2), Vector2(100, 0));  // "cell2"
}

}  // namespace
}  // namespace engine::uitest

namespace engine::uitest {
namespace {

TEST_F(Layout, AddChildBuildsTemplatesIntoTheParentsInterface) {
    world.resources().RegisterTemplate("Prefabs/Swatch", [](SceneObject& o) {
        // An offset of its own, so the zero position checked below can only come from AddChild
        // placing the new object at its parent's origin.
        o.transform().SetLocalPosition({300, 300, 0});
        o.AddWith<UISprite>([](UISprite& s) { s.width = 40; });
        auto& inner = o.world().CreateObject("inner");
        inner.transform().SetParent(&o.transform(), false);
    });
    auto& strip = Sprite("strip", {0, 0}, 10, 10);
    // The layer has to reach the whole built tree, the nested "inner" included, since the template
    // sets none.
    strip.layer = 5;
    SceneObject* swatch = UITools::AddChild(strip, "Prefabs/Swatch");
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->transform().parent(), &strip.transform());
    EXPECT_EQ(swatch->transform().localPosition(), Vector3(0.0f));
    EXPECT_EQ(swatch->layer, 5);
    EXPECT_EQ(swatch->FindChild("inner")->layer, 5);
    EXPECT_EQ(swatch->Get<UISprite>()->width, 40);
    // An unknown path gives null and a line in the log, so a caller has to check the result before
    // using it.
    EXPECT_EQ(UITools::AddChild(strip, "Prefabs/Missing"), nullptr);
    EXPECT_TRUE(world.log().Contains("No template at 'Prefabs/Missing'"));
}

}  // namespace
}  // namespace engine::uitest
