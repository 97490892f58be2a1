#pragma once
// UIRateGame: the panel that asks now and then for a rating in the platform's store. Each time it is
// made it asks the save manager whether a prompt is due and, if so, slides in 2.5 s later with its
// backdrop behind it. Rating or refusing ends the prompts for good; later only hides the panel.
#include <string>

#include "engine/object/ref.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/time/routine.hpp"
#include "game/screens/drop_downs/ui_drop_down.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class UIRateGame : public UIDropDown {
public:
    static void DescribeFields(engine::Fields<UIRateGame> f);
    static constexpr float kShowDelaySeconds = 2.5f;

    // The store links, deployment settings with these defaults.
    static constexpr const char* kIphoneLinkSetting = "rateLinkIphone";
    static constexpr const char* kIphoneLinkDefault = "itms-apps://itunes.apple.com/app/id1000000000";
    static constexpr const char* kAndroidLinkSetting = "rateLinkAndroid";
    static constexpr const char* kAndroidLinkDefault = "market://details?id=org.olvex.game";
    static constexpr const char* kWindowsPhoneLinkSetting = "rateLinkWindowsPhone";
    static constexpr const char* kWindowsPhoneLinkDefault =
        "ms-windows-store:reviewapp?appid=4f6e7a2b-1c3d-4e5f-8a9b-0c1d2e3f4a5b";
    static constexpr const char* kWindowsLinkSetting = "rateLinkWindows";
    static constexpr const char* kWindowsLinkDefault =
        "ms-windows-store:Review?PFN=Olvex.Olvex_8wekyb3d8bbwe";
    static constexpr const char* kWebLinkSetting = "rateLinkWeb";
    static constexpr const char* kWebLinkDefault = "https://www.olvex.net/";

    engine::Ref<engine::SceneObject> black;  // the backdrop shown behind the panel while it is up

    void Created() override;
    void Show() override;
    void TweenFinished() override;

    void RateNow();
    void RateLater() { Hide(); }
    void NoThanks();

    // The link RateNow opens on `platform`.
    static std::string StoreLink(engine::RuntimePlatform platform);

    static void RegisterEntryPoints(engine::EntryPoints<UIRateGame> e) {
        e.add("RateNow", &UIRateGame::RateNow);
        e.add("RateLater", &UIRateGame::RateLater);
        e.add("NoThanks", &UIRateGame::NoThanks);
    }

private:
    engine::Routine WaitAndShow();
};

}  // namespace game
