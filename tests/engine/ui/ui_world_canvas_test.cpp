#include "engine/ui/ui_world_canvas.hpp"

#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::uitest {
namespace {

// A canvas standing in the world 10 units in front of a camera, scaled to 100 virtual pixels a unit,
// with a 200 x 100 sprite and a label on it.
class WorldCanvas : public UIFixture {
protected:
    Camera& camera = MakeCamera();
    SceneObject& canvas = MakeCanvas();
    SceneObject& sprite = Sprite("bubble", {0, 0}, 200, 100, 0, &canvas);
    UILabel& label = MakeLabel();

    Camera& MakeCamera() {
        auto& o = world.CreateObject("Main Camera");
        o.tag = "MainCamera";
        o.transform().SetPosition({0, 0, -10});
        return o.Add<Camera>();
    }
    SceneObject& MakeCanvas() {
        auto& o = world.CreateObject("Canvas");
        o.transform().SetPosition({2, 1, 0});
        o.transform().SetLocalScale(Vector3(0.01f));
        o.Add<UIWorldCanvas>();
        return o;
    }
    UILabel& MakeLabel() {
        auto& o = world.CreateObject("Text");
        o.transform().SetParent(&sprite.transform(), false);
        return o.AddWith<UILabel>([](UILabel& l) {
            l.text = "HI";
            l.fontSize = 40;
            l.width = 200;
            l.height = 60;
        });
    }
    Vector2 Seen(const Vector3& p) const {
        Vector3 s = camera.WorldToScreenPoint(p);
        return {s.x, s.y};
    }
};

TEST_F(WorldCanvas, WidgetsAreSeenThroughTheCameraAndShrinkWithDistance) {
    world.StepFrame();
    const Rect near = sprite.Get<UISprite>()->screenRect();
    EXPECT_NEAR(near.center().x, Seen({2, 1, 0}).x, 0.5f);
    EXPECT_NEAR(near.center().y, Seen({2, 1, 0}).y, 0.5f);
    EXPECT_NEAR(near.xMax(), Seen({3, 1, 0}).x, 0.5f);  // 100 pixels on each side are one unit
    EXPECT_NEAR(near.yMax(), Seen({2, 1.5f, 0}).y, 0.5f);

    canvas.transform().SetPosition({2, 1, 10});  // twice as far from the camera
    world.StepFrame();
    const Rect far = sprite.Get<UISprite>()->screenRect();
    EXPECT_NEAR(far.width, near.width / 2, 0.5f);

    // The text keeps its size on the canvas: half as many screen pixels, twice as far.
    ui.CollectDraws();
    int textSize = 0;
    for (const UIDrawItem& item : ui.drawList()) {
        if (item.kind == UIDrawItem::Kind::Text) textSize = item.fontSize;
    }
    EXPECT_NEAR(textSize, 40 * far.height / 100, 1);
}

TEST_F(WorldCanvas, ATapOnAWidgetInTheWorldReachesIt) {
    world.StepFrame();
    const Vector2 at = Seen({2, 1, 0});
    EXPECT_EQ(ui.Raycast(at), &sprite);
    EXPECT_EQ(ui.Raycast(Seen({0, 1, 0})), nullptr);
}

TEST_F(WorldCanvas, WithoutACameraTheWidgetsArePlacedAsOnTheScreen) {
    camera.SetEnabled(false);
    world.StepFrame();
    const Rect r = sprite.Get<UISprite>()->screenRect();
    const Vector2 expected = ui.WorldToScreen(Vector3(2, 1, 0));
    EXPECT_NEAR(r.center().x, expected.x, 0.5f);
    EXPECT_NEAR(r.center().y, expected.y, 0.5f);
}

}  // namespace
}  // namespace engine::uitest
