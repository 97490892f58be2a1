#pragma once
// Asynchronous HTTP on libcurl. Requests run on the client's own thread; each returns an operation
// that a routine can await (`co_await engine::Wait(op)`), that a worker thread can block on, and
// whose response can also be delivered to the main thread through the main-thread queue. TLS
// peers are verified, redirects are not followed, and bodies are never decompressed here (callers
// that ask for gzip decompress it themselves).
//
// A peer cannot make the client hold more than its body limit, nor keep a connection open without
// sending: a body past the limit fails the request (its memory freed at once), and a connect that
// takes too long or a transfer that stalls fails it too, besides the total time-out. Only the
// methods the game uses are sent, and header names must be tokens, so outside text cannot change
// the request line or add headers.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/routine.hpp"

namespace engine {

class MainThreadQueue;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    int timeoutMs = 30000;         // the whole exchange
    int connectTimeoutMs = 10000;  // reaching the peer
    // Slower than this many bytes a second for that many seconds, and the exchange fails.
    int lowSpeedBytesPerSecond = 64;
    int lowSpeedSeconds = 20;
    // The largest response body this request takes; 0 leaves the client's limit, and a larger value
    // than the client's is cut to it.
    size_t maxBodyBytes = 0;
    // A file of certificates to verify the peer by instead of the system's (a server of one's own);
    // empty: the system's.
    std::string caFile;

    static HttpRequest Get(std::string url, HttpHeaders headers = {});
    static HttpRequest Post(std::string url, std::string body, HttpHeaders headers = {});
};

// How an exchange failed. An answer with an error status is not a failure of the exchange: it
// arrives as `None` with that status.
enum class HttpError {
    None,
    Timeout,
    ConnectionFailed,
    HostNotFound,
    Tls,
    BadRequest,
    Cancelled,
    TooLarge,
    Other
};
std::string_view HttpErrorName(HttpError error);

struct HttpResponse {
    HttpError error = HttpError::None;
    std::string errorText;  // the transport's own description of a failure
    int status = 0;
    std::string reason;  // the status line's text ("Created"), when the server sent one
    HttpHeaders headers;
    std::string body;

    bool ok() const { return error == HttpError::None; }
    // The last header of that name (names compare without case), or nothing.
    std::optional<std::string> header(std::string_view name) const;
};

class HttpOperation : public AsyncOperation {
public:
    // Read with acquire order: once true, response() is complete and never changes again.
    bool isDone() const override { return _done.load(std::memory_order_acquire); }
    const HttpResponse& response() const { return _response; }
    // Blocks the calling thread until done. For worker threads only: the main thread never blocks
    // on the network.
    void Wait() const;
    bool WaitFor(int milliseconds) const;

private:
    friend class WebClient;
    // Stores the response, runs `announce` (which queues the main-thread callback), and only then
    // marks the operation done, so whoever sees it done finds its callback queued for the next frame.
    void Complete(HttpResponse response, const std::function<void()>& announce = {});

    HttpResponse _response;
    std::atomic<bool> _done{false};
    mutable std::mutex _mutex;
    mutable std::condition_variable _doneSignal;
};

class WebClient {
public:
    using MainThreadCallback = std::function<void(const HttpResponse&)>;
    using ThreadCallback = std::function<void(const HttpResponse&)>;

    static constexpr size_t kDefaultMaxBodyBytes = size_t{64} * 1024 * 1024;
    // The methods a request may have.
    static bool IsAllowedMethod(std::string_view method);

    // `maxBodyBytes`: the largest response body taken (the platform's setting "httpMaxBodyBytes").
    explicit WebClient(MainThreadQueue& mainThread, size_t maxBodyBytes = kDefaultMaxBodyBytes);
    // Cancels what is still in flight (each such operation completes as Cancelled).
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts the request and returns at once. `onMainThread` runs at the first frame after the
    // response arrived.
    std::shared_ptr<HttpOperation> Send(HttpRequest request, MainThreadCallback onMainThread = {});
    // As Send, with `onHttpThread` run on the client's thread as soon as the response is complete
    // and before the operation reads as done (for callers that complete their own records there).
    // It must not touch scene objects.
    std::shared_ptr<HttpOperation> SendWithThreadCallback(HttpRequest request, ThreadCallback onHttpThread);

    size_t inFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
