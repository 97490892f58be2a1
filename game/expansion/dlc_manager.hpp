#pragma once
// DLCManager: what the rest of the game reads of the expansion's running state. The pencils of the
// current run belong to the expansion record while the expansion runs, else to the progress record.
#include <vector>

#include "game/records/drawing_data.hpp"

namespace game {

class DLCManager {
public:
    // True while the active scene belongs to the expansion; kept by the expansion's loader.
    static inline bool isDLC = false;

    static std::vector<DrawingType> collectedPencils();
};

}  // namespace game
