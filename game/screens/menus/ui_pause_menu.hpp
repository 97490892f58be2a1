#pragma once
// UIPauseMenu: the menu that slides over the level with time stopped. It offers play again, a restart
// of the level, the level-select book, the title screen and the settings menu; each way out of the
// level carries the running heart-refill cooldown over. A hide that leads on (to play or to the
// settings) does so once the slide out has ended. In the expansion it shows the expansion's controls.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/interface/sliding_panel.hpp"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

namespace game {

class UISettingsMenu;

class UIPauseMenu : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIPauseMenu> f);
    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::UILabel> chapterName;
    engine::Ref<engine::SceneObject> normalUI, dlcUI;  // the controls of the main game and of the expansion

    // --- run time -------------------------------------------------------------------------------
    engine::Ref<UISettingsMenu> settingsMenu;  // found in the loaded scenes when created
    bool visible = false;                      // from Show until the slide out has ended

    void OnCreate() override;
    void OnStart() override;

    void Show();
    void Hide(bool showGameScreen);
    void TweenFinished();

    // The menu's buttons.
    void Resume() { Hide(true); }
    void ShowSettings();
    void RestartLevel();
    void LevelSelect();
    void TitleScreen();

    bool hiding() const { return _panel.hiding(); }

    static void RegisterEntryPoints(engine::EntryPoints<UIPauseMenu> e) {
        e.add("Show", &UIPauseMenu::Show);
        e.add("Hide", &UIPauseMenu::Hide);
        e.add("Resume", &UIPauseMenu::Resume);
        e.add("ShowSettings", &UIPauseMenu::ShowSettings);
        e.add("RestartLevel", &UIPauseMenu::RestartLevel);
        e.add("LevelSelect", &UIPauseMenu::LevelSelect);
        e.add("TitleScreen", &UIPauseMenu::TitleScreen);
        e.add("TweenFinished", &UIPauseMenu::TweenFinished);
    }

private:
    // The heart bar's running cooldown goes into the save manager before the level is left.
    void CarryCooldownOver();

    SlidingPanel _panel;
    bool _showGameScreen = false;
    bool _showSettings = false;
};

}  // namespace game
