#pragma once
// The platform the game runs on, owned by the running world: the data folder and its files, the
// player-preference store, device facts, settings, the HTTP client, the thread pool, and the
// phone's services. Code that is not a component reaches it through Platform::current(). Each
// service starts as its desktop body on first use and can be replaced (tests install recording
// fakes). Results of other threads reach the main thread through the queue drained at the start
// of every frame.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/device_info.hpp"
#include "engine/platform/display_settings.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/main_thread_queue.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class World;
class PreferenceStore;
class ThreadPool;
class WebClient;
class PermissionService;
class HostActivity;
class NotificationService;
class RewardedVideoService;
class AttributionService;
class GameServicesClient;
class Analytics;
class UrlOpener;

class Platform : public System {
public:
    explicit Platform(World& world);
    ~Platform() override;

    // The running world's platform (created on first use).
    static Platform& current();

    int order() const override { return -1000; }
    void OnInput() override;

    // --- device, folders, settings ------------------------------------------------------------
    DeviceInfo device;
    DisplaySettings display;
    Files& files() { return _files; }
    // Moves to another data folder; the preferences are saved first and read again from there.
    void SetDataFolder(const std::filesystem::path& folder);
    // A fresh folder under $OLVEX_TEST_TMP (else the system's temporary folder), removed with the
    // platform: for tests and throw-away runs.
    void UseTemporaryDataFolder();
    // A deployment setting: an override set here, else the environment variable OLVEX_<NAME>
    // (upper case, '.' and '-' as '_'), else `fallback`.
    std::string Setting(std::string_view name, std::string_view fallback) const;
    void SetSetting(std::string name, std::string value);

    // --- storage, threads, network -------------------------------------------------------------
    PreferenceStore& preferences();
    MainThreadQueue& mainThread() { return _mainThread; }
    ThreadPool& threadPool();
    WebClient& web();
    // The largest HTTP response body taken, from the setting (default 64 MiB).
    static constexpr const char* kMaxResponseBytesSetting = "httpMaxBodyBytes";
    size_t MaxResponseBytes() const;

    // --- the phone's services --------------------------------------------------------------------
    PermissionService& permissions();
    HostActivity& hostActivity();
    NotificationService& notifications();
    RewardedVideoService& rewardedVideos();
    AttributionService& attribution();
    GameServicesClient& gameServices();
    Analytics& analytics();
    UrlOpener& urls();
    void Set(std::unique_ptr<PermissionService> service);
    void Set(std::unique_ptr<HostActivity> service);
    void Set(std::unique_ptr<NotificationService> service);
    void Set(std::unique_ptr<RewardedVideoService> service);
    void Set(std::unique_ptr<AttributionService> service);
    void Set(std::unique_ptr<GameServicesClient> service);
    void Set(std::unique_ptr<Analytics> service);
    void Set(std::unique_ptr<UrlOpener> service);

    // A link that opened the application, delivered as the running platform would: through the
    // host activity on Android, else as a direct deep link of the attribution package.
    void DeliverIncomingLink(const std::string& link);

    static constexpr const char* kPreferencesFile = "prefs.json";
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    static constexpr const char* kAttributionFile = "attribution.jsonl";
    static constexpr const char* kGameServicesFile = "game-services.json";
    static constexpr const char* kNotificationsFile = "notifications.json";

private:
    Files _files;
    std::filesystem::path _temporaryFolder;
    std::map<std::string, std::string, std::less<>> _settings;
    MainThreadQueue _mainThread;
    std::unique_ptr<PreferenceStore> _preferences;
    std::unique_ptr<PermissionService> _permissions;
    std::unique_ptr<HostActivity> _hostActivity;
    std::unique_ptr<NotificationService> _notifications;
    std::unique_ptr<RewardedVideoService> _rewardedVideos;
    std::unique_ptr<AttributionService> _attribution;
    std::unique_ptr<GameServicesClient> _gameServices;
    std::unique_ptr<Analytics> _analytics;
    std::unique_ptr<UrlOpener> _urls;
    // Declared last so they stop first: pending work may still post to the queue above.
    std::unique_ptr<ThreadPool> _threadPool;
    std::unique_ptr<WebClient> _web;
};

}  // namespace engine
