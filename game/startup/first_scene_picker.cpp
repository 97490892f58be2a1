/*
 * Waits for the save data, then keeps trying to load the scene that fits it. The choice is made
 * anew on each attempt, so a drawing that arrives between two tries can still turn "TitleScreen"
 * into "LevelSelect".
 */
#include "game/startup/first_scene_picker.hpp"

#include <atomic>

#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/services/sharing_service.hpp"
#include "game/startup/startup.hpp"

namespace game {

namespace {
size_t CountOf(const std::optional<DrawingSet>& set) { return set ? set->size() : 0; }
}  // namespace

void FirstScenePicker::OnCreate() { StartRoutine(Pick()); }

std::string FirstScenePicker::ChooseScene(bool introComplete, size_t stickmen, size_t friends,
                                          bool receivedDrawing) {
    // All three conditions must hold: a finished intro with 3 stickmen but 0 friends still gives
    // "Intro", even when a drawing waits.
    if (introComplete && stickmen > 0 && friends > 0) return receivedDrawing ? "LevelSelect" : "TitleScreen";
    return "Intro";
}

std::string FirstScenePicker::ChooseScene() {
    auto& m = SaveGameManager::instance();
    bool received = SharingService::instance().recievedDrawing.load(std::memory_order_acquire);
    return ChooseScene(m.saveData.introComplete, CountOf(m.stickmen()), CountOf(m.friends()), received);
}

engine::Routine FirstScenePicker::Pick() {
    // Both flags say that a read was tried, not that it succeeded, so a failed read does not block
    // here.
    auto loadedSave = [] {
        auto& m = SaveGameManager::instance();
        return m.triedToLoadDrawingData && m.triedToLoadSaveData;
    };
    while (!loadedSave()) co_await engine::NextFrame();
    for (int attempt = 0;; ++attempt) {
        if (_loaded) co_return;
        if (attempt > 0) {
            // Cleared before SetLanguage so that a retry makes the language choice again; the
            // first attempt leaves it alone.
            engine::Localization::Current().languageChosen = false;
            Startup::SetLanguage();
        }
        _loaded = SceneLoader::Load(ChooseScene());
        if (_loaded) co_return;
        co_await engine::Seconds(kRetrySeconds);
    }
}

}  // namespace game
