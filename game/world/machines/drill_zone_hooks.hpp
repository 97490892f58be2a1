#pragma once
// What a destroy zone's cutscene asks of the level around it. The mine's level script and its
// creatures live in libraries above this one: they implement these, offer themselves to the world
// (engine::Providers) while they live, and the zone asks the world.
namespace game {

// The mine's bottom script, switched off while the cart drills its way out.
class DrillZonePuzzle {
public:
    virtual ~DrillZonePuzzle() = default;
    virtual void DisableForDrill() = 0;
};

// A creature of the mine that goes when the wall starts to give: bats die, vat creatures vanish.
class DrillZoneCreature {
public:
    virtual ~DrillZoneCreature() = default;
    virtual void OnDrillCutscene() = 0;
};

}  // namespace game
