/*
 * Drives the Android permission scene, loaded from its real content file, against fakes that
 * record each call. A test sets how the permission service will answer and then loads scene 0; the
 * load itself already queries and asks, so the log and the requests can be checked at once, while
 * the switch to StartUp needs a frame. From a denied state the tests go on through AllowPressed,
 * which asks again or opens the settings page, or leave through ExitPressed.
 */
#include "game/startup/android_pre_start.hpp"

#include <gtest/gtest.h>

#include "content/content_files.hpp"
#include "engine/object/scene_object.hpp"
#include "tests/game/startup/road_fixture.hpp"

namespace game {
namespace {

class AndroidPreStartTest : public RoadFixture {
protected:
    AndroidPreStartTest() {
        content::RegisterComponents(world.components());
        world.scenes().RegisterFile(content::ContentFolder() + "/levels/pre_start.json");
        // A quiet stand-in for the start-up scene: these tests look only at the switch to it.
        world.scenes().Register("StartUp", 1, [](engine::Scene& s) { s.Create("StartUp stand-in"); });
    }

    // Loads the scene anew and returns its component. The reference is good only while that scene
    // is loaded, so each load needs a new one.
    AndroidPreStart& Start() {
        world.scenes().LoadScene(0);
        return *world.Find<AndroidPreStart>();
    }
    engine::SceneObject& Panel(AndroidPreStart& p) { return *p.permissionPanel.get(); }
};

TEST_F(AndroidPreStartTest, GrantedAlreadyGoesOnWithoutThePanel) {
    fakes.permissions.granted.insert(AndroidPreStart::kPermission);
    auto& preStart = Start();
    EXPECT_FALSE(Panel(preStart).activeSelf());
    world.StepFrame();
    EXPECT_EQ(ActiveScene(), "StartUp");
    EXPECT_TRUE(fakes.permissions.requests.empty());
}

// If the permission cannot be queried, the player is not held on the panel: the error is logged
// and the game goes on.
TEST_F(AndroidPreStartTest, AQueryErrorIsLoggedAndCountsAsGranted) {
    fakes.permissions.queryError = "no such service";
    Start();
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Error, "Permission: no such service"));
    world.StepFrame();
    EXPECT_EQ(ActiveScene(), "StartUp");
}

TEST_F(AndroidPreStartTest, EachAnswerSetsTheFlagAndLogsItsLine) {
    struct Case {
        engine::PermissionAnswer answer;
        bool dontAskAgain;
        const char* line;
        const char* next;  // the scene after the request's frame
    };
    const Case cases[] = {
        {engine::PermissionAnswer::Granted, false, "Permission Granted.", "StartUp"},
        {engine::PermissionAnswer::Denied, false, "Permission Denied, Waiting For Allowed Permission.",
         "PreStart"},
        {engine::PermissionAnswer::DeniedAndDontAskAgain, true,
         "Permission Denied with Don't Ask Again. Waiting For Allowed Permission.", "PreStart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A permission left over from the case before would skip the request, and with it the line
        // this case looks for.
        fakes.permissions.granted.clear();
        fakes.permissions.answers = {c.answer};
        world.log().Clear();
        auto& preStart = Start();
        EXPECT_TRUE(world.log().Has(engine::LogLevel::Info, c.line)) << world.log().Dump();
        EXPECT_EQ(preStart.dontAskAgain(), c.dontAskAgain);
        world.StepFrames(2);
        EXPECT_EQ(ActiveScene(), c.next);
        // The panel belongs to the permission scene, so it may be touched only while that scene is
        // still active; after a grant it has gone with the scene.
        if (ActiveScene() == "PreStart") {
            EXPECT_TRUE(Panel(preStart).activeSelf());
        }
    }
}

TEST_F(AndroidPreStartTest, AllowAsksAgainWhileTheSystemStillAsks) {
    // The answers are used in order: the load gets Denied, the press on Allow gets Granted.
    fakes.permissions.answers = {engine::PermissionAnswer::Denied, engine::PermissionAnswer::Granted};
    auto& preStart = Start();
    world.StepFrames(2);
    ASSERT_EQ(ActiveScene(), "PreStart");
    preStart.AllowPressed();
    EXPECT_EQ(fakes.permissions.requests.size(), 2u);
    EXPECT_TRUE(fakes.hostActivity.intents.empty());
    EXPECT_TRUE(StepUntilActive("StartUp", 3));
}

TEST_F(AndroidPreStartTest, AfterNeverAskAgainAllowOpensTheSettingsPageAndAGrantThereGoesOn) {
    fakes.permissions.answers = {engine::PermissionAnswer::DeniedAndDontAskAgain};
    auto& preStart = Start();
    world.StepFrames(3);
    ASSERT_EQ(ActiveScene(), "PreStart");
    preStart.AllowPressed();
    // Still the one request from the load: after "don't ask again" the button sends the player to
    // the settings page instead of asking once more.
    EXPECT_EQ(fakes.permissions.requests.size(), 1u);
    ASSERT_EQ(fakes.hostActivity.intents.size(), 1u);
    const auto& intent = fakes.hostActivity.intents[0];
    EXPECT_EQ(intent.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(intent.data, "package:org.olvex.game");
    EXPECT_EQ(intent.categories, std::vector<std::string>{"android.intent.category.DEFAULT"});
    EXPECT_EQ(intent.flags, 0x10000000);

    // The player grants the permission on that page and comes back.
    fakes.permissions.granted.insert(AndroidPreStart::kPermission);
    // No button is pressed here: the waiting scene looks at the permission again by itself, and
    // one frame is enough to move on.
    world.StepFrame();
    EXPECT_EQ(ActiveScene(), "StartUp");
}

TEST_F(AndroidPreStartTest, ExitQuitsThroughTheHost) {
    auto& preStart = Start();
    // Called by its name, so this also fails if the method can no longer be found under that name.
    preStart.Call("ExitPressed");
    EXPECT_EQ(fakes.hostActivity.quitCount, 1);
}

}  // namespace
}  // namespace game
