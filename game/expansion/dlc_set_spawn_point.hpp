#pragma once
// DLCSetSpawnPoint: a volume that moves the continue point to itself when the player walks in, once.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace game {

class DLCSetSpawnPoint : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DLCSetSpawnPoint>) {}

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
