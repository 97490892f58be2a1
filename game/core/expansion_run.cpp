/*
 * Asks the world for the expansion state and treats none as not running.
 */
#include "game/core/expansion_run.hpp"

#include "engine/scene/world.hpp"

namespace game {

ExpansionRun* Expansion() { return engine::Ask<ExpansionRun>(); }

bool InExpansion() {
    const ExpansionRun* run = Expansion();
    return run && run->expansionRunning();
}

}  // namespace game
