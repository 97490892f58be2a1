#include "content/scenes/in_level_screen.hpp"

#include "content/scenes/scene_kit.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/text_localize.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

const Color& kInk = kMenuInk;

// Dark text on the paper; `localize` takes the text for a localisation key.
engine::UILabel& InkLabel(engine::SceneObject& parent, const char* name, const char* text, Vector2 at,
                          int size, int depth, bool localize = true) {
    auto& label = AddLabel(parent, name, text, at, size);
    label.depth = depth;
    label.SetColor(kInk);
    if (localize) label.sceneObject().Add<game::TextLocalize>();
    return label;
}

// A menu waits above the screen and slides down to where it was built.
void MenuSlide(engine::SceneObject& menu) { AddSlideFromAbove(menu, 800, 0.3f); }

void BindSlider(engine::UISlider& slider, engine::Component& target, const char* method) {
    slider.onChange.calls.push_back({&target, method, {}});
}

// A volume: an ink track with a watercolour fill and a paper knob the player drags.
engine::UISlider& VolumeSlider(engine::SceneObject& parent, const char* name, Vector2 at) {
    auto& track = AddPanel(parent, name, at, 320, 26, kInk, 82);
    auto& fill = AddPanel(track.sceneObject(), "Fill", {0, 0}, 314, 20, Color(0.45f, 0.62f, 0.85f, 1), 83);
    fill.type = engine::UISpriteType::Filled;
    fill.fillDirection = engine::UIFillDirection::Horizontal;
    auto& knob = AddPaperPanel(track.sceneObject(), "Knob", {0, 0}, 30, 44, 84);
    track.sceneObject().Add<engine::UIHitBox>();
    return track.sceneObject().AddWith<engine::UISlider>([&](engine::UISlider& slider) {
        slider.foregroundWidget = &fill;
        slider.thumb = &knob.transform();
    });
}

// An arrow drawn as an ink triangle on a small paper button.
engine::SceneObject& Arrow(engine::SceneObject& parent, const char* name, Vector2 at, bool right,
                           game::UISettingsMenu& menu, const char* method) {
    auto& button = AddPaperPanel(parent, name, at, 56, 56, 82).sceneObject();
    InkLabel(button, "Arrow", right ? "\u25B6" : "\u25C0", {0, 0}, 30, 84, false);
    MakePressable(button);
    BindClick(button, menu, method);
    return button;
}

}  // namespace

// The settings menu: the music and effects volumes, the graphics level between its arrows and the
// version in the corner. Built switched on; it switches itself off on its first frame.
engine::SceneObject& AddSettingsMenu(engine::SceneObject& uiRoot) {
    auto& menu = AddPaperPanel(uiRoot, "SettingsMenu", {0, 0}, 640, 420, 80).sceneObject();
    menu.SetActive(false);
    auto& settings = menu.Add<game::UISettingsMenu>();
    InkLabel(menu, "Title", "Settings", {0, 160}, 36, 82);
    auto& mobile = menu.scene()->Create("MobileSettings");
    mobile.transform().SetParent(&menu.transform(), false);
    InkLabel(mobile, "MusicLabel", "MusicVolume", {-200, 75}, 28, 82);
    settings.musicSlider = &VolumeSlider(mobile, "MusicSlider", {80, 75});
    BindSlider(*settings.musicSlider, settings, "UpdateMusicVolume");
    InkLabel(mobile, "EffectsLabel", "SoundVolume", {-200, 0}, 28, 82);
    settings.sfxSlider = &VolumeSlider(mobile, "EffectsSlider", {80, 0});
    BindSlider(*settings.sfxSlider, settings, "UpdateSoundVolume");
    InkLabel(mobile, "GraphicsTitle", "Graphics", {-200, -80}, 28, 82);
    settings.graphicsLeft =
        &Arrow(mobile, "GraphicsLeft", {-30, -80}, false, settings, "DecreaseGraphicsSetting");
    settings.graphicsLabel = &InkLabel(mobile, "GraphicsLabel", "", {80, -80}, 28, 82, false);
    settings.graphicsRight =
        &Arrow(mobile, "GraphicsRight", {190, -80}, true, settings, "IncreaseGraphicsSetting");
    settings.version = &InkLabel(menu, "Version", "", {250, -175}, 20, 82, false);
    settings.mobileSettings = &mobile;
    MenuSlide(menu);
    menu.SetActive(true);
    return menu;
}

engine::SceneObject& AddSettingsBack(engine::SceneObject& menu, engine::Component& target, const char* method,
                                     Vector2 at) {
    return AddPaperButton(menu, "SettingsBack", "Back", at, 220, 82, target, method);
}

}  // namespace content
