#pragma once
// TitleScreenManager: the title screen, scene "TitleScreen". It tells the state of the quest, leads on
// to the story (the first level, the sketchbook's level or the level-select book), the intro and the
// credits, opens the shared settings menu and the new-game menu over a dark cover, switches to the
// expansion's side of the screen and back, reminds once of the expansion, and quits on the back key
// while no menu is open. A menu counts as open or closed only from the end of the frame it opened or
// closed in, so the back-key press that closes a menu does not also quit the game.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
class SceneObject;
class TweenScale;
class UIButton;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

namespace game {

class NewGameMenu;
class UILogInButton;
class UISettingsMenu;
class UISkarrowMainGameWarning;
class UISkarrowReminder;

class TitleScreenManager : public engine::Component {
public:
    static void DescribeFields(engine::Fields<TitleScreenManager> f);
    static constexpr float kLeaveDelay = 0.15f;
    static constexpr float kSideSwitchDelay = 0.5f;
    static constexpr float kReminderSeconds = 4.0f;
    static constexpr const char* kSketchbookLevel = "SketchbookLevel";
    static constexpr const char* kExpansionLoadingScreen = "DLCLoadingScreen";

    static engine::Ref<TitleScreenManager> instance;

    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::UILabel> friendName;  // the quest line, or the expansion's name on its side
    engine::Ref<engine::SceneObject> blackBlocker;
    engine::Ref<engine::SceneObject> quitButton;
    engine::Ref<engine::SceneObject> evilInk;
    engine::Ref<engine::SceneObject> snapModePause;
    // The game service's sign-in: the log-in button shows `spinner` while a sign-in runs; the
    // achievements button is shown only while signed in.
    engine::Ref<engine::SceneObject> spinner;
    engine::Ref<UILogInButton> loginButton;
    engine::Ref<engine::UIButton> achievementButton;
    engine::Ref<engine::Animator> animator;  // "ToDLC" and "FromDLC" move the title picture
    // The expansion's button and side.
    engine::Ref<engine::SceneObject> skarrowButtonImage, skarrowButtonText;
    engine::Ref<engine::UISprite> skarrowSubtitleImage;
    engine::Ref<engine::UIWidget> skarrowMenu;
    engine::Ref<engine::UILabel> skarrowNewGameText;
    engine::Ref<engine::SceneObject> skarrowContinue;
    engine::Ref<UISkarrowReminder> skarrowReminder;
    engine::Ref<UISkarrowMainGameWarning> skarrowMainGameWarning;
    engine::Ref<engine::TweenScale> skarrowBounce;

    // The quest line's localisation key and whether the evil ink hides, for the progress flags;
    // an ink left as it is reads `hideEvilInk` false.
    struct QuestLine {
        const char* key;
        bool hideEvilInk;
    };
    static QuestLine QuestFor(bool evilDefeated, bool friendSaved);
    // The scene Continue opens for the chapters unlocked and whether the sketchbook is found.
    static std::string ContinueScene(int levelsUnlocked, bool sketchbookCollected);
    // The side shown: the expansion's running state (ExpansionRun), false in the main game.
    static bool isDLC();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SetText();
    void Continue();
    void ReplayIntro();
    void Credits();
    void DebugMenu();
    void ShowSettings();
    void HideSettings();
    void ShowNewGameMenuFromSettings();
    void HideNewGameMenu();
    void OnMenuShow();
    void OnMenuHide();
    void SkarrowButton();
    void MainGameButton();
    void SkarrowNewGameButton();
    void SkarrowContinueButton();
    void ShowSnapModePause();
    void HideSnapModePause();
    void Quit();
    void ToggleAchievementButton();
    void OpenAchievements();

    bool menuPresent() const { return _menuPresent; }
    NewGameMenu* newGameMenu() const { return _newGameMenu.get(); }

    static void RegisterEntryPoints(engine::EntryPoints<TitleScreenManager> e) {
        e.add("Continue", &TitleScreenManager::Continue);
        e.add("ReplayIntro", &TitleScreenManager::ReplayIntro);
        e.add("Credits", &TitleScreenManager::Credits);
        e.add("DebugMenu", &TitleScreenManager::DebugMenu);
        e.add("ShowSettings", &TitleScreenManager::ShowSettings);
        e.add("HideSettings", &TitleScreenManager::HideSettings);
        e.add("ShowNewGameMenuFromSettings", &TitleScreenManager::ShowNewGameMenuFromSettings);
        e.add("HideNewGameMenu", &TitleScreenManager::HideNewGameMenu);
        e.add("OnMenuShow", &TitleScreenManager::OnMenuShow);
        e.add("OnMenuHide", &TitleScreenManager::OnMenuHide);
        e.add("SkarrowButton", &TitleScreenManager::SkarrowButton);
        e.add("MainGameButton", &TitleScreenManager::MainGameButton);
        e.add("SkarrowNewGameButton", &TitleScreenManager::SkarrowNewGameButton);
        e.add("SkarrowContinueButton", &TitleScreenManager::SkarrowContinueButton);
        e.add("ShowSnapModePause", &TitleScreenManager::ShowSnapModePause);
        e.add("HideSnapModePause", &TitleScreenManager::HideSnapModePause);
        e.add("Quit", &TitleScreenManager::Quit);
        e.add("ToggleAchievementButton", &TitleScreenManager::ToggleAchievementButton);
        e.add("OpenAchievements", &TitleScreenManager::OpenAchievements);
    }

private:
    void SetMainSideText();
    void SetExpansionSideText();
    void SetUpSignIn();
    engine::Routine LoadLater(std::string scene);
    engine::Routine SetMenuPresentAtFrameEnd(bool present);
    engine::Routine NewGameMenuAfterSettings();
    engine::Routine ReminderAfterWait();
    engine::Routine RefreshSide();
    // A drawing received by link is offered once a pop-up can show it; it stays with the sharing
    // service until then.
    void WatchForReceivedDrawing();
    engine::Routine OfferReceivedDrawing();
    engine::Routine FadeInExpansionMenu();
    engine::Routine FadeOutExpansionMenu();
    std::string QuestText(const char* key) const;

    engine::Ref<UISettingsMenu> _settingsMenu;
    engine::Ref<NewGameMenu> _newGameMenu;
    bool _menuPresent = false;
    bool _receivingDrawing = false;
};

}  // namespace game
