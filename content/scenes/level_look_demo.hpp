#pragma once
// "LevelLookDemo": a corner of a level on paper, its objects overlapping: a ground that runs behind
// and in front of a rock, a hatched block partly in front of the rock, a pond whose shape comes from
// its mask, a warm lamp tinting what stands near it, and a figure in front. A headless run or a
// window shows (and screenshots) how a level is drawn.
namespace engine {
class SceneManager;
}

namespace content {

inline constexpr const char* kLevelLookDemoScene = "LevelLookDemo";

void RegisterLevelLookDemo(engine::SceneManager& scenes);

}  // namespace content
