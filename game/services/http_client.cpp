#include "game/services/http_client.hpp"

#include <algorithm>
#include <cctype>

#include "engine/platform/gzip.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/web_client.hpp"
#include "game/core/json/json_convert.hpp"

namespace game {

namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";
constexpr size_t kMaxLinkLength = 2048;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Visible ASCII only: no blank, control character or byte outside ASCII that could change what a
// later reader makes of the link.
bool AllVisible(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The authority after the scheme: up to the first '/', '?' or '#'.
std::string_view Authority(std::string_view link, size_t schemeLength) {
    std::string_view rest = link.substr(schemeLength);
    return rest.substr(0, rest.find_first_of("/?#"));
}

bool IsLoopbackHost(std::string_view authority) {
    std::string_view host = authority;
    if (host.starts_with("[")) {
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

// The status line's name, as the service's reply would spell it.
std::string StatusName(const engine::HttpResponse& response) {
    std::string name;
    for (char c : response.reason) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name.empty() ? std::to_string(response.status) : name;
}

}  // namespace

bool IsHttpsLink(std::string_view link) {
    if (link.size() > kMaxLinkLength || !AllVisible(link) || !StartsWithNoCase(link, kHttps)) return false;
    std::string_view authority = Authority(link, kHttps.size());
    return !authority.empty() && authority.find('@') == std::string_view::npos && authority.front() != ':';
}

HttpClient HttpClient::FromSettings() {
    return HttpClient(engine::Platform::current().Setting(kBaseUrlSetting, ""));
}

std::string HttpClient::AddressProblem() const {
    if (baseUrl.empty()) return "no drawing service address is set";
    if (IsHttpsLink(baseUrl)) return "";
    if (AllVisible(baseUrl) && StartsWithNoCase(baseUrl, kHttp)) {
        std::string_view authority = Authority(baseUrl, kHttp.size());
        if (authority.find('@') == std::string_view::npos && IsLoopbackHost(authority)) return "";
    }
    return "the drawing service address is not an https address";
}

std::shared_ptr<engine::HttpOperation> HttpClient::PostDrawing(const DrawingData& drawing,
                                                               bool shorten) const {
    engine::HttpHeaders headers{
        {"Accept", "application/gzip"}, {"Accept-Encoding", "gzip"}, {"Content-Type", "application/gzip"}};
    if (!shorten) headers.emplace_back("X-DisableShorten", "1");
    auto request = engine::HttpRequest::Post(baseUrl + "drawings",
                                             engine::GzipCompress(JsonConvert::SerializeObject(drawing)),
                                             std::move(headers));
    request.timeoutMs = 30000;
    return engine::Platform::current().web().Send(std::move(request));
}

bool HttpClient::ReadLink(const engine::HttpResponse& response, std::string& link, std::string& error) {
    if (!response.ok()) {
        error = std::string(engine::HttpErrorName(response.error));
        if (!response.errorText.empty()) error += ": " + response.errorText;
        return false;
    }
    if (response.status < 200 || response.status > 299) {
        error = "the service answered " + std::to_string(response.status) + " " + StatusName(response);
        return false;
    }
    auto location = response.header("Location");
    if (!location || location->empty()) {
        error = "Location is blank, StatusCode: " + StatusName(response);
        return false;
    }
    if (!IsHttpsLink(*location)) {
        // Not echoed: the text came from outside and is not fit for a log line.
        error = "the service's link is not an https address";
        return false;
    }
    link = *location;
    return true;
}

}  // namespace game
