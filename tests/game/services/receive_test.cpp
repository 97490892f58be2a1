// Receiving a drawing by link: which links start a fetch and with which id, the Android host's links,
// the check that refuses a drawing no canvas could have made (the waiting one stays), and two fetches
// publishing while the main thread reads (run under ThreadSanitizer too).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/platform/gzip.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/records/drawing_check.hpp"
#include "game/services/http_client.hpp"
#include "game/services/sharing_service.hpp"
#include "tests/support/local_server.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::DrawingCheck;
using game::DrawingData;
using game::DrawingType;
using game::SharingService;

// Builds a stickman whose point p of stroke s lies at (p, s, 0): Figure("x", 2, 3) gives (0,0,0),
// (1,0,0), (2,0,0) and the same three again at y = 1. Every number in it is finite, so a test
// spoils one thing and knows nothing else can be refused.
DrawingData Figure(const std::string& name, size_t strokes = 1, size_t pointsEach = 2) {
    DrawingData d;
    d.type = DrawingType::Stickman;
    d.name = name;
    // The stroke list and each stroke's point list are optional values, so both are created before
    // anything is pushed; without strokes the list is still present, only empty.
    d.lines.emplace();
    for (size_t s = 0; s < strokes; ++s) {
        game::LineData line;
        line.thickness = 0.2f;
        line.points.emplace();
        for (size_t p = 0; p < pointsEach; ++p) line.points->push_back({float(p), float(s), 0});
        d.lines->push_back(line);
    }
    return d;
}

// Fixture with a local HTTP server in place of the drawing service. Tests put JSON into `replies`
// by id, and the handler notes each asked id in `requested`. The handler runs on the server's own
// threads, so both containers are touched only under `mutex`.
class Receiving : public ::testing::Test {
protected:
    Receiving() {
        SharingService::ResetForTests();
        // One request per connection, so no idle keep-alive connection is left for the server's
        // stop to wait out.
        local.server.set_keep_alive_max_count(1);
        // The group in the pattern takes all that follows /api/drawings/, which is the id. It is
        // noted before the lookup, so an id without a reply counts as requested too and gets a
        // 404.
        local.server.Get(R"(/api/drawings/(.*))",
                         [this](const httplib::Request& req, httplib::Response& res) {
                             std::lock_guard lock(mutex);
                             requested.push_back(req.matches[1]);
                             auto found = replies.find(req.matches[1]);
                             if (found == replies.end()) {
                                 res.status = 404;
                                 return;
                             }
                             // `replies` holds plain JSON; it is packed only here, because the
                             // receiving side unpacks gzip before it parses.
                             res.set_content(engine::GzipCompress(found->second), "application/gzip");
                         });
        // The address is known only once the local server exists, so it is set here, before any
        // test starts a fetch.
        engine::Platform::current().SetSetting(game::HttpClient::kBaseUrlSetting, local.url("/api/"));
    }
    // A destructor's body runs before the members are destroyed, so the service is reset while the
    // world, the platform fakes and the server still exist.
    ~Receiving() override { SharingService::ResetForTests(); }

    void Serve(const std::string& id, const std::string& json) {
        std::lock_guard lock(mutex);
        replies[id] = json;
    }
    void Serve(const std::string& id, const DrawingData& d) {
        Serve(id, game::JsonConvert::SerializeObject(d));
    }
    // Returns a copy made under the lock, so the caller can count and compare while the server
    // goes on adding ids.
    std::vector<std::string> Requested() {
        std::lock_guard lock(mutex);
        return requested;
    }
    // Steps frames (the main-thread queue drains in each) until `done` or ten seconds.
    template <class F>
    bool StepUntil(F done) {
        // The limit is real time, not game time: a fetch runs on another thread and the number of
        // frames says nothing about how far it has come.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame, so that work queued for the main thread just as `done` turned true has
        // run before the test looks at its result.
        world.StepFrame();
        return true;
    }
    // With acquire order, what a thread wrote before a releasing store to the flag is visible to
    // the caller once this returns true.
    bool Received() { return SharingService::instance().recievedDrawing.load(std::memory_order_acquire); }
    bool Logged(const std::string& line) { return world.log().Contains(line); }

    // Members are built in the order they are declared: the fakes take the world by reference, so
    // the world comes first.
    engine::TestWorld world;
    engine::FakePlatform fakes{world};
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::vector<std::string> requested;
    // Last, so it stops before what its handlers touch goes.
    engine::testing::LocalServer local;
};

TEST_F(Receiving, AttributionLinksNeedThePrefixWhichIsRemovedEverywhere) {
    Serve("abc", Figure("Bob"));
    SharingService::instance().Initialize();
    SharingService::instance().Initialize();  // listens once all the same
    struct Case {
        const char* link;
        const char* id;  // what reaches the service; "" none
    };
    // The last case must stay last: its refusal is looked up in the log after the loop, and every
    // new case clears the log first.
    const Case cases[] = {
        {"", ""},
        {"https://gallery.example/abc", ""},
        {"abc", ""},  // no prefix: not a link of the game
        {"olvex2://abc", "abc"},
        {"olvex2://olvex2://abc", "abc"},
        {"olvex2://ab/olvex2://", ""},  // "ab/" is no id: refused before anything is sent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        world.log().Clear();
        const size_t before = Requested().size();
        fakes.attribution.DeliverDeepLink(c.link);
        if (*c.id) {
            ASSERT_TRUE(StepUntil([&] { return Received(); }));
            // Exactly one more request although Initialize ran twice; a second listener would send
            // a second one for the same link.
            EXPECT_EQ(Requested().size(), before + 1);
            EXPECT_EQ(Requested().back(), c.id);
            EXPECT_EQ(SharingService::instance().drawing()->name, "Bob");
            // Using the drawing lowers the flag. Left up, it would end the next wait at once and
            // fail the cases that expect nothing.
            SharingService::instance().UseDrawing();
        } else {
            // Nothing should happen here, so there is no condition to wait for; a few frames give
            // a wrongly started fetch time to show up.
            world.StepSeconds(0.2f);
            EXPECT_EQ(Requested().size(), before);
            EXPECT_FALSE(Received());
        }
    }
    EXPECT_TRUE(StepUntil([&] { return Logged("Error Opening Drawing: the drawing id is not"); }));
}

TEST_F(Receiving, AndroidTakesTheHostsLinkAtStartAndLaterOnesBare) {
    // Puts the Android variant in place of the default one. The host's link is set before
    // Initialize, which is when it is read.
    SharingService::ResetForTests(SharingService::Create(engine::RuntimePlatform::Android));
    Serve("first", Figure("First"));
    Serve("bare", Figure("Bare"));
    fakes.hostActivity.uri = "olvex2://first";
    SharingService::instance().Initialize();
    ASSERT_TRUE(StepUntil([&] { return Received(); }));
    EXPECT_EQ(SharingService::instance().drawing()->name, "First");
    EXPECT_TRUE(Logged("URL opened: olvex2://first"));
    // Lowers the flag so that the wait for "bare" cannot end on the first drawing.
    SharingService::instance().UseDrawing();

    fakes.hostActivity.ReceiveLink("bare");  // the host's links are passed on without the prefix too
    ASSERT_TRUE(StepUntil([&] { return Received(); }));
    EXPECT_EQ(SharingService::instance().drawing()->name, "Bare");
    // The whole list is compared, so a link fetched twice or in another order fails as well.
    EXPECT_EQ(Requested(), (std::vector<std::string>{"first", "bare"}));
}

// A host whose every call fails, as a phone without the game's activity methods would.
struct BrokenHost : engine::FakeHostActivity {
    std::string GetUri() override { throw std::runtime_error("no getUri"); }
    void SetLinkListener(std::function<void()>) override { throw std::runtime_error("no setRunnable"); }
    void Share(const std::string&) override { throw std::runtime_error("no Share"); }
};

TEST_F(Receiving, AndroidHostFailuresAreLoggedAndSwallowed) {
    // Replaces the fixture's recording host in the platform, so the calls below reach the throwing
    // one.
    engine::Platform::current().Set(std::make_unique<BrokenHost>());
    engine::Platform::current().device.platform = engine::RuntimePlatform::Android;
    SharingService::ResetForTests(SharingService::Create(engine::RuntimePlatform::Android));
    auto& sharing = SharingService::instance();
    EXPECT_NO_THROW(sharing.Initialize());
    // Both link calls of this host throw, and the logged text is the one from setting the
    // listener.
    EXPECT_TRUE(Logged("Sharing: the host's link could not be read: no setRunnable"));
    EXPECT_NO_THROW(sharing.ShareUrl(Figure("x"), "Look", "https://olvex.test/d"));
    EXPECT_TRUE(Logged("Sharing: the share sheet failed: no Share"));
    ASSERT_FALSE(fakes.analytics.events.empty());
    EXPECT_EQ(fakes.analytics.events.back().name, "share");  // reported before the host was asked
}

TEST_F(Receiving, ADrawingNoCanvasCouldMakeIsRefusedAndTheWaitingOneStays) {
    // Hands over a drawing without any fetch, so the flag is up from the start. The loop below
    // therefore waits for the log line instead of the flag.
    SharingService::instance().Receive(Figure("Waiting"));
    DrawingData hugeName = Figure("x");
    hugeName.name = std::string(100000, 'n');
    struct Case {
        const char* what;
        std::string json;
        const char* why;
    };
    // The cases fail at different stages. "No JSON" fails at parsing, and the million points
    // already at unpacking, so their reason speaks of gzip and not of points. The others parse and
    // are refused by the drawing check: 10000 strokes of one point stay below the limit of 100000
    // points, so only the stroke limit of 4096 is hit.
    const Case cases[] = {
        {"kind 42", R"({"type":42,"name":"x","lines":[]})", "unknown drawing kind 42"},
        {"a huge name", game::JsonConvert::SerializeObject(hugeName), "the name is longer than 256 bytes"},
        {"ten thousand strokes", game::JsonConvert::SerializeObject(Figure("x", 10000, 1)),
         "more than 4096 strokes"},
        {"a million points", game::JsonConvert::SerializeObject(Figure("x", 1, 1000000)),
         "the reply is not gzip within"},
        {"no JSON", "not a drawing", "the reply is not a JSON object"},
    };
    SharingService::instance().Initialize();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = "bad" + std::to_string(n++);
        Serve(id, c.json);
        // An error line left from the case before would end the wait below too early.
        world.log().Clear();
        SharingService::instance().OnDrawing(id);
        ASSERT_TRUE(StepUntil([&] { return world.log().Contains("Error Opening Drawing: "); }));
        EXPECT_TRUE(Logged(std::string("Error Opening Drawing: ") + c.why)) << world.log().Dump();
        EXPECT_TRUE(Received());
        EXPECT_EQ(SharingService::instance().drawing()->name, "Waiting");
    }
    world.log().Clear();
    // No reply is stored under this id, so the server's handler answers 404.
    SharingService::instance().OnDrawing("unknown");
    ASSERT_TRUE(StepUntil([&] { return world.log().Contains("Error Opening Drawing: "); }));
    EXPECT_TRUE(Logged("Error Opening Drawing: the service answered 404 NotFound"));
}

// Calls the check directly, without a server or a world. An empty `why` means the drawing passes.
// The limits are inclusive: 256 bytes and 4096 strokes pass, 257 and 4097 do not, and 2 strokes of
// 50000 points make exactly the 100000 allowed. Messages count strokes from 1, so a bad value in
// lines[0] is reported as stroke 1.
TEST(DrawingChecks, EachBoundAndEveryNumberIsChecked) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void(DrawingData&)> change;
        const char* why;
    };
    const Case cases[] = {
        {"as drawn", [](DrawingData&) {}, ""},
        {"no strokes at all", [](DrawingData& d) { d.lines.reset(); }, ""},
        {"kind 42", [](DrawingData& d) { d.type = static_cast<DrawingType>(42); }, "unknown drawing kind 42"},
        {"kind -1", [](DrawingData& d) { d.type = static_cast<DrawingType>(-1); }, "unknown drawing kind -1"},
        {"a NaN point", [&](DrawingData& d) { (*d.lines)[0].points->at(1).y = nan; },
         "stroke 1 has a point that is not finite"},
        {"an infinite thickness", [&](DrawingData& d) { (*d.lines)[1].thickness = inf; },
         "stroke 2 has a number that is not finite"},
        {"a NaN colour", [&](DrawingData& d) { (*d.lines)[0].color.w = nan; },
         "stroke 1 has a number that is not finite"},
        {"a name of 256 bytes", [](DrawingData& d) { d.name = std::string(256, 'n'); }, ""},
        {"a name of 257 bytes", [](DrawingData& d) { d.name = std::string(257, 'n'); },
         "the name is longer than 256 bytes"},
        {"4096 strokes", [](DrawingData& d) { d = Figure("x", 4096, 1); }, ""},
        {"4097 strokes", [](DrawingData& d) { d = Figure("x", 4097, 1); }, "more than 4096 strokes"},
        {"100000 points", [](DrawingData& d) { d = Figure("x", 2, 50000); }, ""},
        {"a million points", [](DrawingData& d) { d = Figure("x", 10, 100000); }, "more than 100000 points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh figure of two strokes with three points for each case, so one change cannot leak
        // into the next and the indexes the changes use exist.
        DrawingData d = Figure("Bob", 2, 3);
        c.change(d);
        EXPECT_EQ(DrawingCheck::Problem(d), c.why);
    }
}

// Two fetches publish while the main thread keeps reading the flag and the drawing: each read sees
// one whole drawing, never a mix (ThreadSanitizer reports any unordered access here).
TEST_F(Receiving, TwoFetchesPublishWhileTheMainThreadReads) {
    // The stroke counts differ, 3 for Aaa and 7 for Bbbbbbb, so a name from one drawing with the
    // strokes of the other would fail the size check in the loop.
    Serve("a", Figure("Aaa", 3, 5));
    Serve("b", Figure("Bbbbbbb", 7, 2));
    auto& sharing = SharingService::instance();
    sharing.OnDrawing("a");
    sharing.OnDrawing("b");
    int reads = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // No frame is stepped in this loop, so the main-thread queue does not drain: the flag can rise
    // only if a fetch publishes from its own thread. The loop ends once both ids were asked for
    // and 1000 reads were made.
    while (Requested().size() < 2 || !Received() || reads < 1000) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        if (!Received()) continue;
        // Holding the shared pointer keeps this drawing alive and the same through both checks,
        // even if the other fetch publishes in between.
        const std::shared_ptr<const DrawingData> seen = sharing.drawing();
        ASSERT_TRUE(seen->name == "Aaa" || seen->name == "Bbbbbbb");
        EXPECT_EQ(seen->lines->size(), seen->name == "Aaa" ? 3u : 7u);
        ++reads;
    }
    // Both have published once the second reply was served and read.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    world.StepFrame();
    // Either fetch may finish last, so the test accepts both names and keeps the one it found to
    // compare after UseDrawing.
    const std::string last = sharing.drawing()->name.value_or("");
    EXPECT_TRUE(last == "Aaa" || last == "Bbbbbbb");
    sharing.UseDrawing();
    EXPECT_FALSE(Received());
    EXPECT_EQ(sharing.drawing()->name, last);  // taken, not cleared: the screens read it after
    ASSERT_FALSE(fakes.analytics.events.empty());
    EXPECT_EQ(fakes.analytics.events.back().name, "useDrawing");
}

}  // namespace
