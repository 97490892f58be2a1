#pragma once
// The scenes of the road from launch to the first real scene, and the stand-ins for the screens that
// road opens until those screens are built:
//   build index 0 "PreStart" (the storage permission), 1 "StartUp", 2 "LoadingScreen" and 3 "Intro"
//   (files in content/levels/), 4 "TitleScreen", 5 "LevelSelect"
//   (built in level_select.hpp), 6 "GameScreen" (the in-level screen
//   loaded beside a level).
namespace engine {
class SceneManager;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kPreStartScene = "PreStart";

void BuildGameScreen(engine::Scene& scene);

void RegisterRoadScenes(engine::SceneManager& scenes);

}  // namespace content
