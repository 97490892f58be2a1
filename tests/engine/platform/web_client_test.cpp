/*
 * Checks the gzip helpers and the web client against servers started by the tests themselves. Send
 * starts a request and returns an HttpOperation, which finishes without the test's thread and can
 * be waited on; Await wraps that wait. Tests that need only the operation build a bare
 * MainThreadQueue. Those about callbacks and routines use a TestWorld, because such results reach
 * the main thread only when StepFrame runs.
 */
#include "engine/platform/web_client.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/platform/gzip.hpp"
#include "engine/platform/main_thread_queue.hpp"
#include "engine/platform/platform.hpp"
#include "tests/engine/platform/temp_folder.hpp"
#include "tests/support/local_server.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

using testing::ClosedPort;
using testing::LocalServer;
using testing::TempFolder;

// Returns a copy, so the response outlives an operation that the caller passes in as a temporary;
// callers that bind it to a const reference extend the copy's life. A timeout is recorded as a
// failure, but the response is still read and returned.
HttpResponse Await(const std::shared_ptr<HttpOperation>& op) {
    EXPECT_TRUE(op->WaitFor(10000)) << "no answer within 10 s";
    return op->response();
}

TEST(Gzip, RoundTripsAndRefusesWhatIsNotOneWholeStream) {
    std::string json = "{\"name\":\"Bob\",\"lines\":[" + std::string(5000, '1') + "]}";
    std::string packed = GzipCompress(json);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);  // the gzip magic, not a bare zlib stream
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
    EXPECT_EQ(GzipDecompress(packed), json);
    EXPECT_EQ(GzipDecompress(GzipCompress("")), "");

    std::string error;
    // The last entry keeps the compressed data whole but overwrites the final four bytes, where
    // gzip stores the unpacked length, so only the check of the trailer can refuse it.
    const std::string bad[] = {json, packed.substr(0, packed.size() / 2), "",
                               packed.substr(0, packed.size() - 4) + "XXXX"};
    for (const auto& data : bad) {
        error.clear();
        EXPECT_EQ(GzipDecompress(data, &error), std::nullopt);
        EXPECT_FALSE(error.empty());
    }
    // The stream is valid and unpacks to over 5000 bytes, so the limit of 100 is the sole reason
    // for this refusal.
    EXPECT_EQ(GzipDecompress(packed, &error, 100), std::nullopt);
    EXPECT_EQ(error, "gzip stream expands beyond the size limit");
}

TEST(WebClient, GetSendsHeadersAndLeavesAGzipBodyCompressed) {
    LocalServer local;
    const std::string json = "{\"id\":\"abc\"}";
    std::string accept, acceptEncoding;
    local.server.Get("/api/drawings/abc", [&](const httplib::Request& req, httplib::Response& res) {
        accept = req.get_header_value("Accept");
        acceptEncoding = req.get_header_value("Accept-Encoding");
        res.set_header("X-Reply", "yes");
        res.set_header("Content-Encoding", "gzip");  // must still not be unpacked for us
        res.set_content(GzipCompress(json), "application/gzip");
    });
    MainThreadQueue queue;
    WebClient client(queue);
    const HttpResponse& r = Await(client.Send(HttpRequest::Get(
        local.url("/api/drawings/abc"), {{"Accept", "application/gzip"}, {"Accept-Encoding", "gzip"}})));
    ASSERT_TRUE(r.ok()) << r.errorText;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.reason, "OK");
    // Set as X-Reply and asked for in lower case: header names compare without regard to case.
    EXPECT_EQ(r.header("x-reply"), "yes");
    EXPECT_EQ(r.header("Missing"), std::nullopt);
    EXPECT_EQ(accept, "application/gzip");
    EXPECT_EQ(acceptEncoding, "gzip");
    // Unpacking succeeds only if the body arrived still compressed.
    EXPECT_EQ(GzipDecompress(r.body), json);
}

TEST(WebClient, PostSendsTheBodyAsIsAndReturnsStatusAndHeaders) {
    LocalServer local;
    std::string body, contentType, flag;
    // Starts as true, so the later check passes only if the handler ran and found no such header.
    bool hadFlag = true;
    local.server.Post("/api/drawings", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        contentType = req.get_header_value("Content-Type");
        hadFlag = req.has_header("X-DisableShorten");
        res.status = 201;
        res.set_header("Location", "https://example.invalid/d?id=42");
    });
    MainThreadQueue queue;
    WebClient client(queue);
    std::string packed = GzipCompress("{\"name\":\"Rex\"}");
    auto post = HttpRequest::Post(local.url("/api/drawings"), packed, {{"Content-Type", "application/gzip"}});
    const HttpResponse& r = Await(client.Send(post));
    ASSERT_TRUE(r.ok()) << r.errorText;
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.reason, "Created");
    EXPECT_EQ(r.header("Location"), "https://example.invalid/d?id=42");
    EXPECT_EQ(body, packed);
    EXPECT_EQ(contentType, "application/gzip");
    EXPECT_FALSE(hadFlag);

    // An error status is an answer, not a failed exchange; a body without a type claims none.
    local.server.Post("/api/missing", [&](const httplib::Request& req, httplib::Response& res) {
        contentType = req.get_header_value("Content-Type");
        res.status = 404;
    });
    const HttpResponse& missing = Await(client.Send(HttpRequest::Post(local.url("/api/missing"), "raw")));
    // ok() tells that the exchange completed, not that the status is a success, so callers must
    // look at the status as well.
    EXPECT_TRUE(missing.ok());
    EXPECT_EQ(missing.status, 404);
    // The variable still held application/gzip from the first request, so this also shows that the
    // second handler ran and overwrote it.
    EXPECT_EQ(contentType, "");
}

TEST(WebClient, TimeoutsRefusalsAndBadRequestsAreReportedAsSuch) {
    LocalServer local;
    local.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("late", "text/plain");
    });
    bool injected = false;
    local.server.Get("/plain", [&](const httplib::Request& req, httplib::Response&) {
        injected = req.has_header("X-Injected");
    });
    MainThreadQueue queue;
    WebClient client(queue);

    auto slow = HttpRequest::Get(local.url("/slow"));
    // The handler sleeps for 1500 ms, so a limit of 200 ms runs out well before any answer.
    slow.timeoutMs = 200;
    const HttpResponse& timedOut = Await(client.Send(slow));
    EXPECT_EQ(timedOut.error, HttpError::Timeout);
    EXPECT_FALSE(timedOut.errorText.empty());

    HttpResponse refused =
        Await(client.Send(HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/api/")));
    EXPECT_EQ(refused.error, HttpError::ConnectionFailed);
    // No answer was received, so there is no status to report.
    EXPECT_EQ(refused.status, 0);

    // Written out unchanged, the CR LF would end the X-Id line and make X-Injected a header of its
    // own, which the /plain handler would notice.
    auto smuggled = HttpRequest::Get(local.url("/plain"), {{"X-Id", "1\r\nX-Injected: 1"}});
    EXPECT_EQ(Await(client.Send(smuggled)).error, HttpError::BadRequest);
    EXPECT_EQ(Await(client.Send(HttpRequest::Get("file:///etc/passwd"))).error, HttpError::BadRequest);
    EXPECT_FALSE(injected);
    // Requests that failed or were refused must leave the count too, not just those that were
    // answered.
    EXPECT_EQ(client.inFlight(), 0u);
}

// A hostile or broken peer cannot make the client hold more than its limit or wait without end, and
// outside text cannot change the request line or add headers: each such request fails as such.
TEST(WebClient, HostilePeersAndInjectedRequestsFailWithinTheirBounds) {
    LocalServer local;
    // Atomic because the handlers count on the server's threads while the test reads it on its
    // own.
    std::atomic<int> seen{0};
    local.server.Get("/big", [&](const httplib::Request&, httplib::Response& res) {
        ++seen;
        res.set_content(std::string(size_t{2} * 1024 * 1024, 'b'), "text/plain");
    });
    local.server.Get("/endless", [&](const httplib::Request&, httplib::Response& res) {
        ++seen;
        // A chunked answer announces no length, so the client can't refuse it up front and has to
        // count bytes as they arrive. The provider is called again and again until the write
        // fails.
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            static const std::string chunk(size_t{64} * 1024, 'e');
            return sink.write(chunk.data(), chunk.size());  // until the client hangs up
        });
    });
    local.server.Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
        ++seen;
        auto started = std::chrono::steady_clock::now();
        // Sends one byte every 100 ms, about 10 bytes a second, so the connection is never quite
        // idle. After 5 seconds it gives up by itself, which keeps the server's thread from being
        // held without end.
        res.set_chunked_content_provider("text/plain", [started](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (std::chrono::steady_clock::now() - started > std::chrono::seconds(5)) return false;
            return sink.write("s", 1);
        });
    });
    local.server.Get("/plain", [&](const httplib::Request&, httplib::Response& res) {
        ++seen;
        res.set_content("ok", "text/plain");
    });
    MainThreadQueue queue;
    // The limit is 1048576 bytes, the number the rows below expect in the error text; /big sends
    // twice that.
    WebClient client(queue, size_t{1024} * 1024);

    struct Row {
        const char* name;
        HttpRequest request;
        HttpError error;
        const char* text;
    };
    auto get = [&](const char* path) { return HttpRequest::Get(local.url(path)); };
    auto stalled = get("/stall");
    // Asks for at least 1000 bytes a second over 1 second, which the 10 or so from /stall cannot
    // meet.
    stalled.lowSpeedBytesPerSecond = 1000;
    stalled.lowSpeedSeconds = 1;
    auto method = [&](std::string verb) {
        auto r = get("/plain");
        r.method = std::move(verb);
        return r;
    };
    auto header = [&](std::string name, std::string value) {
        return HttpRequest::Get(local.url("/plain"), {{std::move(name), std::move(value)}});
    };
    // The two NUL rows pass an explicit length, since a string built from the bare literal would
    // stop at the NUL and test a harmless value.
    const Row rows[] = {
        {"oversized body", get("/big"), HttpError::TooLarge, "over the limit of 1048576 bytes"},
        {"endless body", get("/endless"), HttpError::TooLarge, "over the limit of 1048576 bytes"},
        {"stalled body", stalled, HttpError::Timeout, ""},
        {"injected method", method("GET /admin HTTP/1.1\r\nX-Injected: 1\r\n"), HttpError::BadRequest,
         "method"},
        {"method the game does not use", method("DELETE"), HttpError::BadRequest,
         "is not one the client sends"},
        {"header name with a space", header("X Bad", "1"), HttpError::BadRequest, "header"},
        {"header name with a colon", header("X:Bad", "1"), HttpError::BadRequest, "header"},
        {"NUL in a header name", header(std::string("X-\0Id", 5), "1"), HttpError::BadRequest, "header"},
        {"NUL in a header value", header("X-Id", std::string("1\0X", 3)), HttpError::BadRequest, "header"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Taken before sending: for a bad request the count must not move, which shows it was
        // refused before it reached a handler.
        int before = seen;
        auto started = std::chrono::steady_clock::now();
        HttpResponse r = Await(client.Send(row.request));
        EXPECT_EQ(r.error, row.error) << HttpErrorName(r.error) << ": " << r.errorText;
        EXPECT_NE(r.errorText.find(row.text), std::string::npos) << r.errorText;
        // The stalled row is left out because a few bytes may have arrived before its timeout.
        if (row.error != HttpError::Timeout) {
            EXPECT_TRUE(r.body.empty());  // nothing kept of a body past the limit
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        if (row.error == HttpError::BadRequest) {
            EXPECT_EQ(seen, before) << "the request was sent";
        }
    }
    // Within the limit, and by the methods the game uses, requests go through.
    EXPECT_EQ(Await(client.Send(get("/plain"))).body, "ok");
    // Only a GET handler is registered for /plain, so this checks that the exchange completes
    // without an error, whatever the status.
    EXPECT_EQ(Await(client.Send(method("POST"))).error, HttpError::None);
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST(WebClient, TheBodyLimitIsASetting) {
    TestWorld world;
    Platform& platform = Platform::current();
    EXPECT_EQ(platform.MaxResponseBytes(), 64u * 1024u * 1024u);
    platform.SetSetting(Platform::kMaxResponseBytesSetting, "4096");
    EXPECT_EQ(platform.MaxResponseBytes(), 4096u);
    // Negative, zero, not a number, and too large for 64 bits. Each falls back to the default and
    // not to the 4096 accepted before, and is named in the log.
    for (const char* bad : {"-1", "0", "lots", "99999999999999999999999"}) {
        platform.SetSetting(Platform::kMaxResponseBytesSetting, bad);
        EXPECT_EQ(platform.MaxResponseBytes(), WebClient::kDefaultMaxBodyBytes) << bad;
        EXPECT_TRUE(world.log().Contains(std::string("takes a whole number of bytes, not '") + bad + "'"));
    }
}

// The certificate is signed by its own key and made on the spot, so no authority vouches for it.
// It does name the address being called, which leaves the missing trust as the reason to refuse.
TEST(WebClient, APeerWhoseCertificateDoesNotVerifyIsRefused) {
    TempFolder temp;
    // The -nodes option leaves the key without a passphrase, so the server can load it unattended.
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
        (temp / "key.pem").string() + "' -out '" + (temp / "cert.pem").string() + "' > /dev/null 2>&1";
    // A machine without the program fails here rather than skipping, so a run never reports a check
    // it did not make as passed (scripts/install-deps installs it).
    ASSERT_EQ(std::system(make.c_str()), 0) << "no openssl program to make a certificate";
    httplib::SSLServer server((temp / "cert.pem").c_str(), (temp / "key.pem").c_str());
    ASSERT_TRUE(server.is_valid());
    bool served = false;
    server.Get("/api/", [&](const httplib::Request&, httplib::Response& res) {
        served = true;
        res.set_content("secret", "text/plain");
    });
    // Binding before the thread starts makes the port known here, and port 0 of the client's view
    // never arises.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    MainThreadQueue queue;
    WebClient client(queue);
    HttpResponse r =
        Await(client.Send(HttpRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/api/")));
    // Stopping makes listen_after_bind return, so the join can finish. Both must come before the
    // test ends, as destroying a thread that was not joined terminates the program.
    server.stop();
    thread.join();
    EXPECT_EQ(r.error, HttpError::Tls) << r.errorText;
    EXPECT_TRUE(r.body.empty());
    // The handshake fails first, so the request itself is never handed to the handler.
    EXPECT_FALSE(served);
}

TEST(WebClient, ConcurrentRequestsCompleteIndependently) {
    LocalServer local;
    local.server.Get(R"(/echo/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        int n = std::stoi(req.matches[1]);
        // Request 0 waits 120 ms and request 7 only 15 ms, so answers tend to come back in the
        // reverse of the sending order.
        std::this_thread::sleep_for(std::chrono::milliseconds((8 - n) * 15));  // later ones answer first
        res.set_content(std::to_string(n), "text/plain");
    });
    MainThreadQueue queue;
    WebClient client(queue);
    std::vector<std::shared_ptr<HttpOperation>> ops;
    ops.reserve(8);
    for (int i = 0; i < 8; ++i)
        ops.push_back(client.Send(HttpRequest::Get(local.url("/echo/" + std::to_string(i)))));
    // Waiting in sending order, each operation must hold its own number, which mixed-up answers
    // would break.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Await(ops[i]).body, std::to_string(i));
}

TEST(WebClient, ResultsArriveOnTheMainThreadAtTheNextFrame) {
    LocalServer local;
    local.server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hi", "text/plain");
    });
    TestWorld world;
    auto& platform = world.system<Platform>();
    const auto mainThread = std::this_thread::get_id();
    std::thread::id callbackThread, workerThread;
    std::string seen;
    // A callback given to Send waits in the main thread's queue for a frame, while one given to
    // SendWithThreadCallback runs on a worker thread. The test records the thread of each to tell
    // them apart.
    auto op = platform.web().Send(HttpRequest::Get(local.url("/hello")), [&](const HttpResponse& r) {
        callbackThread = std::this_thread::get_id();
        seen = r.body;
    });
    auto op2 = platform.web().SendWithThreadCallback(
        HttpRequest::Get(local.url("/hello")),
        [&](const HttpResponse&) { workerThread = std::this_thread::get_id(); });
    // The operation counts as finished before its main-thread callback has run, so waiting here
    // without stepping a frame does not deadlock.
    ASSERT_TRUE(op->WaitFor(10000));
    ASSERT_TRUE(op2->WaitFor(10000));
    EXPECT_TRUE(seen.empty());  // nothing runs outside a frame
    world.StepFrame();
    EXPECT_EQ(seen, "hi");
    EXPECT_EQ(callbackThread, mainThread);
    EXPECT_NE(workerThread, mainThread);
    // A default id stands for no thread and also differs from the main one, so this check is what
    // proves that the worker callback ran.
    EXPECT_NE(workerThread, std::thread::id());
}

// Keeps the operation in a member so that the test can wait for it from outside the routine.
class Fetcher : public Component {
public:
    std::shared_ptr<HttpOperation> op;
    std::string result;
    // The url is taken by value so that the routine's frame owns it; a reference to the caller's
    // temporary would dangle once the routine is suspended.
    Routine Fetch(std::string url) {
        op = Platform::current().web().Send(HttpRequest::Get(url));
        co_await Wait(op);
        result = op->response().body;
    }
};

TEST(WebClient, ARoutineAwaitsARequest) {
    LocalServer local;
    local.server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hi", "text/plain");
    });
    TestWorld world;
    auto& fetcher = world.CreateObject("fetcher").Add<Fetcher>();
    fetcher.StartRoutine(fetcher.Fetch(local.url("/hello")));
    // Already set because StartRoutine runs the body at once, up to its first co_await.
    ASSERT_TRUE(fetcher.op);
    ASSERT_TRUE(fetcher.op->WaitFor(10000));
    // A finished operation does not resume the routine by itself; that takes the next frame.
    EXPECT_EQ(fetcher.result, "");
    world.StepFrame();
    EXPECT_EQ(fetcher.result, "hi");
}

// The client is destroyed while /slow still has most of its 800 ms to go. The operation is shared,
// so it outlives the client and its response can still be read.
TEST(WebClient, ClosingTheClientCancelsWhatIsInFlightAndWakesWaiters) {
    LocalServer local;
    local.server.Get("/slow", [](const httplib::Request&, httplib::Response&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
    });
    MainThreadQueue queue;
    std::shared_ptr<HttpOperation> op;
    // Declared outside the block so that the thread is still there to join after the client is
    // gone.
    std::thread waiter;
    bool woke = false;
    {
        WebClient client(queue);
        op = client.Send(HttpRequest::Get(local.url("/slow")));
        waiter = std::thread([&] {
            op->Wait();
            woke = true;
        });
        // Gives the request time to start and the waiter time to block before the client closes.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Would hang here if closing the client left the waiter asleep. After the join, woke can be
    // read without a lock.
    waiter.join();
    EXPECT_TRUE(woke);
    EXPECT_EQ(op->response().error, HttpError::Cancelled);
}

}  // namespace
}  // namespace engine
