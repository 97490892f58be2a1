#pragma once
// The level-select book, scene "LevelSelect" (build index 5): a book open on a desk, a page per
// chapter with its title and a small ink picture, the bookmark's beads on the left page, the page
// arrows and the start button, and a music layer per page.
namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace content {

inline constexpr const char* kLevelSelectScene = "LevelSelect";

void BuildLevelSelect(engine::Scene& scene);
void RegisterLevelSelect(engine::SceneManager& scenes);

}  // namespace content
