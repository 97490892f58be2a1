#pragma once
// The rig every stand-in creature is drawn on, and the ice cube a frozen creature sits in.
//
// A creature's template file holds its look as ink strokes and washes (InkLine, InkWash) on a few
// rig objects below an object named "Rig" that carries an Animator with the controller
// "Animators/Creature": "Body" (outline, fill and eyes; it breathes, winds up and melts) and "Legs"
// (they scuttle while the creature moves). The controller's states: "Default" (idle), "Walk" (while
// "Moving"), "Look" (the idle animation "ChooseState" picks), "Attack" (a wind-up, then the strike),
// "Hit" and "Death" (the strokes melt flat and draw in). The ice cube's controller
// "Animators/IceCube" has "Frozen" and "Melt" and the trigger "Melt".
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kCreatureControllerPath = "Animators/Creature";
inline constexpr const char* kIceCubeControllerPath = "Animators/IceCube";

void RegisterCreatureRig(engine::World& world);

}  // namespace content
