// Sharing a drawing: the upload to a local stand-in of the drawing service, the share sheet and the
// gallery's submit page on success, and one clean failure (its log line, the callback, the end) for
// every way it can go wrong, including no service address at all.
#include "game/services/sharing_service.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/gzip.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "engine/ui/localization.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/services/http_client.hpp"
#include "tests/support/local_server.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::DrawingData;
using game::SharingService;

// An empty component, there only so that Run has something in the scene to start routines on.
struct Owner : engine::Component {};

// Awaits the routine and then raises the flag, which tells Run that it ended. The routine is taken
// by value, so the coroutine's frame owns it for as long as it runs.
engine::Routine AndThen(engine::Routine routine, bool& done) {
    co_await routine;
    done = true;
}

// Fixture with a local upload service that answers with the `status` and `location` a test has
// chosen and records what it was sent. The records are written on the server's thread, so tests
// read them under `mutex`.
class Sharing : public ::testing::Test {
protected:
    Sharing() {
        SharingService::instance().ResetForTests();
        // The text has two places to fill, the drawing's name and its link, so a test can check
        // both in one string.
        engine::Localization::Of(world).Set("English", "ShareText", "Look at <drawingname>: <url>");
        local.server.set_keep_alive_max_count(1);  // no connection left for the server's stop to wait out
        local.server.Post("/api/drawings", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            ++uploads;
            lastBody = req.body;
            // A missing header is recorded as an empty string, so "" stands for a request that
            // left the link's shortening on.
            lastShortenOff =
                req.has_header("X-DisableShorten") ? req.get_header_value("X-DisableShorten") : "";
            res.status = status;
            // An empty `location` sends no header at all, which is how a test plays a service that
            // returns no link.
            if (!location.empty()) res.set_header("Location", location);
        });
        drawing.type = game::DrawingType::Sword;
        // The spaces around the name are there on purpose: the share text must show "Big Sword",
        // while the upload keeps the name as it is.
        drawing.name = "  Big Sword ";
        drawing.lines.emplace();
    }
    ~Sharing() override { SharingService::instance().ResetForTests(); }

    // Not part of the constructor, so a test can also run with no address or a different one.
    void UseService() { platform().SetSetting(game::HttpClient::kBaseUrlSetting, local.url("/api/")); }
    engine::Platform& platform() { return engine::Platform::current(); }

    // Runs the routine on a component until it ends.
    void Run(engine::Routine routine) {
        bool done = false;
        owner.StartRoutine(AndThen(std::move(routine), done));
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Ends on the flag or after ten seconds of real time, since the upload goes over a real
        // connection while frames are stepped.
        while (!done && std::chrono::steady_clock::now() < deadline) {
            world.StepFrame();
            if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(done) << "the routine did not end";
    }
    // Runs one share to its end and returns what the error callback received. An empty list means
    // success, and one entry means the failure was reported exactly once.
    std::vector<std::string> Share(bool community = false) {
        errors.clear();
        auto note = [this](const std::string& e) { errors.push_back(e); };
        auto& s = SharingService::instance();
        Run(community ? s.ShareCommunity(drawing, note) : s.Share(drawing, note));
        return errors;
    }

    engine::TestWorld world;
    engine::FakePlatform fakes{world};
    Owner& owner = world.CreateObject("Sketchbook").Add<Owner>();
    DrawingData drawing;
    std::vector<std::string> errors;

    std::mutex mutex;
    int uploads = 0;
    std::string lastBody, lastShortenOff;
    int status = 201;
    std::string location = "https://olvex.test/d?id=Ab3_x";
    // Last, so it stops before what its handlers touch goes.
    engine::testing::LocalServer local;
};

TEST_F(Sharing, UploadsTheDrawingAndOffersItsLinkWithTheShareText) {
    UseService();
    EXPECT_TRUE(Share().empty());

    // The desktop puts the text on the clipboard; only Android's share sheet gets it.
    EXPECT_EQ(world.system<engine::Input>().clipboardText(),
              "Look at Big Sword: https://olvex.test/d?id=Ab3_x");
    EXPECT_TRUE(fakes.hostActivity.shares.empty());
    std::lock_guard lock(mutex);
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(lastShortenOff, "");  // a short link is asked for by sending no header at all
    // The body is unpacked and parsed back, so the comparison is with the drawing itself and does
    // not depend on how the JSON is laid out.
    auto body = engine::GzipDecompress(lastBody);
    ASSERT_TRUE(body);
    auto sent = game::JsonConvert::DeserializeObject<DrawingData>(*body);
    EXPECT_EQ(sent.type, drawing.type);
    EXPECT_EQ(sent.name, drawing.name);
    EXPECT_EQ(sent.lines, drawing.lines);
    ASSERT_FALSE(fakes.analytics.events.empty());
    EXPECT_EQ(fakes.analytics.events.back().name, "share");
}

TEST_F(Sharing, EveryFailureIsLoggedPassedOnAndEndsTheShare) {
    struct Case {
        const char* what;
        std::optional<std::string> address;  // nothing: the local service
        int status;
        std::string location;
        std::string reason;
    };
    const std::string closed = "http://127.0.0.1:" + std::to_string(engine::testing::ClosedPort()) + "/api/";
    // The first two cases carry a good status and link, so only the address can be their reason.
    // The others reach the local service and fail on its answer.
    const Case cases[] = {
        {"no address set", "", 201, "https://olvex.test/d", "no drawing service address is set"},
        {"plain http off this machine", "http://drawings.example/api/", 201, "https://olvex.test/d",
         "the drawing service address is not an https address"},
        {"failure status", std::nullopt, 500, "", "the service answered 500 InternalServerError"},
        {"no link", std::nullopt, 201, "", "Location is blank, StatusCode: Created"},
        {"link not https", std::nullopt, 201, "http://olvex.test/d",
         "the service's link is not an https address"},
        {"script link", std::nullopt, 201, "javascript:alert(1)",
         "the service's link is not an https address"},
        {"link with a user part", std::nullopt, 201, "https://olvex.test@evil.test/d",
         "the service's link is not an https address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.address)
            platform().SetSetting(game::HttpClient::kBaseUrlSetting, *c.address);
        else
            UseService();
        status = c.status;
        location = c.location;
        world.log().Clear();
        // The whole list is compared, so a second callback would fail too. The log must hold the
        // same reason behind "Error Sharing: ".
        EXPECT_EQ(Share(), std::vector<std::string>{c.reason});
        EXPECT_TRUE(world.log().Has(engine::LogLevel::Error, "Error Sharing: " + c.reason));
        EXPECT_TRUE(fakes.hostActivity.shares.empty());
    }

    // This address is plain http as well, yet it fails only on connecting: http is accepted for
    // this machine, unlike for drawings.example above. Just the start of the message is compared.
    platform().SetSetting(game::HttpClient::kBaseUrlSetting, closed);
    auto refused = Share();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].starts_with("ConnectionFailed")) << refused[0];
    EXPECT_TRUE(world.log().Contains("Error Sharing: ConnectionFailed"));
    EXPECT_TRUE(fakes.hostActivity.shares.empty());
    EXPECT_TRUE(fakes.urls.opened.empty());
}

TEST_F(Sharing, TheGalleryPageOpensOnceUploadedAndAgainFromTheRunsCache) {
    UseService();
    platform().SetSetting(SharingService::kGallerySetting, "https://gallery.test/");
    // The name holds characters with a meaning in a query. In the page address it is trimmed and
    // encoded: the space becomes %20, & becomes %26, = becomes %3D and ? becomes %3F. The api_id
    // is the `id` parameter of the service's link, Ab3_x.
    drawing.name = " Tom & Jerry=1?";

    EXPECT_TRUE(Share(true).empty());
    // The same drawing again: the page opens a second time, but the upload count below stays at 1.
    EXPECT_TRUE(Share(true).empty());
    const std::string page =
        "https://gallery.test/drawings/submit?drawing[title]=Tom%20%26%20Jerry%3D1%3F&drawing[api_id]=Ab3_x"
        "&drawing[type]=Sword";
    EXPECT_EQ(fakes.urls.opened, (std::vector<std::string>{page, page}));
    {
        // The lock lives in its own block because the upload handler needs the same mutex; held
        // across the next Share, it would block that upload.
        std::lock_guard lock(mutex);
        EXPECT_EQ(uploads, 1);
        EXPECT_EQ(lastShortenOff, "1");
    }

    drawing.lines->emplace_back();  // another stroke count: another key, another upload
    EXPECT_TRUE(Share(true).empty());
    std::lock_guard lock(mutex);
    EXPECT_EQ(uploads, 2);
}

TEST_F(Sharing, TheGalleryPageNeedsAGalleryAddressAndADrawingIdInTheLink) {
    UseService();
    EXPECT_EQ(Share(true), std::vector<std::string>{"no gallery address is set"});
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(uploads, 0);  // nothing leaves the machine for a page that cannot open
    }
    platform().SetSetting(SharingService::kGallerySetting, "https://gallery.test/");
    // The id is part of the path here and not an `id` parameter, so none is found and no page
    // opens, even though the link itself is valid https.
    location = "https://olvex.test/d/Ab3";
    EXPECT_EQ(Share(true), std::vector<std::string>{"the service's link names no drawing id"});
    EXPECT_TRUE(fakes.urls.opened.empty());
}

TEST(HttpsLinks, OnlyAbsoluteHttpsLinksWithAHostPass) {
    struct Case {
        const char* link;
        bool ok;
    };
    // The scheme is matched in any letter case and a port is allowed. An empty host, a space or
    // line break, and a user part before the host are each refused.
    const Case cases[] = {
        {"https://olvex.test/d?id=1", true},
        {"HTTPS://olvex.test", true},
        {"https://olvex.test:8443/x", true},
        {"http://olvex.test/d", false},
        {"https:///d", false},
        {"https://", false},
        {"https://a b.test/", false},
        {"https://a.test/\nx", false},
        {"https://u:p@a.test/", false},
        {"olvex2://abc", false},
        {"", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases) EXPECT_EQ(game::IsHttpsLink(c.link), c.ok) << c.link;
}

}  // namespace
