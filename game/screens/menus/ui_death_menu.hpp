#pragma once
// UIDeathMenu: the menu after the player's death. It registers itself with the in-level screen.
#include "engine/object/component.hpp"

namespace game {

class UIDeathMenu : public engine::Component {
public:
    bool visible = false;

    void OnCreate() override;
    void Show();
    void Hide();
};

}  // namespace game
