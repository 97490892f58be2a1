#pragma once
// HeartSpawner: drops small heart pick-ups when the creature or tree it sits on asks for one.
// Creatures call TrySpawnHeart as they start dying; trees set dropChance from their glow first.
// A drop comes by chance and, unless dropAtFullHealth, only while the player is hurt; in the
// expansion a player at 1.5 health or less gets a second chance. More than one heart is thrown in a
// fan, one every tenth of a second.
#include <memory>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/time/routine.hpp"

namespace game {

class HeartSpawner : public engine::Component {
public:
    static void DescribeFields(engine::Fields<HeartSpawner> f);

    static constexpr const char* kHeartTemplate = "Prefabs/HeartCollect";
    static constexpr float kLowHealth = 1.5f;
    static constexpr float kFanSpeed = 10;
    static constexpr float kFanInterval = 0.1f;

    float dropChance = 1.0f;  // callers may overwrite it just before TrySpawnHeart
    bool dropAtFullHealth = false;
    int heartCount = 1;

    void OnCreate() override;

    // Rolls for a drop and throws hearts at the spawner's position.
    void TrySpawnHeart();
    // Throws floor(0.25 x heartCount) hearts in a fan, 360 / heartCount degrees apart.
    engine::Routine SpawnHearts();

    // Whether the heart template is there to drop.
    bool hasTemplate() const { return _hasTemplate; }

    static void RegisterEntryPoints(engine::EntryPoints<HeartSpawner> e) {
        e.add("TrySpawnHeart", &HeartSpawner::TrySpawnHeart);
    }

protected:
    float _chanceMod = 0.25f;

private:
    bool RollsADrop();
    bool _hasTemplate = false;
};

}  // namespace game
