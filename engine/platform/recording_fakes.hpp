#pragma once
// Recording fakes of the phone's services for tests: each records every call and answers as the
// test scripts it. FakePlatform installs all of them into a world's platform at once.
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/analytics.hpp"
#include "engine/platform/attribution.hpp"
#include "engine/platform/game_services.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/notifications.hpp"
#include "engine/platform/permissions.hpp"
#include "engine/platform/rewarded_videos.hpp"
#include "engine/platform/url_opener.hpp"

namespace engine {

class Platform;
class World;

class FakePermissions : public PermissionService {
public:
    std::set<std::string> granted;
    // Answers for the next requests, in order; with none left a request is answered Denied.
    std::deque<PermissionAnswer> answers;
    // Keep requests waiting until AnswerPending, as a dialog the player has not touched yet.
    bool deferAnswers = false;
    // When set, HasPermission throws a std::runtime_error with this text.
    std::string queryError;

    std::vector<std::string> queries;
    std::vector<std::string> requests;

    bool HasPermission(std::string_view permission) override;
    void RequestPermission(std::string_view permission, PermissionCallbacks callbacks) override;
    // Answers the oldest waiting request; false when none waits.
    bool AnswerPending(PermissionAnswer answer);
    size_t pendingCount() const { return _pending.size(); }

private:
    void Answer(const std::string& permission, const PermissionCallbacks& callbacks, PermissionAnswer answer);
    std::deque<std::pair<std::string, PermissionCallbacks>> _pending;
};

class FakeHostActivity : public HostActivity {
public:
    std::string package = "org.olvex.game";
    std::string uri;
    std::string cacheDir;  // answered as the external cache folder
    std::vector<std::pair<std::string, std::string>> stringResources{{"yes", "Yes"}, {"no", "No"}};

    std::vector<Intent> intents;
    std::vector<AlertDialog> dialogs;
    std::vector<std::string> shares;
    int quitCount = 0;

    std::string packageName() override { return package; }
    std::string externalCacheDir() override { return cacheDir; }
    void StartActivity(const Intent& intent) override { intents.push_back(intent); }
    std::string GetStringResource(const std::string& name) override;
    void ShowAlertDialog(AlertDialog dialog) override {
        dialogs.push_back(std::move(dialog));
        _open = true;
    }
    void Share(const std::string& text) override { shares.push_back(text); }
    std::string GetUri() override { return uri; }
    void SetLinkListener(std::function<void()> listener) override { _listener = std::move(listener); }
    void Quit() override { ++quitCount; }

    // The player's answers to the last dialog shown. A button without an action only closes it;
    // dismissing runs no action. Each returns false when no dialog is open.
    bool PressPositive();
    bool PressNegative();
    bool Dismiss();
    bool dialogOpen() const { return _open; }
    // A new link arrives: stored as the current one, then the listener runs.
    void ReceiveLink(std::string link) override;
    bool hasLinkListener() const { return static_cast<bool>(_listener); }

private:
    std::function<void()> _listener;
    bool _open = false;
};

class FakeNotifications : public NotificationService {
public:
    // When set, Schedule throws a std::runtime_error with this text, as a failing host call does.
    std::string scheduleError;
    std::vector<ScheduledNotification> scheduled;
    std::vector<int> cancelled;
    int cancelAllCount = 0;

    int Schedule(int64_t utcMilliseconds, const std::string& text) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    int _nextId = 1;
};

class FakeRewardedVideos : public RewardedVideoService {
public:
    bool ready = true;
    // The outcome of the next Show; without one the video stays open until Finish.
    std::optional<VideoResult> nextResult;

    std::vector<std::string> initializedWith;
    int showCount = 0;
    std::vector<bool> pauseStates;  // every pause state told, in order

    void Initialize(const std::string& appKey) override { initializedWith.push_back(appKey); }
    void OnApplicationPause(bool paused) override { pauseStates.push_back(paused); }
    bool IsReady() override { return ready; }
    void Show(VideoCallbacks callbacks) override;
    // Closes the open video with `result`; false when none is open.
    bool Finish(VideoResult result);

private:
    std::optional<VideoCallbacks> _open;
};

class FakeAttribution : public AttributionService {
public:
    // Delivered to the listeners by the next CheckForDeferredDeepLink, when not empty.
    std::string deferredLink;
    // When set, MeasureEvent throws a std::runtime_error with this text.
    std::string measureError;

    std::vector<std::pair<std::string, std::string>> initializedWith;
    int sessions = 0;
    std::vector<int> deferredChecks;  // their timeouts
    std::vector<AttributionEvent> events;

    void Initialize(const std::string& advertiserId, const std::string& conversionKey) override;
    void MeasureSession() override { ++sessions; }
    void CheckForDeferredDeepLink(int timeoutMs) override;
    void MeasureEvent(const AttributionEvent& event) override;
};

class FakeGameServices : public GameServicesClient {
public:
    bool authenticated = false;
    // Answers of the next Authenticate calls; with none left the sign-in succeeds.
    std::deque<bool> authenticateAnswers;
    // Answer of every progress report.
    bool reportSucceeds = true;

    int initializeCount = 0;
    int authenticateCount = 0;
    int signOutCount = 0;
    int achievementsShown = 0;
    std::vector<std::pair<std::string, double>> reports;

    void Initialize() override { ++initializeCount; }
    bool isAuthenticated() override { return authenticated; }
    void Authenticate(std::function<void(bool)> onResult) override;
    void SignOut() override;
    void ReportProgress(const std::string& achievementId, double percent,
                        std::function<void(bool)> onResult) override;
    void ShowAchievements() override { ++achievementsShown; }
};

class FakeAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };
    std::vector<Event> events;

    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        events.push_back({name, parameters});
    }
};

class FakeUrlOpener : public UrlOpener {
public:
    bool result = true;
    std::vector<std::string> opened;

    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return result;
    }
};

// Installs a fresh fake of every service into the platform of `world` and keeps references to them.
struct FakePlatform {
    explicit FakePlatform(World& world);
    explicit FakePlatform(Platform& platform);

    FakePermissions& permissions;
    FakeHostActivity& hostActivity;
    FakeNotifications& notifications;
    FakeRewardedVideos& rewardedVideos;
    FakeAttribution& attribution;
    FakeGameServices& gameServices;
    FakeAnalytics& analytics;
    FakeUrlOpener& urls;
};

}  // namespace engine
