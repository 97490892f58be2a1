#include "game/world/collectibles/heart_spawner.hpp"

namespace game {

// No heart template exists yet, so a roll drops nothing.
void HeartSpawner::TrySpawnHeart() {}

}  // namespace game
