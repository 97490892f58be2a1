/*
 * Checks which object UISystem::Raycast returns for a screen point, and the hovered object that
 * follows from it. Overlapping boxes are set up so that one property decides at a time: panel
 * depth, widget depth, order of creation, visibility or clipping. Points beside the overlap show
 * that the loser can still be hit where nothing covers it.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_panel.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::uitest {
namespace {

using HitTesting = UIFixture;

TEST_F(HitTesting, TopmostWidgetTakesThePointWhateverTheCreationOrder) {
    // Two overlapping boxes; the one drawn on top must win where they overlap, and each alone elsewhere.
    struct Case {
        int firstDepth, secondDepth;
        const char* expectedInOverlap;
    };
    for (Case c : {Case{0, 5, "second"}, Case{5, 0, "first"}, Case{3, 3, "second"} /* tie: later on top */}) {
        SCOPED_TRACE(testing::Message() << c.firstDepth << " vs " << c.secondDepth);
        auto& first = Sprite("first", {-50, 0}, 200, 100, c.firstDepth);
        auto& second = Sprite("second", {50, 0}, 200, 100, c.secondDepth);
        world.StepFrame();
        // The first box spans -150 to 50 and the second -50 to 150, so both cover the centre,
        // while -120 and 120 lie in one box each. An offset of 80 in y is past the half height of
        // 50 and hits neither.
        EXPECT_EQ(ui.Raycast(kCenter)->name, c.expectedInOverlap);
        EXPECT_EQ(ui.Raycast(kCenter + Vector2(-120, 0)), &first);
        EXPECT_EQ(ui.Raycast(kCenter + Vector2(120, 0)), &second);
        EXPECT_EQ(ui.Raycast(kCenter + Vector2(0, 80)), nullptr);
        // Both are removed at once, so the next case starts without boxes from this one.
        world.DestroyImmediate(&first);
        world.DestroyImmediate(&second);
    }
}

TEST_F(HitTesting, PanelDepthOutranksWidgetDepth) {
    auto& back = world.CreateObject("back panel");
    back.transform().SetParent(&root.transform(), false);
    back.AddWith<UIPanel>([](UIPanel& p) { p.depth = 10; });
    auto& front = world.CreateObject("front panel");
    front.transform().SetParent(&root.transform(), false);
    front.AddWith<UIPanel>([](UIPanel& p) { p.depth = 20; });
    // Widget depth 1000 does not help here, since it is compared only between widgets whose panels
    // are level.
    Sprite("deep widget", {0, 0}, 100, 100, 1000, &back);
    auto& shallow = Sprite("shallow widget", {0, 0}, 100, 100, 0, &front);
    world.StepFrame();
    EXPECT_EQ(ui.Raycast(kCenter), &shallow);
}

TEST_F(HitTesting, HiddenFadedAndClippedWidgetsTakeNothing) {
    auto& under = Sprite("under", {0, 0}, 400, 400, 0);
    auto& over = Sprite("over", {0, 0}, 100, 100, 10);
    world.StepFrame();
    ASSERT_EQ(ui.Raycast(kCenter), &over);

    // Each state is undone before the next is tried, so one cause is tested at a time. No frame is
    // stepped in between: Raycast has to see the change straight away.
    over.SetActive(false);
    EXPECT_EQ(ui.Raycast(kCenter), &under);
    over.SetActive(true);

    over.Get<UISprite>()->SetAlpha(0.0f);  // faded out: touches reach what is behind
    EXPECT_EQ(ui.Raycast(kCenter), &under);
    over.Get<UISprite>()->SetAlpha(1.0f);

    over.Get<UIHitBox>()->SetEnabled(false);
    EXPECT_EQ(ui.Raycast(kCenter), &under);
    over.Get<UIHitBox>()->SetEnabled(true);

    // A clipping panel hides the part of its widgets outside its window, for touches too.
    auto& clip = world.CreateObject("clip");
    clip.transform().SetParent(&root.transform(), false);
    clip.AddWith<UIPanel>([](UIPanel& p) {
        // This depth lifts the panel above both earlier sprites; otherwise over, at the same
        // centre, could take the touch.
        p.depth = 50;
        p.clipping = UIClipping::SoftClip;
        p.baseClipRegion = Vector4(0, 0, 100, 100);
    });
    auto& wide = Sprite("wide", {0, 0}, 600, 100, 0, &clip);
    world.StepFrame();
    EXPECT_EQ(ui.Raycast(kCenter), &wide);
    // The wide sprite reaches 300 to the side but its window is 100 wide, so it is cut off at 150.
    // The point is also outside over, which ends at 50, and inside under, which ends at 200.
    EXPECT_EQ(ui.Raycast(kCenter + Vector2(150, 0)), &under);  // wide's part outside the window
}

TEST_F(HitTesting, ObjectWithoutItsOwnWidgetIsOrderedByTheWidgetsBelowIt) {
    auto& low = Sprite("low", {0, 0}, 300, 300, 5);
    auto& group = world.CreateObject("group");
    group.transform().SetParent(&root.transform(), false);
    // The group has no widget to take a size from, so its box is given a fixed one.
    group.AddWith<UIHitBox>([](UIHitBox& h) {
        h.autoResize = false;
        h.size = {200, 200};
    });
    // The icon has no hit box and cannot be hit itself, but its depth of 9 counts for the group
    // and puts it above low at 5. At 120 the point is past the group's half width of 100 and falls
    // to low, which reaches 150.
    Sprite("icon", {0, 0}, 50, 50, 9, &group, false);
    world.StepFrame();
    EXPECT_EQ(ui.Raycast(kCenter), &group);
    EXPECT_EQ(ui.Raycast(kCenter + Vector2(120, 0)), &low);
}

TEST_F(HitTesting, HoveredObjectFollowsThePrimaryTouch) {
    auto& button = Sprite("button", {0, 0}, 100, 100);
    world.StepFrame();
    EXPECT_EQ(ui.hoveredObject(), nullptr);
    Press(kCenter);
    EXPECT_EQ(ui.hoveredObject(), &button);
    EXPECT_TRUE(ui.IsOverUI(kCenter));
    Move(kCenter + Vector2(300, 0));
    // The finger is still down here: hover depends on where the touch is now, not on where it
    // began.
    EXPECT_EQ(ui.hoveredObject(), nullptr);
    EXPECT_FALSE(ui.IsOverUI(kCenter + Vector2(300, 0)));
    Release(kCenter + Vector2(300, 0));
    world.StepFrame();
    EXPECT_EQ(ui.hoveredObject(), nullptr);
}

TEST_F(HitTesting, RootScalesTheReferenceResolutionToTheScreen) {
    // A 1280x720 reference on a 2560x1440 screen: everything doubles on screen.
    ui.SetScreenSize({2560, 1440});
    auto& box = Sprite("box", {100, 0}, 100, 100);
    world.StepFrame();
    Rect r = box.Get<UISprite>()->screenRect();
    // The centre is at 1280 + 2 * 100 = 1480 and the doubled width is 200, so the left edge is at
    // 1380. The box therefore takes 1530 and misses 1330. The fixture's kCenter does not fit this
    // screen, whose centre is (1280, 720).
    EXPECT_NEAR(r.xMin(), 1280 + 100, 0.01);
    EXPECT_NEAR(r.width, 200, 0.01);
    EXPECT_EQ(ui.Raycast({1280 + 250, 720}), &box);
    EXPECT_EQ(ui.Raycast({1280 + 50, 720}), nullptr);
}

}  // namespace
}  // namespace engine::uitest
