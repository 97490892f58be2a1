/*
 * Takes the menu from a reported death to the button that leaves it. Show stores the damage source
 * before the message and the dying figure read it, then stops time and slides the panel in. The
 * buttons respawn the player, let a running expansion take over, or load a scene; each scene load
 * here first hands over the heart cooldown. `visible` drops when a hide has ended, not when it is
 * asked for.
 */
#include "game/screens/menus/ui_death_menu.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/expansion_run.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/core/text/text_case.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/records/drawing_data.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "game/world/checkpoints/respawn_manager.hpp"

namespace game {

void UIDeathMenu::OnCreate() {
    _checkpointManager = world().FindObjectOfType<RespawnManager>(true);
    _stickman = GetComponentInChildren<UIDrawing>(true);
    _slide.panel = &sceneObject();
    _slide.tween = GetComponent<engine::TweenPosition>();
    if (_slide.tween) _slide.tween->SetEnabled(false);
    if (GameScreen::instance) GameScreen::instance->deathMenu = this;
}

void UIDeathMenu::OnStart() { StartRoutine(RegisterWithScreen()); }

// The screen may come into being after this menu, so the routine waits frame by frame until it
// exists. The menu then switches itself off, unless Show has already made it visible.
engine::Routine UIDeathMenu::RegisterWithScreen() {
    while (!GameScreen::instance) co_await engine::NextFrame();
    GameScreen::instance->deathMenu = this;
    if (!visible) sceneObject().SetActive(false);
}

std::string UIDeathMenu::DeathKey(DamageSource source) {
    // The giant snake's death reads as any other.
    if (source == DamageSource::GiantSnake) return "DeathGeneric";
    return "Death" + ToString(source);
}

void UIDeathMenu::SetDeathText() {
    if (!deathMessage) return;
    deathMessage->text = Text::ToUpper(engine::Localization::Of(world()).Get(DeathKey(damageSource)));
}

void UIDeathMenu::Show(DamageSource source) {
    engine::Log::Info("Death menu: " + DeathKey(source));
    visible = true;
    damageSource = source;
    SetDeathText();
    if (GameScreen::instance) GameScreen::instance->SetTimeScale(0);
    _slide.Show();
    ShowDyingFigure();
}

void UIDeathMenu::ShowDyingFigure() {
    UIDrawing* preview = _stickman.get();
    DrawingData record;
    // With no preview or no selected figure in the save data, the preview is left as it is. The
    // record is loaded before SetDeath, so the death applies to the player's own figure.
    if (!preview || !SaveGameManager::instance().GetSelectedData(record, DrawingType::Stickman)) return;
    preview->LoadDrawing(record, false);
    preview->SetDeath(damageSource);
}

void UIDeathMenu::Hide() {
    _slide.Hide();
    // Without a slide there is no end to wait for.
    if (!_slide.tween) TweenFinished();
}

void UIDeathMenu::TweenFinished() {
    // Finished() decides whether a hide has really ended; a call at another moment leaves
    // `visible` set.
    if (_slide.Finished()) visible = false;
}

void UIDeathMenu::CarryCooldownOver() {
    GameScreen* screen = GameScreen::instance.get();
    if (screen && screen->heartBar) screen->heartBar->CarryCooldownOver();
}

void UIDeathMenu::TitleScreen() {
    CarryCooldownOver();
    SceneLoader::Load("TitleScreen");
}

void UIDeathMenu::LevelSelect() {
    CarryCooldownOver();
    SceneLoader::Load("LevelSelect");
}

// Tries the ways on in order: a respawn manager, then a running expansion that accepts the death,
// then a reload. The first two return early, so only the reload carries the cooldown over here.
void UIDeathMenu::Continue() {
    if (RespawnManager* checkpoints = _checkpointManager.get()) {
        if (GameScreen::instance) GameScreen::instance->ShowGameUI();
        checkpoints->Respawn();
        return;
    }
    ExpansionRun* expansion = Expansion();
    if (expansion && expansion->expansionRunning() && expansion->ContinueAfterDeath()) return;
    CarryCooldownOver();
    SceneLoader::Reload();
}

void UIDeathMenu::DescribeFields(engine::Fields<UIDeathMenu> f) {
    f.add("deathMessage", &UIDeathMenu::deathMessage);
}

}  // namespace game
