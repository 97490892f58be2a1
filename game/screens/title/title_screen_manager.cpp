/*
 * Runs the title screen: its texts, menus, sign-in button, received drawings and the switch
 * between the main game and the expansion. OnStart finds the menus and sets up the buttons; after
 * that, button handlers start routines that wait, fade or load a scene. OnFrame looks for a
 * received drawing and lets the back key quit only while no menu is up. OnMenuShow and OnMenuHide
 * keep that menu flag together with the black blocker, so each opening needs its matching close.
 * Texts are chosen from the language, the saved progress and the side on show, and are set again
 * after each switch.
 */
#include "game/screens/title/title_screen_manager.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/input/input.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/expansion_run.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/core/text/text_case.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"
#include "game/screens/title/new_game_menu.hpp"
#include "game/screens/title/ui_log_in_button.hpp"
#include "game/screens/title/ui_skarrow_main_game_warning.hpp"
#include "game/screens/title/ui_skarrow_reminder.hpp"
#include "game/screens/ui_receive_drawing_screen.hpp"
#include "game/services/achievement_service.hpp"
#include "game/services/sharing_service.hpp"

namespace game {

engine::Ref<TitleScreenManager> TitleScreenManager::instance;
bool TitleScreenManager::isDLC() { return InExpansion(); }

namespace {
void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// The order of the checks matters: an undefeated antagonist decides the line even if friendSaved
// is true. The flag beside the key says whether the evil ink goes; only the middle stage,
// antagonist defeated but friend not saved, leaves it alone.
TitleScreenManager::QuestLine TitleScreenManager::QuestFor(bool evilDefeated, bool friendSaved) {
    if (!evilDefeated) return {"QuestStopFriend", true};
    if (!friendSaved) return {"QuestSaveFriend", false};
    return {"AdventureContinues", true};
}

// With 0 or 1 levels unlocked the answer is the first level, whatever the sketchbook says. With 2
// or more, a player without the sketchbook goes to the level named by kSketchbookLevel, and the
// others go to the level select.
std::string TitleScreenManager::ContinueScene(int levelsUnlocked, bool sketchbookCollected) {
    if (levelsUnlocked <= 1) return "Level 1";
    return sketchbookCollected ? "LevelSelect" : kSketchbookLevel;
}

void TitleScreenManager::OnCreate() { instance = this; }

void TitleScreenManager::OnDestroy() {
    // The pointer is cleared only while it still names this object, so a title screen created
    // before this one is destroyed keeps its place.
    if (instance.get() == this) instance.reset();
}

void TitleScreenManager::OnStart() {
    SetText();
    _settingsMenu = world().FindObjectOfType<UISettingsMenu>(true);
    _newGameMenu = world().FindObjectOfType<NewGameMenu>(true);
    // The menus are built switched on so that they set themselves up with the scene; they wait hidden.
    if (_settingsMenu && !_settingsMenu->visible()) _settingsMenu->sceneObject().SetActive(false);
    if (_newGameMenu && !_newGameMenu->visible()) _newGameMenu->sceneObject().SetActive(false);
    SetUpSignIn();
    if (quitButton) world().DestroyImmediate(quitButton.get());
    // The title screen starts at normal speed, whatever time scale was in force before.
    time().timeScale = 1;
    // The button bounces only until the expansion's side has been visited once; SkarrowButton
    // stops it on that first visit.
    if (skarrowBounce) skarrowBounce->SetEnabled(!SaveGameManager::instance().skarrowVisited());
    if (skarrowMenu) skarrowMenu->sceneObject().SetActive(false);
    if (SaveGameManager::instance().CheckForSkarrowReminder()) StartRoutine(ReminderAfterWait());
}

// --- the game service's sign-in ----------------------------------------------------------------

void TitleScreenManager::SetUpSignIn() {
    auto& service = AchievementService::instance();
    // With the Steam service the button is destroyed and its reference reset, so the set-up
    // further down skips it.
    if (achievementButton && dynamic_cast<SteamAchievementService*>(&service)) {
        world().DestroyImmediate(&achievementButton->sceneObject());
        achievementButton.reset();
    }
    // Signing in unasked needs a service that does so, a player not yet signed in, and one who has
    // not declined before.
    const bool signInNow = service.AutoLogin() && !service.isLoggedIn && !service.declinedSignIn;
    if (loginButton) {
        if (service.CanSignOut()) {
            // The button may go before the service does (the scene left): the callback checks.
            service.refreshButtonCallback = [button = loginButton] {
                if (button) button->Refresh();
            };
            loginButton->Refresh();
            if (signInNow) service.SignIn(service.refreshButtonCallback);
        } else {
            world().DestroyImmediate(&loginButton->sceneObject());
            loginButton.reset();
            if (signInNow) {
                // The sign-in may finish after the title screen has gone, so the callback holds a
                // reference and checks it instead of using a bare this.
                service.SignIn([title = engine::Ref<TitleScreenManager>(this)] {
                    if (title) title->ToggleAchievementButton();
                });
            }
        }
    }
    if (achievementButton) {
        ToggleAchievementButton();
        // The handler is given by name, so renaming OpenAchievements means changing this string as
        // well.
        achievementButton->onClick.calls.push_back({this, "OpenAchievements", {}});
    }
}

void TitleScreenManager::ToggleAchievementButton() {
    if (achievementButton)
        achievementButton->sceneObject().SetActive(AchievementService::instance().isLoggedIn);
}

void TitleScreenManager::OpenAchievements() { AchievementService::instance().OpenAchievements(); }

// --- texts --------------------------------------------------------------------------------------

std::string TitleScreenManager::QuestText(const char* key) const {
    std::string text = engine::Localization::Of(world()).Get(key);
    // The name goes in before the text is put in capitals, so it is capitalised too, and a blank
    // line shrinks to a single break: with the friend called Bob, "Save\n\n<FRIENDNAME>" becomes
    // "SAVE\nBOB".
    Text::ReplaceAll(text, "<FRIENDNAME>", SaveGameManager::instance().friendName);
    Text::ReplaceAll(text, "\n\n", "\n");
    return Text::ToUpper(text);
}

void TitleScreenManager::SetText() {
    // English has pictures for the expansion's button and subtitle; other languages get the text
    // button in place of the picture. The rest depends on the side, which is why RefreshSide calls
    // this again after a switch.
    const bool english = engine::Localization::Of(world()).language() == "English";
    SetShown(skarrowButtonImage.get(), english);
    if (skarrowSubtitleImage) skarrowSubtitleImage->sceneObject().SetActive(english);
    SetShown(skarrowButtonText.get(), !english);
    if (isDLC()) {
        SetExpansionSideText();
    } else {
        SetMainSideText();
    }
}

void TitleScreenManager::SetExpansionSideText() {
    const auto& texts = engine::Localization::Of(world());
    if (friendName) {
        const bool english = texts.language() == "English";
        // In English SetText shows the subtitle picture, so this label is hidden and keeps its old
        // text; SetMainSideText switches it on again and rewrites it.
        friendName->sceneObject().SetActive(!english);
        if (!english) friendName->text = Text::ToUpper(texts.Get("DLC001Name"));
    }
    if (skarrowNewGameText) skarrowNewGameText->text = Text::ToUpper(texts.Get("NewGame"));
}

void TitleScreenManager::SetMainSideText() {
    const SaveData& progress = SaveGameManager::instance().saveData;
    const QuestLine line = QuestFor(progress.evilDefeated, progress.friendSaved);
    // The ink is only ever hidden here: a quest line that does not ask for that leaves it as the
    // scene has it.
    if (line.hideEvilInk && evilInk) evilInk->SetActive(false);
    if (!friendName) return;
    friendName->sceneObject().SetActive(true);
    // The string_view makes this a comparison of characters, not of addresses. The closing line is
    // used just as translated, without QuestText's name and line-break replacements.
    friendName->text = line.key == std::string_view("AdventureContinues")
                           ? Text::ToUpper(engine::Localization::Of(world()).Get(line.key))
                           : QuestText(line.key);
}

// --- every frame --------------------------------------------------------------------------------

void TitleScreenManager::OnFrame() {
    WatchForReceivedDrawing();
    if (_menuPresent || !world().system<engine::Input>().backPressed()) return;
    Quit();
}

void TitleScreenManager::WatchForReceivedDrawing() {
    if (_receivingDrawing || !UIReceiveDrawingScreen::instance) return;
    if (!SharingService::instance().recievedDrawing.load(std::memory_order_acquire)) return;
    // Raised before the routine starts, so the following frames do not start a second offer during
    // its one-second wait. Each way out of the routine lowers it again.
    _receivingDrawing = true;
    StartRoutine(OfferReceivedDrawing());
}

// While the pop-up is up it counts as a menu, so the back key declines the drawing rather than
// quitting the game; a use is reported only for a drawing the player saw.
engine::Routine TitleScreenManager::OfferReceivedDrawing() {
    co_await engine::Seconds(1.0f);
    SharingService& sharing = SharingService::instance();
    engine::Ref<UIReceiveDrawingScreen> popup = UIReceiveDrawingScreen::instance;
    // Both conditions are tested again because the pop-up or the drawing may have gone during the
    // wait.
    if (!popup || !sharing.recievedDrawing.load(std::memory_order_acquire)) {
        _receivingDrawing = false;
        co_return;
    }
    // A copy is taken here, ahead of UseDrawing, so the routine does not depend on what the
    // service holds afterwards.
    const DrawingData drawing = *sharing.drawing();
    SetShown(blackBlocker.get(), true);
    if (!popup->Show(drawing, false, false)) {
        // Past the drawing caps: it is not offered again.
        sharing.recievedDrawing.store(false, std::memory_order_release);
        SetShown(blackBlocker.get(), false);
        _receivingDrawing = false;
        co_return;
    }
    sharing.UseDrawing();
    OnMenuShow();
    while (popup && popup->visible) co_await engine::NextFrame();
    // The loop also ends when the pop-up is destroyed, so the blocker and the menu flag are
    // lowered in that case too.
    OnMenuHide();
    _receivingDrawing = false;
}

void TitleScreenManager::Quit() {
    engine::Log::Info("Application.Quit()");
    engine::Platform::current().hostActivity().Quit();
}

// --- leaving ------------------------------------------------------------------------------------

engine::Routine TitleScreenManager::LoadLater(std::string scene) {
    // The scene name is taken by value because the routine goes on after its caller has returned;
    // a reference to the caller's temporary string would dangle by the time of the load.
    co_await engine::Seconds(kLeaveDelay);
    SceneLoader::Load(scene);
}

void TitleScreenManager::Continue() {
    const SaveData& progress = SaveGameManager::instance().saveData;
    StartRoutine(LoadLater(ContinueScene(progress.levelsUnlocked, progress.sketchbookCollected)));
}

void TitleScreenManager::ReplayIntro() { StartRoutine(LoadLater("Intro")); }

void TitleScreenManager::Credits() { StartRoutine(LoadLater("Credits No Ending")); }

void TitleScreenManager::DebugMenu() { SceneLoader::Load("DebugMenu"); }

// --- menus --------------------------------------------------------------------------------------

void TitleScreenManager::ShowSettings() {
    if (_settingsMenu) _settingsMenu->Show();
    OnMenuShow();
}

void TitleScreenManager::HideSettings() {
    if (_settingsMenu) _settingsMenu->Hide(false);
    OnMenuHide();
}

void TitleScreenManager::ShowNewGameMenuFromSettings() { StartRoutine(NewGameMenuAfterSettings()); }

engine::Routine TitleScreenManager::NewGameMenuAfterSettings() {
    // The blocker goes up first and stays up between the two menus. The settings are hidden
    // directly, not through HideSettings, which would lower the blocker and the menu flag while
    // the new game menu is still to come.
    SetShown(blackBlocker.get(), true);
    if (_settingsMenu && _settingsMenu->showing) _settingsMenu->Hide(false);
    while (_settingsMenu && (_settingsMenu->showing || _settingsMenu->opening)) co_await engine::NextFrame();
    if (_newGameMenu) _newGameMenu->Show(false);
}

// A menu closed already is not closed again: that would count no menu open while another one is.
void TitleScreenManager::HideNewGameMenu() {
    if (!_newGameMenu || !_newGameMenu->visible()) return;
    // The new game menu reports its own opening through OnMenuShow but not its closing, so the
    // matching OnMenuHide is called here.
    _newGameMenu->Hide();
    OnMenuHide();
}

engine::Routine TitleScreenManager::SetMenuPresentAtFrameEnd(bool present) {
    // The flag changes only once the frame is over. A back press that closes a menu therefore
    // still finds the flag raised in OnFrame, whichever object runs first that frame, and does not
    // quit the game as well.
    co_await engine::EndOfFrame();
    _menuPresent = present;
}

void TitleScreenManager::OnMenuShow() {
    SetShown(blackBlocker.get(), true);
    StartRoutine(SetMenuPresentAtFrameEnd(true));
}

void TitleScreenManager::OnMenuHide() {
    SetShown(blackBlocker.get(), false);
    StartRoutine(SetMenuPresentAtFrameEnd(false));
}

void TitleScreenManager::ShowSnapModePause() { SetShown(snapModePause.get(), true); }

void TitleScreenManager::HideSnapModePause() { SetShown(snapModePause.get(), false); }

// Real seconds, so that a paused clock does not hold the reminder back.
engine::Routine TitleScreenManager::ReminderAfterWait() {
    float waited = 0;
    while (waited < kReminderSeconds) {
        co_await engine::NextFrame();
        waited += time().unscaledDeltaTime();
    }
    if (skarrowReminder) skarrowReminder->Show();
}

// --- the expansion's side -----------------------------------------------------------------------

void TitleScreenManager::SkarrowButton() {
    if (animator) animator->SetTrigger("ToDLC");
    // The side must change before RefreshSide starts, because that routine reads it at once to
    // decide whether the expansion's menu should fade out.
    if (ExpansionRun* expansion = Expansion()) expansion->SetExpansionSide(true);
    StartRoutine(RefreshSide());
    auto& saves = SaveGameManager::instance();
    // What follows is for the first visit only: it is recorded and the bounce ends for good.
    if (saves.skarrowVisited()) return;
    saves.SetSkarrowVisited(true);
    if (!skarrowBounce) return;
    skarrowBounce->SetEnabled(false);
    // The tween may stop in mid-bounce, so the scale is put back to normal by hand.
    skarrowBounce->transform().SetLocalScale({1, 1, 1});
}

void TitleScreenManager::MainGameButton() {
    if (animator) animator->SetTrigger("FromDLC");
    if (ExpansionRun* expansion = Expansion()) expansion->SetExpansionSide(false);
    StartRoutine(RefreshSide());
}

// Each refresh reads the side again when its wait ends, so a quick switch there and back settles on
// the side the screen is on by then.
engine::Routine TitleScreenManager::RefreshSide() {
    const bool menuShown = skarrowMenu && skarrowMenu->sceneObject().activeSelf();
    // Leaving the expansion fades its menu out at once, while the texts and the fade-in wait for
    // the delay.
    if (!isDLC() && menuShown) StartRoutine(FadeOutExpansionMenu());
    co_await engine::Seconds(kSideSwitchDelay);
    SetText();
    // The check for an active menu keeps a second refresh, after quick repeated switches, from
    // starting another fade-in over one that is already running.
    if (isDLC() && skarrowMenu && !skarrowMenu->sceneObject().activeSelf())
        StartRoutine(FadeInExpansionMenu());
}

engine::Routine TitleScreenManager::FadeInExpansionMenu() {
    skarrowMenu->sceneObject().SetActive(true);
    // Continue is offered only when the expansion's save holds at least one completed puzzle.
    SetShown(skarrowContinue.get(), !SaveGameManager::instance().skarrowData.completedPuzzles.empty());
    // Set before the first wait, so the menu does not show at full strength for a frame.
    skarrowMenu->SetAlpha(0);
    for (float elapsed = 0; elapsed < 1;) {
        co_await engine::NextFrame();
        // The menu may be destroyed while the routine waits, so it is checked after every frame
        // before being touched.
        if (!skarrowMenu) co_return;
        // Each frame adds one fixed step, so the length of the fade is counted in frames: a step
        // of 0.02 takes about 50 of them. The last step may pass 1, hence the cap on the alpha.
        elapsed += time().fixedDeltaTime;
        skarrowMenu->SetAlpha(std::min(elapsed, 1.0f));
    }
}

engine::Routine TitleScreenManager::FadeOutExpansionMenu() {
    skarrowMenu->SetAlpha(1);
    for (float elapsed = 0; elapsed < 1;) {
        co_await engine::NextFrame();
        if (!skarrowMenu) co_return;
        elapsed += time().fixedDeltaTime;
        skarrowMenu->SetAlpha(std::max(1 - elapsed, 0.0f));
    }
    // Switched off only when fully faded, so the menu counts as active in RefreshSide until then.
    skarrowMenu->sceneObject().SetActive(false);
}

void TitleScreenManager::SkarrowNewGameButton() {
    // When the save manager calls for the warning, it takes the place of the new game menu, which
    // does not open on this press.
    if (SaveGameManager::instance().CheckForSkarrowWarning()) {
        if (skarrowMainGameWarning) skarrowMainGameWarning->Show();
    } else if (_newGameMenu) {
        _newGameMenu->Show(true);
    }
}

void TitleScreenManager::SkarrowContinueButton() {
    world().scenes().LoadScene(kExpansionLoadingScreen, engine::LoadSceneMode::Single);
}

void TitleScreenManager::DescribeFields(engine::Fields<TitleScreenManager> f) {
    f.add("friendName", &TitleScreenManager::friendName)
        .add("blackBlocker", &TitleScreenManager::blackBlocker)
        .add("quitButton", &TitleScreenManager::quitButton)
        .add("evilInk", &TitleScreenManager::evilInk)
        .add("snapModePause", &TitleScreenManager::snapModePause)
        .add("spinner", &TitleScreenManager::spinner)
        .add("loginButton", &TitleScreenManager::loginButton)
        .add("achievementButton", &TitleScreenManager::achievementButton)
        .add("animator", &TitleScreenManager::animator)
        .add("skarrowButtonImage", &TitleScreenManager::skarrowButtonImage)
        .add("skarrowButtonText", &TitleScreenManager::skarrowButtonText)
        .add("skarrowSubtitleImage", &TitleScreenManager::skarrowSubtitleImage)
        .add("skarrowMenu", &TitleScreenManager::skarrowMenu)
        .add("skarrowNewGameText", &TitleScreenManager::skarrowNewGameText)
        .add("skarrowContinue", &TitleScreenManager::skarrowContinue)
        .add("skarrowReminder", &TitleScreenManager::skarrowReminder)
        .add("skarrowMainGameWarning", &TitleScreenManager::skarrowMainGameWarning)
        .add("skarrowBounce", &TitleScreenManager::skarrowBounce);
}

}  // namespace game
