#include "game/services/sharing_service.hpp"

#include <memory>
#include <optional>
#include <string_view>

#include "engine/object/log.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/web_client.hpp"
#include "engine/ui/localization.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/text/text_case.hpp"
#include "game/services/analytics_service.hpp"
#include "game/services/http_client.hpp"

namespace game {

namespace {

std::string Trimmed(const std::optional<std::string>& text) {
    if (!text) return "";
    const char* blanks = " \t\r\n\v\f";
    size_t first = text->find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text->substr(first, text->find_last_not_of(blanks) - first + 1);
}

// The drawing's id in the service's full link: the text between its first and second '='.
std::string ApiIdOf(const std::string& link) {
    size_t first = link.find('=');
    if (first == std::string::npos) return "";
    size_t second = link.find('=', first + 1);
    return link.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

SharingService& SharingService::instance() {
    static SharingService service;
    return service;
}

void SharingService::ResetForTests() {
    _communityCache.clear();
    recievedDrawing = false;
    drawing = DrawingData{};
    shorten = true;
}

void SharingService::UseDrawing() { recievedDrawing = false; }

engine::Routine SharingService::Share(const DrawingData& drawing, ErrorCallback errorCallback) {
    return RunShare(drawing, std::move(errorCallback));
}

engine::Routine SharingService::ShareCommunity(const DrawingData& drawing, ErrorCallback errorCallback) {
    return RunShareCommunity(drawing, std::move(errorCallback));
}

void SharingService::Fail(const ErrorCallback& errorCallback, const std::string& reason) {
    engine::Log::Error("Error Sharing: " + reason);
    if (errorCallback) errorCallback(reason);
}

engine::Routine SharingService::Upload(const DrawingData& drawing, bool shortLink, std::string& link,
                                       const ErrorCallback& errorCallback) {
    HttpClient client = HttpClient::FromSettings();
    if (std::string problem = client.AddressProblem(); !problem.empty()) {
        Fail(errorCallback, problem);
        co_return;
    }
    auto upload = client.PostDrawing(drawing, shortLink);
    co_await engine::Wait(upload);
    std::string error;
    if (!HttpClient::ReadLink(upload->response(), link, error)) Fail(errorCallback, error);
}

engine::Routine SharingService::RunShare(DrawingData drawing, ErrorCallback errorCallback) {
    std::string link;
    co_await Upload(drawing, shorten, link, errorCallback);
    if (link.empty()) co_return;
    std::string text = engine::Localization::Current().Get("ShareText");
    Text::ReplaceAll(text, "<drawingname>", Trimmed(drawing.name));
    Text::ReplaceAll(text, "<url>", link);
    ShareUrl(drawing, text);
}

engine::Routine SharingService::RunShareCommunity(DrawingData drawing, ErrorCallback errorCallback) {
    auto& platform = engine::Platform::current();
    const std::string key = drawing.GetKey();
    if (auto cached = _communityCache.find(key); cached != _communityCache.end() && !cached->second.empty()) {
        FileService::instance().OpenUrl(cached->second);
        co_return;
    }
    const std::string gallery = platform.Setting(kGallerySetting, "");
    if (!IsHttpsLink(gallery)) {
        Fail(errorCallback,
             gallery.empty() ? "no gallery address is set" : "the gallery address is not an https address");
        co_return;
    }
    std::string link;
    co_await Upload(drawing, false, link, errorCallback);
    if (link.empty()) co_return;
    std::string apiId = ApiIdOf(link);
    if (apiId.empty()) {
        Fail(errorCallback, "the service's link names no drawing id");
        co_return;
    }
    AnalyticsService::instance().ShareDrawingCommunity(drawing);
    std::string page = SubmitPageUrl(gallery, drawing, apiId);
    _communityCache[key] = page;
    FileService::instance().OpenUrl(page);
}

void SharingService::ShareUrl(const DrawingData& drawing, const std::string& text) {
    AnalyticsService::instance().ShareDrawing(drawing);
    if (!text.empty()) engine::Platform::current().hostActivity().Share(text);
}

std::string SharingService::SubmitPageUrl(const std::string& galleryUrl, const DrawingData& drawing,
                                          const std::string& apiId) {
    return galleryUrl + "drawings/submit?drawing[title]=" + Text::EscapeUriComponent(Trimmed(drawing.name)) +
           "&drawing[api_id]=" + Text::EscapeUriComponent(apiId) + "&drawing[type]=" + ToString(drawing.type);
}

}  // namespace game
