#pragma once
// World-wide physics settings: gravity, whether queries see triggers, and which layers collide.
// The step length is the clock's fixedDeltaTime.
#include <array>
#include <cstdint>

#include "engine/math/vector.hpp"
#include "engine/object/layer_mask.hpp"

namespace engine {

class PhysicsSettings {
public:
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // What a query with QueryTriggerInteraction::UseGlobal does.
    bool queriesHitTriggers = true;

    // The layer collision matrix: every pair of layers collides until told otherwise. The matrix is
    // symmetric; pairs that are already touching are re-filtered at the next physics step.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // The layers that `layer` collides with.
    LayerMask CollisionMask(int layer) const;
    bool LayersCollide(int layerA, int layerB) const;
    // Bumped by every change of the matrix, so the physics world knows when to re-filter.
    uint32_t matrixVersion() const { return _version; }

private:
    std::array<uint32_t, kLayerCount> _collides = Full();
    uint32_t _version = 0;
    static std::array<uint32_t, kLayerCount> Full() {
        std::array<uint32_t, kLayerCount> a{};
        a.fill(~0u);
        return a;
    }
};

}  // namespace engine
