/*
 * Runs the pause menu as a slide in and a slide out, keeping what follows a hide in two flags.
 * Hide and ShowSettings note what comes next, and TweenFinished acts on it once the panel is out.
 * The buttons that leave the level skip the slide: they pass on the heart cooldown and load a
 * scene straight away.
 */
#include "game/screens/menus/ui_pause_menu.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"
#include "game/screens/ui_heart_bar.hpp"

namespace game {

void UIPauseMenu::OnCreate() {
    _panel.panel = &sceneObject();
    _panel.tween = GetComponent<engine::TweenPosition>();
    _panel.hideSoundDelay = 0.5f;
    if (_panel.tween) _panel.tween->SetEnabled(false);
    settingsMenu = world().FindObjectOfType<UISettingsMenu>(true);
    if (SaveGameManager::instance().isDLC() && normalUI) {
        world().Destroy(normalUI.get());
        if (dlcUI) dlcUI->SetActive(true);
    } else if (dlcUI) {
        world().Destroy(dlcUI.get());
    }
}

void UIPauseMenu::OnStart() {
    if (settingsMenu) settingsMenu->sceneObject().SetActive(false);
    sceneObject().SetActive(false);
    if (chapterName) {
        const engine::Scene* active = world().scenes().GetActiveScene();
        chapterName->text = Constants::GetChapterTitleFromSceneName(active ? active->name() : "");
    }
    if (_panel.tween)
        _panel.tween->onFinished.AddListener(engine::Delegate<>(this, &UIPauseMenu::TweenFinished));
}

void UIPauseMenu::Show() {
    visible = true;
    if (GameScreen::instance) GameScreen::instance->SetTimeScale(0);
    _panel.Show();
}

void UIPauseMenu::Hide(bool showGameScreen) {
    // A second hide during the slide out is dropped, so the first one's choice about the game
    // screen stands.
    if (_panel.hiding()) return;
    _showGameScreen = showGameScreen;
    _panel.Hide();
    // Without a slide the hide ends at once.
    if (!_panel.tween) TweenFinished();
}

void UIPauseMenu::TweenFinished() {
    // The tween reports the end of a slide in as well, so Finished() must confirm a hide before
    // anything follows.
    if (!_panel.Finished()) return;
    visible = false;
    if (_showSettings) {
        // Each flag is cleared before its call, so a request is used up once and a later hide does
        // not repeat it.
        _showSettings = false;
        if (settingsMenu) settingsMenu->Show();
    }
    if (_showGameScreen) {
        _showGameScreen = false;
        if (GameScreen::instance) GameScreen::instance->ShowGameUI();
    }
}

void UIPauseMenu::ShowSettings() {
    // Set before Hide, because without a tween Hide runs TweenFinished before it returns and the
    // flag would come too late. Passing false leaves the game screen out, since the settings
    // follow.
    _showSettings = true;
    Hide(false);
}

void UIPauseMenu::CarryCooldownOver() {
    GameScreen* screen = GameScreen::instance.get();
    if (screen && screen->heartBar) screen->heartBar->CarryCooldownOver();
}

void UIPauseMenu::RestartLevel() {
    CarryCooldownOver();
    SceneLoader::Reload();
}

void UIPauseMenu::LevelSelect() {
    CarryCooldownOver();
    SceneLoader::Load("LevelSelect");
}

void UIPauseMenu::TitleScreen() {
    CarryCooldownOver();
    SceneLoader::Load("TitleScreen");
}

void UIPauseMenu::DescribeFields(engine::Fields<UIPauseMenu> f) {
    f.add("chapterName", &UIPauseMenu::chapterName)
        .add("normalUI", &UIPauseMenu::normalUI)
        .add("dlcUI", &UIPauseMenu::dlcUI)
        .add("settingsMenu", &UIPauseMenu::settingsMenu);
}

}  // namespace game
