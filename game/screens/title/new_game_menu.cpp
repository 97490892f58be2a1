/*
 * Slides in the confirmation for a new game and, once confirmed, resets the right save data and
 * loads the first scene. Show fixes which game is meant, and NewGame later reads that choice, so
 * Show must come first. The title screen is told when the panel opens and is asked to close it on
 * the back key, which keeps its blocker and menu flag in step.
 */
#include "game/screens/title/new_game_menu.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/core/text/text_case.hpp"
#include "game/screens/title/title_screen_manager.hpp"

namespace game {

void NewGameMenu::OnCreate() {
    _panel.panel = &sceneObject();
    _panel.tween = GetComponent<engine::TweenPosition>();
    if (_panel.tween)
        _panel.tween->onFinished.AddListener(engine::Delegate<>(this, &NewGameMenu::TweenFinished));
}

void NewGameMenu::OnFrame() {
    // HideNewGameMenu calls Hide here and then lowers the title screen's blocker and menu flag.
    // Calling Hide directly would leave both raised.
    if (_visible && world().system<engine::Input>().backPressed() && TitleScreenManager::instance)
        TitleScreenManager::instance->HideNewGameMenu();
}

void NewGameMenu::Show(bool dlc) {
    _dlc = dlc;
    if (hardCoreToggle) hardCoreToggle->SetActive(dlc);
    // The check mark needs both the expansion and the remembered choice: with hardcore ticked
    // earlier, opening the main game's panel still hides it.
    if (hardCoreToggleCheck) hardCoreToggleCheck->SetActive(dlc && _dlcHardcoreToggle);
    if (newGameWarning) {
        const auto& texts = engine::Localization::Of(world());
        newGameWarning->text =
            dlc ? Text::ToUpper(texts.Get("DLCNewGameWarning")) : texts.Get("NewGameWarning");
    }
    _visible = true;
    _panel.Show();
    if (TitleScreenManager::instance) TitleScreenManager::instance->OnMenuShow();
}

// A menu that is hidden already stays as it is: a second hide would replay the slide and its sound.
void NewGameMenu::Hide() {
    if (!_visible) return;
    _visible = false;
    _panel.Hide();
}

void NewGameMenu::TweenFinished() { _panel.Finished(); }

void NewGameMenu::ToggleDLCHarcore() {
    _dlcHardcoreToggle = !_dlcHardcoreToggle;
    if (hardCoreToggleCheck) hardCoreToggleCheck->SetActive(_dlcHardcoreToggle);
}

void NewGameMenu::NewGame() {
    auto& saves = SaveGameManager::instance();
    if (!_dlc) {
        saves.NewGame();
        SceneLoader::Load("Intro");
        return;
    }
    // The expansion's record is replaced whole, and the hardcore choice is set before saving, or
    // the saved run would lack it.
    saves.skarrowData = SkarrowData{};
    saves.skarrowData.isHardCore = _dlcHardcoreToggle;
    saves.SaveGameData();
    world().scenes().LoadScene(kExpansionLoadingScreen, engine::LoadSceneMode::Single);
}

void NewGameMenu::DescribeFields(engine::Fields<NewGameMenu> f) {
    f.add("newGameWarning", &NewGameMenu::newGameWarning)
        .add("hardCoreToggle", &NewGameMenu::hardCoreToggle)
        .add("hardCoreToggleCheck", &NewGameMenu::hardCoreToggleCheck);
}

}  // namespace game
