#pragma once
// "ReceivedDrawingDemo" and "ReceivedDrawingTitleDemo": the program gets a drawing from outside only by
// a link to the gallery, so these two scenes stand in for one arriving. Each starts the game's start-up
// object (which reads the saves of the data folder), hands the sharing service the stand-in content's
// developer stickman as a drawing just received, and opens the first level or the title screen, where
// it is offered as any received drawing is.
namespace engine {
class SceneManager;
}

namespace content {

inline constexpr const char* kReceivedDrawingDemoScene = "ReceivedDrawingDemo";
inline constexpr const char* kReceivedDrawingTitleDemoScene = "ReceivedDrawingTitleDemo";

void RegisterReceivedDrawingDemos(engine::SceneManager& scenes);

}  // namespace content
