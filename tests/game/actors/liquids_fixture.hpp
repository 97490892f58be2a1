#pragma once
// Water for the figure tests without a liquid mask: rectangles on the ground plane answer the
// liquid questions the way the scene's liquids would once they are ready.
#include <vector>

#include "engine/scene/world.hpp"
#include "game/actors/liquid_queries.hpp"

namespace game::actors_test {

struct Pond {
    float minX, minZ, maxX, maxZ;
    bool Contains(engine::Vector3 p) const {
        return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ;
    }
};

class PondLiquids : public LiquidQueries {
public:
    std::vector<Pond> ponds;

    void OnCreate() override { world().providers().Offer<LiquidQueries>(*this); }
    bool CheckCollision(Stickman&) override { return false; }
    bool IsWater(engine::Vector3 point, float) override {
        for (const auto& p : ponds) {
            if (p.Contains(point)) return true;
        }
        return false;
    }
    // The point and the eight points around it at `distance` along x, z or both.
    bool IsAdjacentToWater(engine::Vector3 point, float distance) override {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                if (IsWater(point + engine::Vector3(dx * distance, 0, dz * distance), 0.3f)) return true;
            }
        }
        return false;
    }
    void RequestBoundsUpdate(float, bool) override {}
};

}  // namespace game::actors_test
