#pragma once
// SteamUserButton: one friend of the desktop store's list on the share panel. No store client is
// linked, so none is ever listed and sharing with one does nothing.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class SteamUserButton : public engine::Component {
public:
    engine::Ref<engine::UILabel> userName;
    engine::Ref<engine::UIButton> button;
    engine::Ref<engine::UISprite> avatar;
    std::string shareString;

    void Share() {}

    static void RegisterEntryPoints(engine::EntryPoints<SteamUserButton> e) {
        e.add("Share", &SteamUserButton::Share);
    }
};

// SteamPause: the desktop store's overlay pause; the game has no overlay, so it does nothing.
class SteamPause : public engine::Component {};

}  // namespace game
