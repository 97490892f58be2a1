/*
 * Runs one sign-in or sign-out at a time against the achievement service and keeps the title
 * screen in step with the result. A press sets the busy flag and the spinner, the service's answer
 * starts a short wait, and the end of that wait clears both and refreshes. Creation refreshes too,
 * so the label is right before the first press.
 */
#include "game/screens/title/ui_log_in_button.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/text/text_case.hpp"
#include "game/screens/title/title_screen_manager.hpp"
#include "game/services/achievement_service.hpp"

namespace game {

void UILogInButton::OnCreate() {
    _label = GetComponentInChildren<engine::UILabel>(true);
    Refresh();
}

void UILogInButton::Refresh() {
    const bool signedIn = AchievementService::instance().isLoggedIn;
    if (_label) {
        _label->text = Text::ToUpper(engine::Localization::Of(world()).Get(signedIn ? "LogOut" : "LogIn"));
    }
    // Runs on each refresh while signed in, so at creation as well as after a sign-in has settled.
    if (signedIn) SaveGameManager::instance().CheckForAllAchievements();
    if (TitleScreenManager::instance) TitleScreenManager::instance->ToggleAchievementButton();
}

void UILogInButton::ToggleSignIn() {
    if (_signInBusy) return;
    _signInBusy = true;
    ShowSpinner(true);
    // The service may answer after this button is gone (the scene left meanwhile).
    auto finished = [self = engine::Ref<UILogInButton>(this)] {
        if (self) self->SignInFinished();
    };
    auto& service = AchievementService::instance();
    if (service.isLoggedIn) {
        engine::Log::Info("ToggleSignIn calling: Sign Out");
        service.SignOut(finished);
    } else {
        engine::Log::Info("ToggleSignIn calling: Sign In");
        service.SignIn(finished);
    }
}

void UILogInButton::SignInFinished() { StartRoutine(WaitForSignInSettle()); }

engine::Routine UILogInButton::WaitForSignInSettle() {
    co_await engine::Seconds(kSettleSeconds);
    // Cleared only after the wait, so a press during those 0.25 s is still dropped by
    // ToggleSignIn.
    _signInBusy = false;
    ShowSpinner(false);
    Refresh();
}

void UILogInButton::ShowSpinner(bool shown) {
    auto* title = TitleScreenManager::instance.get();
    if (title && title->spinner) title->spinner->SetActive(shown);
}

}  // namespace game
