/*
 * Keeps the layer matrix as one 32-bit row per layer, where a set bit means the two layers
 * collide. Writes update both rows, so reading either gives the same answer.
 */
#include "engine/physics/physics_settings.hpp"

#include <string>

#include "engine/object/log.hpp"

namespace engine {

namespace {
bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
}  // namespace

void PhysicsSettings::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("IgnoreLayerCollision: layers must lie between 0 and 31 (got " + std::to_string(layerA) +
                   " and " + std::to_string(layerB) + ")");
        return;
    }
    uint32_t a = 1u << layerA, b = 1u << layerB;
    if (ignore) {
        // Ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
        _collides[layerA] &= ~b;
        _collides[layerB] &= ~a;
    } else {
        _collides[layerA] |= b;
        _collides[layerB] |= a;
    }
    ++_version;
}

bool PhysicsSettings::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // An invalid layer therefore reads as ignored, since LayersCollide answers false for it.
    return !LayersCollide(layerA, layerB);
}

LayerMask PhysicsSettings::CollisionMask(int layer) const {
    return ValidLayer(layer) ? LayerMask(_collides[layer]) : LayerMask::Nothing();
}

bool PhysicsSettings::LayersCollide(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (_collides[layerA] & (1u << layerB)) != 0;
}

}  // namespace engine
