#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_center_on_child.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_scroll_view.hpp"
#include "engine/ui/ui_wrap_content.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::uitest {
namespace {

// A strip of ten 100 px swatches in a 300 px window, looping, that centres the swatch it stops on.
class Strip : public UIFixture {
protected:
    SceneObject& panelObject = MakePanel();
    SceneObject& content = MakeContent();
    UIScrollView* scroll = panelObject.Get<UIScrollView>();
    UICenterOnChild* center = content.Get<UICenterOnChild>();
    std::vector<SceneObject*> centred;

    SceneObject& MakePanel() {
        auto& p = world.CreateObject("strip");
        p.transform().SetParent(&root.transform(), false);
        p.AddWith<UIPanel>([](UIPanel& panel) {
            panel.clipping = UIClipping::SoftClip;
            panel.baseClipRegion = Vector4(0, 0, 300, 100);
        });
        p.Add<UIScrollView>();
        return p;
    }
    SceneObject& MakeContent() {
        auto& c = world.CreateObject("swatches");
        c.transform().SetParent(&panelObject.transform(), false);
        // Built out of order: the wrap-around list sorts them by position.
        for (int i = 9; i >= 0; --i) {
            auto& s =
                Sprite("swatch" + std::to_string(i), {static_cast<float>(i) * 100.0f, 0}, 90, 90, 1, &c);
            s.Add<UIDragScrollView>();
        }
        c.AddWith<UIWrapContent>([](UIWrapContent& w) { w.itemSize = 100; });
        c.Add<UICenterOnChild>();
        return c;
    }
    void SetUp() override {
        center->onCenter +=
            Delegate<SceneObject*>::FromCallable([this](SceneObject* o) { centred.push_back(o); });
        world.StepFrame();
    }
    // Where a swatch is on screen, relative to the window's middle.
    float ScreenX(const std::string& name) {
        return ui.WorldToScreen(content.FindChild(name)->transform().position()).x - kCenter.x;
    }
};

TEST_F(Strip, WrapsIntoALoopAroundTheWindow) {
    // Sorted and laid out from swatch0, then wrapped so each lies within half the loop of the middle.
    EXPECT_NEAR(ScreenX("swatch0"), 0, 0.01);
    EXPECT_NEAR(ScreenX("swatch4"), 400, 0.01);
    EXPECT_NEAR(ScreenX("swatch9"), -100, 0.01);  // carried round to the left
    scroll->Press(true);
    scroll->MoveRelative({-2550, 0, 0});  // far to the left: two and a half loops
    scroll->Press(false);
    for (int i = 0; i < 10; ++i) {
        float x = ScreenX("swatch" + std::to_string(i));
        EXPECT_GE(x, -500.01f);
        EXPECT_LE(x, 500.01f);
    }
    // The panel's window stays where it was.
    Rect clip = panelObject.Get<UIPanel>()->clipScreenRect();
    EXPECT_NEAR(clip.center().x, kCenter.x, 0.01);
}

TEST_F(Strip, ADragEndsWithTheNearestSwatchSpringingIntoTheMiddle) {
    centred.clear();
    Press(kCenter);
    Move(kCenter + Vector2(-60, 0));
    Move(kCenter + Vector2(-160, 0));  // swatch2 now 40 px right of the middle, still moving left
    Release(kCenter + Vector2(-160, 0));
    ASSERT_EQ(centred.size(), 1u);
    SceneObject* target = centred[0];
    EXPECT_EQ(center->centeredObject(), target);
    world.StepSeconds(2.0f);  // the spring runs on real time
    EXPECT_NEAR(ScreenX(target->name), 0, 0.5);
    EXPECT_FALSE(scroll->springing());
    // No click reached the swatch the drag began on.
    EXPECT_EQ(ui.Raycast(kCenter), target);
}

TEST_F(Strip, CenterOnReportsAtOnceAndArrivesWithTimeStopped) {
    world.time().timeScale = 0.0f;
    centred.clear();
    center->CenterOn(&content.FindChild("swatch3")->transform());
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_EQ(centred[0]->name, "swatch3");
    world.StepSeconds(2.0f);
    EXPECT_NEAR(ScreenX("swatch3"), 0, 0.5);
    EXPECT_EQ(ui.Raycast(kCenter)->name, "swatch3");
}

TEST_F(Strip, ACopiedStripScrollsAndCentresOnItsOwn) {
    SceneObject& copy = world.Instantiate(panelObject, &root.transform());
    world.StepFrame();
    auto* copyScroll = copy.Get<UIScrollView>();
    auto* copyCenter = copy.FindChild("swatches")->Get<UICenterOnChild>();
    std::vector<SceneObject*> copyCentred;
    copyCenter->onCenter +=
        Delegate<SceneObject*>::FromCallable([&](SceneObject* o) { copyCentred.push_back(o); });
    centred.clear();
    copyScroll->Press(true);
    copyScroll->MoveRelative({-1230, 0, 0});
    copyScroll->Press(false);
    copyCenter->Recenter();
    ASSERT_EQ(copyCentred.size(), 1u);
    EXPECT_TRUE(copyCentred[0]->transform().IsChildOf(copy.transform()));
    EXPECT_EQ(center->onCenter.size(), 1u);    // listeners added to the copy stay with the copy
    EXPECT_NEAR(ScreenX("swatch0"), 0, 0.01);  // the original did not move
    for (Transform* t : copy.FindChild("swatches")->transform().children()) {
        float x = ui.WorldToScreen(t->position()).x - kCenter.x;
        EXPECT_GE(x, -500.01f);
        EXPECT_LE(x, 500.01f);
    }
}

}  // namespace
}  // namespace engine::uitest
