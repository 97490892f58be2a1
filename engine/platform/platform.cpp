/*
 * Owns the platform services and creates each one in its getter on first use. File-backed services
 * get their paths from `_files`, so SetDataFolder discards those tied to the old folder and the
 * next getter call opens them in the new one. References from getters therefore must not be kept
 * across SetDataFolder or Set. Other threads hand results to `_mainThread`, which OnInput drains.
 */
#include "engine/platform/platform.hpp"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/object/log.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/attribution.hpp"
#include "engine/platform/game_services.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/notifications.hpp"
#include "engine/platform/permissions.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/platform/rewarded_videos.hpp"
#include "engine/platform/thread_pool.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/platform/web_client.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

std::filesystem::path InitialDataFolder() {
    const char* env = std::getenv("OLVEX_DATA_DIR");
    // A variable that is set but empty counts as unset.
    if (env && *env) return std::filesystem::path(env);
    return Files::DefaultDataFolder();
}

// "httpMaxBodyBytes" becomes OLVEX_HTTPMAXBODYBYTES: capitals inside a name add no underscore. The
// unsigned char casts matter because the ctype functions are undefined for negative values.
std::string EnvironmentName(std::string_view name) {
    std::string out = "OLVEX_";
    for (char c : name) {
        out += std::isalnum(static_cast<unsigned char>(c))
                   ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                   : '_';
    }
    return out;
}

}  // namespace

Platform::Platform(World&) : device(DeviceInfo::FromEnvironment()), _files(InitialDataFolder()) {}

Platform::~Platform() {
    // Stop the other threads first: their work may still write files or post to the queue.
    _web.reset();
    _threadPool.reset();
    // Tests the pointer first, so a store nobody asked for is not created just to be saved.
    if (_preferences && _preferences->dirty()) _preferences->Save();
    _preferences.reset();
    _analytics.reset();
    // Comes after the preferences are saved and closed, since they may live in this folder. The
    // error_code form reports a failed removal without throwing from the destructor.
    if (!_temporaryFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(_temporaryFolder, ec);
    }
}

Platform& Platform::current() { return world().system<Platform>(); }

void Platform::OnInput() {
    // Drained before the due check, so a notification scheduled by posted work can still be shown
    // in this frame.
    _mainThread.Drain();
    // A phone shows a due notification by itself, also one scheduled by an earlier run.
    if (device.platform == RuntimePlatform::Android) {
        auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
        // The getter creates the service if needed and so loads the stored schedule, even when the
        // game has not used notifications in this run.
        notifications().ShowDue(now);
    }
}

void Platform::SetDataFolder(const std::filesystem::path& folder) {
    // The store was created with a path in the old folder, so unsaved changes go there before it
    // is dropped.
    if (_preferences && _preferences->dirty()) _preferences->Save();
    _preferences.reset();
    _analytics.reset();
    // The desktop stand-ins keep their state in the data folder; a test's fakes stay.
    if (dynamic_cast<DesktopGameServices*>(_gameServices.get())) _gameServices.reset();
    // The cast gives null both for a replaced service and for one not created yet, so neither is
    // touched.
    if (dynamic_cast<DesktopNotifications*>(_notifications.get())) _notifications.reset();
    _files.SetDataFolder(folder);
}

void Platform::UseTemporaryDataFolder() {
    const char* base = std::getenv("OLVEX_TEST_TMP");
    std::error_code ec;
    std::filesystem::path root =
        (base && *base) ? std::filesystem::path(base) : std::filesystem::temp_directory_path(ec);
    std::filesystem::create_directories(root, ec);
    std::string pattern = (root / "olvex-data-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so from here on `pattern` is the real
    // folder. On failure the current data folder stays in use.
    if (!::mkdtemp(pattern.data())) {
        Log::Error("Could not create a temporary data folder under " + root.string() + ": " +
                   std::strerror(errno));
        return;
    }
    SetDataFolder(pattern);
    // The previous temporary folder goes only after SetDataFolder has saved and closed the stores
    // that may be using it.
    if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ec);
    _temporaryFolder = pattern;
}

std::string Platform::Setting(std::string_view name, std::string_view fallback) const {
    // An override wins even when its value is empty, whereas an empty environment variable falls
    // through to `fallback`.
    if (auto it = _settings.find(name); it != _settings.end()) return it->second;
    const char* env = std::getenv(EnvironmentName(name).c_str());
    if (env && *env) return env;
    return std::string(fallback);
}

void Platform::SetSetting(std::string name, std::string value) {
    _settings.insert_or_assign(std::move(name), std::move(value));
}

PreferenceStore& Platform::preferences() {
    if (!_preferences) _preferences = std::make_unique<PreferenceStore>(_files.Resolve(kPreferencesFile));
    return *_preferences;
}

ThreadPool& Platform::threadPool() {
    // The pool gets the main-thread queue, so results posted there wait for the next drain in
    // OnInput.
    if (!_threadPool) _threadPool = std::make_unique<ThreadPool>(_mainThread);
    return *_threadPool;
}

WebClient& Platform::web() {
    // The size limit is read once, when the client is created; a later SetSetting does not change
    // it for this client.
    if (!_web) _web = std::make_unique<WebClient>(_mainThread, MaxResponseBytes());
    return *_web;
}

size_t Platform::MaxResponseBytes() const {
    std::string text = Setting(kMaxResponseBytesSetting, std::to_string(WebClient::kDefaultMaxBodyBytes));
    char* end = nullptr;
    // strtoull reports overflow through errno and does not clear it on success, so an old ERANGE
    // would reject a good number.
    errno = 0;
    unsigned long long n = std::strtoull(text.c_str(), &end, 10);
    // "64MB" stops at the M and fails the `*end` test. "-1" needs its own test because strtoull
    // accepts it and wraps it to a huge value. Zero is refused as well, and each refusal falls
    // back to the default.
    if (text.empty() || *end != '\0' || errno == ERANGE || n == 0 || text[0] == '-') {
        Log::Warning(std::string("Setting ") + kMaxResponseBytesSetting +
                     " takes a whole number of bytes, not '" + text + "'; using " +
                     std::to_string(WebClient::kDefaultMaxBodyBytes));
        return WebClient::kDefaultMaxBodyBytes;
    }
    return static_cast<size_t>(n);
}

PermissionService& Platform::permissions() {
    if (!_permissions) _permissions = std::make_unique<DesktopPermissions>();
    return *_permissions;
}

HostActivity& Platform::hostActivity() {
    // Keeps a reference to `_files` and resolves its folder per call, so it needs no reset in
    // SetDataFolder.
    if (!_hostActivity) _hostActivity = std::make_unique<DesktopHostActivity>(device.applicationId, _files);
    return *_hostActivity;
}

NotificationService& Platform::notifications() {
    if (!_notifications)
        _notifications = std::make_unique<DesktopNotifications>(_files.Resolve(kNotificationsFile));
    return *_notifications;
}

RewardedVideoService& Platform::rewardedVideos() {
    if (!_rewardedVideos) _rewardedVideos = std::make_unique<DesktopRewardedVideos>();
    return *_rewardedVideos;
}

AttributionService& Platform::attribution() {
    // Receives a function instead of a path, so each lookup uses the data folder of that moment;
    // SetDataFolder leaves this service in place.
    if (!_attribution)
        _attribution = std::make_unique<DesktopAttribution>(
            _mainThread, [this] { return _files.Resolve(kAttributionFile); });
    return *_attribution;
}

GameServicesClient& Platform::gameServices() {
    if (!_gameServices)
        _gameServices = std::make_unique<DesktopGameServices>(_files.Resolve(kGameServicesFile));
    return *_gameServices;
}

Analytics& Platform::analytics() {
    if (!_analytics) _analytics = std::make_unique<DesktopAnalytics>(_files.Resolve(kAnalyticsFile));
    return *_analytics;
}

UrlOpener& Platform::urls() {
    if (!_urls) _urls = std::make_unique<DesktopUrlOpener>();
    return *_urls;
}

// Each Set destroys the service it replaces, which ends references handed out earlier. Setting a
// null pointer makes the getter create the desktop body again on next use.
void Platform::Set(std::unique_ptr<PermissionService> s) { _permissions = std::move(s); }
void Platform::Set(std::unique_ptr<HostActivity> s) { _hostActivity = std::move(s); }
void Platform::Set(std::unique_ptr<NotificationService> s) { _notifications = std::move(s); }
void Platform::Set(std::unique_ptr<RewardedVideoService> s) { _rewardedVideos = std::move(s); }
void Platform::Set(std::unique_ptr<AttributionService> s) { _attribution = std::move(s); }
void Platform::Set(std::unique_ptr<GameServicesClient> s) { _gameServices = std::move(s); }
void Platform::Set(std::unique_ptr<Analytics> s) { _analytics = std::move(s); }
void Platform::Set(std::unique_ptr<UrlOpener> s) { _urls = std::move(s); }

void Platform::DeliverIncomingLink(const std::string& link) {
    // Reads the `device` field at the time of the call, so the route follows the platform set
    // there.
    if (device.platform == RuntimePlatform::Android) {
        hostActivity().ReceiveLink(link);
    } else {
        attribution().ReceiveLink(link);
    }
}

}  // namespace engine
