#pragma once
// The animations of the frogs and the fire hazards, over the rig objects their template files name.
//
// The frog's "Animators/Frog" acts on "Body" (the squat body, eyes and mouth) and "Throat" (the pale
// pouch under the mouth): "Default" breathes; "IdleA" blinks the big eyes shut and open, "IdleB" is a
// little hop on the pad; "Warning" (while the bool is set) swells the throat round and trembling;
// "Attack" jerks the head forward as the tongue whips out; "Frozen" (trigger "Freeze", back on
// "Ice" clear) holds the body squashed stiff; "Hit" and "Death" (the frog flattens and shrinks away).
// The fire column's "Animators/FireColumn" flickers "Flames" (layered ink tongues) tall and short,
// shudders on "Hit" and gutters down on "Die". The flame rock's "Animators/FlameRock" acts on "Body"
// (the rock) and "Glow" (the warm wash in its mouth): "Default" smoulders, "Charging" puffs the glow
// up, "Attacking" shakes the rock as it breathes, "Hit" jolts and "Death" cracks it flat.
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kFrogControllerPath = "Animators/Frog";
inline constexpr const char* kFireColumnControllerPath = "Animators/FireColumn";
inline constexpr const char* kFlameRockControllerPath = "Animators/FlameRock";

void RegisterFrogFireRig(engine::World& world);

}  // namespace content
