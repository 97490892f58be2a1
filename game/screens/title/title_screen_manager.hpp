#pragma once
// TitleScreenManager: the title screen, scene "TitleScreen". It tells the state of the quest, leads on
// to the story (the first level, the sketchbook's level or the level-select book), the intro and the
// credits, opens the shared settings menu over a dark cover, and quits on the back key while no menu
// is open. A menu counts as open or closed only from the end of the frame it opened or closed in, so
// the back-key press that closes a menu does not also quit the game.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

namespace game {

class UISettingsMenu;

class TitleScreenManager : public engine::Component {
public:
    static constexpr float kLeaveDelay = 0.15f;
    static constexpr const char* kSketchbookLevel = "SketchbookLevel";

    static engine::Ref<TitleScreenManager> instance;

    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::UILabel> friendName;  // the quest line
    engine::Ref<engine::SceneObject> blackBlocker;
    engine::Ref<engine::SceneObject> quitButton;
    engine::Ref<engine::SceneObject> evilInk;

    // The quest line's localisation key and whether the evil ink hides, for the progress flags;
    // an ink left as it is reads `hideEvilInk` false.
    struct QuestLine {
        const char* key;
        bool hideEvilInk;
    };
    static QuestLine QuestFor(bool evilDefeated, bool friendSaved);
    // The scene Continue opens for the chapters unlocked and whether the sketchbook is found.
    static std::string ContinueScene(int levelsUnlocked, bool sketchbookCollected);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SetText();
    void Continue();
    void ReplayIntro();
    void Credits();
    void ShowSettings();
    void HideSettings();
    void OnMenuShow();
    void OnMenuHide();

    bool menuPresent() const { return _menuPresent; }

    static void RegisterEntryPoints(engine::EntryPoints<TitleScreenManager> e) {
        e.add("Continue", &TitleScreenManager::Continue);
        e.add("ReplayIntro", &TitleScreenManager::ReplayIntro);
        e.add("Credits", &TitleScreenManager::Credits);
        e.add("ShowSettings", &TitleScreenManager::ShowSettings);
        e.add("HideSettings", &TitleScreenManager::HideSettings);
        e.add("OnMenuShow", &TitleScreenManager::OnMenuShow);
        e.add("OnMenuHide", &TitleScreenManager::OnMenuHide);
    }

private:
    engine::Routine LoadLater(std::string scene);
    engine::Routine SetMenuPresentAtFrameEnd(bool present);
    std::string QuestText(const char* key) const;

    engine::Ref<UISettingsMenu> _settingsMenu;
    bool _menuPresent = false;
};

}  // namespace game
