#pragma once
// DLCManager: the expansion's running state. The save manager, below it, reads the flag through its
// isDLC hook, which the start-up road wires to it, to choose the record of the current run.
#include <vector>

#include "game/records/drawing_data.hpp"

namespace game {

class DLCManager {
public:
    // True while the active scene belongs to the expansion; kept by the expansion's loader.
    static inline bool isDLC = false;

    // The pencils of the current run, as the save manager answers them.
    static std::vector<DrawingType> collectedPencils();
};

}  // namespace game
