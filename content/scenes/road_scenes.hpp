#pragma once
// The scenes of the road from launch to the first real scene, and the stand-ins for the screens that
// road opens until those screens are built:
//   build index 0 "PreStart" (the storage permission), 1 "StartUp", 2 "LoadingScreen", 3 "Intro",
//   4 "TitleScreen" and 6 "GameScreen" (the in-level screen loaded beside a level) are files in
//   content/levels/; 5 "LevelSelect" (level_select.hpp) is built here.
namespace engine {
class SceneManager;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kPreStartScene = "PreStart";

void RegisterRoadScenes(engine::SceneManager& scenes);

}  // namespace content
