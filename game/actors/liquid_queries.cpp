/*
 * Defines the storage for the static reference to the liquids.
 */
#include "game/actors/liquid_queries.hpp"

namespace game {

engine::Ref<LiquidQueries> LiquidQueries::instance;

}  // namespace game
