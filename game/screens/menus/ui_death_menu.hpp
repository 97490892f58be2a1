#pragma once
// UIDeathMenu: the menu after the player's death. It slides down with time stopped, names the cause,
// shows the player's own figure dying in the way that fits it, and offers the ways on: continue from
// the last checkpoint (or replay a level without one), the level-select book or the title screen.
// It registers itself with the in-level screen.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/interface/sliding_panel.hpp"
#include "game/records/enums.hpp"

namespace engine {
class UILabel;
}

namespace game {

class RespawnManager;
class UIDrawing;

class UIDeathMenu : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIDeathMenu> f);
    engine::Ref<engine::UILabel> deathMessage;

    DamageSource damageSource = DamageSource::Generic;
    bool visible = false;  // from Show until the hide has slid out

    void OnCreate() override;
    void OnStart() override;

    void Show(DamageSource source);
    void Hide();
    void TweenFinished();
    void SetDeathText();

    // The menu's buttons.
    void Continue();
    void LevelSelect();
    void TitleScreen();

    // The localisation key that names the death by `source`.
    static std::string DeathKey(DamageSource source);

    static void RegisterEntryPoints(engine::EntryPoints<UIDeathMenu> e) {
        e.add("TweenFinished", &UIDeathMenu::TweenFinished);
        e.add("Continue", &UIDeathMenu::Continue);
        e.add("LevelSelect", &UIDeathMenu::LevelSelect);
        e.add("TitleScreen", &UIDeathMenu::TitleScreen);
    }

private:
    engine::Routine RegisterWithScreen();
    void ShowDyingFigure();
    // Before any scene change: the heart refill's cooldown goes with the player.
    static void CarryCooldownOver();

    engine::Ref<RespawnManager> _checkpointManager;
    engine::Ref<UIDrawing> _stickman;
    SlidingPanel _slide;
};

}  // namespace game
