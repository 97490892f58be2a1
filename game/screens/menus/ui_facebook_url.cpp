/*
 * Both links come from the platform's settings, with built-in defaults; the result of OpenUrl
 * decides whether the web address is tried after the app link.
 */
#include "game/screens/menus/ui_facebook_url.hpp"

#include "engine/platform/platform.hpp"
#include "game/core/saving/file_service.hpp"

namespace game {

void UIFacebookURL::OpenFacebook() {
    engine::Platform& services = engine::Platform::current();
    FileService& files = FileService::instance();
    const std::string web = services.Setting(kWebLinkSetting, kWebLinkDefault);
    if (services.device.platform == engine::RuntimePlatform::IPhone) {
        if (files.OpenUrl(services.Setting(kAppLinkSetting, kAppLinkDefault))) return;
    }
    files.OpenUrl(web);
}

}  // namespace game
