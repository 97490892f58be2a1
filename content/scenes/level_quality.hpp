#pragma once
// The level's shader quality: the terrain and fog shaders that the quality manager switches between,
// registered under the paths it loads them from.
//
// Terrain: the beautiful shader shows the ground's pattern and takes the lights, the normal one
// shows the pattern unlit, the simple one only the ground's flat wash. Fog: the normal shader fades
// the haze upward by its texture, the simple one lays one flat translucent band.

namespace engine {
class World;
}  // namespace engine

namespace content {

void RegisterLevelShaders(engine::World& world);

}  // namespace content
