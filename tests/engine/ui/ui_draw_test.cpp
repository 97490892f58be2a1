/*
 * Checks what the interface hands over for drawing: which widgets are in the draw list, in which
 * order, and with what alpha, clip and size. Most tests build sprites under the fixture's root,
 * step a frame and then read ui.drawList(), so a change is looked for after the following frame.
 * The last test goes one stage further and reads the renderer's own records and captured pixels.
 * Sprites that are not touched are made without a hit box.
 */
#include <gtest/gtest.h>

#include "engine/anim/tween_color.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::uitest {
namespace {

using Drawing = UIFixture;

// The panel's depth is compared first and the widget's depth second: z leads with widget depth 7
// because its panel is at -1, and c comes last with widget depth 0 because its panel is at 5. Six
// sprites are made but five are listed, as the one with alpha 0 is left out.
TEST_F(Drawing, DrawListIsInPanelThenWidgetDepthOrderWithPanelAlpha) {
    auto& top = world.CreateObject("top panel");
    top.transform().SetParent(&root.transform(), false);
    top.AddWith<UIPanel>([](UIPanel& p) {
        p.depth = 5;
        p.alpha = 0.5f;
    });
    // Depths below zero come first, panels' as well as widgets'.
    auto& under = world.CreateObject("under panel");
    under.transform().SetParent(&root.transform(), false);
    under.AddWith<UIPanel>([](UIPanel& p) { p.depth = -1; });
    Sprite("c", {0, 0}, 10, 10, 0, &top, false);
    Sprite("b", {0, 0}, 10, 10, 9, nullptr, false);
    Sprite("a", {0, 0}, 10, 10, 1, nullptr, false);
    Sprite("a0", {0, 0}, 10, 10, -2, nullptr, false);
    Sprite("z", {0, 0}, 10, 10, 7, &under, false);
    auto& hidden = Sprite("hidden", {0, 0}, 10, 10, 3, nullptr, false);
    hidden.Get<UISprite>()->SetAlpha(0.0f);
    world.StepFrame();
    const auto& list = ui.drawList();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].spriteName, "z");
    EXPECT_EQ(list[0].panelDepth, -1);
    EXPECT_EQ(list[1].spriteName, "a0");
    EXPECT_EQ(list[2].spriteName, "a");
    EXPECT_EQ(list[3].spriteName, "b");
    EXPECT_EQ(list[4].spriteName, "c");
    // The sprite's own alpha of 1 is multiplied by the panel's 0.5.
    EXPECT_NEAR(list[4].color.a, 0.5f, 1e-6);
    EXPECT_EQ(list[4].panelDepth, 5);
}

// The order is kept from frame to frame; whatever changes between frames still reorders it.
TEST_F(Drawing, TheOrderFollowsDepthsVisibilityAndWidgetsThatComeAndGoBetweenFrames) {
    auto& panel = world.CreateObject("panel");
    panel.transform().SetParent(&root.transform(), false);
    auto& p = panel.AddWith<UIPanel>([](UIPanel& pn) { pn.depth = -1; });
    Sprite("p", {0, 0}, 10, 10, 0, &panel, false);
    auto& a = Sprite("a", {0, 0}, 10, 10, 1, nullptr, false);
    auto& b = Sprite("b", {0, 0}, 10, 10, 2, nullptr, false);
    auto& hidden = Sprite("h", {0, 0}, 10, 10, 3, nullptr, false);
    hidden.Get<UISprite>()->SetAlpha(0.0f);
    // Steps one frame and joins the sprite names in draw order. The names are single letters, so
    // the string can be read as the order itself.
    auto names = [&] {
        world.StepFrame();
        std::string out;
        for (const UIDrawItem& item : ui.drawList()) out += item.spriteName;
        return out;
    };
    // The same result twice shows that a frame without changes keeps the order; h is missing while
    // its alpha is 0.
    EXPECT_EQ(names(), "pab");
    EXPECT_EQ(names(), "pab");
    // Now b is at 2, h at 3 and a at 5, while p stays in front because its panel is at -1.
    a.Get<UISprite>()->depth = 5;
    hidden.Get<UISprite>()->SetAlpha(1.0f);
    EXPECT_EQ(names(), "pbha");
    world.Destroy(&b);  // gone at the end of the next frame
    world.StepFrame();
    // With b gone, the new sprite at depth 4 has to be sorted in between h at 3 and a at 5, not
    // added at the end.
    Sprite("n", {0, 0}, 10, 10, 4, nullptr, false);
    EXPECT_EQ(names(), "phna");
    // The widget p keeps its own depth of 0; moving its panel from -1 to 10 is enough to take it
    // from first to last.
    p.depth = 10;
    EXPECT_EQ(names(), "hnap");
    a.SetActive(false);
    EXPECT_EQ(names(), "hnp");
    a.SetActive(true);
    EXPECT_EQ(names(), "hnap");
}

TEST_F(Drawing, ClippedPanelsCullAndMarkTheirItemsAndFillsShorten) {
    auto& clip = world.CreateObject("clip");
    clip.transform().SetParent(&root.transform(), false);
    clip.AddWith<UIPanel>([](UIPanel& p) {
        p.clipping = UIClipping::SoftClip;
        p.baseClipRegion = Vector4(0, 0, 200, 200);
    });
    Sprite("inside", {0, 0}, 100, 100, 0, &clip, false);
    // Sprites are centred on their position, so this one spans 450 to 550, well past a window 200
    // wide, and is dropped from the list.
    Sprite("outside", {500, 0}, 100, 100, 0, &clip, false);
    auto& bar = Sprite("bar", {0, -300}, 200, 20, 0, nullptr, false);
    bar.Get<UISprite>()->type = UISpriteType::Filled;
    bar.Get<UISprite>()->fillAmount = 0.25f;
    world.StepFrame();
    const auto& list = ui.drawList();
    ASSERT_EQ(list.size(), 2u);
    // The two items are found by name, so the test does not depend on which panel's item is listed
    // first.
    const UIDrawItem& inside = list[0].spriteName == "inside" ? list[0] : list[1];
    const UIDrawItem& fill = list[0].spriteName == "bar" ? list[0] : list[1];
    EXPECT_TRUE(inside.clipped);
    EXPECT_NEAR(inside.clip.width, 200, 0.01);
    EXPECT_FALSE(fill.clipped);
    // A quarter of the width of 200 is 50: the item's rectangle itself is shortened, and
    // fillAmount is passed on as well.
    EXPECT_NEAR(fill.rect.width, 50, 0.01);
    EXPECT_NEAR(fill.fillAmount, 0.25f, 1e-6);
}

TEST_F(Drawing, TweensSlideAndFadeWidgetsOnRealTimeAndHitTestingFollows) {
    // At 500 from the centre with a half height of 50, the bar starts out of reach of a touch at
    // kCenter.
    auto& bar = Sprite("bar", {0, -500}, 200, 100);
    auto& slide = bar.AddWith<TweenPosition>([](TweenPosition& t) {
        t.from = {0, -500, 0};
        t.to = {0, 0, 0};
        t.duration = 0.5f;
    });
    slide.SetEnabled(false);
    auto& fade = bar.AddWith<TweenAlpha>([](TweenAlpha& t) {
        t.from = 0.0f;
        t.to = 1.0f;
        t.duration = 0.5f;
    });
    fade.SetEnabled(false);
    // Puts the alpha at its starting value of 0 although the tween is disabled and does not run
    // yet.
    fade.SetFactor(0.0f);
    world.time().timeScale = 0.0f;  // a menu: game time stopped
    world.StepFrame();
    EXPECT_EQ(ui.Raycast(kCenter), nullptr);
    slide.PlayForward();
    fade.PlayForward();
    // Half of the 0.5 second fade has passed, hence an alpha near 0.5; the tolerance allows for
    // whole frames. The next step brings the total to 0.75 seconds, past the end, and the alpha
    // must stay at 1.
    world.StepSeconds(0.25f);
    EXPECT_NEAR(bar.Get<UISprite>()->alpha(), 0.5f, 0.05f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(bar.Get<UISprite>()->alpha(), 1.0f, 1e-4);
    EXPECT_EQ(ui.Raycast(kCenter), &bar);
}

}  // namespace
}  // namespace engine::uitest

namespace engine::uitest {
namespace {

TEST_F(Drawing, WidgetsReachTheRenderersScreenOverlay) {
    auto& g = world.system<Graphics>();
    // Capture is turned on before the frames are stepped, so that ReadScreenPixels has a picture
    // to return.
    g.SetCaptureScreen(true);
    auto& box = Sprite("box", {0, 0}, 100, 100, 0, nullptr, false);
    box.Get<UISprite>()->SetColor(Color::red());
    auto& textObject = world.CreateObject("caption");
    textObject.transform().SetParent(&root.transform(), false);
    // An offset of 200 keeps the caption clear of the box, which reaches 50 from the centre, and
    // so clear of the sampled pixels.
    textObject.transform().SetLocalPosition({0, 200, 0});
    textObject.AddWith<UILabel>([](UILabel& l) {
        l.text = "Hello";
        l.overflow = UILabelOverflow::ResizeFreely;
        l.fontSize = 24;
    });
    world.StepFrame();
    world.StepFrame();  // the first frame measured the label with the renderer's font
    int quads = 0, texts = 0;
    for (const DrawRecord& r : g.drawList()) {
        quads += r.source == "ScreenQuad";
        texts += r.source == "Text";
    }
    EXPECT_EQ(quads, 1);
    EXPECT_GE(texts, 1);
    std::vector<Color32> pixels;
    ASSERT_TRUE(g.ReadScreenPixels(pixels));
    // Pixels are stored row by row. The box covers x from 590 to 690, so 640 is red and 700 lies
    // 10 pixels beyond its edge.
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * g.screenWidth() + x]; };
    EXPECT_EQ(at(640, 360), (Color32{255, 0, 0, 255}));
    EXPECT_NE(at(640 + 60, 360), (Color32{255, 0, 0, 255}));
    // The label's width comes from the real font now, not the stand-in measure.
    EXPECT_NE(textObject.Get<UILabel>()->width, 5 * 12);
}

}  // namespace
}  // namespace engine::uitest
