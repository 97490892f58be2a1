#pragma once
// RespawnManager: the level's keeper of the active checkpoint. The death menu's continue calls
// Respawn: the player comes back above the active checkpoint, or, without one, the level reloads.

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class Checkpoint;

class RespawnManager : public engine::Component {
public:
    static engine::Ref<RespawnManager> instance;

    engine::Ref<Checkpoint> activeCheckpoint;

    engine::Vector3 spawnOffset() const { return _spawnOffset; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Respawn();

private:
    // The level starts again through the loading screen.
    void Reload();

    engine::Vector3 _spawnOffset{0, 7, 0};
    bool _setUp = false;
};

}  // namespace game
