#pragma once
// What each sketchbook tab stands for in the saved records: its drawing set and its selected slot.
// Only the five slot kinds have either; every other kind has no set and no selection.
#include <cstdint>

#include "game/records/drawing_data.hpp"
#include "game/records/drawing_save_data.hpp"

namespace game {

class SaveData;

namespace sketchbook_tabs {

// The tab's drawings, or null for a kind without a set (or a set lost to a damaged load).
const DrawingSet* DrawingsOf(DrawingType tab);
// The tab's selected slot in the progress record, or null for a kind without one.
int16_t* SelectionOf(SaveData& saveData, DrawingType tab);
// The pickaxe, sword and key tabs, which wait for their pencil.
bool IsToolTab(DrawingType tab);
// How many drawings the tab holds.
size_t CountOf(DrawingType tab);

}  // namespace sketchbook_tabs

}  // namespace game
