#pragma once
// GameScreen: the in-level screen, the display over every playable level and the hub through which
// what lies over the level opens and closes. Every menu stops time and hides the game interface;
// leaving it ends in ShowGameUI, the one place that brings the display and the time scale back.
// While a world item is drawn the time scale eases toward kSlowTimeScale; the full-screen canvas
// stops it. The back key opens the pause menu (or, in the intro without one, asks to quit).
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/actors/player_screen.hpp"
#include "game/cinematics/cinematic_screen.hpp"
#include "game/drawing/drawing_screen.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/enums.hpp"
#include "game/world/world_screen.hpp"

namespace engine {
class SceneObject;
class TweenPosition;
class UIButton;
class UIWidget;
}  // namespace engine

namespace game {

class UIDeathMenu;
class UIDrawBar;
class Minimap;
class UIDropDown;
class UIExplainShareDropDown;
class UIHeartBar;
class UIInventoryBar;
class UIPauseMenu;
class UIPencilBar;
class UIWhiteFlash;

// The in-level screen answers the drawing side (DrawingScreen), the player (PlayerScreen), the
// cinematics (CinematicScreen) and the world's pick-ups (WorldScreen) while it lives.
class GameScreen : public DrawingScreen, public PlayerScreen, public CinematicScreen, public WorldScreen {
public:
    static void DescribeFields(engine::Fields<GameScreen> f);
    static engine::Ref<GameScreen> instance;

    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::SceneObject> spinner;
    std::vector<engine::Ref<engine::SceneObject>> otherGameUI;  // switched with the display
    engine::Ref<UIPauseMenu> pauseMenu;  // found in the loaded scenes on the first frame when unset
    engine::Ref<UIDeathMenu> deathMenu;  // set by the death menu
    engine::Ref<engine::SceneObject> snapModePause;
    engine::Ref<engine::TweenPosition> pauseButton, miniMapButton;
    engine::Ref<engine::SceneObject> menuBackground;  // the dimmer behind every menu
    engine::Ref<UIDropDown> firstPuzzlePopup, firstColorPopup, firstHeartPopup, firstPencilPopup;
    engine::Ref<UIExplainShareDropDown> explainShareDropDown;
    engine::Ref<Minimap> miniMap;  // the expansion's map panel, only there
    engine::Ref<engine::SceneObject> sketchbookButton;
    engine::Ref<engine::SceneObject> skipCutsceneButton;
    engine::Ref<engine::SceneObject> errorPopup;
    engine::Ref<engine::UIWidget> vignette;
    // The screen's parts; those left unset are found among the screen's children when created.
    engine::Ref<UIDrawBar> drawBar;
    engine::Ref<UIPencilBar> pencilBar;
    engine::Ref<UIHeartBar> heartBar;
    engine::Ref<UIInventoryBar> inventoryBar;
    engine::Ref<UIWhiteFlash> whiteFlash;

    float _slowTimeScale = 0.33f;

    // The rewarded video of the heart refill: no more than this long is waited for one to be ready,
    // and no more than this long for one shown to close (seconds of real time).
    static constexpr float kAdWaitSeconds = 15.0f;
    static constexpr float kAdWatchSeconds = 180.0f;
    bool _adClosed = true, _adFailed = false, _adRewardEarned = false, _adCoroutineRunning = false;

    // --- engine hooks ---------------------------------------------------------------------------
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // --- display --------------------------------------------------------------------------------
    void ShowGameUI() override;
    void HideGameUI() override;
    void StartHidden() override;
    void EnableUI();
    void RefreshGameUI() override;
    // The dimmer behind every menu, when the screen has one.
    void SetDimmer(bool on);

    // --- drawing surfaces -----------------------------------------------------------------------
    void ShowCanvasDrawUI(DrawingType type, bool backAvailable) override;
    void ShowDrawUI(DrawingType type) override;
    void HideDrawUI() override;
    void ChooseSketchbookTab(DrawingType tab) override;
    void SetTimeScale(float newTimeScale);

    // --- the sketchbook -------------------------------------------------------------------------
    // Opens the book at `page` on its stored tab; the first opening early in the game is the tutorial.
    void ShowSketchbook(int page);
    void ShowSketchbookTutorial();
    void ShowSketchbookAtTab(DrawingType tab, int page) override;
    // The book's close path: the selections go on the figures, then play resumes.
    void HideSketchbook(engine::SceneObject* sender);

    // --- menus ----------------------------------------------------------------------------------
    void ShowPauseMenu();
    // The death menu over the dimmed level, naming `fatalSource`.
    void ShowDeathMenu(DamageSource fatalSource) override;

    // --- received drawings, gifts and the small menus ----------------------------------------------
    static constexpr const char* kCommunityUrlSetting = "community.url";
    static constexpr const char* kCommunityUrlDefault = "https://community.olvex.net/";
    static constexpr const char* kDevStickmenPath = "DevStickmenData/";
    static constexpr float kFirstShareRewardSeconds = 4.0f;
    static constexpr float kShareExplanationSeconds = 0.75f;
    static constexpr float kHuelingPopupSeconds = 0.75f;
    // Offers `drawing` on the receive screen over the dimmed level. Refused, with no effect, without a
    // receive screen, and for a drawing that is not a developer's while the intro runs; false then.
    bool ShowRecieveDrawing(const DrawingData& drawing, bool devDrawing, bool shareReward);
    // Offers the secret stickman kept as the text asset at `textResource`, unless it was accepted before.
    void GiveSecretStickman(const std::string& textResource) override;
    // --- what the world's pick-ups ask --------------------------------------------------------------
    bool ShowFirstCollectPopup(CollectibleType type) override;
    void ShowChapterComplete() override;
    void CarryHeartRefillOver() override;
    void MarkPageUnlocked() override;
    // The first share's reward: a developer's stickman the player does not have yet, 4 s later.
    engine::Routine FirstTimeShare();
    // Explains sharing once, 0.75 s of real time later, for the drawing of `drawingType` in slot `index`.
    void ShowShareExplaination(DrawingType drawingType, int index);
    void WaitShowHuelingPopup();
    // Opens the community web site in the browser.
    void Hint();
    void ShowMiniMap();
    void HidePauseMenu();
    bool receivingDrawing() const { return _receivingDrawing; }

    // --- the puzzle board -----------------------------------------------------------------------
    // The board over the dimmed level with time stopped; closing it is returning to play.
    void ShowPuzzle();
    void HidePuzzle() { ShowGameUI(); }

    // --- the heart refill's rewarded video ---------------------------------------------------------
    // Shows the spinner and runs the video sequence; a refill follows a video watched to the end.
    void TryShowHeartFillAd();
    // The advertising package's events: they only set the flags the sequence polls.
    void OnAdClosed() { _adClosed = true; }
    void OnAdRewardEarned() { _adRewardEarned = true; }
    void OnAdFailed() { _adFailed = true; }

    // --- screen-wide services -------------------------------------------------------------------
    void ShowSpinner();
    void HideSpinner();
    void WhiteFlash(float fadeIn, float whiteTime, float fadeOut);
    void ShowSkipCutscenButton(float delay);
    void HideSkipCutscenButton();
    void SkipCutscene();

    // --- what the cinematics ask ------------------------------------------------------------------
    void ShowSkipButton(float delay) override { ShowSkipCutscenButton(delay); }
    void HideSkipButton() override { HideSkipCutscenButton(); }
    void SetPlaySpeed(float scale) override { SetTimeScale(scale); }
    bool deathMenuShown() const override;
    void ShowErrorPopup();
    void HideErrorPopup();
    void ShowSnapModePause();
    void HideSnapModePause();

    bool slowed() const { return _slowed; }
    bool needSlow() const { return _needSlow; }
    bool quitting() const { return _quit->load(std::memory_order_acquire); }

    static void RegisterEntryPoints(engine::EntryPoints<GameScreen> e) {
        e.add("ShowGameUI", &GameScreen::ShowGameUI);
        e.add("HideGameUI", &GameScreen::HideGameUI);
        e.add("SkipCutscene", &GameScreen::SkipCutscene);
        e.add("ShowErrorPopup", &GameScreen::ShowErrorPopup);
        e.add("HideErrorPopup", &GameScreen::HideErrorPopup);
        e.add("ShowSnapModePause", &GameScreen::ShowSnapModePause);
        e.add("HideSnapModePause", &GameScreen::HideSnapModePause);
        e.add("ShowPauseMenu", &GameScreen::ShowPauseMenu);
        e.add("ShowSketchbook", &GameScreen::ShowSketchbook);
        e.add("ShowSketchbookTutorial", &GameScreen::ShowSketchbookTutorial);
        e.add("HideSketchbook", &GameScreen::HideSketchbook);
        e.add("HidePauseMenu", &GameScreen::HidePauseMenu);
        e.add("ShowMiniMap", &GameScreen::ShowMiniMap);
        e.add("Hint", &GameScreen::Hint);
        e.add("GiveSecretStickman", &GameScreen::GiveSecretStickman);
        e.add("WaitShowHuelingPopup", &GameScreen::WaitShowHuelingPopup);
        e.add("ShowPuzzle", &GameScreen::ShowPuzzle);
        e.add("HidePuzzle", &GameScreen::HidePuzzle);
    }

private:
    void EaseTimeScale();
    void HandleBackKey();
    // A pause menu exists, time runs and no cutscene plays: the pause menu may open.
    bool CanPause() const;
    void SwitchGameUI(bool on);
    void SwitchHeartBar(bool on);
    // Clears what lies over the level before the book opens over it.
    void PrepareForSketchbook();
    engine::Routine SlowTime();
    engine::Routine SkipButtonAfter(float delay);
    engine::Routine HeartFillAdSequence();
    // Takes a drawing received by link once it can be shown, and shows it after the menus are closed.
    void WatchForReceivedDrawing();
    engine::Routine ReceiveDrawing();
    engine::Routine ShowShareExplanationLater();
    engine::Routine HuelingPopupLater();
    // Shows the video, its result delivered to the event handlers.
    void ShowRewardedVideo();

    bool _slowed = false;
    bool _needSlow = false;
    // Set by the quit question's answer, which a phone delivers on its own interface thread; read
    // once a frame here. Shared with the answer, which may come after this screen is gone.
    std::shared_ptr<std::atomic<bool>> _quit = std::make_shared<std::atomic<bool>>(false);
    bool _receivingDrawing = false;  // the received-drawing routine runs
};

}  // namespace game
