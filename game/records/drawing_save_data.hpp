#pragma once
// The saved drawings by kind and slot number. A set can be absent after a damaged load (std::nullopt),
// which is not the same as an empty set.
#include <cstdint>
#include <optional>

#include "game/records/drawing_data.hpp"
#include "game/records/ordered_map.hpp"

namespace game {

using DrawingSet = OrderedMap<int16_t, DrawingData>;

class DrawingSaveData {
public:
    std::optional<DrawingSet> stickmen = DrawingSet{};
    std::optional<DrawingSet> friends = DrawingSet{};
    std::optional<DrawingSet> pickaxes = DrawingSet{};
    std::optional<DrawingSet> swords = DrawingSet{};
    std::optional<DrawingSet> keys = DrawingSet{};
};

}  // namespace game
