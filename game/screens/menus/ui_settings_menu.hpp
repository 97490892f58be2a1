#pragma once
// UISettingsMenu: the effects and music volumes, the graphics level (Auto, Low, Med, High) and the
// version, shared by the pause menu and the title screen. Changes go into the save data at once; the
// record is written, and the quality manager told the new level, only when the menu hides. A hide
// asked for while the menu still slides in waits for the slide's end. In a level, leaving the menu
// (the back key too) opens the pause menu again unless the caller says to skip it.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/interface/sliding_panel.hpp"

namespace engine {
class SceneObject;
class UILabel;
class UISlider;
}  // namespace engine

namespace game {

class QualityManager;
class UIPauseMenu;

class UISettingsMenu : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UISettingsMenu> f);
    static constexpr const char* kVersion = "1.3.0";

    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::UISlider> sfxSlider, musicSlider;  // values 0 to 1
    engine::Ref<engine::UILabel> graphicsLabel;
    engine::Ref<engine::SceneObject> graphicsLeft, graphicsRight;  // the arrows that lower and raise it
    engine::Ref<engine::UILabel> version;
    // The controls of touch devices and of desktop windows; the desktop ones are not offered: they
    // go at the first frame, and their buttons change nothing.
    engine::Ref<engine::SceneObject> mobileSettings, standAloneSettings;
    engine::Ref<engine::UILabel> resolutionLabel, languageLabel;  // of the desktop controls
    engine::Ref<engine::SceneObject> fullScreenX;                 // the desktop's full-screen tick

    // --- run time -------------------------------------------------------------------------------
    bool showing = false, opening = false;                                // fully shown; sliding in
    bool needSetQuality = false, needToSave = false, needToHide = false;  // work left for the hide

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Show();
    void Hide(bool skipPauseMenu);
    void TweenFinished();

    void UpdateMusicVolume();
    void UpdateSoundVolume();
    void IncreaseGraphicsSetting();
    void DecreaseGraphicsSetting();
    // The desktop controls' buttons.
    void NextResolution() {}
    void PreviousResolution() {}
    void NextLanguage() {}
    void PreviousLanguage() {}
    void ToggleFullscreen() {}
    void SetLanguage() {}
    // A frame on, ticks the full-screen box exactly while the application runs full screen.
    engine::Routine ToggleX();

    bool visible() const { return _visible; }
    bool hiding() const { return _panel.hiding(); }

    static void RegisterEntryPoints(engine::EntryPoints<UISettingsMenu> e) {
        e.add("Show", &UISettingsMenu::Show);
        e.add("Hide", &UISettingsMenu::Hide);
        e.add("TweenFinished", &UISettingsMenu::TweenFinished);
        e.add("UpdateMusicVolume", &UISettingsMenu::UpdateMusicVolume);
        e.add("UpdateSoundVolume", &UISettingsMenu::UpdateSoundVolume);
        e.add("IncreaseGraphicsSetting", &UISettingsMenu::IncreaseGraphicsSetting);
        e.add("DecreaseGraphicsSetting", &UISettingsMenu::DecreaseGraphicsSetting);
        e.add("NextResolution", &UISettingsMenu::NextResolution);
        e.add("PreviousResolution", &UISettingsMenu::PreviousResolution);
        e.add("NextLanguage", &UISettingsMenu::NextLanguage);
        e.add("PreviousLanguage", &UISettingsMenu::PreviousLanguage);
        e.add("ToggleFullscreen", &UISettingsMenu::ToggleFullscreen);
        e.add("SetLanguage", &UISettingsMenu::SetLanguage);
    }

private:
    // The label names the level; each arrow shows only where it can move it.
    void SyncGraphics();
    void ChangeGraphics(int step);
    // The pending work of the hide, then the slide out.
    void RunHide();
    // True while the show slide has not reached its end.
    bool StillOpening() const;

    SlidingPanel _panel;
    engine::Ref<QualityManager> _qualityManager;
    engine::Ref<UIPauseMenu> _pauseScreen;
    bool _visible = false;  // starts hidden: nothing is shown until Show
    bool _skipPauseMenu = false;
    bool _syncing = false;  // the sliders are being set from the save data, not by the player
};

}  // namespace game
