#include "game/screens/sketchbook/sketchbook_tabs.hpp"

#include "game/core/saving/save_game_manager.hpp"
#include "game/records/save_data.hpp"

namespace game::sketchbook_tabs {

const DrawingSet* DrawingsOf(DrawingType tab) {
    const SaveGameManager& saves = SaveGameManager::instance();
    const std::optional<DrawingSet>* set = nullptr;
    switch (tab) {
        case DrawingType::Stickman:
            set = &saves.stickmen();
            break;
        case DrawingType::Friend:
            set = &saves.friends();
            break;
        case DrawingType::Pickaxe:
            set = &saves.pickaxes();
            break;
        case DrawingType::Sword:
            set = &saves.swords();
            break;
        case DrawingType::Key:
            set = &saves.keys();
            break;
        default:
            return nullptr;
    }
    return set->has_value() ? &**set : nullptr;
}

int16_t* SelectionOf(SaveData& saveData, DrawingType tab) {
    switch (tab) {
        case DrawingType::Stickman:
            return &saveData.selectedStickman;
        case DrawingType::Friend:
            return &saveData.selectedFriend;
        case DrawingType::Pickaxe:
            return &saveData.selectedPickaxe;
        case DrawingType::Sword:
            return &saveData.selectedSword;
        case DrawingType::Key:
            return &saveData.selectedKey;
        default:
            return nullptr;
    }
}

bool IsToolTab(DrawingType tab) {
    return tab == DrawingType::Pickaxe || tab == DrawingType::Sword || tab == DrawingType::Key;
}

size_t CountOf(DrawingType tab) {
    const DrawingSet* set = DrawingsOf(tab);
    return set ? set->size() : 0;
}

}  // namespace game::sketchbook_tabs
