#pragma once
// HeartSpawner: drops small heart pick-ups when the creature or tree it sits on asks for one.
// Creatures call TrySpawnHeart as they start dying; trees set dropChance from their glow first.
#include "engine/object/component.hpp"

namespace game {

class HeartSpawner : public engine::Component {
public:
    float dropChance = 1.0f;  // callers may overwrite it just before TrySpawnHeart
    bool dropAtFullHealth = false;
    int heartCount = 1;

    // Rolls for a drop and throws hearts at the spawner's position.
    void TrySpawnHeart();

protected:
    float _chanceMod = 0.25f;
};

}  // namespace game
