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
//
// The rats have controllers of their own over the same rig, with a "Tail" object besides. The ink
// rat's "Animators/Rat": "Default" (a sniff), "Walk", "Look" (it rears up), "Attack" (it crouches,
// then springs: its child "Lunge" is switched on for the spring), "Hit" and "Death" (it rolls onto
// its back and the strokes shrivel). The pit rat's "Animators/PitRat" starts "Hidden" below the rim,
// rises with "Appear", idles in "Default" with the poses "Sniff" and "Crouch" ("ChooseDefault" 2
// and 3), roars with "Roar" (trigger "Warning"), bites with "Attack", and sinks back on "Death".
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kCreatureControllerPath = "Animators/Creature";
inline constexpr const char* kIceCubeControllerPath = "Animators/IceCube";
inline constexpr const char* kRatControllerPath = "Animators/Rat";
inline constexpr const char* kPitRatControllerPath = "Animators/PitRat";

void RegisterCreatureRig(engine::World& world);

}  // namespace content
