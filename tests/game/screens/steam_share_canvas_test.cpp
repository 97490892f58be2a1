// The desktop's share sheet: a share on the desktop puts the text on the clipboard and shows it on
// the panel with the busy spinner; the link button opens the link in the browser and closes; with no
// panel in the scene the share is only reported.
#include "game/screens/desktop/steam_share_canvas.hpp"

#include <gtest/gtest.h>

#include "engine/ui/ui_label.hpp"
#include "game/records/drawing_data.hpp"
#include "game/services/sharing_service.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::SteamShareCanvas;

class ShareCanvas : public screen_test::ScreenFixture {
protected:
    ShareCanvas() { game::SharingService::ResetForTests(); }
    ~ShareCanvas() override { game::SharingService::ResetForTests(); }

    SteamShareCanvas& AddCanvas() {
        auto& root = world.CreateObject("SteamShareCanvas");
        auto& share = Child(root, "SharePanel");
        auto& success = Child(root, "SuccessPanel");
        auto& text = Child(share, "ShareLink").Add<engine::UILabel>();
        text.sceneObject().SetActive(false);  // read here, never drawn
        return root.AddWith<SteamShareCanvas>([&](SteamShareCanvas& c) {
            c.shareLink = &text;
            c.sharePanel = &share;
            c.successPanel = &success;
        });
    }
    void Share(const std::string& text, const std::string& url) {
        game::DrawingData drawing;
        game::SharingService::instance().ShareUrl(drawing, text, url);
    }
};

TEST_F(ShareCanvas, ADesktopShareShowsThePanelWithTheTextOnTheClipboardAndTheLinkOpens) {
    Build();
    SteamShareCanvas& canvas = AddCanvas();
    world.StepFrame();
    EXPECT_FALSE(canvas.sceneObject().activeSelf());

    Share("Look at [b]Tom[/b]: https://olvex.test/d/1", "https://olvex.test/d/1");
    EXPECT_TRUE(canvas.sceneObject().activeSelf());
    EXPECT_TRUE(canvas.sharePanel->activeSelf());
    EXPECT_FALSE(canvas.successPanel->activeSelf());
    EXPECT_EQ(canvas.shareLink->text, "Look at [[b]Tom[[/b]: https://olvex.test/d/1");  // never markup
    EXPECT_EQ(world.system<engine::Input>().clipboardText(), "Look at [b]Tom[/b]: https://olvex.test/d/1");
    world.StepFrame();
    EXPECT_TRUE(screen->spinner->activeSelf());  // switched on once the frame is over
    ASSERT_FALSE(fakes.analytics.events.empty());
    EXPECT_EQ(fakes.analytics.events.back().name, "share");

    canvas.Success();
    EXPECT_FALSE(canvas.sharePanel->activeSelf());
    EXPECT_TRUE(canvas.successPanel->activeSelf());

    canvas.ShareLink();
    EXPECT_EQ(fakes.urls.opened, std::vector<std::string>{"https://olvex.test/d/1"});
    EXPECT_FALSE(canvas.sceneObject().activeSelf());
    EXPECT_FALSE(screen->spinner->activeSelf());
    EXPECT_TRUE(fakes.hostActivity.shares.empty());  // the desktop has no phone share sheet
}

TEST_F(ShareCanvas, WithoutAPanelOrOnceItIsGoneTheShareIsOnlyReported) {
    Build();
    Share("Look: https://olvex.test/d/1", "https://olvex.test/d/1");
    EXPECT_EQ(world.system<engine::Input>().clipboardText(), "Look: https://olvex.test/d/1");

    SteamShareCanvas& canvas = AddCanvas();
    world.StepFrame();
    world.Destroy(&canvas.sceneObject());
    world.StepFrame();
    EXPECT_EQ(SteamShareCanvas::instance.get(), nullptr);
    Share("Again: https://olvex.test/d/2", "https://olvex.test/d/2");
    EXPECT_EQ(fakes.analytics.events.size(), 2u);
    EXPECT_FALSE(screen->spinner->activeSelf());
}

}  // namespace
