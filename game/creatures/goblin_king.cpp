/*
 * Defines the shared king reference, empty until a king's OnStart.
 */
#include "game/creatures/goblin_king.hpp"

namespace game {

engine::Ref<GoblinKing> GoblinKing::instance;

}  // namespace game
