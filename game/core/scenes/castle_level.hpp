#pragma once
// CastleLevel: the castle seen from several levels; only the groups of pieces below `level` remain.
#include <vector>

#include "engine/object/component.hpp"
#include "game/core/scenes/scene_object_array.hpp"

namespace game {

class CastleLevel : public engine::Component {
public:
    static constexpr int kGroups = 8;

    int level = 1;
    std::vector<SceneObjectArray> castleObjects = std::vector<SceneObjectArray>(kGroups);

    void OnCreate() override;
};

// Terrain: the level's ground object, kept for its collider but not drawn, and laid at height 0.
class Terrain : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace game
