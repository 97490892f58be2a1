#pragma once
// The credits, scene "Credits": a picture book on a desk whose pages are small scenes with the
// player's own figure (and the friend once saved) filmed into the pages, turned on a timetable, then
// the credit lines scrolling beside the book, the closing picture and the title screen.
namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace content {

inline constexpr const char* kCreditsScene = "Credits";
// The credits as the title screen opens them.
inline constexpr const char* kCreditsNoEndingScene = "Credits No Ending";

void BuildCredits(engine::Scene& scene);
void RegisterCredits(engine::SceneManager& scenes);

}  // namespace content
