#include "game/screens/game_screen.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/scenes/game_screen_loader.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/drawing/canvas/ui_canvas_draw.hpp"
#include "game/drawing/canvas/ui_draw_bar.hpp"
#include "game/drawing/canvas/ui_draw_controls.hpp"
#include "game/drawing/canvas/ui_name_drop_down.hpp"
#include "game/drawing/canvas/ui_pencil_bar.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "game/screens/ui_sketchbook.hpp"

namespace game {

engine::Ref<GameScreen> GameScreen::instance;

void GameScreen::OnCreate() {
    instance = this;
    DrawingScreen::instance = this;
    if (!drawControls) drawControls = GetComponentInChildren<UIDrawControls>(true);
    if (!drawBar) drawBar = GetComponentInChildren<UIDrawBar>(true);
    if (!pencilBar) pencilBar = GetComponentInChildren<UIPencilBar>(true);
    if (!heartBar) heartBar = GetComponentInChildren<UIHeartBar>(true);
    // A level whose loader sits under a parent takes the screen into its hierarchy, so the screen
    // moves and goes with it.
    if (auto* loader = GameScreenLoader::instance.get()) {
        if (auto* parent = loader->transform().parent()) transform().SetParent(parent, true);
    }
}

void GameScreen::OnDestroy() {
    if (instance.get() == this) instance.reset();
    if (DrawingScreen::instance.get() == this) DrawingScreen::instance.reset();
}

void GameScreen::OnFrame() {
    if (!_slowTime) return;
    // Eases toward the slow value on real time, so the slow-down takes as long at any scale.
    float& scale = time().timeScale;
    scale += (kSlowTimeScale - scale) * std::min(1.0f, time().unscaledDeltaTime() * 5);
}

void GameScreen::SetTimeScale(float scale) {
    time().timeScale = scale;
    if (scale == 1) _slowTime = false;
}

void GameScreen::HideSketchbook() {
    if (!UISketchbook::instance || !UISketchbook::instance->visible) return;
    UISketchbook::instance->visible = false;
    // The player may have drawn or picked other drawings in the book.
    if (DrawingManager::instance) DrawingManager::instance->EquipSelections();
}

void GameScreen::ShowDeathMenu(DamageSource /*fatalSource*/) {
    HideGameUI();
    StartRoutine(DeathMenuRoutine());
}

engine::Routine GameScreen::DeathMenuRoutine() {
    co_await engine::RealSeconds(kDeathMenuSeconds);
    ContinueAfterDeath();
}

void GameScreen::ContinueAfterDeath() {
    ShowGameUI();
    SceneLoader::Reload();
}

void GameScreen::ShowCanvasDrawUI(DrawingType type, bool backAvailable) {
    const bool intro = DrawingManager::instance && DrawingManager::instance->intro;
    if (!intro) SetTimeScale(0);
    HideSketchbook();
    HideGameUI();
    if (UICanvasDraw::instance) UICanvasDraw::instance->Show(type, backAvailable);
}

void GameScreen::ShowDrawUI(DrawingType type) {
    _slowTime = true;
    HideSketchbook();
    HideGameUI();
    if (drawBar) drawBar->Show(type);
}

void GameScreen::HideDrawUI() {
    if (drawBar) drawBar->Hide();
    if (UICanvasDraw::instance && UICanvasDraw::instance->visible()) UICanvasDraw::instance->Hide();
    if (UINameDropDown::instance && UINameDropDown::instance->visible) UINameDropDown::instance->Hide();
    if (drawControls) drawControls->Hide();
}

void GameScreen::ShowGameUI() {
    gameUIVisible = true;
    if (time().timeScale != 1) SetTimeScale(1);
    _slowTime = false;
    HideSketchbook();
    HideDrawUI();
    if (pencilBar) {
        pencilBar->RefreshButtons();
        pencilBar->Show();
    }
}

void GameScreen::HideGameUI() {
    gameUIVisible = false;
    if (pencilBar) pencilBar->Hide();
}

void GameScreen::RefreshGameUI() {
    if (pencilBar) pencilBar->RefreshButtons();
}

void GameScreen::StartHidden() {
    gameUIVisible = false;
    if (drawControls) drawControls->Hide();
    if (drawBar) drawBar->Hide();
    if (pencilBar) pencilBar->Hide();
    if (UINameDropDown::instance) UINameDropDown::instance->Hide();
    if (UICanvasDraw::instance && UICanvasDraw::instance->visible()) UICanvasDraw::instance->Hide();
}

void GameScreen::ShowSketchbookAtTab(DrawingType tab, int /*page*/) {
    HideDrawUI();
    HideGameUI();
    ChooseSketchbookTab(tab);
    if (UISketchbook::instance) UISketchbook::instance->visible = true;
    SetTimeScale(0);
}

void GameScreen::ChooseSketchbookTab(DrawingType tab) {
    if (UISketchbook::instance) UISketchbook::instance->currentTab = tab;
}

}  // namespace game
