#pragma once
// The drawn egg's sounds, made in code: a dry rattle as it shakes, a bright crack as it hatches and a
// low sag as it rots. Registered under "Sounds/EggShake", "Sounds/EggHatch" and "Sounds/EggRot",
// where the levels' drawing managers name them.
namespace engine {
class World;
}

namespace content {

void RegisterEggSounds(engine::World& world);

}  // namespace content
