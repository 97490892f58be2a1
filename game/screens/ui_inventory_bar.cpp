/*
 * Ties the tool buttons to the drawing manager's toggles and redraws them from the save data.
 * Start-up binds the taps once, and each refresh afterwards only reads the save and changes what
 * is shown. Both walk the same table from Tools(), so a tool's button, mark, pencil and toggle are
 * paired in one place.
 */
#include "game/screens/ui_inventory_bar.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_event_listener.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/actors/player.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"

namespace game {

// One tool's part of the bar: its button and mark, the pencil that shows it, the tool it marks and
// the drawing manager's toggle it calls.
struct UIInventoryBar::Tool {
    // Either pointer may be null when the content leaves its reference empty, so both loops test
    // before use.
    engine::UIButton* button;
    engine::UISprite* mark;
    DrawingType pencil;
    ToolType tool;
    void (DrawingManager::*toggle)(engine::SceneObject*);
};

// The buttons call the level's drawing manager directly; a level without one leaves them unbound.
void UIInventoryBar::OnStart() {
    DrawingManager* manager = DrawingManager::instance.get();
    if (!manager) return;
    for (const Tool& part : Tools()) {
        if (part.button)
            engine::UIEventListener::Get(part.button->sceneObject())
                .onClick.Add(engine::Delegate<engine::SceneObject*>(manager, part.toggle));
    }
}

void UIInventoryBar::RefreshButtons() {
    // Without a player the bar keeps whatever it showed before.
    if (!Player::instance) return;
    const SaveGameManager& save = SaveGameManager::instance();
    const std::vector<DrawingType> pencils = save.collectedPencils();
    const ToolType equipped = save.saveData.selectedTool;
    for (const Tool& part : Tools()) {
        // With the sword equipped this holds for the sword's row alone: its button turns to
        // `_selected`, the other two to `_deselected`. An equipped tool outside the table leaves
        // all three put away.
        const bool chosen = part.tool == equipped;
        if (part.button) {
            part.button->sceneObject().SetActive(std::find(pencils.begin(), pencils.end(), part.pencil) !=
                                                 pencils.end());
            part.button->normalSprite = chosen ? _selected : _deselected;
        }
        // The mark follows the equipped tool alone, whether or not its pencil is in the list.
        if (part.mark) part.mark->sceneObject().SetActive(chosen);
    }
}

// Built anew on each call, so the pointers are current. A further tool needs a row here and a
// larger array size in the declaration too.
std::array<UIInventoryBar::Tool, 3> UIInventoryBar::Tools() const {
    return {
        {{pickAxeButton.get(), pickAxeSelected.get(), DrawingType::Pickaxe, ToolType::Pickaxe,
          &DrawingManager::TogglePickaxe},
         {swordButton.get(), swordSelected.get(), DrawingType::Sword, ToolType::Sword,
          &DrawingManager::ToggleSword},
         {keyButton.get(), keySelected.get(), DrawingType::Key, ToolType::Key, &DrawingManager::ToggleKey}}};
}

void UIInventoryBar::DescribeFields(engine::Fields<UIInventoryBar> f) {
    f.add("pickAxeButton", &UIInventoryBar::pickAxeButton)
        .add("swordButton", &UIInventoryBar::swordButton)
        .add("keyButton", &UIInventoryBar::keyButton)
        .add("pickAxeSelected", &UIInventoryBar::pickAxeSelected)
        .add("swordSelected", &UIInventoryBar::swordSelected)
        .add("keySelected", &UIInventoryBar::keySelected)
        .add("deselectedSprite", &UIInventoryBar::_deselected)
        .add("selectedSprite", &UIInventoryBar::_selected);
}

}  // namespace game
