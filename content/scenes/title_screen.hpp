#pragma once
// The title screen, scene "TitleScreen" (build index 4): the game's name on paper, the player's figure
// and friend standing below it, the quest line, and the buttons on to the story, the intro, the
// credits and the settings.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kTitleScreenScene = "TitleScreen";
// The credits as the title screen opens them.
inline constexpr const char* kCreditsNoEndingScene = "Credits No Ending";

void BuildTitleScreen(engine::Scene& scene);

}  // namespace content
