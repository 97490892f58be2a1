/*
 * Runs HTTP transfers on one thread around a libcurl multi handle. Start queues a transfer under
 * the mutex and wakes the thread; Run takes the queue over, lets Prepare check the request and set
 * up its handle, and drives the transfers while OnHeader and OnBody fill in the response. Finish
 * then runs the thread callback, queues the main-thread callback and marks the operation done, in
 * that order. Callers share only the queue, the stop flag and the in-flight count with the thread.
 * Destroying the client stops the thread and completes what is left as Cancelled.
 */
#include "engine/platform/web_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <thread>

#include "engine/object/log.hpp"
#include "engine/object/text.hpp"
#include "engine/platform/main_thread_queue.hpp"

namespace engine {
namespace {

// The sizes are compared first, so std::equal cannot read past the end of `b`. The casts matter
// because tolower is undefined for a negative char, which a byte above 0x7f can be.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A header value from outside input must not be able to end its line and start another, nor cut
// the line short.
bool IsCleanHeaderText(std::string_view s) {
    // The length 3 is given explicitly; without it the view would end at the NUL and that byte
    // would not be searched for.
    return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// A header name is a token: letters, digits and a few marks, nothing that separates or ends it.
bool IsToken(std::string_view s) {
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    // An empty name is refused as well. "X-Id" passes, while "X Id" and "X:Id" fail on the space
    // and the colon.
    return !s.empty() && std::all_of(s.begin(), s.end(), [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || marks.find(c) != std::string_view::npos;
    });
}

// Folds curl's result codes into the few kinds callers tell apart. A stalled transfer and a slow
// connect also come back from curl as CURLE_OPERATION_TIMEDOUT, so they read as Timeout. A
// transfer stopped by OnBody falls to Other here, and Run corrects that to TooLarge.
HttpError ErrorFor(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_COULDNT_CONNECT:
            return HttpError::ConnectionFailed;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::HostNotFound;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return HttpError::Tls;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::BadRequest;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::TooLarge;
        default:
            return HttpError::Other;
    }
}

// curl's global set-up belongs to the process, not to one client, so clients starting on different
// threads must share a single call.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string_view HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "None";
        case HttpError::Timeout:
            return "Timeout";
        case HttpError::ConnectionFailed:
            return "ConnectionFailed";
        case HttpError::HostNotFound:
            return "HostNotFound";
        case HttpError::Tls:
            return "Tls";
        case HttpError::BadRequest:
            return "BadRequest";
        case HttpError::Cancelled:
            return "Cancelled";
        case HttpError::TooLarge:
            return "TooLarge";
        case HttpError::Other:
            return "Other";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can point out a new enumerator without a name.
    return "Other";
}

HttpRequest HttpRequest::Get(std::string url, HttpHeaders headers) {
    HttpRequest r;
    r.url = std::move(url);
    r.headers = std::move(headers);
    return r;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, HttpHeaders headers) {
    // Get already moves the URL and headers into place; only the method and body differ.
    HttpRequest r = Get(std::move(url), std::move(headers));
    r.method = "POST";
    r.body = std::move(body);
    return r;
}

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    // Searching from the back makes the last duplicate win: after "X-A: 1" and "x-a: 2", asking
    // for "X-A" gives "2".
    for (auto it = headers.rbegin(); it != headers.rend(); ++it) {
        if (EqualsIgnoreCase(it->first, name)) return it->second;
    }
    return std::nullopt;
}

// The flag is set while holding the mutex the waiters use, so a waiter cannot test it, find it
// false and then sleep through the notification. The release store comes after the response is
// written and pairs with the acquire load in isDone, which lets a reader use the response without
// the lock.
void HttpOperation::Complete(HttpResponse response, const std::function<void()>& announce) {
    {
        std::lock_guard lock(_mutex);
        _response = std::move(response);
        if (announce) announce();
        _done.store(true, std::memory_order_release);
    }
    _doneSignal.notify_all();
}

void HttpOperation::Wait() const {
    std::unique_lock lock(_mutex);
    // The condition is tested before sleeping and after each wake-up, so an operation that is
    // already done returns at once and a spurious wake-up does no harm.
    _doneSignal.wait(lock, [this] { return isDone(); });
}

bool HttpOperation::WaitFor(int milliseconds) const {
    std::unique_lock lock(_mutex);
    // False means the time ran out first; the request itself goes on and can be waited for again.
    return _doneSignal.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return isDone(); });
}

// ---- the client's thread ------------------------------------------------------------------------

struct WebClient::Impl {
    // One request from Start to Finish. curl keeps raw pointers to this object, its error buffer
    // and its request body, so it stays at one heap address and only the unique_ptr to it moves
    // between lists.
    struct Transfer {
        HttpRequest request;
        std::shared_ptr<HttpOperation> op;
        MainThreadCallback onMainThread;
        ThreadCallback onHttpThread;
        HttpResponse response;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        size_t maxBodyBytes = 0;
        bool overLimit = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        // The handle goes first because it still refers to the header list. Both may be null when
        // the request was cancelled or refused before set-up; freeing a null list does nothing.
        ~Transfer() {
            if (easy) curl_easy_cleanup(easy);
            curl_slist_free_all(headerList);
        }
    };

    Impl(MainThreadQueue& queue, size_t maxBody) : mainThread(queue), maxBodyBytes(maxBody) {}

    MainThreadQueue& mainThread;
    const size_t maxBodyBytes;
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;  // guarded by mutex
    std::vector<std::unique_ptr<Transfer>> active;    // the thread's own
    // Atomic because inFlight() reads it on the caller's thread without taking the mutex. Start
    // raises it and Finish lowers it.
    std::atomic<size_t> inFlight{0};
    bool stopping = false;  // guarded by mutex
    // Null until the first request; Start uses it to tell whether the thread is already running.
    CURLM* multi = nullptr;
    std::thread thread;

    // The thread uses the members of this object, so it must be joined before they go. Joining
    // also leaves `active` empty, since Run detaches and finishes those transfers on its way out,
    // and only then can the multi handle be cleaned up.
    ~Impl() {
        if (thread.joinable()) {
            {
                std::lock_guard lock(mutex);
                stopping = true;
            }
            // Cuts short the poll in Run, which could otherwise sleep for up to a second before
            // seeing the flag.
            curl_multi_wakeup(multi);
            thread.join();
        }
        // Covers requests queued after the thread took the queue for the last time, for instance
        // by a callback that ran during the shutdown.
        for (auto& t : incoming) Finish(*t, HttpError::Cancelled, "cancelled");
        incoming.clear();
        if (multi) curl_multi_cleanup(multi);
    }

    // curl calls this for each piece of the body, on the client's thread, from within
    // curl_multi_perform.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        size_t n = size * count;
        // Compares the piece with the room left instead of adding sizes, which could overflow; the
        // min keeps the subtraction from going below zero. With a limit of 100 and 90 bytes held,
        // 10 are left: a piece of 10 is taken and one of 20 ends the transfer.
        if (n > t.maxBodyBytes - std::min(t.maxBodyBytes, t.response.body.size())) {
            // Freed now, not when the caller lets go of the response.
            t.overLimit = true;
            std::string().swap(t.response.body);
            return 0;  // any other count than n ends the transfer
        }
        t.response.body.append(data, n);
        return n;
    }

    // Called once for each header line, the status line included. It returns the full size even
    // for lines it ignores, because another count would make curl abort the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& response = static_cast<Transfer*>(user)->response;
        std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            // A new status line (after "100 Continue", for instance) starts a fresh header set.
            response.headers.clear();
            response.reason.clear();
            // In "HTTP/1.1 201 Created" the spaces are at 8 and 12, so the reason is what follows
            // 12. Without a second space the reason stays empty; the status number is read from
            // curl later, in Run.
            size_t code = line.find(' ');
            if (code != std::string_view::npos) {
                size_t text = line.find(' ', code + 1);
                if (text != std::string_view::npos)
                    response.reason = std::string(Trim(line.substr(text + 1)));
            }
            return size * count;
        }
        // Splits at the first colon only, so "X-Time: 10:30" keeps "10:30" whole. The blank line
        // that ends the headers has no colon and is skipped.
        size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                          std::string(Trim(line.substr(colon + 1))));
        }
        return size * count;
    }

    // Builds the easy handle; false with the reason in the response when the request is unusable.
    bool Prepare(Transfer& t) {
        // The request's own text is checked before a handle exists, so a refused request never
        // reaches the network.
        if (!IsAllowedMethod(t.request.method)) {
            t.response.error = HttpError::BadRequest;
            t.response.errorText = "method \"" + t.request.method + "\" is not one the client sends";
            return false;
        }
        for (auto& [name, value] : t.request.headers) {
            if (!IsToken(name) || !IsCleanHeaderText(value)) {
                t.response.error = HttpError::BadRequest;
                t.response.errorText = "header \"" + name + "\" is not a single header line";
                return false;
            }
        }
        // With a client limit of 64 MiB, a request asking for 0 gets 64 MiB, one asking for 1 MiB
        // gets 1 MiB, and one asking for 100 MiB is cut to 64 MiB.
        t.maxBodyBytes =
            t.request.maxBodyBytes ? std::min(t.request.maxBodyBytes, maxBodyBytes) : maxBodyBytes;
        t.easy = curl_easy_init();
        if (!t.easy) {
            t.response.error = HttpError::Other;
            t.response.errorText = "cannot create a transfer";
            return false;
        }
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
        // A URL with another scheme fails in curl as an unsupported protocol, which ErrorFor turns
        // into BadRequest.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for time-outs, which does not work in a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // The lower bound of 1 matters here and below: curl takes 0 as no total time-out, as its
        // own default for connecting, and as no low-speed check. A request with 0 therefore times
        // out almost at once instead of running without a bound.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, t.request.timeoutMs)));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(std::max(1, t.request.connectTimeoutMs)));
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT,
                         static_cast<long>(std::max(1, t.request.lowSpeedBytesPerSecond)));
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                         static_cast<long>(std::max(1, t.request.lowSpeedSeconds)));
        // A declared length past the limit fails before any of the body arrives.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!t.request.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, t.request.caFile.c_str());
        // A redirect arrives as an ordinary response with its 3xx status and Location header, for
        // the caller to deal with.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        const std::string& method = t.request.method;
        bool hasBody = method == "POST" || method == "PUT" || !t.request.body.empty();
        if (method == "POST") {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
        } else if (method != "GET") {
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
        }
        if (hasBody) {
            // curl does not copy this data, unlike its string options, so the body must stay
            // untouched in the transfer until the handle is cleaned up. A POST with an empty body
            // comes here too: the explicit size of 0 keeps curl from looking for the data
            // elsewhere.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
        }
        bool hasContentType = false;
        for (auto& [name, value] : t.request.headers) {
            if (EqualsIgnoreCase(name, "Content-Type")) hasContentType = true;
            // "Name;" is curl's way to send a header with an empty value.
            std::string line = name;
            if (value.empty()) {
                line += ';';
            } else {
                line += ": ";
                line += value;
            }
            t.headerList = curl_slist_append(t.headerList, line.c_str());
        }
        // The body is raw bytes; without a type of the caller's, claim none rather than a form.
        if (hasBody && !hasContentType) t.headerList = curl_slist_append(t.headerList, "Content-Type:");
        // A name with nothing after the colon removes a header curl would add itself. Without
        // "Expect" curl sends the body straight away and does not wait for a "100 Continue".
        t.headerList = curl_slist_append(t.headerList, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
        return true;
    }

    // The single way a transfer ends, to be called once for each: it lowers the count and moves
    // the response and main-thread callback out of the transfer. HttpError::None leaves the error
    // already in the response, which is how a refusal by Prepare gets through.
    void Finish(Transfer& t, HttpError error, std::string errorText) {
        if (error != HttpError::None) {
            t.response.error = error;
            t.response.errorText = std::move(errorText);
        }
        // The thread callback runs before the operation reads as done, so whoever sees it done
        // also sees everything that callback did.
        if (t.onHttpThread) {
            try {
                t.onHttpThread(t.response);
            } catch (const std::exception& e) {
                mainThread.Post(
                    [what = std::string(e.what())] { Log::Error("HTTP callback failed: " + what); });
            }
        }
        --inFlight;  // before the waiters wake, so none of them sees this one still counted
        // Queued before the operation reads as done: a caller that waits for it and then steps a
        // frame gets its callback in that frame.
        t.op->Complete(std::move(t.response), [&] {
            if (!t.onMainThread) return;
            // The lambda holds its own reference to the operation, so the response outlives both
            // the transfer and a caller that dropped the returned pointer.
            mainThread.Post([op = t.op, callback = std::move(t.onMainThread)] { callback(op->response()); });
        });
    }

    // Can be called from any thread, including from a thread callback, since Run calls Finish
    // without holding the mutex.
    std::shared_ptr<HttpOperation> Start(HttpRequest request, MainThreadCallback main,
                                         ThreadCallback worker) {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(request);
        t->onMainThread = std::move(main);
        t->onHttpThread = std::move(worker);
        auto op = std::make_shared<HttpOperation>();
        t->op = op;
        {
            std::lock_guard lock(mutex);
            // The thread starts with the first request, so a world that never uses HTTP runs none.
            if (!multi) {
                InitCurlOnce();
                multi = curl_multi_init();
                thread = std::thread([this] { Run(); });
            }
            // Counted before the thread can take the transfer, because Finish may lower the count
            // as soon as the lock is released.
            ++inFlight;
            incoming.push_back(std::move(t));
        }
        // Wakes the current poll, or makes the next one return at once, so a request queued just
        // before the thread goes to sleep does not wait out the second.
        curl_multi_wakeup(multi);
        return op;
    }

    void Run() {
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> fresh;
            bool stop = false;
            {
                std::lock_guard lock(mutex);
                // Takes the whole queue in one step and reads the stop flag under the same lock;
                // the slow work and the callbacks then run with the mutex free.
                fresh.swap(incoming);
                stop = stopping;
            }
            for (auto& t : fresh) {
                if (stop) {
                    Finish(*t, HttpError::Cancelled, "cancelled");
                } else if (!Prepare(*t)) {
                    // Prepare has already put the reason in the response, so None is passed to
                    // keep it.
                    Finish(*t, HttpError::None, {});
                } else {
                    curl_multi_add_handle(multi, t->easy);
                    active.push_back(std::move(t));
                }
            }
            if (stop) break;
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                // Both values are copied out now, because the message is no longer valid once its
                // handle is removed from the multi handle.
                CURL* easy = msg->easy_handle;
                CURLcode result = msg->data.result;
                auto it =
                    std::find_if(active.begin(), active.end(), [&](auto& t) { return t->easy == easy; });
                if (it == active.end()) continue;
                // Taken out of the list before the erase, so the transfer lives until the end of
                // this pass. Its handle must leave the multi handle before the destructor cleans
                // it up.
                std::unique_ptr<Transfer> t = std::move(*it);
                active.erase(it);
                curl_multi_remove_handle(multi, easy);
                // Stays 0 when no status line arrived, as after a failed connect.
                long status = 0;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
                t->response.status = static_cast<int>(status);
                std::string text = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(result);
                HttpError error = ErrorFor(result);
                // The limit is hit in two ways: curl refuses a declared length that is too large,
                // or OnBody counts past the limit when no length was declared. Both end with the
                // same error, the same text and an empty body.
                if (t->overLimit || error == HttpError::TooLarge) {
                    error = HttpError::TooLarge;
                    text = "the response body is over the limit of " + std::to_string(t->maxBodyBytes) +
                           " bytes";
                    std::string().swap(t->response.body);
                }
                Finish(*t, error, result == CURLE_OK ? std::string() : text);
            }
            // Sleeps until a socket is ready, a curl timer is due, a wake-up arrives or a second
            // has passed.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Reached only when stopping. Each handle is detached while the multi handle still exists,
        // before clear() destroys the transfers.
        for (auto& t : active) {
            curl_multi_remove_handle(multi, t->easy);
            Finish(*t, HttpError::Cancelled, "cancelled");
        }
        active.clear();
    }
};

// Only the reference to the queue is kept, so the queue must outlive the client. No thread runs
// yet.
WebClient::WebClient(MainThreadQueue& mainThread, size_t maxBodyBytes)
    : _impl(std::make_unique<Impl>(mainThread, maxBodyBytes)) {}

bool WebClient::IsAllowedMethod(std::string_view method) { return method == "GET" || method == "POST"; }

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
WebClient::~WebClient() = default;

std::shared_ptr<HttpOperation> WebClient::Send(HttpRequest request, MainThreadCallback onMainThread) {
    return _impl->Start(std::move(request), std::move(onMainThread), {});
}

std::shared_ptr<HttpOperation> WebClient::SendWithThreadCallback(HttpRequest request,
                                                                 ThreadCallback onHttpThread) {
    return _impl->Start(std::move(request), {}, std::move(onHttpThread));
}

size_t WebClient::inFlight() const { return _impl->inFlight.load(); }

}  // namespace engine
