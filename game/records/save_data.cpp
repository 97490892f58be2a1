/*
 * Maps a drawing kind to the save record's matching selected-slot field; a kind without such a
 * field reads as 0, the number those fields also start at.
 */
#include "game/records/save_data.hpp"

namespace game {

int16_t SaveData::GetIndexOfSelected(DrawingType type) const {
    switch (type) {
        case DrawingType::Stickman:
            return selectedStickman;
        case DrawingType::Pickaxe:
            return selectedPickaxe;
        case DrawingType::Sword:
            return selectedSword;
        case DrawingType::Key:
            return selectedKey;
        case DrawingType::Friend:
            return selectedFriend;
        default:
            return 0;
    }
}

}  // namespace game
