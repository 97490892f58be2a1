#pragma once
// The drawing canvas of a playable scene: the canvas surface with its own camera and the drawing
// manager. The panel around it on the in-level screen is the template "Interface/CanvasScreen".
namespace engine {
class Scene;
class SceneObject;
class World;
}  // namespace engine

namespace game {
class DrawingManager;
}

namespace content {

// Where the canvas stands, far from any level so its camera sees nothing else.
inline constexpr float kCanvasY = 100.0f;

game::DrawingManager& AddDrawingCanvas(engine::Scene& scene, bool intro);

}  // namespace content
