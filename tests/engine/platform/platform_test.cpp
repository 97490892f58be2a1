/*
 * Checks the services a Platform hands out, first in their desktop form and then as recording
 * fakes. Tests that go through a Platform take it from a TestWorld, while the thread pool and link
 * opener are also tested on their own. Work meant for the main thread waits in a queue that
 * StepFrame or Drain runs, so several checks look both before and after that call. FakePlatform
 * swaps the services of an existing world, so it is created after the world, and calls made
 * through the platform from then on reach the fakes. Checks on saved data read the files back
 * separately.
 */
#include "engine/platform/platform.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/platform/analytics.hpp"
#include "engine/platform/attribution.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "engine/platform/rewarded_videos.hpp"
#include "engine/platform/thread_pool.hpp"
#include "engine/platform/url_opener.hpp"
#include "tests/engine/platform/temp_folder.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

using testing::TempFolder;

TEST(Platform, PreferencesLiveInTheDataFolderAndAreSavedWhenThePlatformCloses) {
    TempFolder temp;
    {
        // Leaving this scope closes the world and its platform, which triggers the final save. The
        // temporary folder is declared outside so that it outlives both worlds.
        TestWorld world;
        // The folder is set before the first preference is touched, so that the values belong to
        // this folder.
        Platform::current().SetDataFolder(temp / "data");
        PlayerPrefs::SetInt("reviewChecksMade", 2);
        ASSERT_TRUE(PlayerPrefs::Save());
        // A separate store reads the file itself, which shows that Save reached the disk and not
        // just memory.
        EXPECT_EQ(PreferenceStore(temp / "data" / Platform::kPreferencesFile).GetInt("reviewChecksMade"), 2);
        // This value has no Save of its own; finding it in the second world proves the save on
        // closing.
        PlayerPrefs::SetString("DeclinedSignIn", "1");  // not saved yet
    }
    TestWorld world;
    Platform::current().SetDataFolder(temp / "data");
    EXPECT_EQ(PlayerPrefs::GetInt("reviewChecksMade"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("DeclinedSignIn"), "1");
}

TEST(Platform, ATemporaryDataFolderIsFreshAndGoesWithThePlatform) {
    // The path is copied out because the platform that knows it is gone by the time of the last
    // check.
    std::filesystem::path folder;
    {
        TestWorld world;
        auto& platform = world.system<Platform>();
        // A fresh folder holds no preferences, so a test using it does not see values from earlier
        // runs.
        platform.UseTemporaryDataFolder();
        folder = platform.files().dataFolder();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
        PlayerPrefs::SetInt("x", 1);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Platform, SettingsComeFromOverridesThenTheEnvironmentThenTheDefault) {
    TestWorld world;
    auto& platform = world.system<Platform>();
    // The environment name is built from the key: "test.base-url" becomes TEST_BASE_URL, with dots
    // and dashes as underscores, behind the OLVEX_ prefix. The variable belongs to the whole
    // process, so it is removed again at the end of the test.
    EXPECT_EQ(platform.Setting("test.base-url", "http://default/api/"), "http://default/api/");
    ::setenv("OLVEX_TEST_BASE_URL", "http://env/api/", 1);
    EXPECT_EQ(platform.Setting("test.base-url", "http://default/api/"), "http://env/api/");
    // The variable is still set here, so this result shows that the override wins over it.
    platform.SetSetting("test.base-url", "http://flag/api/");
    EXPECT_EQ(platform.Setting("test.base-url", "http://default/api/"), "http://flag/api/");
    ::unsetenv("OLVEX_TEST_BASE_URL");
}

TEST(DeviceInfo, LanguageComesFromTheLocaleAndPlatformsByName) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The part before the underscore or dot picks the language, and the encoding and modifier
    // after it are ignored. The country matters for Chinese, where CN and TW select the script and
    // a bare "zh" gives plain "Chinese". "C", "POSIX" and an empty locale count as English, while
    // a code that is not known gives "Unknown".
    const Case cases[] = {
        {"de_DE.UTF-8", "German"},
        {"en_US", "English"},
        {"C", "English"},
        {"POSIX", "English"},
        {"pt_BR.UTF-8@x", "Portuguese"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"ko_KR", "Korean"},
        {"xx_YY", "Unknown"},
        {"", "English"},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language) << c.locale;

    // Name and parser must agree: a platform written out by name has to parse back to the same
    // value.
    for (auto p : {RuntimePlatform::LinuxDesktop, RuntimePlatform::Android, RuntimePlatform::IPhone,
                   RuntimePlatform::WindowsStoreARM, RuntimePlatform::WindowsPhone}) {
        EXPECT_EQ(ParseRuntimePlatform(RuntimePlatformName(p)), p);
    }
    // "desktop" is accepted as a second name, while an unknown name gives an empty optional
    // instead of a default.
    EXPECT_EQ(ParseRuntimePlatform("desktop"), RuntimePlatform::LinuxDesktop);
    EXPECT_EQ(ParseRuntimePlatform("amiga"), std::nullopt);
    EXPECT_TRUE(IsWindowsStore(RuntimePlatform::WindowsStoreX64));
    EXPECT_FALSE(IsWindowsStore(RuntimePlatform::WindowsPhone));
}

TEST(ThreadPool, RunsWorkOffTheMainThreadAndReportsFailuresThere) {
    // The queue is declared before the pool, so it still exists when closing workers post their
    // failures to it.
    MainThreadQueue queue;
    // Both values are written by workers and read here, hence atomics. They are captured by
    // reference and so must outlive the pool.
    std::atomic<int> done{0};
    std::atomic<bool> offMain{true};
    const auto mainThread = std::this_thread::get_id();
    {
        ThreadPool pool(queue, 3);
        for (int i = 0; i < 50; ++i) {
            pool.Enqueue([&] {
                if (std::this_thread::get_id() == mainThread) offMain = false;
                ++done;
            });
        }
        pool.Enqueue([] { throw std::runtime_error("boom"); });
        pool.Enqueue([&] { ++done; });  // the worker survives the failure
    }                                   // closing finishes queued work
    // Fifty jobs plus the one after the failure make 51; the throwing job does not count.
    EXPECT_EQ(done, 51);
    EXPECT_TRUE(offMain);
    // Capturing can start this late because the failure is logged by Drain on this thread, not by
    // the worker. The one drained entry is that report.
    LogCapture log;
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Background work failed: boom"));
}

TEST(Platform, WorkPostedFromOtherThreadsRunsAtTheStartOfTheNextFrame) {
    TestWorld world;
    auto& platform = world.system<Platform>();
    std::atomic<bool> posted{false};
    // A plain int is enough, since the posted work that writes it runs on this thread inside
    // StepFrame.
    int ranOnFrame = -1;
    platform.threadPool().Enqueue([&] {
        platform.mainThread().Post([&] { ranOnFrame = world.time().frameCount(); });
        // Set after Post, so once the loop below ends the work is certain to be in the queue.
        posted = true;
    });
    while (!posted) std::this_thread::yield();
    // Posting alone runs nothing; the value changes in StepFrame.
    EXPECT_EQ(ranOnFrame, -1);
    world.StepFrame();
    EXPECT_EQ(ranOnFrame, world.time().frameCount());
}

TEST(Platform, AnIncomingLinkTakesThePathOfTheRunningPlatform) {
    // Desktop: the attribution package hands it to its first listener on the next frame.
    {
        TestWorld world;
        auto& platform = world.system<Platform>();
        // Sent before there is a listener: the link is held back and goes to the listener added
        // below.
        platform.DeliverIncomingLink("olvex2://abc");
        std::vector<std::string> links;
        auto listener =
            AttributionService::LinkListener::FromCallable([&](const std::string& l) { links.push_back(l); });
        platform.attribution().AddDeepLinkListener(listener);
        // Even with a listener now present, the held link waits for the next frame, so
        // AddDeepLinkListener does not call back into its caller.
        EXPECT_TRUE(links.empty());
        world.StepFrame();
        EXPECT_EQ(links, std::vector<std::string>{"olvex2://abc"});
        platform.DeliverIncomingLink("olvex2://def");  // with a listener: at once
        // A removed listener gets nothing more: "ghi" is missing from the list even after another
        // frame.
        platform.attribution().RemoveDeepLinkListener(listener);
        platform.DeliverIncomingLink("olvex2://ghi");
        world.StepFrame();
        EXPECT_EQ(links, (std::vector<std::string>{"olvex2://abc", "olvex2://def"}));

        // A delivery still queued when the service is replaced is dropped, not run on a dead one.
        platform.DeliverIncomingLink("olvex2://late");
        platform.attribution().AddDeepLinkListener(listener);
        // Installing the fakes replaces the attribution service while its delivery is still
        // queued. The queued work must notice this, and the list stays at two.
        FakePlatform fakes(world);
        world.StepFrame();
        EXPECT_EQ(links.size(), 2u);
    }
    // Android: the host activity holds it as the current link and tells its listener.
    TestWorld world;
    auto& platform = world.system<Platform>();
    // The device platform decides which way a link goes, so it is set before the link arrives.
    platform.device.platform = RuntimePlatform::Android;
    int told = 0;
    platform.hostActivity().SetLinkListener([&] { ++told; });
    platform.DeliverIncomingLink("olvex2://xyz");
    EXPECT_EQ(platform.hostActivity().GetUri(), "olvex2://xyz");
    EXPECT_EQ(told, 1);
    // With the fakes installed, links take the same paths.
    FakePlatform fakes(world);
    // The link is found in the fake host activity, so the Android path looks up the current
    // service for each delivery.
    platform.DeliverIncomingLink("olvex2://faked");
    EXPECT_EQ(fakes.hostActivity.uri, "olvex2://faked");
}

TEST(DesktopAnalytics, AppendsOneJsonLinePerEventToTheDataFolder) {
    TestWorld world;
    auto& platform = world.system<Platform>();
    platform.UseTemporaryDataFolder();
    // Parameter values are held in a variant, so the exact type is spelled out; a bare literal
    // might match another alternative.
    platform.analytics().CustomEvent("gameStarted", {{"userDrawings", int64_t(3)}});
    platform.analytics().CustomEvent(
        "share", {{"action", std::string("shareDrawing")}, {"drawingType", std::string("Pickaxe")}});
    // The platform is still open, so both events must already have been written to the file when
    // CustomEvent returned.
    std::ifstream in(platform.files().Resolve(Platform::kAnalyticsFile));
    std::string first, second, rest;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    // The failed third read shows that there are exactly two lines.
    EXPECT_FALSE(std::getline(in, rest));
    auto a = nlohmann::json::parse(first);
    EXPECT_EQ(a["event"], "gameStarted");
    EXPECT_EQ(a["parameters"]["userDrawings"], 3);
    EXPECT_TRUE(a["time"].is_number_integer());
    // The JSON library keeps object keys sorted, which makes the dumped text stable enough to
    // compare as a whole.
    EXPECT_EQ(nlohmann::json::parse(second)["parameters"].dump(),
              R"({"action":"shareDrawing","drawingType":"Pickaxe"})");
}

TEST(DesktopServices, AnswerAsADesktopWithoutPhoneServices) {
    TestWorld world;
    auto& platform = world.system<Platform>();
    // A desktop has no permission prompts, so a permission counts as held, and a request is
    // answered with a grant before the call returns. The other two callbacks may be left empty.
    EXPECT_TRUE(platform.permissions().HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
    bool granted = false;
    platform.permissions().RequestPermission("p", {[&](const std::string&) { granted = true; }, {}, {}});
    EXPECT_TRUE(granted);

    // No video is available, yet Show still answers, with Failed, so game code waiting for a
    // result is not left hanging.
    EXPECT_FALSE(platform.rewardedVideos().IsReady());
    std::optional<VideoResult> result;
    platform.rewardedVideos().Show({{}, [&](VideoResult r) { result = r; }});
    EXPECT_EQ(result, VideoResult::Failed);

    bool signedIn = false, reported = false;
    // Signing in comes first because progress reported while signed out is refused. Both callbacks
    // run before their calls return.
    platform.gameServices().Authenticate([&](bool ok) { signedIn = ok; });
    platform.gameServices().ReportProgress("CgkI_first", 100.0, [&](bool ok) { reported = ok; });
    EXPECT_TRUE(signedIn && reported);

    int quits = 0;
    // The cast to a reference throws if another kind of host activity is installed, so the test
    // stops here instead of going on with the wrong object.
    auto& activity = dynamic_cast<DesktopHostActivity&>(platform.hostActivity());
    activity.quitHandler = [&] { ++quits; };
    activity.Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(activity.GetStringResource("yes"), "Yes");
    std::filesystem::path cache = activity.externalCacheDir();
    EXPECT_TRUE(std::filesystem::is_directory(cache));
    // The cache folder exists on disk and sits two levels below the Android data folder, as it
    // does on a phone.
    EXPECT_EQ(cache.parent_path().parent_path(), platform.files().Resolve("external/Android/data"));
}

TEST(DesktopServices, ADialogShownForRealDeliversTheButtonPressed) {
    TestWorld world;
    auto& platform = world.system<Platform>();
    auto& activity = dynamic_cast<DesktopHostActivity&>(platform.hostActivity());
    std::vector<std::string> pressed;
    auto ask = [&] {
        activity.ShowAlertDialog({"Quit?", "Are you sure?", "Yes", "No", true,
                                  [&] { pressed.push_back("yes"); }, [&] { pressed.push_back("no"); }});
    };
    ask();  // no window: logged, never answered
    EXPECT_TRUE(world.log().Contains("Host activity: dialog \"Quit?\": Are you sure?"));
    for (auto answer :
         {AlertDialog::Answer::Positive, AlertDialog::Answer::Negative, AlertDialog::Answer::Dismissed}) {
        // The presenter stands for a real window. It takes over the dialog and moves it into the
        // posted work, because that work runs after ShowAlertDialog has returned. The answer is
        // captured by value since each loop round has its own.
        activity.dialogPresenter = [&, answer](AlertDialog d) {
            platform.mainThread().Post([d = std::move(d), answer] { d.Deliver(answer); });
        };
        ask();
    }
    EXPECT_TRUE(pressed.empty()) << "answers arrive with the next frame";
    world.StepFrame();
    // Three dialogs were answered but two entries appear: dismissing runs neither button's action.
    EXPECT_EQ(pressed, (std::vector<std::string>{"yes", "no"}));
    // A button without an action only closes the dialog.
    AlertDialog bare{"t", "m", "Yes", "No", true, {}, {}};
    // The call itself is the check: an empty action must be skipped, since calling an empty
    // std::function throws.
    bare.Deliver(AlertDialog::Answer::Positive);
}

TEST(DesktopServices, FullScreenFollowsTheWindowAndTheOtherFlagsReadBack) {
    TestWorld world;
    auto& display = world.system<Platform>().display;
    display.SetFullScreen(true);  // headless: nothing to change, the flag reads back
    EXPECT_TRUE(display.fullScreen());
    bool windowFull = false;
    int asked = 0;
    // The window hook is asked for a state and returns the one it really reached; here a request
    // for full screen always comes back as false.
    display.applyFullScreen = [&](bool on) {
        ++asked;
        if (on) return windowFull;  // this window refuses to go full screen
        windowFull = false;
        return false;
    };
    display.SetFullScreen(true);
    EXPECT_FALSE(display.fullScreen()) << "the flag says what the window did";
    // Noting a change records what the window already did and does not call the hook, or each
    // toggle would be sent back to the window.
    display.NoteFullScreen(true);  // the player toggled it
    EXPECT_TRUE(display.fullScreen());
    display.SetFullScreen(false);
    EXPECT_FALSE(display.fullScreen());
    // The two calls are the SetFullScreen(true) and SetFullScreen(false) made since the hook was
    // installed; neither the headless call nor the noted toggle is among them.
    EXPECT_EQ(asked, 2);
    display.sleepTimeout = DisplaySettings::kNeverSleep;
    display.runInBackground = false;
    EXPECT_EQ(display.sleepTimeout, DisplaySettings::kNeverSleep);
}

// Writes a stand-in opener that records its arguments, so the test sees exactly what it got.
std::filesystem::path WriteOpener(const TempFolder& temp, int exitCode) {
    // The exit code is part of the name, so two openers can live side by side in one folder.
    auto script = temp / ("opener" + std::to_string(exitCode));
    // The script writes its argument count and its first argument on separate lines, then exits
    // with the given code. The stream is a temporary and is closed by the end of the statement,
    // which matters because Linux will not run a file still open for writing.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << (temp / "args").string()
                          << "'\nexit " << exitCode << "\n";
    ::chmod(script.c_str(), 0755);
    return script;
}

TEST(DesktopUrlOpener, PassesTheLinkAsOneArgumentAndReportsTheOutcome) {
    TempFolder temp;
    LogCapture log;
    DesktopUrlOpener opener;
    opener.program = WriteOpener(temp, 0).string();
    // The link is full of characters a shell would act on: an ampersand, a semicolon and a command
    // substitution. Passed through a shell, it would be split and would create the file "pwned".
    const std::string link = "https://example.invalid/a?b=1&c=$(touch pwned);d";
    EXPECT_TRUE(opener.OpenUrl(link));
    std::ifstream args(temp / "args");
    std::string count, first;
    std::getline(args, count);
    std::getline(args, first);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(first, link);
    // Both the temporary folder and the working directory are searched, as the file would appear
    // wherever the command ran.
    EXPECT_FALSE(std::filesystem::exists(temp / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    // A program that runs but exits with a code other than zero counts as a failure.
    opener.program = WriteOpener(temp, 4).string();
    EXPECT_FALSE(opener.OpenUrl("http://example.invalid/"));
    // A program that cannot be started at all is reported in the same way, as false.
    opener.program = (temp / "no-such-opener").string();
    EXPECT_FALSE(opener.OpenUrl("olvex2://abc"));
    EXPECT_TRUE(log.Contains("Could not open link"));
}

TEST(UrlOpener, OnlyAllowedSchemesAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is compared without regard to case. "-h" has no scheme and would read as an
    // option to the opener program, and a line break rules out a link even when its scheme is
    // allowed.
    const Case cases[] = {
        {"http://a/", true},
        {"HTTPS://a/", true},
        {"olvex2://123", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"-h", false},
        {"", false},
        {"https://a/\nb", false},
    };
    TempFolder temp;
    LogCapture log;
    DesktopUrlOpener opener;
    // This opener succeeds whenever it runs, so a false from OpenUrl below must come from the
    // refusal itself.
    opener.program = WriteOpener(temp, 0).string();
    for (const auto& c : cases) {
        EXPECT_EQ(opener.IsAllowed(c.url), c.allowed) << c.url;
        // Allowed links are not opened here. That keeps the argument file absent unless a refused
        // link gets through.
        if (!c.allowed) {
            EXPECT_FALSE(opener.OpenUrl(c.url)) << c.url;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(temp / "args"));  // nothing refused reached the opener
    EXPECT_TRUE(log.Contains("Refused to open link"));
}

TEST(RecordingFakes, RecordCallsAndAnswerAsScripted) {
    TestWorld world;
    FakePlatform fakes(world);
    auto& platform = world.system<Platform>();
    // Comparing addresses shows that the platform now hands out the fake itself, so what the test
    // reads from it is what the game code would reach.
    EXPECT_EQ(&platform.permissions(), &fakes.permissions);

    // Permissions: scripted answers in order, deferred answers, a failing query.
    std::vector<std::string> answers;
    PermissionCallbacks callbacks{[&](const std::string&) { answers.push_back("granted"); },
                                  [&](const std::string&) { answers.push_back("denied"); },
                                  [&](const std::string&) { answers.push_back("never"); }};
    // Each request uses up the next scripted answer, and a grant also changes what HasPermission
    // says afterwards.
    fakes.permissions.answers = {PermissionAnswer::DeniedAndDontAskAgain, PermissionAnswer::Granted};
    platform.permissions().RequestPermission("storage", callbacks);
    EXPECT_FALSE(platform.permissions().HasPermission("storage"));
    platform.permissions().RequestPermission("storage", callbacks);
    EXPECT_TRUE(platform.permissions().HasPermission("storage"));
    // From here a request is kept instead of answered, which lets a test act between the question
    // and the answer.
    fakes.permissions.deferAnswers = true;
    platform.permissions().RequestPermission("camera", callbacks);
    EXPECT_EQ(fakes.permissions.pendingCount(), 1u);
    EXPECT_TRUE(fakes.permissions.AnswerPending(PermissionAnswer::Denied));
    EXPECT_EQ(answers, (std::vector<std::string>{"never", "granted", "denied"}));
    EXPECT_EQ(fakes.permissions.requests, (std::vector<std::string>{"storage", "storage", "camera"}));
    // A set error text makes the query throw, imitating a phone bridge that fails.
    fakes.permissions.queryError = "no bridge";
    EXPECT_THROW(platform.permissions().HasPermission("storage"), std::runtime_error);

    // Host activity: intents, dialogs and their buttons, shares, links, quitting.
    platform.hostActivity().StartActivity({"android.settings.APPLICATION_DETAILS_SETTINGS",
                                           "package:org.olvex.game",
                                           {"android.intent.category.DEFAULT"},
                                           0x10000000});
    ASSERT_EQ(fakes.hostActivity.intents.size(), 1u);
    EXPECT_EQ(fakes.hostActivity.intents[0].flags, 0x10000000);
    int yes = 0;
    platform.hostActivity().ShowAlertDialog(
        {"Quit?", "Are you sure?", "Yes", "No", true, [&] { ++yes; }, {}});
    // The press returns whether a dialog was open, not whether an action ran: true here with an
    // empty action, then false once the dialog is gone.
    EXPECT_TRUE(fakes.hostActivity.PressNegative());   // no action: just closes
    EXPECT_FALSE(fakes.hostActivity.PressPositive());  // already closed
    platform.hostActivity().ShowAlertDialog(
        {"Quit?", "Are you sure?", "Yes", "No", true, [&] { ++yes; }, {}});
    EXPECT_TRUE(fakes.hostActivity.Dismiss());
    platform.hostActivity().ShowAlertDialog(
        {"Quit?", "Are you sure?", "Yes", "No", true, [&] { ++yes; }, {}});
    EXPECT_TRUE(fakes.hostActivity.PressPositive());
    // Of the three dialogs just the last was confirmed; the negative press and the dismissal left
    // the count alone.
    EXPECT_EQ(yes, 1);
    platform.hostActivity().Share("look at this");
    platform.hostActivity().Quit();
    EXPECT_EQ(fakes.hostActivity.shares, std::vector<std::string>{"look at this"});
    EXPECT_EQ(fakes.hostActivity.quitCount, 1);

    // Notifications.
    int id = platform.notifications().Schedule(1'700'000'000'000, "Come back!");
    platform.notifications().Schedule(1'700'000'000'001, "Second");
    // Cancelling takes the entry off the schedule and also records its id, so a test can check
    // either side.
    platform.notifications().Cancel(id);
    ASSERT_EQ(fakes.notifications.scheduled.size(), 1u);
    EXPECT_EQ(fakes.notifications.scheduled[0].text, "Second");
    EXPECT_EQ(fakes.notifications.cancelled, std::vector<int>{id});

    // Rewarded videos: shown then finished, skipped, failed when not ready.
    std::vector<std::string> video;
    VideoCallbacks watch{[&] { video.push_back("shown"); },
                         [&](VideoResult r) {
                             video.push_back(r == VideoResult::Finished  ? "finished"
                                             : r == VideoResult::Skipped ? "skipped"
                                                                         : "failed");
                         }};
    platform.rewardedVideos().Initialize("1a2b3c4d");
    // With no result scripted, the video stays open after "shown" until Finish ends it.
    platform.rewardedVideos().Show(watch);
    EXPECT_TRUE(fakes.rewardedVideos.Finish(VideoResult::Finished));
    // With a result scripted, the video is shown and ended within Show itself.
    fakes.rewardedVideos.nextResult = VideoResult::Skipped;
    platform.rewardedVideos().Show(watch);
    // A video that is not ready fails without a "shown" first, which is why the list ends in a
    // lone "failed".
    fakes.rewardedVideos.ready = false;
    platform.rewardedVideos().Show(watch);
    EXPECT_EQ(video, (std::vector<std::string>{"shown", "finished", "shown", "skipped", "failed"}));
    EXPECT_EQ(fakes.rewardedVideos.initializedWith, std::vector<std::string>{"1a2b3c4d"});

    // Attribution: start reports, events, a deferred link, a failing measurement.
    std::vector<std::string> links;
    platform.attribution().AddDeepLinkListener(
        AttributionService::LinkListener::FromCallable([&](const std::string& l) { links.push_back(l); }));
    platform.attribution().Initialize("123456", "0123456789abcdef0123456789abcdef");
    platform.attribution().MeasureSession();
    fakes.attribution.deferredLink = "olvex2://deferred";
    // The first check uses up the deferred link and the second finds none, but both are recorded
    // with their argument of 3000.
    platform.attribution().CheckForDeferredDeepLink(3000);
    platform.attribution().CheckForDeferredDeepLink(3000);  // delivered once only
    fakes.attribution.DeliverDeepLink("olvex2://direct");
    platform.attribution().MeasureEvent({"level_achieved", "Level 1"});
    // The event is recorded before the error is thrown, so the list checked below holds two events
    // although the second call failed.
    fakes.attribution.measureError = "offline";
    EXPECT_THROW(platform.attribution().MeasureEvent({"share", ""}), std::runtime_error);
    EXPECT_EQ(links, (std::vector<std::string>{"olvex2://deferred", "olvex2://direct"}));
    EXPECT_EQ(fakes.attribution.sessions, 1);
    EXPECT_EQ(fakes.attribution.deferredChecks, (std::vector<int>{3000, 3000}));
    ASSERT_EQ(fakes.attribution.events.size(), 2u);
    EXPECT_EQ(fakes.attribution.events[0].attribute1, "Level 1");

    // Game services: a declined sign-in, then a successful one, reports, sign-out, the screen.
    std::vector<bool> signIns;
    // One refusal is scripted; once it is used up, sign-ins succeed by default.
    fakes.gameServices.authenticateAnswers = {false};
    platform.gameServices().Authenticate([&](bool ok) { signIns.push_back(ok); });
    platform.gameServices().Authenticate([&](bool ok) { signIns.push_back(ok); });
    EXPECT_EQ(signIns, (std::vector<bool>{false, true}));
    EXPECT_TRUE(platform.gameServices().isAuthenticated());
    bool reported = true;
    // The report is recorded even though its callback is told false, so a test can see what was
    // attempted.
    fakes.gameServices.reportSucceeds = false;
    platform.gameServices().ReportProgress("ACH_1", 100.0, [&](bool ok) { reported = ok; });
    EXPECT_FALSE(reported);
    platform.gameServices().ShowAchievements();
    platform.gameServices().SignOut();
    EXPECT_FALSE(platform.gameServices().isAuthenticated());
    EXPECT_EQ(fakes.gameServices.reports, (std::vector<std::pair<std::string, double>>{{"ACH_1", 100.0}}));
    EXPECT_EQ(fakes.gameServices.achievementsShown, 1);

    // Analytics and links.
    platform.analytics().CustomEvent("missionStarted", {{"missionID", std::string("Level 1")}});
    ASSERT_EQ(fakes.analytics.events.size(), 1u);
    // Parameters keep their order as pairs, and std::get throws if the value was stored as a type
    // other than a string.
    EXPECT_EQ(std::get<std::string>(fakes.analytics.events[0].parameters[0].second), "Level 1");
    // The scripted result changes the answer only; the link is still recorded as opened.
    fakes.urls.result = false;
    EXPECT_FALSE(platform.urls().OpenUrl("https://example.invalid/"));
    EXPECT_EQ(fakes.urls.opened, std::vector<std::string>{"https://example.invalid/"});
}

}  // namespace
}  // namespace engine
