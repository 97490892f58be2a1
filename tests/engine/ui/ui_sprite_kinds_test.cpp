/*
 * Checks how sprites, clipped text, buttons and scroll views look and behave, at two depths: the
 * rectangles and shapes in the interface's draw list, and the pixels read back from a captured
 * screen. The fixture builds one small white atlas, and Drawn points a sprite at it and picks how
 * it is drawn. Pixel tests switch screen capture on before stepping the frame they read. Positions
 * are worked out from the middle of the screen, 640, 360.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/graphics.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_scroll_view.hpp"
#include "engine/ui/ui_sprite_shapes.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::uitest {
namespace {

// An atlas of one 40 x 40 white texture holding "frame" (border 10 all round) and "tile" (its
// bottom-left 20 x 20), and sprites that draw from it.
class SpriteKinds : public UIFixture {
protected:
    // The base fixture is constructed before this member, so the inherited world is ready when the
    // initialiser calls MakeAtlas.
    UIAtlas& atlas = MakeAtlas();

    UIAtlas& MakeAtlas() {
        auto texture = std::make_shared<Texture2D>(40, 40);
        // One entry for each of the 40 x 40 pixels. White leaves a sprite's own colour unchanged,
        // which the check for pure red relies on.
        texture->SetPixels32(std::vector<Color32>(1600, Color32{255, 255, 255, 255}));
        texture->Apply();
        // The atlas names its texture by this path, so the two strings must stay the same.
        world.resources().Register<Texture2D>("Atlases/paper", texture);
        auto& o = world.CreateObject("paper atlas");
        return o.AddWith<UIAtlas>([](UIAtlas& a) {
            a.texture = "Atlases/paper";
            a.sprites = {{"frame", Rect(0, 0, 40, 40), Vector4(10.0f)},
                         {"tile", Rect(0, 0, 20, 20), Vector4(0.0f)}};
        });
    }
    // The name also becomes the widget's spriteName, so it has to be one that MakeAtlas put in the
    // atlas.
    UISprite& Drawn(const std::string& sprite, UISpriteType type, Vector2 pos, int w, int h,
                    SceneObject* parent = nullptr) {
        auto& s = *Sprite(sprite, pos, w, h, 0, parent, false).Get<UISprite>();
        s.atlas = Ref<UIAtlas>(&atlas);
        s.type = type;
        return s;
    }
};

TEST_F(SpriteKinds, SlicedKeepsItsBordersAndTiledRepeatsAtItsOwnSize) {
    Drawn("frame", UISpriteType::Sliced, {0, 0}, 200, 100);
    Drawn("tile", UISpriteType::Tiled, {0, 250}, 50, 30);
    world.StepFrame();
    std::vector<UIDrawItem> frame, tiles;
    // Whatever is not "frame" counts as a tile, which holds because these two widgets are all the
    // test draws.
    for (const UIDrawItem& item : ui.drawList()) (item.spriteName == "frame" ? frame : tiles).push_back(item);
    // Pieces come row by row from the bottom left, so 0 is the bottom left corner, 4 the middle
    // and 8 the top right corner. The frame covers 540..740 by 310..410, and taking 10 px off each
    // side leaves a middle of 180 x 80.
    ASSERT_EQ(frame.size(), 9u);
    EXPECT_EQ(frame[0].rect, Rect(540, 310, 10, 10)) << "a corner keeps its 10 pixels";
    EXPECT_EQ(frame[0].spriteRect, Rect(0, 0, 10, 10));
    EXPECT_EQ(frame[4].rect, Rect(550, 320, 180, 80)) << "the middle stretches";
    EXPECT_EQ(frame[4].spriteRect, Rect(10, 10, 20, 20));
    EXPECT_EQ(frame[8].rect, Rect(730, 400, 10, 10));
    // 50 x 30 in tiles of 20: three columns (the last cut to 10) by two rows (the last cut to 10).
    ASSERT_EQ(tiles.size(), 6u);
    // The tiled widget is centred on 640, 610, so it starts at 615, 595. The third column begins
    // at 615 + 40 = 655 with 10 px left, and the second row at 595 + 20 = 615, also with 10. A cut
    // tile shows only the matching part of its sprite instead of being squeezed.
    EXPECT_EQ(tiles[2].rect, Rect(655, 595, 10, 20));
    EXPECT_EQ(tiles[2].spriteRect, Rect(0, 0, 10, 20));
    EXPECT_EQ(tiles[5].rect, Rect(655, 615, 10, 10));

    // Borders wider than a small sprite shrink in proportion, never overlap.
    auto small = SlicedPieces(Rect(0, 0, 10, 40), Rect(0, 0, 40, 40), Vector4(10.0f), 1.0f);
    // Side borders of 10 + 10 do not fit in a width of 10, so each shrinks to 5 and nothing is
    // left between them. The height of 40 has room for both borders, giving two columns by three
    // rows.
    ASSERT_EQ(small.size(), 6u);  // no middle column
    EXPECT_EQ(small[0].rect, Rect(0, 0, 5, 10));
}

TEST_F(SpriteKinds, RadialFillsShowTheSweptPartOfTheRectangle) {
    struct Case {
        int degrees;
        float amount;
        bool invert;
        std::vector<Vector2> shape;
    };
    // Points are fractions of the rectangle with y going up, and the first is the pivot of the
    // sweep: the centre for 360, the middle of the bottom edge for 180, a corner for 90. The order
    // of the points is compared too. Half of a 90 degree sweep is 45 degrees, which is the
    // triangle below the diagonal.
    const Case cases[] = {
        {360, 0.25f, false, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}}},  // clockwise from the top
        {360, 0.25f, true, {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}}},
        {180, 0.5f, false, {{0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}}},  // from the left, over the top
        {90, 0.5f, false, {{0, 0}, {1, 0}, {1, 1}}},                 // up from the bottom edge
    };
    for (const Case& c : cases) {
        const auto shape = RadialFillShape(c.degrees, c.amount, c.invert);
        ASSERT_EQ(shape.size(), c.shape.size()) << c.degrees << " " << c.amount;
        for (size_t i = 0; i < shape.size(); ++i) {
            EXPECT_NEAR(shape[i].x, c.shape[i].x, 1e-4f) << c.degrees << " point " << i;
            EXPECT_NEAR(shape[i].y, c.shape[i].y, 1e-4f) << c.degrees << " point " << i;
        }
    }
    // Nothing swept gives no points. On a draw item an empty shape means something else, the whole
    // rectangle, as the last check of this test shows.
    EXPECT_TRUE(RadialFillShape(360, 0, false).empty());

    // On the screen: half of a red 360 fill covers the right half only.
    auto& g = world.system<Graphics>();
    g.SetCaptureScreen(true);
    UISprite& cooldown = Drawn("tile", UISpriteType::Filled, {0, 0}, 200, 200);
    cooldown.fillDirection = UIFillDirection::Radial360;
    cooldown.fillAmount = 0.5f;
    cooldown.SetColor(Color::red());
    world.StepFrame();
    ASSERT_EQ(ui.drawList().size(), 1u);
    EXPECT_FALSE(ui.drawList()[0].shape.empty());
    std::vector<Color32> pixels;
    ASSERT_TRUE(g.ReadScreenPixels(pixels));
    auto at = [&](int x, int y) {
        const int index = y * g.screenWidth() + x;
        return pixels[static_cast<size_t>(index)];
    };
    // Both samples lie inside the 200 x 200 widget, so only the fill can make them differ: half a
    // turn clockwise from the top covers x above 640.
    EXPECT_EQ(at(640 + 50, 360 + 50), (Color32{255, 0, 0, 255}));
    EXPECT_NE(at(640 - 50, 360 + 50), (Color32{255, 0, 0, 255}));
    cooldown.fillAmount = 1;
    world.StepFrame();
    EXPECT_TRUE(ui.drawList()[0].shape.empty()) << "a full fill is the plain rectangle";
}

TEST_F(SpriteKinds, TextCutByAPanelsWindowShowsItsInsidePart) {
    auto& g = world.system<Graphics>();
    g.SetCaptureScreen(true);
    auto& window = world.CreateObject("window");
    window.transform().SetParent(&root.transform(), false);
    window.AddWith<UIPanel>([](UIPanel& p) {
        p.clipping = UIClipping::SoftClip;
        // Centre first, then size: 100 x 100 around the middle of the screen.
        p.baseClipRegion = Vector4(0, 0, 100, 100);
    });
    auto& caption = world.CreateObject("caption");
    caption.transform().SetParent(&window.transform(), false);
    caption.transform().SetLocalPosition({40, 0, 0});  // its right part sticks out of the window
    caption.AddWith<UILabel>([](UILabel& l) {
        // Eight characters of 20 px make 160, and the centre is at 680, so the text spans 600 to
        // 760 and crosses the window's right edge at 690.
        l.text = "WWWWWWWW";
        l.overflow = UILabelOverflow::ResizeFreely;
        l.fontSize = 40;
        l.SetColor(Color::red());
    });
    world.StepFrame();
    world.StepFrame();
    int texts = 0;
    for (const DrawRecord& r : g.drawList()) texts += r.source == "Text";
    EXPECT_EQ(texts, 1) << "cut, not left out";
    std::vector<Color32> pixels;
    ASSERT_TRUE(g.ReadScreenPixels(pixels));
    int inside = 0, outside = 0;  // red pixels inside and outside the window (590..690, 310..410)
    // The scanned area reaches past the window on all sides and past the end of the text, so red
    // that spills out is counted.
    for (int y = 250; y < 470; ++y) {
        for (int x = 450; x < 950; ++x) {
            const int index = y * g.screenWidth() + x;
            const Color32 p = pixels[static_cast<size_t>(index)];
            // Only strong red counts; faint pixels at the edges of letters are left out of both
            // totals.
            if (p.r < 200 || p.g > 80) continue;
            (x >= 590 && x < 690 && y >= 310 && y < 410 ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

TEST_F(SpriteKinds, ButtonsShowTheSpriteOfTheirStateAndAMouseHovers) {
    auto& o = Sprite("circle_tan", {0, 0}, 100, 100);
    auto& button = o.AddWith<UIButton>([](UIButton& b) {
        b.hoverSprite = "circle_lit";
        b.pressedSprite = "circle_dark";
    });
    auto& sprite = *o.Get<UISprite>();
    // A first frame with no pointer over the button, so the name it takes as normal is the plain
    // one and not that of another state.
    world.StepFrame();
    EXPECT_EQ(button.normalSprite, "circle_tan") << "taken from the target";
    input.SetMousePosition(kCenter);  // a mouse over it, no button down
    world.StepFrame();
    EXPECT_EQ(button.state(), UIButton::State::Hover);
    EXPECT_EQ(sprite.spriteName, "circle_lit");
    Press(kCenter);
    EXPECT_EQ(sprite.spriteName, "circle_dark");
    Release(kCenter);
    // With the mouse still over it, the button would go back to hover after the release.
    input.ClearMouse();
    world.StepFrame();
    EXPECT_EQ(sprite.spriteName, "circle_tan");
    button.normalSprite = "circle_red";  // the equipped look, set by the game
    // The state stays normal here, so the button has to notice the new name without a change of
    // state.
    world.StepFrame();
    EXPECT_EQ(sprite.spriteName, "circle_red");
    button.SetIsEnabled(false);  // no disabled sprite: the normal one
    EXPECT_EQ(sprite.spriteName, "circle_red");
}

TEST_F(SpriteKinds, AScrollViewKeepsItsContentOverTheWindow) {
    auto& panel = world.CreateObject("list");
    panel.transform().SetParent(&root.transform(), false);
    panel.AddWith<UIPanel>([](UIPanel& p) {
        p.clipping = UIClipping::SoftClip;
        p.baseClipRegion = Vector4(0, 0, 100, 200);
    });
    auto& scroll = panel.AddWith<UIScrollView>([](UIScrollView& s) {
        s.movement = UIScrollMovement::Vertical;
        s.restrictWithinPanel = true;
    });
    // Four 100 px rows from the window's top down: 400 px of content in a 200 px window.
    for (int i = 0; i < 4; ++i) {
        // The rows are centred at 50, -50, -150 and -250, so the content runs from 100 down to
        // -300 while the window covers 100 to -100. The panel can therefore travel from y = 0 to y
        // = 200.
        auto& row = Sprite("row" + std::to_string(i), {0, 50.0f - 100.0f * i}, 100, 100, 0, &panel);
        row.Add<UIDragScrollView>();
    }
    world.StepFrame();
    // This is the move that would bring the content back over the window: zero while it covers it,
    // and positive in y once it has been pulled down too far.
    EXPECT_EQ(scroll.ConstrainOffset(), Vector3(0.0f));
    // Dragged down past the top, it springs back once let go.
    Press(kCenter);
    for (int i = 1; i <= 5; ++i) Move(kCenter + Vector2(0, -20.0f * i));
    Release(kCenter + Vector2(0, -100));
    EXPECT_GT(scroll.ConstrainOffset().y, 30) << "dragged past the top";
    world.StepSeconds(1.0f);
    EXPECT_EQ(scroll.ConstrainOffset(), Vector3(0.0f));
    EXPECT_NEAR(panel.transform().localPosition().y, 0, 1);
    // Dragged up within the content, it stays where it was left.
    scroll.MoveRelative({0, 150, 0});
    world.StepSeconds(1.0f);
    EXPECT_NEAR(panel.transform().localPosition().y, 150, 1);
    // This asks for 350, which is 150 too far. It settles at 200, where the last row's lower edge
    // meets the window's.
    scroll.MoveRelative({0, 200, 0});  // past the bottom
    world.StepSeconds(1.0f);
    EXPECT_NEAR(panel.transform().localPosition().y, 200, 1);
}

}  // namespace
}  // namespace engine::uitest
