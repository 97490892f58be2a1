#pragma once
// The scenes of the road from launch to the first real scene, all files in content/levels/:
//   build index 0 "PreStart" (the storage permission), 1 "StartUp", 2 "LoadingScreen", 3 "Intro",
//   4 "TitleScreen", 5 "LevelSelect" (the book of chapters) and 6 "GameScreen" (the in-level screen
//   loaded beside a level); and "Credits" with "Credits No Ending" (the credits as the title screen
//   opens them).
namespace content {

inline constexpr const char* kPreStartScene = "PreStart";

}  // namespace content
