#pragma once
// What the sketchbook asks of a tab beyond its drawing set and selected slot, which the save manager
// holds (SetOf, SelectedOf).
#include <cstdint>

#include "game/records/drawing_data.hpp"
#include "game/records/drawing_save_data.hpp"

namespace game {

namespace sketchbook_tabs {

// The pickaxe, sword and key tabs, which wait for their pencil.
bool IsToolTab(DrawingType tab);
// How many drawings the tab holds.
size_t CountOf(DrawingType tab);

}  // namespace sketchbook_tabs

}  // namespace game
