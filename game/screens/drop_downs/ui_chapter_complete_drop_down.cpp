/*
 * Fills and opens the end-of-chapter panel from the save record and the name of the active scene.
 * Show turns that name into a chapter number and, for chapters 1 to 8, has FillRows count what was
 * collected before the base class opens the panel. The heart is looked up by level id, huelings
 * and pieces by an index worked out from the chapter. Continue then picks the next scene from
 * whether the sketchbook was collected.
 */
#include "game/screens/drop_downs/ui_chapter_complete_drop_down.hpp"

#include <algorithm>
#include <optional>

#include "engine/object/scene_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

engine::Ref<UIChapterCompleteDropDown> UIChapterCompleteDropDown::instance;

namespace {

// The id of the chapter's k-th (1 or 2) hueling or puzzle piece, as named "Level<n>x<k>"; none for a
// chapter without one (the last chapter has neither).
constexpr int kChaptersWithItems = 7;
// Ids run from 0 with two to a chapter: chapter 1 gives 0 and 1, chapter 3 gives 2 * 2 + 0 = 4 and
// 5, and chapter 7 ends at 13. The HuelingID and PuzzlePieceID values must keep this order, since
// FillRows casts the result straight to them.
std::optional<int> ItemIndex(int chapter, int k) {
    if (chapter < 1 || chapter > kChaptersWithItems) return std::nullopt;
    return 2 * (chapter - 1) + k - 1;
}

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The full icon needs the whole count: 1 of 2 writes "1/2" and keeps the brown icon, 2 of 2
// switches to the full one. A missing sprite or label is skipped on its own.
void Fill(engine::UISprite* sprite, engine::UILabel* label, int have, int of, const std::string& full,
          const std::string& brown) {
    if (label) label->text = std::to_string(have) + "/" + std::to_string(of);
    if (sprite) sprite->spriteName = have == of ? full : brown;
}

void ShowRow(engine::UISprite* sprite, engine::UILabel* label, bool on) {
    if (sprite) sprite->sceneObject().SetActive(on);
    if (label) label->sceneObject().SetActive(on);
}

}  // namespace

void UIChapterCompleteDropDown::DescribeFields(engine::Fields<UIChapterCompleteDropDown> f) {
    UIDropDown::DescribeFields(f);
    f.add("puzzleSprite", &UIChapterCompleteDropDown::puzzleSprite);
    f.add("huelingSprite", &UIChapterCompleteDropDown::huelingSprite);
    f.add("heartSprite", &UIChapterCompleteDropDown::heartSprite);
    f.add("puzzleLabel", &UIChapterCompleteDropDown::puzzleLabel);
    f.add("huelingLabel", &UIChapterCompleteDropDown::huelingLabel);
    f.add("heartLabel", &UIChapterCompleteDropDown::heartLabel);
    f.add("_huelingName", &UIChapterCompleteDropDown::_huelingName);
    f.add("_huelingBrownName", &UIChapterCompleteDropDown::_huelingBrownName);
    f.add("_heartName", &UIChapterCompleteDropDown::_heartName);
    f.add("_heartBrownName", &UIChapterCompleteDropDown::_heartBrownName);
    f.add("_puzzleName", &UIChapterCompleteDropDown::_puzzleName);
    f.add("_puzzleNameBrown", &UIChapterCompleteDropDown::_puzzleNameBrown);
}

void UIChapterCompleteDropDown::Created() {
    instance = this;
    UIDropDown::Created();
}

// Leaves the instance alone when another panel has since taken it over.
void UIChapterCompleteDropDown::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UIChapterCompleteDropDown::Show() {
    // The game screen is switched on first if it, or a parent of it, is inactive.
    if (GameScreen::instance && !GameScreen::instance->sceneObject().activeInHierarchy())
        GameScreen::instance->sceneObject().SetActive(true);
    const engine::Scene* scene = world().scenes().GetActiveScene();
    const std::string name = scene ? scene->name() : std::string();
    const int chapter = Constants::GetLevelIntFromSceneName(name);
    // A scene outside chapters 1 to 8 leaves the rows as they were, yet the panel still opens.
    // With no active scene the name is empty.
    if (chapter >= 1 && chapter <= 8) FillRows(chapter);
    UIDropDown::Show();
}

void UIChapterCompleteDropDown::FillRows(int chapter) {
    const SaveData& save = SaveGameManager::instance().saveData;
    const engine::Scene* scene = world().scenes().GetActiveScene();
    const LevelID level = Constants::GetLevelIDFromSceneName(scene ? scene->name() : std::string());
    // The heart is a single item, so its row reads "0/1" or "1/1".
    Fill(heartSprite.get(), heartLabel.get(), Holds(save.collectedHeartCrystals, level) ? 1 : 0, 1,
         _heartName, _heartBrownName);

    // A chapter without huelings and pieces shows only its heart row.
    const bool hasItems = ItemIndex(chapter, 1).has_value();
    // Rows are switched on as well as off, so an earlier chapter without items does not leave them
    // hidden.
    ShowRow(huelingSprite.get(), huelingLabel.get(), hasItems);
    ShowRow(puzzleSprite.get(), puzzleLabel.get(), hasItems);
    if (!hasItems) return;
    int huelings = 0, pieces = 0;
    for (int k = 1; k <= 2; ++k) {
        const int index = *ItemIndex(chapter, k);
        // Collected huelings are saved as colours, so the id is converted before the search;
        // pieces are saved under their own id and need only the cast. Each id adds at most one, so
        // a duplicate in the save cannot push a count past 2.
        if (Holds(save.collectedHuelings, Constants::GetHuelingFromID(static_cast<HuelingID>(index))))
            ++huelings;
        if (Holds(save.collectedPuzzlePieces, static_cast<PuzzlePieceID>(index))) ++pieces;
    }
    Fill(huelingSprite.get(), huelingLabel.get(), huelings, 2, _huelingName, _huelingBrownName);
    Fill(puzzleSprite.get(), puzzleLabel.get(), pieces, 2, _puzzleName, _puzzleNameBrown);
}

void UIChapterCompleteDropDown::Continue() {
    SceneLoader::Load(SaveGameManager::instance().saveData.sketchbookCollected ? "LevelSelect"
                                                                               : "SketchbookLevel");
}

}  // namespace game
