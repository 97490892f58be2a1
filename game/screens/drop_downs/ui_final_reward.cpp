/*
 * Hands out the final reward as one long routine. OnStart removes the object unless the
 * collections were just completed; otherwise GiveFinalReward stores and previews the four
 * drawings, saves, and only then slides the panel in. The showing flag is set when the routine
 * starts and cleared by Hide.
 */
#include "game/screens/drop_downs/ui_final_reward.hpp"

#include <cctype>

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/game_screen.hpp"
#include "game/services/achievement_service.hpp"

namespace game {

namespace {

// Returns a reference, so the kinds without a set need the static empty optional to refer to;
// AlreadyStored then reports them as not stored.
const std::optional<DrawingSet>& SetFor(const SaveGameManager& saves, DrawingType type) {
    static const std::optional<DrawingSet> none;
    switch (type) {
        case DrawingType::Stickman:
            return saves.stickmen();
        case DrawingType::Pickaxe:
            return saves.pickaxes();
        case DrawingType::Sword:
            return saves.swords();
        case DrawingType::Key:
            return saves.keys();
        default:
            return none;
    }
}

// An exit between storing the drawings and marking the collection complete runs the reward again on
// the next visit: a drawing already stored is not stored twice.
bool AlreadyStored(const DrawingData& drawing) {
    const auto& set = SetFor(SaveGameManager::instance(), drawing.type);
    if (!set) return false;
    // Name and lines must both match: a player's drawing that only shares the name does not block
    // the reward.
    for (const auto& [slot, saved] : *set)
        if (saved.name == drawing.name && saved.lines == drawing.lines) return true;
    return false;
}

}  // namespace

// The base step would switch the object off; it must stay active for OnStart and the routine.
void UIFinalReward::Created() { TakeTween(); }

void UIFinalReward::OnStart() {
    if (!SaveGameManager::instance().CheckCollectionsJustCompleted()) {
        world().Destroy(&sceneObject());
        return;
    }
    StartGiveFinalReward();
}

void UIFinalReward::StartGiveFinalReward() {
    showing = true;
    StartRoutine(GiveFinalReward());
}

void UIFinalReward::Give(const std::string& json, UIDrawing* preview) {
    const DrawingData drawing = JsonConvert::DeserializeObject<DrawingData>(json);
    if (!AlreadyStored(drawing)) SaveGameManager::instance().SaveDrawingToFirstAvailable(drawing, true);
    if (preview) preview->LoadDrawing(drawing, false);
}

engine::Routine UIFinalReward::GiveFinalReward() {
    co_await engine::Seconds(3.0f);
    if (GameScreen::instance) {
        GameScreen::instance->HideGameUI();
        GameScreen::instance->ShowSpinner();
    }
    co_await engine::Seconds(1.0f);
    Give(stickman, stickmanDrawing.get());
    // Each drawing gets a frame of its own, so the parsing and storing do not all land in one.
    co_await engine::NextFrame();
    Give(pickaxe, pickaxeDrawing.get());
    co_await engine::NextFrame();
    Give(sword, swordDrawing.get());
    co_await engine::NextFrame();
    Give(key, keyDrawing.get());
    co_await engine::NextFrame();
    SaveGameManager& saves = SaveGameManager::instance();
    saves.saveData.collectionsComplete = true;
    AchievementService::instance().EarnAchievement(GameAchievement::CollectionComplete, false);
    co_await engine::NextFrame();
    // Drawings are saved before the game data that carries collectionsComplete. In the other
    // order, an exit between the two could leave the reward marked as given without its drawings.
    saves.SaveDrawingData();
    co_await engine::NextFrame();
    saves.SaveGameData();
    co_await engine::NextFrame();
    for (auto* label : GetComponentsInChildren<engine::UILabel>(true))
        for (char& c : label->text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (GameScreen::instance) GameScreen::instance->HideSpinner();
    if (GameScreen::instance) GameScreen::instance->SetDimmer(true);
    co_await engine::Seconds(1.0f);
    // Show stops time, so it comes after the last wait counted in game time.
    UIDropDown::Show();
}

void UIFinalReward::Hide() {
    if (GameScreen::instance) GameScreen::instance->SetDimmer(false);
    // Play returns as the slide away begins, not at its end, and ShowGameUI also starts time
    // again.
    if (GameScreen::instance) GameScreen::instance->ShowGameUI();
    UIDropDown::Hide();
    showing = false;
}

}  // namespace game
