/*
 * Carries drawings out to the web API and back in. Going out, a share routine holds its own copy
 * of the drawing, Upload fills in the link, and the result goes to the virtual ShareUrl or is
 * opened as a gallery page. Coming in, OnLink and the Android OpenUrl both strip the prefix and
 * end in OnDrawing, whose pool job passes a checked drawing to Receive. The snapshot pointer and
 * its flag are shared between that worker and the readers, which is why one has a lock and the
 * other is atomic.
 */
#include "game/services/sharing_service.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/object/log.hpp"
#include "engine/platform/attribution.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/thread_pool.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/text/text_case.hpp"
#include "game/records/drawing_check.hpp"
#include "game/services/analytics_service.hpp"
#include "game/services/http_client.hpp"

namespace game {

namespace {

// An absent text gives "". Text made only of blanks returns early, since substr from npos would
// throw. For "  Bob " the first kept position is 2 and the last is 4, so 4 - 2 + 1 = 3 characters
// remain.
std::string Trimmed(const std::optional<std::string>& text) {
    if (!text) return "";
    const char* blanks = " \t\r\n\v\f";
    size_t first = text->find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text->substr(first, text->find_last_not_of(blanks) - first + 1);
}

// The drawing's id in the service's full link: the text between its first and second '='.
std::string ApiIdOf(const std::string& link) {
    // In "a=42=b" the signs stand at 1 and 4, so 4 - 1 - 1 = 2 characters from position 2 give
    // "42". With one sign the rest of the link is taken; with none the result is empty, which
    // RunShareCommunity reports as a failure.
    size_t first = link.find('=');
    if (first == std::string::npos) return "";
    size_t second = link.find('=', first + 1);
    return link.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::unique_ptr<SharingService>& Slot() {
    static std::unique_ptr<SharingService> service;
    return service;
}

// A link is outside text: it reaches the log only when it cannot break or forge a line.
std::string Printable(const std::string& text) {
    constexpr size_t kMax = 200;
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
    // 0x7f. Line breaks and other control characters fail the lower bound.
    bool clean = std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c < 0x7f; });
    if (!clean) return "(a link with characters that are not shown)";
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

}  // namespace

SharingService& SharingService::instance() {
    auto& s = Slot();
    if (!s) s = Create(engine::Platform::current().device.platform);
    return *s;
}

std::unique_ptr<SharingService> SharingService::Create(engine::RuntimePlatform platform) {
    using P = engine::RuntimePlatform;
    if (platform == P::Android) return std::make_unique<AndroidSharingService>();
    if (platform == P::LinuxDesktop || platform == P::WindowsDesktop)
        return std::make_unique<SteamSharingService>();
    // The base class serves every other platform: its ShareUrl only reports the share.
    return std::make_unique<SharingService>();
}

void SharingService::ResetForTests(std::unique_ptr<SharingService> replacement) {
    static std::vector<std::unique_ptr<SharingService>> retired;
    if (Slot()) retired.push_back(std::move(Slot()));
    Slot() = std::move(replacement);
}

void SharingService::Initialize() {
    auto& attribution = engine::Platform::current().attribution();
    const engine::AttributionService::LinkListener handler(this, &SharingService::OnLink);
    attribution.RemoveDeepLinkListener(handler);  // a second Initialize listens once
    attribution.AddDeepLinkListener(handler);
}

std::shared_ptr<const DrawingData> SharingService::drawing() const {
    // Copying the pointer under the lock gives the reader a share in the ownership, so a Receive
    // that swaps right afterwards cannot free the drawing being read.
    std::lock_guard lock(_drawingMutex);
    return _drawing;
}

void SharingService::Receive(DrawingData received) {
    auto snapshot = std::make_shared<const DrawingData>(std::move(received));
    {
        std::lock_guard lock(_drawingMutex);
        _drawing.swap(snapshot);
    }
    // The flag after the drawing: whoever sees it raised finds this drawing (or a later one).
    recievedDrawing.store(true, std::memory_order_release);
    // `snapshot` now holds the one replaced, let go here, outside the lock.
}

void SharingService::UseDrawing() {
    // The temporary pointer lives until the end of this statement, so the reference stays valid
    // even when another drawing is swapped in during the call.
    AnalyticsService::instance().UseDrawing(*drawing());
    recievedDrawing.store(false, std::memory_order_release);
}

std::string SharingService::WithoutPrefix(std::string link) {
    Text::ReplaceAll(link, kLinkPrefix, "");
    return link;
}

void SharingService::OnLink(const std::string& link) {
    if (link.find(kLinkPrefix) == std::string::npos) return;
    OnDrawing(WithoutPrefix(link));
}

void SharingService::OnDrawing(const std::string& drawingId) {
    auto& platform = engine::Platform::current();
    auto fetch = HttpClient::FromSettings().GetDrawing(drawingId);
    engine::MainThreadQueue& mainThread = platform.mainThread();
    // The job captures the request by value but `this` and the queue as bare addresses, so both
    // must outlive it. Fetches may overlap, and the drawing published last is the one kept.
    platform.threadPool().Enqueue([this, fetch, &mainThread] {
        fetch->Wait();
        std::string problem =
            fetch->isSuccessful() ? DrawingCheck::Problem(fetch->Result()) : fetch->exception();
        if (problem.empty()) {
            Receive(fetch->Result());
            return;
        }
        // The log belongs to the main thread.
        mainThread.Post([problem] { engine::Log::Error("Error Opening Drawing: " + problem); });
    });
}

// A plain function, not a routine: the drawing is copied into RunShare's by-value parameter during
// this call. A routine taking a reference would keep only the reference across its waits.
engine::Routine SharingService::Share(const DrawingData& drawing, ErrorCallback errorCallback) {
    return RunShare(drawing, std::move(errorCallback));
}

engine::Routine SharingService::ShareCommunity(const DrawingData& drawing, ErrorCallback errorCallback) {
    return RunShareCommunity(drawing, std::move(errorCallback));
}

void SharingService::Fail(const ErrorCallback& errorCallback, const std::string& reason) {
    engine::Log::Error("Error Sharing: " + reason);
    // Calling an empty std::function would throw, so a caller without a callback gets just the log
    // line.
    if (errorCallback) errorCallback(reason);
}

engine::Routine SharingService::Upload(const DrawingData& drawing, bool shortLink, std::string& link,
                                       const ErrorCallback& errorCallback) {
    auto upload = HttpClient::FromSettings().PostDrawing(drawing, shortLink);
    co_await engine::Wait(upload);
    if (upload->isSuccessful()) {
        link = upload->Result();
    } else {
        Fail(errorCallback, upload->exception());
    }
}

engine::Routine SharingService::RunShare(DrawingData drawing, ErrorCallback errorCallback) {
    std::string link;
    co_await Upload(drawing, shorten, link, errorCallback);
    // After a failed upload the link is still empty and Upload has already told the callback, so
    // nothing is reported a second time.
    if (link.empty()) co_return;
    std::string text = engine::Localization::Current().Get("ShareText");
    Text::ReplaceAll(text, "<drawingname>", Trimmed(drawing.name));
    Text::ReplaceAll(text, "<url>", link);
    ShareUrl(drawing, text, link);
}

engine::Routine SharingService::RunShareCommunity(DrawingData drawing, ErrorCallback errorCallback) {
    auto& platform = engine::Platform::current();
    const std::string key = drawing.GetKey();
    // A hit reopens the stored page with no upload and no second analytics report. It also comes
    // before the gallery setting is read, so a page already stored keeps the address it was built
    // with.
    if (auto cached = _communityCache.find(key); cached != _communityCache.end() && !cached->second.empty()) {
        FileService::instance().OpenUrl(cached->second);
        co_return;
    }
    const std::string gallery = platform.Setting(kGallerySetting, "");
    // Tested before the upload, so a share that could not open its page sends nothing.
    if (!IsServiceLink(gallery)) {
        Fail(errorCallback,
             gallery.empty() ? "no gallery address is set" : "the gallery address is not an https address");
        co_return;
    }
    std::string link;
    // Asks for the full link whatever `shorten` says, because ApiIdOf reads the id out of that
    // form.
    co_await Upload(drawing, false, link, errorCallback);
    if (link.empty()) co_return;
    std::string apiId = ApiIdOf(link);
    if (apiId.empty()) {
        Fail(errorCallback, "the service's link names no drawing id");
        co_return;
    }
    AnalyticsService::instance().ShareDrawingCommunity(drawing);
    std::string page = SubmitPageUrl(gallery, drawing, apiId);
    // Stored only once every step has succeeded, so a failed attempt leaves no entry and the next
    // one uploads again.
    _communityCache[key] = page;
    FileService::instance().OpenUrl(page);
}

void SharingService::ShareUrl(const DrawingData& drawing, const std::string&, const std::string&) {
    AnalyticsService::instance().ShareDrawing(drawing);
}

void SteamSharingService::ShareUrl(const DrawingData& drawing, const std::string& text,
                                   const std::string& url) {
    // Reported first, so the share counts even when there is no world or no panel to show it.
    SharingService::ShareUrl(drawing, text, url);
    auto* world = engine::World::current();
    if (!world) return;
    if (!text.empty()) world->system<engine::Input>().SetClipboardText(text);
    if (auto* panel = world->providers().Find<SharePanel>()) panel->ShowShare(text, url);
}

void AndroidSharingService::Initialize() {
    SharingService::Initialize();
    try {
        auto& host = engine::Platform::current().hostActivity();
        // The listener is set before the current link is read, so a link that arrives between the
        // two steps is not missed.
        host.SetLinkListener([this] { OpenUrl(); });
        if (!host.GetUri().empty()) OpenUrl();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Sharing: the host's link could not be read: ") + e.what());
    }
}

void AndroidSharingService::OpenUrl() {
    std::string link;
    try {
        link = engine::Platform::current().hostActivity().GetUri();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Sharing: the host's link could not be read: ") + e.what());
        return;
    }
    if (link.empty()) return;
    engine::Log::Info("URL opened: " + Printable(link));
    // Goes through instance() instead of `this`: the host's listener may still hold a service that
    // ResetForTests has replaced, and the drawing belongs to the current one.
    instance().OnDrawing(WithoutPrefix(link));
}

void AndroidSharingService::ShareUrl(const DrawingData& drawing, const std::string& text,
                                     const std::string& url) {
    // The report precedes the host call, so a share sheet that throws does not lose it.
    SharingService::ShareUrl(drawing, text, url);
    if (text.empty()) return;
    try {
        engine::Platform::current().hostActivity().Share(text);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Sharing: the share sheet failed: ") + e.what());
    }
}

std::string SharingService::SubmitPageUrl(const std::string& galleryUrl, const DrawingData& drawing,
                                          const std::string& apiId) {
    // The path is appended directly, so the gallery address must bring its own closing slash.
    // Escaping turns a name such as "A&B" into "A%26B", which stays one value.
    return galleryUrl + "drawings/submit?drawing[title]=" + Text::EscapeUriComponent(Trimmed(drawing.name)) +
           "&drawing[api_id]=" + Text::EscapeUriComponent(apiId) + "&drawing[type]=" + ToString(drawing.type);
}

}  // namespace game
