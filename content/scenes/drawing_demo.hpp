#pragma once
// "DrawingDemo": a scripted finger draws a few strokes of different colours and thicknesses on a
// drawing in front of the camera, so a headless run can show (and screenshot) what drawing looks like.
namespace engine {
class SceneManager;
}

namespace content {

inline constexpr const char* kDrawingDemoScene = "DrawingDemo";

void RegisterDrawingDemo(engine::SceneManager& scenes);

}  // namespace content
