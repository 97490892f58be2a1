/*
 * Builds requests to the drawing API and turns the replies into finished tasks. The two reads
 * check the address and their argument first and return an already failed task if either is
 * unusable; otherwise StartRead sends the request and its callback runs CompleteRead, which
 * unpacks the body and converts the JSON. An upload sends compressed JSON and takes its result
 * from the reply's Location header instead of the body. Both reply readers ask ExchangeProblem
 * first, so a transport error or a bad status is reported before any content is looked at.
 */
#include "game/services/http_client.hpp"

#include <algorithm>
#include <cctype>

#include "engine/platform/gzip.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/web_client.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/text/text_case.hpp"

namespace game {

namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";
constexpr size_t kMaxLinkLength = 2048;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test must come first, because std::equal reads prefix.size() characters from `text`
    // without checking its end.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values other than EOF, and a plain char may be
               // negative, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Visible ASCII only: no blank, control character or byte outside ASCII that could change what a
// later reader makes of the link.
bool AllVisible(std::string_view text) {
    // Bytes above 0x7f fail either way: as signed chars they are negative and fail the first test,
    // as unsigned ones they fail the second.
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The authority after the scheme: up to the first '/', '?' or '#'.
std::string_view Authority(std::string_view link, size_t schemeLength) {
    std::string_view rest = link.substr(schemeLength);
    // For a rest of `localhost:8080/api/` this gives `localhost:8080`. With no delimiter,
    // find_first_of returns npos and the whole rest is taken.
    return rest.substr(0, rest.find_first_of("/?#"));
}

bool IsLoopbackHost(std::string_view authority) {
    std::string_view host = authority;
    if (host.starts_with("[")) {
        // Keeps the brackets and drops a port: `[::1]:8080` becomes `[::1]`. Without a ']' the
        // npos + 1 wraps to 0, so the host is empty and matches nothing.
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

// The status line's name, as the service's reply would spell it.
std::string StatusName(const engine::HttpResponse& response) {
    // Keeps letters and digits only, so the reason "Not Found" becomes "NotFound"; a reply without
    // a usable reason falls back to its number, such as "404".
    std::string name;
    for (char c : response.reason) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name.empty() ? std::to_string(response.status) : name;
}

bool IsLoopbackHttpLink(std::string_view link) {
    if (link.size() > kMaxLinkLength || !AllVisible(link) || !StartsWithNoCase(link, kHttp)) return false;
    std::string_view authority = Authority(link, kHttp.size());
    // The '@' test is needed because IsLoopbackHost cuts at the first ':'. An authority of
    // `localhost:1@other` names the host `other`, yet the cut would leave `localhost`.
    return authority.find('@') == std::string_view::npos && IsLoopbackHost(authority);
}

// Completes `task` with the record read from a reply, or with why there is none.
template <class T>
void CompleteRead(Task<T>& task, const engine::HttpResponse& response, size_t maxBytes) {
    std::string text, error;
    if (!HttpClient::ReadBody(response, maxBytes, text, error)) {
        task.SetException(error);
        return;
    }
    try {
        // Declared before the read and asked after it, although it is not passed in; keep this
        // order, since noObject() decides whether the record counts as a result.
        JsonReadNotes notes;
        T record = JsonConvert::DeserializeObject<T>(text);
        if (notes.noObject()) {
            task.SetException("the reply is not a JSON object: " + notes.why());
            return;
        }
        task.SetResult(std::move(record));
    } catch (const std::exception& e) {
        task.SetException(std::string("the reply is not a readable record: ") + e.what());
    }
}

engine::HttpRequest MakeRequest(const std::string& url, const char* method, int timeoutMs) {
    engine::HttpRequest request;
    request.method = method;
    request.url = url;
    request.timeoutMs = timeoutMs;
    request.headers = {{"Accept", "application/gzip"}, {"Accept-Encoding", "gzip"}};
    if (request.method == "POST") request.headers.emplace_back("Content-Type", "application/gzip");
    return request;
}

// Starts a read whose reply body is the record T; the task completes on the HTTP thread.
template <class T>
std::shared_ptr<Task<T>> StartRead(engine::HttpRequest request, size_t maxBytes) {
    auto task = std::make_shared<Task<T>>();
    // The same limit serves twice: here for the body as received, and through the capture for the
    // text it expands to.
    request.maxBodyBytes = maxBytes;
    engine::Platform::current().web().SendWithThreadCallback(
        std::move(request), [task, maxBytes](const engine::HttpResponse& response) {
            // The callback shares ownership of the task, so the task outlives a caller that drops
            // it. ReadBody runs outside CompleteRead's own try, so the catch here turns what it
            // throws into a failed task instead of leaving a waiter without an answer.
            try {
                CompleteRead(*task, response, maxBytes);
            } catch (...) {
                task->SetException("the reply could not be read");
            }
        });
    return task;
}

}  // namespace

bool IsServiceLink(std::string_view link) { return IsHttpsLink(link) || IsLoopbackHttpLink(link); }

bool IsHttpsLink(std::string_view link) {
    if (link.size() > kMaxLinkLength || !AllVisible(link) || !StartsWithNoCase(link, kHttps)) return false;
    std::string_view authority = Authority(link, kHttps.size());
    // An empty authority has no host, and one starting with ':' has only a port, such as `:443`;
    // both are refused.
    return !authority.empty() && authority.find('@') == std::string_view::npos && authority.front() != ':';
}

HttpClient HttpClient::FromSettings() {
    return HttpClient(engine::Platform::current().Setting(kBaseUrlSetting, ""));
}

std::string HttpClient::AddressProblem() const {
    if (baseUrl.empty()) return "no drawing service address is set";
    if (IsServiceLink(baseUrl)) return "";
    return "the drawing service address is not an https address";
}

bool HttpClient::IsDrawingId(std::string_view id) {
    return !id.empty() && id.size() <= kMaxIdLength && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

std::shared_ptr<Task<DrawingData>> HttpClient::GetDrawing(const std::string& id) const {
    if (std::string problem = AddressProblem(); !problem.empty()) return Task<DrawingData>::Failed(problem);
    if (!IsDrawingId(id))
        return Task<DrawingData>::Failed("the drawing id is not 1 to 64 letters, digits, '_' or '-'");
    // The path is joined without a separator, so `baseUrl` must end in '/': a base ending in
    // `/api/` and the id `ab-1` give `/api/drawings/ab-1`.
    return StartRead<DrawingData>(
        MakeRequest(baseUrl + "drawings/" + Text::EscapeUriComponent(id), "GET", timeoutMs),
        kMaxDrawingReplyBytes);
}

std::shared_ptr<Task<AssetBundleInfo>> HttpClient::GetBundle(const std::string& version) const {
    if (std::string problem = AddressProblem(); !problem.empty())
        return Task<AssetBundleInfo>::Failed(problem);
    // Only the length is limited, since escaping takes care of the characters. An empty version
    // passes and is sent as an empty query value.
    if (version.size() > kMaxIdLength) return Task<AssetBundleInfo>::Failed("the bundle version is too long");
    return StartRead<AssetBundleInfo>(
        MakeRequest(baseUrl + "bundle?version=" + Text::EscapeUriComponent(version), "GET", timeoutMs),
        kMaxBundleReplyBytes);
}

std::shared_ptr<Task<std::string>> HttpClient::PostDrawing(const DrawingData& drawing, bool shorten) const {
    if (std::string problem = AddressProblem(); !problem.empty()) return Task<std::string>::Failed(problem);
    engine::HttpRequest request = MakeRequest(baseUrl + "drawings", "POST", timeoutMs);
    if (!shorten) request.headers.emplace_back("X-DisableShorten", "1");
    request.body = engine::GzipCompress(JsonConvert::SerializeObject(drawing));
    // The reply's body is not read; a service that sends a large one gains nothing.
    request.maxBodyBytes = kMaxBundleReplyBytes;
    auto task = std::make_shared<Task<std::string>>();
    engine::Platform::current().web().SendWithThreadCallback(std::move(request),
                                                             [task](const engine::HttpResponse& response) {
                                                                 std::string link, error;
                                                                 if (ReadLink(response, link, error)) {
                                                                     task->SetResult(std::move(link));
                                                                 } else {
                                                                     task->SetException(std::move(error));
                                                                 }
                                                             });
    return task;
}

namespace {

// Returns true when there is a problem, the opposite sense of ReadLink and ReadBody. A status of
// 204 passes; 404 with the reason "Not Found" gives "the service answered 404 NotFound".
bool ExchangeProblem(const engine::HttpResponse& response, std::string& error) {
    if (!response.ok()) {
        error = std::string(engine::HttpErrorName(response.error));
        if (!response.errorText.empty()) error += ": " + response.errorText;
        return true;
    }
    if (response.status < 200 || response.status > 299) {
        error = "the service answered " + std::to_string(response.status) + " " + StatusName(response);
        return true;
    }
    return false;
}

}  // namespace

bool HttpClient::ReadLink(const engine::HttpResponse& response, std::string& link, std::string& error) {
    if (ExchangeProblem(response, error)) return false;
    // Location is read from a successful reply here; a redirect status has already been turned
    // into an error above.
    auto location = response.header("Location");
    if (!location || location->empty()) {
        error = "Location is blank, StatusCode: " + StatusName(response);
        return false;
    }
    if (!IsServiceLink(*location)) {
        // Not echoed: the text came from outside and is not fit for a log line.
        error = "the service's link is not an https address";
        return false;
    }
    link = *location;
    return true;
}

bool HttpClient::ReadBody(const engine::HttpResponse& response, size_t maxBytes, std::string& text,
                          std::string& error) {
    if (ExchangeProblem(response, error)) return false;
    std::string why;
    // `maxBytes` bounds the expanded text, so a small body that unpacks to more than that fails
    // instead of filling memory.
    auto body = engine::GzipDecompress(response.body, &why, maxBytes);
    if (!body) {
        error = "the reply is not gzip within " + std::to_string(maxBytes) + " bytes: " + why;
        return false;
    }
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // The mark is three bytes at the very start; it is removed so that the JSON text begins with
    // its first real character.
    if (std::string_view(*body).starts_with(kBom)) body->erase(0, kBom.size());
    text = std::move(*body);
    return true;
}

}  // namespace game
