#include "game/screens/title/title_screen_manager.hpp"

#include "engine/input/input.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/core/text/text_case.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"

namespace game {

engine::Ref<TitleScreenManager> TitleScreenManager::instance;

namespace {
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

TitleScreenManager::QuestLine TitleScreenManager::QuestFor(bool evilDefeated, bool friendSaved) {
    if (!evilDefeated) return {"QuestStopFriend", true};
    if (!friendSaved) return {"QuestSaveFriend", false};
    return {"AdventureContinues", true};
}

std::string TitleScreenManager::ContinueScene(int levelsUnlocked, bool sketchbookCollected) {
    if (levelsUnlocked <= 1) return "Level 1";
    return sketchbookCollected ? "LevelSelect" : kSketchbookLevel;
}

void TitleScreenManager::OnCreate() { instance = this; }

void TitleScreenManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void TitleScreenManager::OnStart() {
    SetText();
    _settingsMenu = world().FindObjectOfType<UISettingsMenu>(true);
    // The menu is built switched on so that it sets itself up with the scene; it waits hidden.
    if (_settingsMenu && !_settingsMenu->visible()) _settingsMenu->sceneObject().SetActive(false);
    if (quitButton) world().DestroyImmediate(quitButton.get());
    time().timeScale = 1;
}

std::string TitleScreenManager::QuestText(const char* key) const {
    std::string text = engine::Localization::Of(world()).Get(key);
    ReplaceAll(text, "<FRIENDNAME>", SaveGameManager::instance().friendName);
    ReplaceAll(text, "\n\n", "\n");
    return Text::ToUpper(text);
}

void TitleScreenManager::SetText() {
    const SaveData& progress = SaveGameManager::instance().saveData;
    const QuestLine line = QuestFor(progress.evilDefeated, progress.friendSaved);
    if (line.hideEvilInk && evilInk) evilInk->SetActive(false);
    if (!friendName) return;
    friendName->sceneObject().SetActive(true);
    friendName->text = line.key == std::string_view("AdventureContinues")
                           ? Text::ToUpper(engine::Localization::Of(world()).Get(line.key))
                           : QuestText(line.key);
}

void TitleScreenManager::OnFrame() {
    if (_menuPresent || !world().system<engine::Input>().backPressed()) return;
    engine::Log::Info("Application.Quit()");
    engine::Platform::current().hostActivity().Quit();
}

engine::Routine TitleScreenManager::LoadLater(std::string scene) {
    co_await engine::Seconds(kLeaveDelay);
    SceneLoader::Load(scene);
}

void TitleScreenManager::Continue() {
    const SaveData& progress = SaveGameManager::instance().saveData;
    StartRoutine(LoadLater(ContinueScene(progress.levelsUnlocked, progress.sketchbookCollected)));
}

void TitleScreenManager::ReplayIntro() { StartRoutine(LoadLater("Intro")); }

void TitleScreenManager::Credits() { StartRoutine(LoadLater("Credits No Ending")); }

void TitleScreenManager::ShowSettings() {
    if (_settingsMenu) _settingsMenu->Show();
    OnMenuShow();
}

void TitleScreenManager::HideSettings() {
    if (_settingsMenu) _settingsMenu->Hide(false);
    OnMenuHide();
}

engine::Routine TitleScreenManager::SetMenuPresentAtFrameEnd(bool present) {
    co_await engine::EndOfFrame();
    _menuPresent = present;
}

void TitleScreenManager::OnMenuShow() {
    if (blackBlocker) blackBlocker->SetActive(true);
    StartRoutine(SetMenuPresentAtFrameEnd(true));
}

void TitleScreenManager::OnMenuHide() {
    if (blackBlocker) blackBlocker->SetActive(false);
    StartRoutine(SetMenuPresentAtFrameEnd(false));
}

}  // namespace game
