#pragma once
// DrawingCheck: whether a drawing that came from outside (a link, an upload to the gallery) is one the
// game could have made: a known kind, finite numbers, and strokes, points and a name within bounds
// far above what the canvas produces but low enough that no record can exhaust memory or time once
// its meshes are built. The game and the gallery server run the same check.
#include <cstddef>
#include <string>

#include "game/records/drawing_data.hpp"

namespace game {

struct DrawingCheck {
    static constexpr size_t kMaxStrokes = 4096;
    static constexpr size_t kMaxPoints = 100000;  // over all strokes
    static constexpr size_t kMaxNameBytes = 256;

    // Why the drawing is refused, or "" when it passes.
    static std::string Problem(const DrawingData& drawing);
    static bool IsKnownKind(DrawingType type);
};

}  // namespace game
