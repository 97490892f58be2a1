#pragma once
// GameScreen: the in-level screen, hub of the drawing surfaces. It shows and hides the game interface
// (the pencil bar), the canvas screen, the in-world draw bar, the naming drop-down, the Done/Undo bar
// and the sketchbook, and sets the game's time scale for them: stopped on the canvas outside the
// intro and in the sketchbook, slowed while a world item is drawn, running otherwise.
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/drawing/drawing_screen.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/enums.hpp"

namespace game {

class UICanvasDraw;
class UIDrawBar;
class UIHeartBar;
class UIPencilBar;

class GameScreen : public DrawingScreen {
public:
    static engine::Ref<GameScreen> instance;
    static constexpr float kSlowTimeScale = 0.33f;
    static constexpr float kDeathMenuSeconds = 2.5f;

    // The screen's surfaces (and the Done/Undo bar, drawControls); those left unset are found among
    // the screen's children when created.
    engine::Ref<UIDrawBar> drawBar;
    engine::Ref<UIPencilBar> pencilBar;
    engine::Ref<UIHeartBar> heartBar;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ShowCanvasDrawUI(DrawingType type, bool backAvailable) override;
    void ShowDrawUI(DrawingType type) override;
    void HideDrawUI() override;
    void ShowGameUI() override;
    void HideGameUI();
    void RefreshGameUI();
    void StartHidden() override;
    void ShowSketchbookAtTab(DrawingType tab, int page) override;
    void ChooseSketchbookTab(DrawingType tab) override;
    void SetTimeScale(float scale);
    // The death menu: until it is built, it continues on its own after a moment, at the respawn
    // point when the level has one and otherwise by reloading the level.
    void ShowDeathMenu(DamageSource fatalSource);
    void ContinueAfterDeath();

    bool slowTime() const { return _slowTime; }

private:
    void HideSketchbook();
    engine::Routine DeathMenuRoutine();
    bool _slowTime = false;
};

}  // namespace game
