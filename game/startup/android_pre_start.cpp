/*
 * Holds the game at its first scene until the storage permission is there, then loads the start-up
 * scene. OnCreate either loads at once or starts WaitForPermission, which asks and then polls the
 * permission every frame. The answers to a request do not move the game on: they only set the flag
 * that decides whether AllowPressed asks again or opens the settings. The polling alone notices
 * the grant, wherever it was given.
 */
#include "game/startup/android_pre_start.hpp"

#include <exception>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/permissions.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/world.hpp"

namespace game {

// Here, where the panel's class is whole: the header only names it.
void AndroidPreStart::DescribeFields(engine::Fields<AndroidPreStart> f) {
    f.add("permissionPanel", &AndroidPreStart::permissionPanel);
}

namespace {
constexpr const char* kSettingsAction = "android.settings.APPLICATION_DETAILS_SETTINGS";
constexpr const char* kDefaultCategory = "android.intent.category.DEFAULT";
constexpr int kNewTaskFlag = 0x10000000;
}  // namespace

void AndroidPreStart::OnCreate() {
    bool granted = false;
    try {
        granted = engine::Platform::current().permissions().HasPermission(kPermission);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Permission: ") + e.what());
        // A query that throws counts as granted; otherwise the player would be held here with no
        // answer ever coming.
        granted = true;
    }
    if (granted) {
        LoadStartUp();
        return;
    }
    StartRoutine(WaitForPermission());
}

bool AndroidPreStart::Granted() {
    try {
        return engine::Platform::current().permissions().HasPermission(kPermission);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Permission: ") + e.what());
        return true;
    }
}

void AndroidPreStart::LoadStartUp() {
    world().scenes().LoadScene(kStartUpBuildIndex, engine::LoadSceneMode::Single);
}

void AndroidPreStart::Request() {
    // The answer may come after this scene is gone; the reference then reads empty.
    engine::Ref<AndroidPreStart> self(this);
    engine::PermissionCallbacks callbacks;
    callbacks.onGranted = [self](const std::string& p) {
        if (auto* s = self.get()) s->OnAllow(p);
    };
    callbacks.onDenied = [self](const std::string& p) {
        if (auto* s = self.get()) s->OnDeny(p);
    };
    callbacks.onDeniedAndDontAskAgain = [self](const std::string& p) {
        if (auto* s = self.get()) s->OnDenyAndNeverAskAgain(p);
    };
    engine::Platform::current().permissions().RequestPermission(kPermission, std::move(callbacks));
}

engine::Routine AndroidPreStart::WaitForPermission() {
    Request();
    // One frame's grace: a permission granted by then goes straight on and the panel is never
    // shown.
    co_await engine::NextFrame();
    if (Granted()) {
        LoadStartUp();
        co_return;
    }
    if (auto* panel = permissionPanel.get()) panel->SetActive(true);
    for (;;) {
        // Polled because a grant made in the system settings answers no request of ours, so no
        // callback would report it. The panel reference is read anew at each use and may be empty.
        if (Granted()) {
            if (auto* panel = permissionPanel.get()) panel->SetActive(false);
            LoadStartUp();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void AndroidPreStart::OnAllow(const std::string&) {
    _dontAskAgain = false;
    engine::Log::Info("Permission Granted.");
}

void AndroidPreStart::OnDeny(const std::string&) {
    _dontAskAgain = false;
    engine::Log::Info("Permission Denied, Waiting For Allowed Permission.");
}

void AndroidPreStart::OnDenyAndNeverAskAgain(const std::string&) {
    _dontAskAgain = true;
    engine::Log::Info("Permission Denied with Don't Ask Again. Waiting For Allowed Permission.");
}

void AndroidPreStart::AllowPressed() {
    // The flag starts out true, so until an answer has cleared it a press leads to the settings.
    // After a plain denial it is false and the press asks again.
    if (!_dontAskAgain) {
        Request();
        return;
    }
    // The system no longer asks: send the player to the game's own page of the settings; the waiting
    // routine sees the grant once they come back.
    auto& activity = engine::Platform::current().hostActivity();
    engine::Intent intent;
    intent.action = kSettingsAction;
    intent.data = "package:" + activity.packageName();
    intent.categories.push_back(kDefaultCategory);
    // Starts the settings page in a task of its own, apart from the game's.
    intent.flags = kNewTaskFlag;
    activity.StartActivity(intent);
}

void AndroidPreStart::ExitPressed() { engine::Platform::current().hostActivity().Quit(); }

}  // namespace game
