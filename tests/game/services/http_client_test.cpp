// The drawing web API client against a hostile local stand-in: what goes on the wire, which ids and
// versions are sent at all, and every way a reply can be wrong (no link, not gzip, a byte-order mark,
// a gzip bomb, a body past the cap, a peer that never answers), plus many requests at once.
#include "game/services/http_client.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/gzip.hpp"
#include "engine/platform/platform.hpp"
#include "game/core/json/json_convert.hpp"
#include "tests/support/local_server.hpp"
#include "tests/support/sample_drawing.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::DrawingData;
using game::HttpClient;

using test_support::SampleFigure;

// The same drawing but for the moment each record was made.
void ExpectSameDrawing(const DrawingData& a, const DrawingData& b) {
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.lines, b.lines);
}

template <class T>
void WaitDone(const std::shared_ptr<game::Task<T>>& task) {
    // The limit of 20 seconds turns a task that hangs into a failure. A failed ASSERT leaves only
    // this helper, not the calling test, so callers go on to check the outcome themselves.
    ASSERT_TRUE(task->WaitFor(20000)) << "the task never completed";
}

// The handlers run on the server's threads, so the mutex guards what they record and the replies
// that tests change between requests. A test must not hold it while waiting for a reply, because
// the handler needs it to answer.
class Client : public ::testing::Test {
protected:
    Client() {
        // Closes each connection after one reply, so no idle connection is left open between
        // requests.
        local.server.set_keep_alive_max_count(1);
        local.server.Get(
            R"(/api/drawings/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
                // Held through the delay as well, so drawing requests are answered one at a time
                // however many arrive together.
                std::lock_guard lock(mutex);
                paths.push_back(req.path);
                accept = req.get_header_value("Accept");
                acceptEncoding = req.get_header_value("Accept-Encoding");
                if (replyDelayMs) std::this_thread::sleep_for(std::chrono::milliseconds(replyDelayMs));
                // A test that sets a body gets it sent as it is, still labelled gzip, whatever id
                // was asked for.
                if (!body.empty()) {
                    res.set_content(body, "application/gzip");
                    return;
                }
                // The part of the path after the last fixed slash: a request for /api/drawings/d3
                // gives d3, and the drawing sent back carries that name, so a test can tell
                // replies apart.
                std::string id = req.matches[1];
                res.set_content(engine::GzipCompress(game::JsonConvert::SerializeObject(SampleFigure(id))),
                                "application/gzip");
            });
        local.server.Get("/api/bundle", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            paths.push_back(req.path);
            version = req.get_param_value("version");
            res.set_content(
                engine::GzipCompress(R"({"url":"https://cdn.test/b","version":"1.3.0","crc":77})"),
                "application/gzip");
        });
        local.server.Post("/api/drawings", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            postBody = req.body;
            contentType = req.get_header_value("Content-Type");
            // The dash marks a header that was not sent, which an empty value could not be told
            // from.
            disableShorten =
                req.has_header("X-DisableShorten") ? req.get_header_value("X-DisableShorten") : "-";
            res.status = 200;
            // With no value the header is left out altogether; a blank value still sends it.
            if (location) res.set_header("Location", *location);
        });
    }

    engine::TestWorld world;
    std::mutex mutex;
    std::vector<std::string> paths;
    std::string accept, acceptEncoding, version, postBody, contentType, disableShorten;
    std::string body;  // a reply body other than the drawing the id names
    std::optional<std::string> location = "http://127.0.0.1/d/abc";
    int replyDelayMs = 0;
    // Last, so it stops before what its handlers touch goes.
    engine::testing::LocalServer local;
    // Takes its address from the server, so it has to be declared after it.
    HttpClient client{local.url("/api/")};
};

TEST_F(Client, ReadsADrawingAndABundleWithTheHeadersAndEscapedValues) {
    auto drawing = client.GetDrawing("aB_-9");
    // Unescaped, the ampersand would end the value at 1.3.0 and start another parameter, and the
    // hash would cut off the rest.
    auto bundle = client.GetBundle("1.3.0&x=1 #");
    WaitDone(drawing);
    WaitDone(bundle);
    ASSERT_TRUE(drawing->isSuccessful()) << drawing->exception();
    // The served drawing is named by its id, so this also shows that the id arrived unchanged.
    ExpectSameDrawing(drawing->Result(), SampleFigure("aB_-9"));
    ASSERT_TRUE(bundle->isSuccessful()) << bundle->exception();
    EXPECT_EQ(bundle->Result().url, "https://cdn.test/b");
    EXPECT_EQ(bundle->Result().crc, 77u);
    std::lock_guard lock(mutex);
    // The two reads run at once, so the server may see them in either order.
    std::vector<std::string> seen = paths;
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"/api/bundle", "/api/drawings/aB_-9"}));
    EXPECT_EQ(version, "1.3.0&x=1 #");  // one query value, whatever it holds
    EXPECT_EQ(accept, "application/gzip");
    EXPECT_EQ(acceptEncoding, "gzip");
}

TEST_F(Client, AnIdThatIsNoPlainTokenFailsWithoutAnythingSent) {
    // Path steps, separators, an escape, a space and a length of 65, one past the limit. The
    // 64-letter id after the loop is the longest that is accepted.
    for (const std::string& id :
         std::vector<std::string>{"", "../bundle?x", "a/b", "%2e", "a#b", "a b", std::string(65, 'a')}) {
        SCOPED_TRACE(id);
        auto task = client.GetDrawing(id);
        // Complete on return with no wait, because the id is refused before a request is made.
        ASSERT_TRUE(task->isCompleted());
        EXPECT_FALSE(task->isSuccessful());
        EXPECT_EQ(task->exception(), "the drawing id is not 1 to 64 letters, digits, '_' or '-'");
    }
    WaitDone(client.GetDrawing(std::string(64, 'z')));
    std::lock_guard lock(mutex);
    // The list holds only the accepted id, so none of the refused ones reached the server.
    EXPECT_EQ(paths, std::vector<std::string>{"/api/drawings/" + std::string(64, 'z')});
}

TEST_F(Client, OnlyHttpsOrThisMachinesPlainHttpIsReached) {
    // Plain http to another host, a different scheme on this machine, and a user name in front of
    // this machine's address are each refused.
    for (const char* address :
         {"http://drawings.example/api/", "ftp://127.0.0.1/api/", "http://user@127.0.0.1/api/"}) {
        SCOPED_TRACE(address);
        // The client is a temporary, gone at the end of this statement, while the task it returned
        // is still read afterwards.
        auto task = HttpClient(address).GetDrawing("abc");
        ASSERT_TRUE(task->isCompleted());
        EXPECT_EQ(task->exception(), "the drawing service address is not an https address");
    }
    EXPECT_EQ(HttpClient("").PostDrawing(SampleFigure("x"), true)->exception(),
              "no drawing service address is set");
}

TEST_F(Client, UploadsGzipAndAsksForTheFullLinkOnlyUnshortened) {
    auto shortLink = client.PostDrawing(SampleFigure("Tom"), true);
    WaitDone(shortLink);
    ASSERT_TRUE(shortLink->isSuccessful()) << shortLink->exception();
    EXPECT_EQ(shortLink->Result(), "http://127.0.0.1/d/abc");
    {
        // The block ends before the next upload. Were the lock still held, the server's handler
        // could not run and the wait would time out.
        std::lock_guard lock(mutex);
        EXPECT_EQ(disableShorten, "-");  // no header at all, not "0"
        EXPECT_EQ(contentType, "application/gzip");
        // Gives no value if the body is not gzip, so it is checked before being read.
        auto sent = engine::GzipDecompress(postBody);
        ASSERT_TRUE(sent);
        EXPECT_FALSE(sent->starts_with("\xEF\xBB\xBF"));
        ExpectSameDrawing(game::JsonConvert::DeserializeObject<DrawingData>(*sent), SampleFigure("Tom"));
    }
    auto full = client.PostDrawing(SampleFigure("Tom"), false);
    WaitDone(full);
    std::lock_guard lock(mutex);
    EXPECT_EQ(disableShorten, "1");
}

TEST_F(Client, AnUploadWithoutALinkOrWithAForeignOneFails) {
    // A missing header and a blank one must end in the same error. The two foreign links fail for
    // their address, though the plain http link to this machine used elsewhere is accepted.
    struct Case {
        std::optional<std::string> location;
        const char* error;
    };
    const Case cases[] = {
        {std::nullopt, "Location is blank, StatusCode: OK"},
        {"", "Location is blank, StatusCode: OK"},
        {"http://gallery.example/d/1", "the service's link is not an https address"},
        {"javascript:alert(1)", "the service's link is not an https address"},
    };
    for (const Case& c : cases) {
        {
            // Released before the upload starts, since the handler takes the same lock to read the
            // location.
            std::lock_guard lock(mutex);
            location = c.location;
        }
        auto task = client.PostDrawing(SampleFigure("x"), true);
        WaitDone(task);
        EXPECT_FALSE(task->isSuccessful());
        EXPECT_EQ(task->exception(), c.error);
    }
}

TEST_F(Client, RepliesThatAreNotOneBoundedGzipDrawingFail) {
    const std::string json = game::JsonConvert::SerializeObject(SampleFigure("bom"));
    struct Case {
        const char* what;
        std::string body;
        bool ok;
        // Matched as a prefix, so a message may go on with details such as the size limit.
        const char* error;  // the start of it
    };
    // The last two rows cross the cap at different points. The bomb is small on the wire and grows
    // to one byte over the limit only when unpacked; the other is already 4096 bytes over as it
    // arrives, so it fails before gzip is looked at.
    const Case cases[] = {
        {"a byte-order mark is taken", engine::GzipCompress("\xEF\xBB\xBF" + json), true, ""},
        {"plain JSON", json, false, "the reply is not gzip"},
        {"gzip of no object", engine::GzipCompress("[1,2]"), false, "the reply is not a JSON object"},
        {"gzip of no JSON", engine::GzipCompress("hello"), false, "the reply is not a JSON object"},
        {"a gzip bomb", engine::GzipCompress(std::string(HttpClient::kMaxDrawingReplyBytes + 1, ' ')), false,
         "the reply is not gzip within"},
        {"a body past the cap", std::string(HttpClient::kMaxDrawingReplyBytes + 4096, 'x'), false,
         "TooLarge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::lock_guard lock(mutex);
            body = c.body;
        }
        auto task = client.GetDrawing("abc");
        WaitDone(task);
        EXPECT_EQ(task->isSuccessful(), c.ok) << task->exception();
        // The byte-order mark must be dropped without harming the JSON that follows it.
        if (c.ok) ExpectSameDrawing(task->Result(), SampleFigure("bom"));
        EXPECT_TRUE(task->exception().starts_with(c.error)) << task->exception();
    }
}

TEST_F(Client, APeerThatDoesNotAnswerInTimeFailsTheTask) {
    // Set without the lock, as no request has been made yet. The reply takes 1500 ms against a
    // limit of 200, so the client gives up while the handler still sleeps; the server must stop
    // before the members that handler uses go.
    replyDelayMs = 1500;
    client.timeoutMs = 200;
    auto task = client.GetDrawing("slow");
    WaitDone(task);
    EXPECT_FALSE(task->isSuccessful());
    EXPECT_TRUE(task->exception().starts_with("Timeout")) << task->exception();
}

TEST_F(Client, ManyRequestsAtOnceCompleteEachWithItsOwnDrawing) {
    std::vector<std::shared_ptr<game::Task<DrawingData>>> tasks;
    // All twelve are started before the first wait, so they are outstanding together.
    for (int i = 0; i < 12; ++i) tasks.push_back(client.GetDrawing("d" + std::to_string(i)));
    for (int i = 0; i < 12; ++i) {
        WaitDone(tasks[i]);
        ASSERT_TRUE(tasks[i]->isSuccessful()) << tasks[i]->exception();
        // Tasks are matched by position, so a reply handed to the wrong request shows up as a
        // wrong name.
        EXPECT_EQ(tasks[i]->Result().name, "d" + std::to_string(i));
    }
}

TEST(Tasks, CompleteOnceAndWakeEveryWaiter) {
    game::Task<int> task;
    // Atomic, because four threads may add to it at once.
    std::atomic<int> woken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i)
        waiters.emplace_back([&] {
            // A waiter may get here before or after the result is set; in both cases the wait must
            // return with the result readable.
            task.Wait();
            if (task.isSuccessful() && task.Result() == 7) ++woken;
        });
    // The first completion wins and returns true. The two later attempts return false and change
    // neither the value nor the error, as the last checks show.
    EXPECT_TRUE(task.SetResult(7));
    EXPECT_FALSE(task.SetException("late"));
    EXPECT_FALSE(task.SetResult(8));
    // Joined before the count is read, so that each waiter has finished adding.
    for (auto& t : waiters) t.join();
    EXPECT_EQ(woken, 4);
    EXPECT_EQ(task.Result(), 7);
    EXPECT_EQ(task.exception(), "");
}

}  // namespace
