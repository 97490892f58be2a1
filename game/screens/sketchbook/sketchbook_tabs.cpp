/*
 * Judges a sketchbook tab by its kind alone: whether it is a tool's, and how many drawings its set
 * holds, zero when the save manager has no set for it.
 */
#include "game/screens/sketchbook/sketchbook_tabs.hpp"

#include "game/core/saving/save_game_manager.hpp"

namespace game::sketchbook_tabs {

bool IsToolTab(DrawingType tab) {
    return tab == DrawingType::Pickaxe || tab == DrawingType::Sword || tab == DrawingType::Key;
}

size_t CountOf(DrawingType tab) {
    const DrawingSet* set = SaveGameManager::instance().SetOf(tab);
    return set ? set->size() : 0;
}

}  // namespace game::sketchbook_tabs
