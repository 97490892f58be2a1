/*
 * Moves the level between play, drawing, the sketchbook, the menus, the puzzle board and the
 * notices. Opening one usually hides the game's display and dims the background, and ShowGameUI is
 * the common way back, closing what is open and restoring full speed. Time is shared state: a
 * scale of 0 means something has stopped play, while _slowed makes EaseTimeScale lower it frame by
 * frame. OnFrame also answers the back key and looks for a received drawing. Delayed work runs in
 * routines, which must allow for parts that changed during their waits.
 */
#include "game/screens/game_screen.hpp"

#include <algorithm>
#include <cctype>

#include "engine/anim/tween_position.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/input/input.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/rewarded_videos.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_widget.hpp"
#include "game/actors/player.hpp"
#include "game/actors/walk_target.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/assets/asset_loader.hpp"
#include "game/core/constants.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/game_screen_loader.hpp"
#include "game/core/yes_no_question.hpp"
#include "game/drawing/canvas/ui_canvas_draw.hpp"
#include "game/drawing/canvas/ui_draw_bar.hpp"
#include "game/drawing/canvas/ui_draw_controls.hpp"
#include "game/drawing/canvas/ui_name_drop_down.hpp"
#include "game/drawing/canvas/ui_pencil_bar.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/screens/drop_downs/ui_chapter_complete_drop_down.hpp"
#include "game/screens/drop_downs/ui_explain_share_drop_down.hpp"
#include "game/screens/letterbox.hpp"
#include "game/screens/level_manager.hpp"
#include "game/screens/menus/ui_death_menu.hpp"
#include "game/screens/menus/ui_pause_menu.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"
#include "game/screens/minimap.hpp"
#include "game/screens/presentation/ui_white_flash.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "game/screens/ui_inventory_bar.hpp"
#include "game/screens/ui_puzzle.hpp"
#include "game/screens/ui_receive_drawing_screen.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "game/services/sharing_service.hpp"

namespace game {

engine::Ref<GameScreen> GameScreen::instance;

namespace {

template <class T>
void SetObjectActive(const engine::Ref<T>& part, bool on) {
    // An empty reference is passed over, so callers hand in optional parts without testing them
    // first.
    if (part) part->sceneObject().SetActive(on);
}

void SetObjectActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// The expansion counts as having the book whatever the save says about finding it.
bool SketchbookInReach() {
    const SaveGameManager& saves = SaveGameManager::instance();
    return saves.saveData.sketchbookCollected || saves.isDLC();
}

bool InCutscene() { return MainCamera::instance && MainCamera::instance->inCutscene; }

// Both tests are needed: a canvas marked visible under a switched-off parent is not on screen.
bool CanvasOnScreen() {
    const UICanvasDraw* canvas = UICanvasDraw::instance.get();
    return canvas && canvas->visible() && canvas->sceneObject().activeInHierarchy();
}

bool InIntro() { return DrawingManager::instance && DrawingManager::instance->intro; }

std::string UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// --- life -------------------------------------------------------------------------------------------

void GameScreen::OnCreate() {
    gameUIVisible = true;
    instance = this;
    // Other code reaches the screen through these four interfaces. Each offer has its withdrawal
    // in OnDestroy, and a new one needs both.
    auto& providers = world().providers();
    providers.Offer<DrawingScreen>(*this);
    providers.Offer<PlayerScreen>(*this);
    providers.Offer<CinematicScreen>(*this);
    providers.Offer<WorldScreen>(*this);
    // A level whose loader sits under a parent takes the screen into its hierarchy, so the screen
    // moves and goes with it.
    if (auto* loader = GameScreenLoader::instance.get()) {
        if (auto* parent = loader->transform().parent()) transform().SetParent(parent, true);
    }
    // Parts that are already set are kept; the children are searched only for the empty ones, and
    // a part still missing is tolerated by the tests before each use.
    if (!heartBar) heartBar = GetComponentInChildren<UIHeartBar>(true);
    if (!inventoryBar) inventoryBar = GetComponentInChildren<UIInventoryBar>(true);
    if (!drawBar) drawBar = GetComponentInChildren<UIDrawBar>(true);
    if (!pencilBar) pencilBar = GetComponentInChildren<UIPencilBar>(true);
    if (!whiteFlash) whiteFlash = GetComponentInChildren<UIWhiteFlash>(true);
    if (!drawControls) drawControls = GetComponentInChildren<UIDrawControls>(true);
    // The button ends up off whatever state it came in; ShowSkipCutscenButton brings it back once
    // a cutscene asks for it.
    if (skipCutsceneButton) {
        skipCutsceneButton->SetActive(true);
        if (auto* label = skipCutsceneButton->GetInChildren<engine::UILabel>(true))
            label->text = UpperCase(engine::Localization::Of(world()).Get("Skip"));
        skipCutsceneButton->SetActive(false);
    }
}

void GameScreen::OnStart() {
    SetObjectActive(menuBackground, false);
    // This search covers the whole world, not just the screen's children. If no menu is found,
    // CanPause stays false and the back key can only lead to the quit question of the intro.
    if (!pauseMenu) pauseMenu = world().FindObjectOfType<UIPauseMenu>(true);
    SetObjectActive(spinner, false);
    // Where the level has cinematic bars, they reveal the display: refresh now only when they start
    // hidden, since then nothing else will before play.
    const Letterbox* bars = Letterbox::instance.get();
    if ((gameUIVisible && !bars) || (bars && bars->startHidden)) RefreshGameUI();
    // Before the sketchbook is found there is nothing to open.
    if (!SketchbookInReach()) SetObjectActive(sketchbookButton, false);
}

void GameScreen::OnDestroy() {
    // Another screen may have taken the slot since; clearing it without the test would leave that
    // one unreachable.
    if (instance.get() == this) instance.reset();
    auto& providers = world().providers();
    providers.Withdraw<DrawingScreen>(*this);
    providers.Withdraw<PlayerScreen>(*this);
    providers.Withdraw<CinematicScreen>(*this);
    providers.Withdraw<WorldScreen>(*this);
}

bool GameScreen::deathMenuShown() const { return deathMenu && deathMenu->visible; }

void GameScreen::OnFrame() {
    EaseTimeScale();
    if (world().system<engine::Input>().backPressed()) HandleBackKey();
    // A yes to the quit question arrives here, on the frame's own thread. The acquire load pairs
    // with the release store made by the answer.
    if (_quit->load(std::memory_order_acquire)) engine::Platform::current().hostActivity().Quit();
    WatchForReceivedDrawing();
}

void GameScreen::EaseTimeScale() {
    // An open pause menu keeps time as it is. Without any pause menu the scale is never eased
    // here, so the slowing flags have no effect.
    if (!pauseMenu || pauseMenu->sceneObject().activeInHierarchy()) return;
    float& scale = time().timeScale;
    // A full stop belongs to whoever made it. Without this line a scale of 0 would count as below
    // 1 and time would start again on the next frame.
    if (scale == 0) return;
    // At a steady 60 real frames a second, a scale of 1 loses about 1/60 in a frame, but a scale
    // of 0.5 only about 1/120, because the step shrinks with the scale.
    if (_slowed) {
        // Game time, so the slow-down itself slows as it goes; it stops at or just under the target.
        if (scale > _slowTimeScale) scale -= time().deltaTime();
    } else if (scale < 1) {
        // The way back is a single step, not an ease: once _slowed is cleared, full speed returns
        // on the next frame.
        scale = 1;
    }
}

// A scale of 0 is read as something already holding the level, so the pause menu is not stacked on
// another menu.
bool GameScreen::CanPause() const { return pauseMenu && time().timeScale != 0 && !InCutscene(); }

void GameScreen::HandleBackKey() {
    // The receive screen takes the key itself, and its decline returns to play at once: the same
    // press must not go on to open the pause menu.
    if (UIReceiveDrawingScreen::instance && UIReceiveDrawingScreen::instance->visible) return;
    // The open puzzle board takes the key itself; its return to play starts time again, which must
    // not read here as a level ready to pause in the same frame.
    if (UIPuzzle::instance && UIPuzzle::instance->sceneObject().activeInHierarchy()) return;
    // The canvas takes the key itself, going back only where its showing allows it; the drawing on
    // it must not be cancelled and paused over as well (the intro's canvas runs with time going).
    if (pauseMenu && !pauseMenu->visible && CanvasOnScreen()) return;
    if (pauseMenu && pauseMenu->visible) {
        // With the menu open the key only closes it. CanPause is not asked, since it may well be
        // false while the menu holds time.
        pauseMenu->Hide(true);
    } else if (pauseMenu) {
        if (!CanPause()) return;  // an open menu takes the key itself
        // The drawing is cancelled only after CanPause has agreed, so a refused press leaves it
        // alone.
        if (DrawingManager::instance) DrawingManager::instance->CancelCurrentDrawing(&sceneObject());
        ShowPauseMenu();
    } else if (InIntro()) {
        engine::Ref<GameScreen> self(this);
        // The answer may come from another thread, where no scene object may be touched: it only
        // sets the shared flag.
        AskYesNo(world(), "QuitQuestion", "AreYouSure",
                 [quit = _quit] { quit->store(true, std::memory_order_release); });
    }
}

// The value of paused does not matter for the menu: on either change a level in play drops its
// current drawing and opens the pause menu.
void GameScreen::OnApplicationPause(bool paused) {
    if (CanPause()) {
        if (DrawingManager::instance) DrawingManager::instance->CancelCurrentDrawing(&sceneObject());
        // A player on the death menu stays there; the pause menu would otherwise cover the choice.
        if (!deathMenu || !deathMenu->visible) ShowPauseMenu();
    }
    // Outside the test on purpose of order: the video service hears of the change even when the
    // level cannot pause, as when time is stopped.
    engine::Platform::current().rewardedVideos().OnApplicationPause(paused);
}

// --- display ----------------------------------------------------------------------------------------

void GameScreen::SwitchHeartBar(bool on) {
    if (!heartBar) return;
    SetObjectActive(heartBar->fillHeartsButton, on);
    // The front needs heartFillCooldown to be set as well, so switching the bar on does not by
    // itself bring it up.
    SetObjectActive(heartBar->fillHeartsFG, on && static_cast<bool>(heartBar->heartFillCooldown));
    if (on) {
        heartBar->ShowHearts();
    } else {
        heartBar->HideHearts();
    }
}

void GameScreen::SwitchGameUI(bool on) {
    for (const auto& object : otherGameUI) SetObjectActive(object, on);
}

void GameScreen::HideGameUI() {
    // Only the display goes; the time scale is left to the caller, since some callers stop time
    // and others slow it.
    gameUIVisible = false;
    SetObjectActive(inventoryBar, false);
    SetObjectActive(sketchbookButton, false);
    if (pencilBar) pencilBar->Hide();
    SwitchHeartBar(false);
    // These two leave by playing their tweens backwards and keep their objects active. ShowGameUI
    // plays them forward again, which would show nothing had the objects been switched off.
    if (pauseButton) pauseButton->PlayReverse();
    if (miniMapButton) miniMapButton->PlayReverse();
    SwitchGameUI(false);
}

void GameScreen::ShowGameUI() {
    gameUIVisible = true;
    // Going through SetTimeScale clears the slowing flags too. Writing the scale alone would let
    // EaseTimeScale start pulling it down again on the next frame.
    if (time().timeScale != 1) SetTimeScale(1);
    SetObjectActive(menuBackground, false);
    if (UISketchbook::instance && UISketchbook::instance->visible()) UISketchbook::instance->Hide(false);
    if (UIReceiveDrawingScreen::instance && UIReceiveDrawingScreen::instance->visible)
        UIReceiveDrawingScreen::instance->Hide();
    // Open or not: its hide also clears the slowing flags.
    if (UIPuzzle::instance) UIPuzzle::instance->Hide();
    if (deathMenu) deathMenu->Hide();
    if (pauseMenu) pauseMenu->Hide(false);
    if (pauseButton) pauseButton->PlayForward();
    if (miniMapButton) miniMapButton->PlayForward();
    // Also turns the vignette back on after the canvas, so a return to play needs no separate step
    // for it.
    HideDrawUI();
    // The two are only switched on here, never off: before the book is found they keep whatever
    // state they already have.
    if (SketchbookInReach()) {
        SetObjectActive(inventoryBar, true);
        SetObjectActive(sketchbookButton, true);
    }
    if (pencilBar) {
        // Refreshed before it is shown, so the bar does not come up with buttons from before the
        // last change.
        pencilBar->RefreshButtons();
        pencilBar->Show();
    }
    SwitchHeartBar(true);
    SwitchGameUI(true);
}

// Switches the objects off at once, with no slides. gameUIVisible is not changed, so the flag
// alone does not tell whether the parts are active; EnableUI is the counterpart.
void GameScreen::StartHidden() {
    SetObjectActive(inventoryBar, false);
    SetObjectActive(sketchbookButton, false);
    SetObjectActive(drawControls, false);
    SetObjectActive(drawBar, false);
    SetObjectActive(pencilBar, false);
    SwitchHeartBar(false);
    if (pauseButton) pauseButton->sceneObject().SetActive(false);
    if (miniMapButton) miniMapButton->sceneObject().SetActive(false);
    if (auto* naming = UINameDropDown::instance.get()) {
        SetObjectActive(naming->background, false);
        naming->sceneObject().SetActive(false);
    }
    if (UICanvasDraw::instance) UICanvasDraw::instance->Hide();
    SwitchGameUI(false);
}

void GameScreen::EnableUI() {
    if (SketchbookInReach()) SetObjectActive(inventoryBar, true);
    SetObjectActive(sketchbookButton, true);
    SetObjectActive(drawControls, true);
    SetObjectActive(drawBar, true);
    SetObjectActive(pencilBar, true);
    SwitchHeartBar(true);
    if (pauseButton) pauseButton->sceneObject().SetActive(true);
    if (miniMapButton) miniMapButton->sceneObject().SetActive(true);
    SetObjectActive(UISketchbook::instance, true);
    SwitchGameUI(true);
    // Comes after the bars are switched on again, so their buttons are brought up to date on
    // active objects.
    RefreshGameUI();
}

void GameScreen::SetDimmer(bool on) { SetObjectActive(menuBackground, on); }

void GameScreen::RefreshGameUI() {
    if (pencilBar) pencilBar->RefreshButtons();
    if (inventoryBar) inventoryBar->RefreshButtons();
}

// --- drawing surfaces -------------------------------------------------------------------------------

void GameScreen::SetTimeScale(float newTimeScale) {
    // Only a return to exactly 1 ends the slowing. A stop at 0 keeps both flags, so a caller that
    // restores any scale other than 1 leaves the slowing in force.
    if (newTimeScale == 1) {
        _slowed = false;
        _needSlow = false;
    }
    time().timeScale = newTimeScale;
}

// Drawing in the level itself: time is slowed and the draw bar shown, whereas ShowCanvasDrawUI
// opens the canvas and, outside the intro, stops time.
void GameScreen::ShowDrawUI(DrawingType type) {
    _slowed = true;
    StartRoutine(SlowTime());
    if (UISketchbook::instance) UISketchbook::instance->Hide(false);
    HideGameUI();
    if (drawBar) drawBar->Show(type);
    // The walk marker and the player's current action go together; otherwise the player would
    // carry on with an earlier order while drawing.
    SetObjectActive(WalkTarget::instance, false);
    if (Player::instance) Player::instance->CancelAction();
}

// A drawing that ends within the half second has cleared the flags, and time is left alone.
engine::Routine GameScreen::SlowTime() {
    _needSlow = true;
    co_await engine::Seconds(0.5f);
    // Asked after the wait, not before it: the camera may have forbidden drawing, or a return to
    // full speed may have cleared _needSlow, in that half second.
    const bool prevented = MainCamera::instance && MainCamera::instance->preventDrawing;
    if (!prevented && _needSlow) _slowed = true;
}

void GameScreen::ShowCanvasDrawUI(DrawingType type, bool backAvailable) {
    // Off for as long as the canvas is up; HideDrawUI turns it back on, so the canvas has to be
    // left by a path that calls it.
    if (vignette) vignette->SetEnabled(false);
    if (!InIntro()) SetTimeScale(0);
    if (UISketchbook::instance) UISketchbook::instance->Hide(true);
    HideGameUI();
    if (UICanvasDraw::instance) UICanvasDraw::instance->Show(type, backAvailable);
    // A canvas opened from the sketchbook would otherwise keep the dimmed background that the book
    // put up.
    SetObjectActive(menuBackground, false);
}

// May be called with no drawing in progress, as most of the screen's openings do. The canvas and
// the naming panel are hidden only if visible, while the two bars are told in any case.
void GameScreen::HideDrawUI() {
    if (drawBar) drawBar->Hide();
    if (vignette) vignette->SetEnabled(true);
    if (UICanvasDraw::instance && UICanvasDraw::instance->visible()) UICanvasDraw::instance->Hide();
    if (UINameDropDown::instance && UINameDropDown::instance->visible) UINameDropDown::instance->Hide();
    if (drawControls) drawControls->Hide();
}

// Sets the tab without opening the book.
void GameScreen::ChooseSketchbookTab(DrawingType tab) {
    if (UISketchbook::instance) UISketchbook::instance->currentTab = tab;
}

// --- the sketchbook ---------------------------------------------------------------------------------

void GameScreen::ShowSketchbook(int page) {
    SaveGameManager& saves = SaveGameManager::instance();
    // The expansion has no tutorial and leaves the flag alone.
    if (!saves.saveData.sketchbookTutorialShown && !saves.isDLC()) {
        // With levelsUnlocked at 1 the tutorial takes the place of the requested page, and the
        // flag is left unset here. At 2 or more the tutorial is passed over, and the saved flag
        // keeps it from being considered again.
        if (saves.saveData.levelsUnlocked < 2) {
            ShowSketchbookTutorial();
            return;
        }
        saves.saveData.sketchbookTutorialShown = true;
        saves.SaveGameData();
    }
    // All else is closed before the book opens, because closing the puzzle board starts time and
    // would undo the book's stop if it came later.
    PrepareForSketchbook();
    if (UISketchbook::instance) UISketchbook::instance->Show(page);
    SetDimmer(true);
}

void GameScreen::ShowSketchbookTutorial() {
    HideDrawUI();
    HideGameUI();
    if (UISketchbook::instance) UISketchbook::instance->ShowTutorial();
    SetDimmer(true);
}

void GameScreen::ShowSketchbookAtTab(DrawingType tab, int page) {
    // This way in does not ask about the tutorial, so the finished share explanation opens at its
    // drawing directly.
    PrepareForSketchbook();
    if (UISketchbook::instance) UISketchbook::instance->Show(tab, page);
    SetDimmer(true);
}

void GameScreen::PrepareForSketchbook() {
    HideDrawUI();
    HideGameUI();
    if (UICanvasDraw::instance && UICanvasDraw::instance->visible()) UICanvasDraw::instance->Hide();
    // Its hide starts time again; the book stops it once it opens.
    if (UIPuzzle::instance) UIPuzzle::instance->Hide();
}

void GameScreen::HideSketchbook(engine::SceneObject* /*sender*/) {
    // The player may have drawn or picked other drawings in the book.
    if (DrawingManager::instance) DrawingManager::instance->EquipSelections();
    // ShowGameUI does the closing itself: it hides a visible book, clears the dimmer and sets time
    // going.
    ShowGameUI();
}

// --- menus ------------------------------------------------------------------------------------------

void GameScreen::ShowPauseMenu() {
    // The order shared with the death menu and the minimap: clear the display, open the menu, dim
    // the background. The dimmer is a separate object, so whatever closes the menu must see to it
    // too; ShowGameUI does.
    HideGameUI();
    if (pauseMenu) pauseMenu->Show();
    SetDimmer(true);
}

void GameScreen::ShowDeathMenu(DamageSource fatalSource) {
    HideGameUI();
    if (deathMenu) deathMenu->Show(fatalSource);
    SetDimmer(true);
}

// --- received drawings, gifts and the small menus --------------------------------------------------

namespace {

// A drawing without a name never counts as collected, so it can be offered again.
bool Collected(const StringList& names, const std::optional<std::string>& name) {
    return name && std::find(names.begin(), names.end(), name) != names.end();
}

// A drawing kept as a text asset; nullopt, with a log line, when there is none or it is no drawing.
std::optional<DrawingData> ReadDrawingAsset(engine::World& world, const std::string& path) {
    auto asset = AssetLoader::Load<engine::TextAsset>(world, path);
    if (!asset) {
        engine::Log::Error("No drawing to give at " + path);
        return std::nullopt;
    }
    bool damaged = false;
    DrawingData drawing = SaveGameManager::Parse<DrawingData>(asset->text, &damaged, path);
    // Empty text is tested separately, so it is refused even if the parser does not call it
    // damaged; otherwise a drawing with only default values could be offered.
    if (damaged || asset->text.empty()) {
        engine::Log::Error("The text at " + path + " is not a drawing; nothing is given");
        return std::nullopt;
    }
    return drawing;
}

bool SketchbookOpen() { return UISketchbook::instance && UISketchbook::instance->visible(); }

}  // namespace

bool GameScreen::ShowRecieveDrawing(const DrawingData& drawing, bool devDrawing, bool shareReward) {
    UIReceiveDrawingScreen* receiveScreen = UIReceiveDrawingScreen::instance.get();
    // In the intro only a drawing passed as devDrawing gets through. A received one is turned away
    // before the screen is asked, and the false tells ReceiveDrawing to look at why.
    if (!receiveScreen || (!devDrawing && InIntro())) return false;
    // The offer comes first: one refused there leaves the level as it was.
    if (!receiveScreen->Show(drawing, devDrawing, shareReward)) return false;
    // The other surfaces are closed one by one because ShowGameUI, which would also close them,
    // hides the receive screen that has just opened.
    HideDrawUI();
    HideGameUI();
    if (pauseMenu) pauseMenu->Hide(false);
    if (UINameDropDown::instance) UINameDropDown::instance->Hide();
    if (UICanvasDraw::instance) UICanvasDraw::instance->Hide();
    if (SketchbookOpen()) UISketchbook::instance->Hide(false);
    SetDimmer(true);
    return true;
}

void GameScreen::WatchForReceivedDrawing() {
    // The service's flag stays set during the wait in ReceiveDrawing. Without _receivingDrawing,
    // each frame of that wait would start one more routine.
    if (_receivingDrawing || InIntro() || !UIReceiveDrawingScreen::instance) return;
    if (!SharingService::instance().recievedDrawing.load(std::memory_order_acquire)) return;
    _receivingDrawing = true;
    StartRoutine(ReceiveDrawing());
}

namespace {
// The watch may start again once the routine has ended, however it ended.
struct ReceivingGuard {
    engine::Ref<GameScreen> screen;
    // Points into the screen itself, so it may be written only while the reference beside it still
    // holds.
    bool* receiving;
    ~ReceivingGuard() {
        if (screen) *receiving = false;
    }
};
}  // namespace

// The drawing stays with the sharing service until it is shown, so a level left during the wait
// offers it in the next one, and a use is reported only for a drawing the player saw.
engine::Routine GameScreen::ReceiveDrawing() {
    ReceivingGuard guard{this, &_receivingDrawing};
    if (pauseMenu) {
        if (pauseMenu->settingsMenu && pauseMenu->settingsMenu->visible())
            pauseMenu->settingsMenu->Hide(true);
        pauseMenu->Hide(false);
        // The waits below count game time; a clock left stopped by the menu would keep them from
        // ever ending.
        SetTimeScale(1);
    }
    if (SketchbookOpen()) {
        UISketchbook::instance->Hide(true);
        SetTimeScale(1);
    }
    // With a camera the offer waits one second and then looks again every second: a cutscene that
    // ends 2.3 seconds in is noticed at about 3. Without a camera there is no cutscene to wait
    // for, and the wait is a flat two seconds.
    if (MainCamera::instance) {
        co_await engine::Seconds(1.0f);
        while (InCutscene()) co_await engine::Seconds(1.0f);
    } else {
        co_await engine::Seconds(2.0f);
    }
    SharingService& sharing = SharingService::instance();
    if (!sharing.recievedDrawing.load(std::memory_order_acquire)) co_return;  // taken meanwhile
    // Taken as a copy, so the call below does not depend on what the service does with its own
    // drawing.
    const DrawingData drawing = *sharing.drawing();
    // Three outcomes: a drawing shown is reported as used; one refused by the screen is dropped;
    // one turned away because the intro runs or the receive screen is gone keeps its flag, and the
    // watch tries again later.
    if (ShowRecieveDrawing(drawing, false, false)) {
        sharing.UseDrawing();
    } else if (UIReceiveDrawingScreen::instance && !InIntro()) {
        // The screen refused the drawing itself (past the drawing caps): it is not offered again.
        sharing.recievedDrawing.store(false, std::memory_order_release);
    }
}

void GameScreen::GiveSecretStickman(const std::string& textResource) {
    std::optional<DrawingData> drawing = ReadDrawingAsset(world(), textResource);
    if (!drawing) return;
    // The name inside the asset decides, not its path: a stickman already in the collected list is
    // not offered again.
    if (Collected(SaveGameManager::instance().saveData.collectedSecretStickmen, drawing->name)) return;
    ShowRecieveDrawing(*drawing, true, false);
}

// The notices put themselves into these slots when created, and remove themselves if their kind is
// already in the save. False therefore means that nothing was shown and time was not stopped.
bool GameScreen::ShowFirstCollectPopup(CollectibleType type) {
    engine::Ref<UIDropDown> popup;
    switch (type) {
        case CollectibleType::Hueling:
            popup = firstColorPopup;
            break;
        case CollectibleType::HeartPiece:
            popup = firstHeartPopup;
            break;
        case CollectibleType::PuzzlePiece:
            popup = firstPuzzlePopup;
            break;
        case CollectibleType::Pencil:
            popup = firstPencilPopup;
            break;
    }
    if (!popup) return false;
    popup->Show();
    return true;
}

void GameScreen::ShowChapterComplete() {
    if (UIChapterCompleteDropDown::instance) UIChapterCompleteDropDown::instance->Show();
}

void GameScreen::CarryHeartRefillOver() {
    if (heartBar) heartBar->CarryCooldownOver();
}

// The flag is static, so it outlasts this screen and the level it belongs to.
void GameScreen::MarkPageUnlocked() { LevelManager::justUnlocked = true; }

engine::Routine GameScreen::FirstTimeShare() {
    SaveGameManager& saves = SaveGameManager::instance();
    // Saved before the wait, so leaving the level during it still keeps the fact that the player
    // has shared; only the gift is lost.
    saves.saveData.hasShared = true;
    saves.SaveGameData();
    co_await engine::Seconds(kFirstShareRewardSeconds);
    std::vector<std::string> candidates;
    for (const char* name : Constants::DevStickmen)
        if (!Collected(saves.saveData.collectedSecretStickmen, std::string(name)))
            candidates.emplace_back(name);
    // Every developer's stickman is in the book already: there is nothing left to give.
    if (candidates.empty()) co_return;
    const std::string& name =
        candidates[static_cast<size_t>(world().random().Range(0, static_cast<int>(candidates.size())))];
    std::optional<DrawingData> drawing = ReadDrawingAsset(world(), kDevStickmenPath + name);
    if (!drawing) co_return;
    // The drawing takes its name from the list, whatever the asset says, because the search for
    // candidates above compares those same names.
    drawing->name = name;
    ShowRecieveDrawing(*drawing, true, true);
}

void GameScreen::ShowShareExplaination(DrawingType drawingType, int index) {
    // Leaves before the save is touched: a level without the drop-down does not mark sharing as
    // explained.
    if (!explainShareDropDown) return;
    SaveGameManager& saves = SaveGameManager::instance();
    saves.saveData.hasShared = false;
    saves.saveData.sharingExplained = true;
    saves.SaveGameData();
    // Both are set before the slide, since the drop-down reads them when it has gone away to
    // choose the sketchbook's tab and page.
    explainShareDropDown->drawingType = drawingType;
    explainShareDropDown->drawingIndex = index;
    StartRoutine(ShowShareExplanationLater());
}

// Real time: time is usually stopped when the explanation is asked for.
engine::Routine GameScreen::ShowShareExplanationLater() {
    float waited = 0;
    while (waited < kShareExplanationSeconds) {
        co_await engine::NextFrame();
        // Added up frame by frame from the unscaled step, so the wait goes on at a scale of 0,
        // where a wait in game time would not move.
        waited += time().unscaledDeltaTime();
    }
    // Tested again, since the drop-down may have gone during the wait.
    if (explainShareDropDown) explainShareDropDown->Show();
}

void GameScreen::WaitShowHuelingPopup() { StartRoutine(HuelingPopupLater()); }

// Unlike the share explanation, this wait runs in game time, so a menu that stops time also holds
// the popup back.
engine::Routine GameScreen::HuelingPopupLater() {
    co_await engine::Seconds(kHuelingPopupSeconds);
    if (firstColorPopup) firstColorPopup->Show();
}

void GameScreen::Hint() {
    // The address comes from the platform's setting, with the constant handed over as its default.
    FileService::instance().OpenUrl(
        engine::Platform::current().Setting(kCommunityUrlSetting, kCommunityUrlDefault));
}

void GameScreen::ShowMiniMap() {
    if (!miniMap) return;
    HideGameUI();
    miniMap->Show();
    SetDimmer(true);
}

void GameScreen::HidePauseMenu() {
    if (pauseMenu) pauseMenu->Hide(true);
}

// --- the puzzle board -------------------------------------------------------------------------------

void GameScreen::ShowPuzzle() {
    HideDrawUI();
    HideGameUI();
    if (UICanvasDraw::instance) UICanvasDraw::instance->Hide();
    if (UISketchbook::instance && UISketchbook::instance->visible()) UISketchbook::instance->Hide(false);
    // The board opens after the canvas and the book have been closed, so neither is left over it.
    if (UIPuzzle::instance) UIPuzzle::instance->Show();
    SetDimmer(true);
}

// --- the heart refill's rewarded video -------------------------------------------------------------

void GameScreen::TryShowHeartFillAd() {
    ShowSpinner();
    StartRoutine(HeartFillAdSequence());
}

void GameScreen::ShowRewardedVideo() {
    engine::Ref<GameScreen> self(this);
    engine::VideoCallbacks callbacks;
    callbacks.onClosed = [self](engine::VideoResult result) {
        // The video may end after the level has gone; the callback holds a reference that can be
        // tested, not a bare pointer to the screen.
        if (!self) return;
        if (result == engine::VideoResult::Failed) {
            self->OnAdFailed();
            return;
        }
        // Only a video watched to its end earns the reward. It is reported ahead of the close,
        // because the close is what ends the wait in HeartFillAdSequence, which then looks for the
        // reward.
        if (result == engine::VideoResult::Finished) self->OnAdRewardEarned();
        self->OnAdClosed();
    };
    engine::Platform::current().rewardedVideos().Show(std::move(callbacks));
}

namespace {

// Whatever ends the video sequence (its end, a failure, a time-out, or the routine stopped with its
// object), the sound comes back and the spinner goes.
struct AdSequenceGuard {
    engine::Ref<GameScreen> screen;
    bool listenerPaused = false;

    void PauseListener() {
        engine::AudioListener::SetPause(true);
        listenerPaused = true;
    }
    // On the path where the video was shown this runs twice, once from the sequence and once from
    // the destructor. The flag makes the second call do nothing, and a pause made elsewhere is not
    // lifted.
    void ResumeListener() {
        if (listenerPaused) engine::AudioListener::SetPause(false);
        listenerPaused = false;
    }
    ~AdSequenceGuard() {
        ResumeListener();
        // The spinner is reached directly because HideSpinner logs an error when there is none,
        // and here the screen itself may be gone as well.
        if (screen && screen->spinner) screen->spinner->SetActive(false);
    }
};

}  // namespace

engine::Routine GameScreen::HeartFillAdSequence() {
    AdSequenceGuard guard{this};
    engine::RewardedVideoService& videos = engine::Platform::current().rewardedVideos();
    // Between runs _adClosed is true and _adCoroutineRunning false. Clearing the first here is
    // what lets the watching loop below tell a close of this video from an earlier one.
    if (_adClosed && !_adCoroutineRunning) {
        _adClosed = false;
        _adCoroutineRunning = true;
        co_await engine::NextFrame();
        float waited = 0.0f;
        // Real time is counted, so a stopped level does not stretch the wait. It ends when a video
        // is ready, when a failure is reported, or once the sum passes kAdWaitSeconds.
        while (!videos.IsReady() && waited <= kAdWaitSeconds && !_adFailed) {
            waited += time().unscaledDeltaTime();
            co_await engine::NextFrame();
        }
        if (!_adFailed && videos.IsReady()) {
            // The sound stops a frame before the video is asked for, so the two do not overlap.
            guard.PauseListener();
            co_await engine::NextFrame();
            ShowRewardedVideo();
            float watched = 0.0f;
            // The callback normally ends this loop by a close or a failure. The limit covers a
            // video whose end is never reported, which would otherwise leave the sound paused and
            // the spinner up.
            while (!_adClosed && !_adFailed && watched <= kAdWatchSeconds) {
                co_await engine::NextFrame();
                watched += time().unscaledDeltaTime();
            }
            if (!_adClosed && !_adFailed)
                engine::Log::Warning("Rewarded video: no end heard; given up waiting");
            guard.ResumeListener();
            // Giving up the wait does not count as watching: without an earned reward the hearts
            // stay as they are. The flag is cleared before the refill, so one video fills them
            // once.
            if (_adRewardEarned && !_adFailed) {
                _adRewardEarned = false;
                if (heartBar) heartBar->FillHearts();
            }
        }
    }
    co_await engine::NextFrame();
    // The flags go back to their resting values whether the video was watched, failed or never
    // became ready; with _adClosed left false, no later request would pass the test at the top.
    _adClosed = true;
    _adFailed = false;
    _adRewardEarned = false;
    HideSpinner();
    _adCoroutineRunning = false;
}

// --- screen-wide services ---------------------------------------------------------------------------

void GameScreen::ShowSpinner() {
    if (!spinner) {
        engine::Log::Error("WARNING: No Spinner in GameScreen");
        return;
    }
    spinner->SetActive(true);
}

void GameScreen::HideSpinner() {
    if (!spinner) {
        engine::Log::Error("WARNING: No Spinner in GameScreen");
        return;
    }
    spinner->SetActive(false);
}

void GameScreen::WhiteFlash(float fadeIn, float whiteTime, float fadeOut) {
    if (!whiteFlash) return;
    // The three times are set first, so the flash starts with this call's values and not those of
    // the one before.
    whiteFlash->fadeInTime = fadeIn;
    whiteFlash->whiteTime = whiteTime;
    whiteFlash->fadeOutTime = fadeOut;
    whiteFlash->Flash();
}

void GameScreen::ShowSkipCutscenButton(float delay) { StartRoutine(SkipButtonAfter(delay)); }

engine::Routine GameScreen::SkipButtonAfter(float delay) {
    // The fixed half second comes on top of the delay, so a delay of 2 brings the button up after
    // 2.5 seconds of game time.
    co_await engine::Seconds(0.5f);
    co_await engine::Seconds(delay);
    SetObjectActive(skipCutsceneButton, true);
}

void GameScreen::HideSkipCutscenButton() { SetObjectActive(skipCutsceneButton, false); }

void GameScreen::SkipCutscene() {
    if (MainCamera::instance) MainCamera::instance->SkipCutscene();
    HideSkipCutscenButton();
}

void GameScreen::ShowErrorPopup() {
    // The book's object is switched off and its Hide is not called, so the time scale and the rest
    // of the display stay as they are until HideErrorPopup switches it on again.
    SetObjectActive(UISketchbook::instance, false);
    SetObjectActive(errorPopup, true);
}

void GameScreen::HideErrorPopup() {
    SetObjectActive(UISketchbook::instance, true);
    SetObjectActive(errorPopup, false);
}

void GameScreen::ShowSnapModePause() {
    if (!snapModePause) return;
    snapModePause->SetActive(true);
    // The panel comes up even where a pause is refused, as in a cutscene or while time is already
    // stopped; only the pause menu depends on CanPause.
    if (CanPause()) ShowPauseMenu();
}

// Takes away the panel alone; a pause menu opened with it stays until it is closed in its own way.
void GameScreen::HideSnapModePause() { SetObjectActive(snapModePause, false); }

// The strings are the names the fields go by outside the code and need not match the members:
// _slowTimeScale is slowTimeScale there. Renaming a member is harmless to existing content, but
// changing a string breaks its link.
void GameScreen::DescribeFields(engine::Fields<GameScreen> f) {
    f.add("drawControls", &GameScreen::drawControls)
        .add("spinner", &GameScreen::spinner)
        .add("otherGameUI", &GameScreen::otherGameUI)
        .add("pauseMenu", &GameScreen::pauseMenu)
        .add("deathMenu", &GameScreen::deathMenu)
        .add("snapModePause", &GameScreen::snapModePause)
        .add("pauseButton", &GameScreen::pauseButton)
        .add("miniMapButton", &GameScreen::miniMapButton)
        .add("menuBackground", &GameScreen::menuBackground)
        .add("firstPuzzlePopup", &GameScreen::firstPuzzlePopup)
        .add("firstColorPopup", &GameScreen::firstColorPopup)
        .add("firstHeartPopup", &GameScreen::firstHeartPopup)
        .add("firstPencilPopup", &GameScreen::firstPencilPopup)
        .add("explainShareDropDown", &GameScreen::explainShareDropDown)
        .add("miniMap", &GameScreen::miniMap)
        .add("sketchbookButton", &GameScreen::sketchbookButton)
        .add("skipCutsceneButton", &GameScreen::skipCutsceneButton)
        .add("errorPopup", &GameScreen::errorPopup)
        .add("vignette", &GameScreen::vignette)
        .add("drawBar", &GameScreen::drawBar)
        .add("pencilBar", &GameScreen::pencilBar)
        .add("heartBar", &GameScreen::heartBar)
        .add("inventoryBar", &GameScreen::inventoryBar)
        .add("whiteFlash", &GameScreen::whiteFlash)
        .add("slowTimeScale", &GameScreen::_slowTimeScale, 0.0f, 100.0f);
}

}  // namespace game
