/*
 * Lets the player change the volumes and the graphics level in the shared save data, and runs the
 * menu's slides. The change handlers write the value and raise flags; RunHide later turns those
 * flags into a quality change and a save. A hide during the slide in is parked in needToHide and
 * picked up when that slide ends. After the slide out, TweenFinished reopens the pause menu if
 * there is one and the hide did not ask to skip it.
 */
#include "game/screens/menus/ui_settings_menu.hpp"

#include <algorithm>
#include <cctype>

#include "engine/anim/tween_position.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/quality/quality_manager.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/menus/ui_pause_menu.hpp"
#include "game/screens/title/title_screen_manager.hpp"

namespace game {

namespace {

std::string UpperCase(std::string text) {
    // Works byte by byte. std::toupper is defined only for unsigned char values and EOF, so a
    // negative char must be converted first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Returns a reference, so an assignment through it changes the save manager's own data; this menu
// stores it only in RunHide.
SaveData& Settings() { return SaveGameManager::instance().saveData; }

}  // namespace

void UISettingsMenu::OnCreate() {
    _panel.panel = &sceneObject();
    _panel.tween = GetComponent<engine::TweenPosition>();
    _panel.hideSoundDelay = 0.5f;
    if (_panel.tween) {
        _panel.tween->SetEnabled(false);
        _panel.tween->onFinished.AddListener(engine::Delegate<>(this, &UISettingsMenu::TweenFinished));
    }
    _qualityManager = world().FindObjectOfType<QualityManager>(true);
    if (version) version->text = kVersion;
}

void UISettingsMenu::OnStart() {
    // Setting a slider may report a change just as the player's hand does. The volume handlers
    // return while this flag is set, so filling the sliders does not raise needToSave.
    _syncing = true;
    if (sfxSlider) sfxSlider->SetValue(Settings().soundVolume);
    if (musicSlider) musicSlider->SetValue(Settings().musicVolume);
    _syncing = false;
    SyncGraphics();
    if (mobileSettings) mobileSettings->SetActive(true);
    if (standAloneSettings) world().DestroyImmediate(standAloneSettings.get());
}

void UISettingsMenu::OnFrame() {
    // `_visible` falls as soon as a hide is accepted, so a second back press during the slide out
    // does nothing.
    if (!_visible || !world().system<engine::Input>().backPressed()) return;
    // On the title screen its manager closes the menu, so that it knows no menu is open any more.
    if (TitleScreenManager::instance)
        TitleScreenManager::instance->HideSettings();
    else if (GameScreen::instance)
        Hide(false);
}

// --- settings -----------------------------------------------------------------------------------

void UISettingsMenu::SyncGraphics() {
    const GraphicsLevel level = Settings().graphicsLevel;
    if (graphicsLabel)
        graphicsLabel->text = UpperCase(engine::Localization::Of(world()).Get(ToString(level)));
    // Relies on the levels being ordered from Auto up to High: at Auto only the right arrow shows,
    // at High only the left, in between both.
    if (graphicsLeft) graphicsLeft->SetActive(level > GraphicsLevel::Auto);
    if (graphicsRight) graphicsRight->SetActive(level < GraphicsLevel::High);
}

// The result is clamped at both ends: at High, a step of 1 stays at High. The flags are raised
// even then.
void UISettingsMenu::ChangeGraphics(int step) {
    const int level =
        std::clamp(static_cast<int>(Settings().graphicsLevel) + step, static_cast<int>(GraphicsLevel::Auto),
                   static_cast<int>(GraphicsLevel::High));
    Settings().graphicsLevel = static_cast<GraphicsLevel>(level);
    SyncGraphics();
    needSetQuality = true;
    needToSave = true;
}

void UISettingsMenu::IncreaseGraphicsSetting() { ChangeGraphics(1); }

void UISettingsMenu::DecreaseGraphicsSetting() { ChangeGraphics(-1); }

void UISettingsMenu::UpdateMusicVolume() {
    if (!musicSlider || _syncing) return;
    Settings().musicVolume = musicSlider->value();
    if (MusicController::instance) MusicController::instance->SetVolume(Settings().musicVolume);
    needToSave = true;
}

void UISettingsMenu::UpdateSoundVolume() {
    if (!sfxSlider || _syncing) return;
    Settings().soundVolume = sfxSlider->value();
    engine::AudioListener::SetVolume(Settings().soundVolume);
    needToSave = true;
}

engine::Routine UISettingsMenu::ToggleX() {
    co_await engine::NextFrame();
    if (fullScreenX) fullScreenX->SetActive(engine::Platform::current().display.fullScreen());
}

// --- showing and hiding -------------------------------------------------------------------------

void UISettingsMenu::Show() {
    _visible = true;
    opening = true;
    needToHide = false;  // the latest call wins over a hide still waiting for the slide in
    if (GameScreen::instance) GameScreen::instance->SetTimeScale(0);
    _panel.Show();
    if (!_panel.tween) TweenFinished();
}

// A factor of 0.4 is still opening, 1.0 is not; a menu without a tween never counts as opening.
bool UISettingsMenu::StillOpening() const { return _panel.tween && _panel.factor() < 1.0f; }

void UISettingsMenu::Hide(bool skipPauseMenu) {
    if (!_visible) return;  // already hidden, or a hide waits for the slide in
    _visible = false;
    // Stored before the early return, because a postponed hide reads it only when its slide out
    // ends.
    _skipPauseMenu = skipPauseMenu;
    // A hide at factor 0.4 sets needToHide and returns. When the slide in ends, TweenFinished
    // clears the flag and calls RunHide; a Show before that drops the request instead.
    if (StillOpening()) {
        needToHide = true;
        return;
    }
    RunHide();
}

void UISettingsMenu::RunHide() {
    // Both flags are used up here, so a hide with nothing changed neither touches the quality
    // manager nor writes the save.
    if (needSetQuality) {
        needSetQuality = false;
        if (_qualityManager) _qualityManager->graphicsLevel = Settings().graphicsLevel;
    }
    if (needToSave) {
        needToSave = false;
        SaveGameManager::instance().SaveGameData();
    }
    _panel.Hide();
    if (!_panel.tween) TweenFinished();
}

void UISettingsMenu::TweenFinished() {
    // Both slides end here, and hiding() tells them apart: a hide may lead back to the pause menu,
    // while a show marks the menu as open and then runs a hide that was waiting.
    if (_panel.hiding()) {
        showing = false;
        // Looked for when first needed: the pause menu may be set up after this menu.
        if (!_pauseScreen) _pauseScreen = world().FindObjectOfType<UIPauseMenu>(true);
        const bool reopenPause = _pauseScreen && !_skipPauseMenu;
        _panel.Finished();
        if (reopenPause) _pauseScreen->Show();
        return;
    }
    showing = true;
    opening = false;
    if (needToHide) {
        needToHide = false;
        RunHide();  // with the argument of the hide that was asked for
    }
}

void UISettingsMenu::DescribeFields(engine::Fields<UISettingsMenu> f) {
    f.add("sfxSlider", &UISettingsMenu::sfxSlider)
        .add("musicSlider", &UISettingsMenu::musicSlider)
        .add("graphicsLabel", &UISettingsMenu::graphicsLabel)
        .add("graphicsLeft", &UISettingsMenu::graphicsLeft)
        .add("graphicsRight", &UISettingsMenu::graphicsRight)
        .add("version", &UISettingsMenu::version)
        .add("mobileSettings", &UISettingsMenu::mobileSettings)
        .add("standAloneSettings", &UISettingsMenu::standAloneSettings)
        .add("resolutionLabel", &UISettingsMenu::resolutionLabel)
        .add("languageLabel", &UISettingsMenu::languageLabel)
        .add("fullScreenX", &UISettingsMenu::fullScreenX);
}

}  // namespace game
