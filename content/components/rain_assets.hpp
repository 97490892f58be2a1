#pragma once
// The rain's stand-in assets, made in code and registered under the paths the levels name:
// "Animators/GardenShoots" (a row of shoots that lies flat under its bed until "Grow", then springs
// up over `kShootsRise` seconds and stays up) and "Sounds/LanternLand" (the dull thud of a fallen
// lantern).
namespace engine {
class World;
}

namespace content {

inline constexpr float kShootsRise = 1.5f;   // seconds from flat to full height
inline constexpr float kShootsFlat = 0.05f;  // the shoots' height while they wait for rain

void RegisterRainAssets(engine::World& world);

}  // namespace content
