/*
 * Answers service calls from fields that a test fills in beforehand and notes the calls in public
 * lists and counters. Callbacks run synchronously, inside the call itself, unless the test holds
 * an answer back with deferAnswers or an unset nextResult; AnswerPending and Finish then complete
 * it. State is generally updated before a callback runs, so the callback sees the new situation.
 * The platform receives ownership of the fakes, and FakePlatform holds plain references to them.
 */
#include "engine/platform/recording_fakes.hpp"

#include <memory>
#include <stdexcept>

#include "engine/platform/platform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// ---- permissions ----------------------------------------------------------------------------------

bool FakePermissions::HasPermission(std::string_view permission) {
    // Noted before the throw, so a failing query shows up in `queries` as well.
    queries.emplace_back(permission);
    if (!queryError.empty()) throw std::runtime_error(queryError);
    return granted.count(std::string(permission)) > 0;
}

void FakePermissions::RequestPermission(std::string_view permission, PermissionCallbacks callbacks) {
    requests.emplace_back(permission);
    // A deferred request takes nothing from `answers`; its answer comes from AnswerPending.
    if (deferAnswers) {
        _pending.emplace_back(std::string(permission), std::move(callbacks));
        return;
    }
    PermissionAnswer answer = PermissionAnswer::Denied;
    // With answers = {Granted}, the first request is granted and the second is denied.
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    Answer(std::string(permission), callbacks, answer);
}

bool FakePermissions::AnswerPending(PermissionAnswer answer) {
    if (_pending.empty()) return false;
    // Taken off the queue before the callbacks run, so a callback that makes another deferred
    // request adds it behind the remaining ones and pendingCount() no longer includes this one.
    auto [permission, callbacks] = std::move(_pending.front());
    _pending.pop_front();
    Answer(permission, callbacks, answer);
    return true;
}

void FakePermissions::Answer(const std::string& permission, const PermissionCallbacks& callbacks,
                             PermissionAnswer answer) {
    // Recorded before delivery so that a callback asking HasPermission already gets true. A denial
    // does not remove an earlier grant.
    if (answer == PermissionAnswer::Granted) granted.insert(permission);
    Deliver(callbacks, permission, answer);
}

// ---- host activity ---------------------------------------------------------------------------------

std::string FakeHostActivity::GetStringResource(const std::string& name) {
    // The first entry with the name wins; an unknown name gives an empty string.
    for (auto& [key, text] : stringResources) {
        if (key == name) return text;
    }
    return {};
}

bool FakeHostActivity::PressPositive() {
    // `dialogs` is a public record that closing does not shorten, so _open tells whether the last
    // one is still up. The empty check protects back() if a test has cleared the list.
    if (!dialogOpen() || dialogs.empty()) return false;
    _open = false;
    if (dialogs.back().onPositive) dialogs.back().onPositive();
    return true;
}

bool FakeHostActivity::PressNegative() {
    if (!dialogOpen() || dialogs.empty()) return false;
    _open = false;
    if (dialogs.back().onNegative) dialogs.back().onNegative();
    return true;
}

bool FakeHostActivity::Dismiss() {
    // A dialog that is not cancelable stays open and the call returns false.
    if (!dialogOpen() || dialogs.empty() || !dialogs.back().cancelable) return false;
    _open = false;
    return true;
}

void FakeHostActivity::ReceiveLink(std::string link) {
    // Stored first, so a listener that calls GetUri() reads the new link.
    uri = std::move(link);
    if (_listener) _listener();
}

// ---- notifications ---------------------------------------------------------------------------------

int FakeNotifications::Schedule(int64_t utcMilliseconds, const std::string& text) {
    // Throws before an id is used or anything is recorded: the next successful call continues the
    // numbering without a gap.
    if (!scheduleError.empty()) throw std::runtime_error(scheduleError);
    int id = _nextId++;
    scheduled.push_back({id, utcMilliseconds, text});
    return id;
}

void FakeNotifications::Cancel(int id) {
    // Recorded even when no scheduled notification has this id.
    cancelled.push_back(id);
    std::erase_if(scheduled, [id](const ScheduledNotification& n) { return n.id == id; });
}

void FakeNotifications::CancelAll() {
    // Counted here only; the ids removed are not added to `cancelled`.
    ++cancelAllCount;
    scheduled.clear();
}

// ---- rewarded videos -------------------------------------------------------------------------------

void FakeRewardedVideos::Show(VideoCallbacks callbacks) {
    ++showCount;
    // A refused video still counts in showCount, but onShown is not called and nextResult is kept
    // for a later Show.
    if (!ready) {
        if (callbacks.onClosed) callbacks.onClosed(VideoResult::Failed);
        return;
    }
    if (callbacks.onShown) callbacks.onShown();
    _open = std::move(callbacks);
    if (nextResult) {
        VideoResult result = *nextResult;
        // Cleared before Finish, so an onClosed that calls Show again does not reuse this outcome.
        nextResult.reset();
        Finish(result);
    }
}

bool FakeRewardedVideos::Finish(VideoResult result) {
    if (!_open) return false;
    VideoCallbacks callbacks = std::move(*_open);
    // Emptied before onClosed runs: a second Finish returns false, and a video opened from inside
    // the callback is not wiped out afterwards.
    _open.reset();
    if (callbacks.onClosed) callbacks.onClosed(result);
    return true;
}

// ---- attribution -----------------------------------------------------------------------------------

void FakeAttribution::Initialize(const std::string& advertiserId, const std::string& conversionKey) {
    initializedWith.emplace_back(advertiserId, conversionKey);
}

void FakeAttribution::CheckForDeferredDeepLink(int timeoutMs) {
    deferredChecks.push_back(timeoutMs);
    if (deferredLink.empty()) return;
    std::string link = std::move(deferredLink);
    // A moved-from string has no specified content, so it is cleared explicitly; the link is then
    // delivered once, even if a listener checks again.
    deferredLink.clear();
    DeliverDeepLink(link);
}

void FakeAttribution::MeasureEvent(const AttributionEvent& event) {
    // Recorded before the throw, so a failed event is listed too, unlike a failed Schedule.
    events.push_back(event);
    if (!measureError.empty()) throw std::runtime_error(measureError);
}

// ---- game services ---------------------------------------------------------------------------------

void FakeGameServices::Authenticate(std::function<void(bool)> onResult) {
    ++authenticateCount;
    bool answer = true;
    if (!authenticateAnswers.empty()) {
        answer = authenticateAnswers.front();
        authenticateAnswers.pop_front();
    }
    // Set before the callback, and a false answer also ends an earlier sign-in.
    authenticated = answer;
    if (onResult) onResult(answer);
}

void FakeGameServices::SignOut() {
    ++signOutCount;
    authenticated = false;
}

void FakeGameServices::ReportProgress(const std::string& achievementId, double percent,
                                      std::function<void(bool)> onResult) {
    reports.emplace_back(achievementId, percent);
    if (onResult) onResult(reportSucceeds);
}

// ---- installing ------------------------------------------------------------------------------------

namespace {
template <class T>
T& Install(Platform& platform) {
    auto service = std::make_unique<T>();
    // Taken before the move, which hands over the pointer but leaves the object where it is, so
    // the reference stays valid while the platform keeps the service.
    T& ref = *service;
    platform.Set(std::move(service));
    return ref;
}
}  // namespace

FakePlatform::FakePlatform(World& world) : FakePlatform(world.system<Platform>()) {}

// Each initializer installs one fake and binds its reference, so the platform must outlive the use
// of this struct.
FakePlatform::FakePlatform(Platform& platform)
    : permissions(Install<FakePermissions>(platform)),
      hostActivity(Install<FakeHostActivity>(platform)),
      notifications(Install<FakeNotifications>(platform)),
      rewardedVideos(Install<FakeRewardedVideos>(platform)),
      attribution(Install<FakeAttribution>(platform)),
      gameServices(Install<FakeGameServices>(platform)),
      analytics(Install<FakeAnalytics>(platform)),
      urls(Install<FakeUrlOpener>(platform)) {}

}  // namespace engine
