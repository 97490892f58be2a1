#pragma once
// What the player asks of the in-level screen above it. The screen implements it and offers itself
// to the world while it lives; without a screen the player plays on without one.
#include "game/records/enums.hpp"

namespace game {

class PlayerScreen {
public:
    virtual void HideGameUI() = 0;
    virtual void RefreshGameUI() = 0;
    virtual void ShowDeathMenu(DamageSource source) = 0;

protected:
    ~PlayerScreen() = default;
};

}  // namespace game
