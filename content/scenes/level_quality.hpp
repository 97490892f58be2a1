#pragma once
// The level's shader quality: the terrain and fog shaders that the quality manager switches between,
// registered under the paths it loads them from, the haze that hides the far end of a level, and
// the manager itself with the scene's frame-rate counter.
//
// Terrain: the beautiful shader shows the ground's pattern and takes the lights, the normal one
// shows the pattern unlit, the simple one only the ground's flat wash. Fog: the normal shader fades
// the haze upward by its texture, the simple one lays one flat translucent band.
#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
class Scene;
class World;
}  // namespace engine

namespace game {
class QualityManager;
}  // namespace game

namespace content {

void RegisterLevelShaders(engine::World& world);
// A band of paper-coloured haze standing across the level from x0 to x1 at depth z, faded upward.
engine::MeshRenderer& AddFog(engine::Scene& scene, float x0, float x1, float z);
// The manager switches the shader of the first terrain object's renderer; the others named take
// its material, so that every stretch of ground changes with it. `fog` may be null; a name that no
// object with a renderer has is passed over.
game::QualityManager& AddQualityManager(engine::Scene& scene, const std::vector<std::string>& terrain,
                                        engine::MeshRenderer* fog);

}  // namespace content
