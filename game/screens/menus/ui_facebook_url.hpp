#pragma once
// UIFacebookURL: the settings' button to the game's page on the social network. The phone that has
// the network's app opens the page there, falling back to the page's web address when the app does
// not take the link; elsewhere the web address is opened.
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/fields.hpp"

namespace game {

class UIFacebookURL : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIFacebookURL>) {}

    // Deployment settings with these defaults.
    static constexpr const char* kAppLinkSetting = "socialAppLink";
    static constexpr const char* kAppLinkDefault = "fb://profile/100000000000000";
    static constexpr const char* kWebLinkSetting = "socialWebLink";
    static constexpr const char* kWebLinkDefault = "https://www.facebook.com/olvexgame";

    void OpenFacebook();

    static void RegisterEntryPoints(engine::EntryPoints<UIFacebookURL> e) {
        e.add("OpenFacebook", &UIFacebookURL::OpenFacebook);
    }
};

}  // namespace game
