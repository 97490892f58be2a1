/*
 * Decides at creation whether to ask for a rating, then runs the panel through the base class's
 * slide. A due prompt switches the object on and starts a timed routine that calls Show. RateNow
 * and NoThanks both tell the save manager that the review is done before they hide the panel. The
 * backdrop comes on before the slide in and goes off when the slide out has ended.
 */
#include "game/screens/title/ui_rate_game.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/platform.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/services/windows_services.hpp"

namespace game {

void UIRateGame::DescribeFields(engine::Fields<UIRateGame> f) {
    UIDropDown::DescribeFields(f);
    f.add("black", &UIRateGame::black);
}

void UIRateGame::Created() {
    UIDropDown::Created();
    if (!SaveGameManager::instance().CheckForReview()) return;
    // The panel stays where the content put it (out of view) until the show slides it in.
    if (_panel.tween) _panel.tween->SetEnabled(false);
    sceneObject().SetActive(true);
    StartRoutine(WaitAndShow());
}

engine::Routine UIRateGame::WaitAndShow() {
    co_await engine::Seconds(kShowDelaySeconds);
    Show();
}

void UIRateGame::Show() {
    if (black) black->SetActive(true);
    UIDropDown::Show();
}

void UIRateGame::TweenFinished() {
    // Only the end of a hide may switch the backdrop off; after a slide in it has to stay.
    // hiding() is asked before the base class handles the end of the slide.
    if (hiding() && black) black->SetActive(false);
    UIDropDown::TweenFinished();
}

std::string UIRateGame::StoreLink(engine::RuntimePlatform platform) {
    const engine::Platform& services = engine::Platform::current();
    if (platform == engine::RuntimePlatform::IPhone)
        return services.Setting(kIphoneLinkSetting, kIphoneLinkDefault);
    if (platform == engine::RuntimePlatform::Android)
        return services.Setting(kAndroidLinkSetting, kAndroidLinkDefault);
    if (engine::IsWindowsStore(platform)) {
        return WindowsUtils::IsWindowsPhone()
                   ? services.Setting(kWindowsPhoneLinkSetting, kWindowsPhoneLinkDefault)
                   : services.Setting(kWindowsLinkSetting, kWindowsLinkDefault);
    }
    // Every platform that matches none of the cases above gets the web link.
    return services.Setting(kWebLinkSetting, kWebLinkDefault);
}

void UIRateGame::RateNow() {
    FileService::instance().OpenUrl(StoreLink(engine::Platform::current().device.platform));
    SaveGameManager::instance().ReviewComplete();
    Hide();
}

void UIRateGame::NoThanks() {
    SaveGameManager::instance().ReviewComplete();
    Hide();
}

}  // namespace game
