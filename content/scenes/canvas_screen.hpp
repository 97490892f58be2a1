#pragma once
// The drawing canvas: in a playable scene, the canvas surface with its own camera and the drawing
// manager; in the in-level screen, the panel around it (title, colour strip, thickness choices, back
// and guide buttons), the Done/Undo bar, the draw bar of the world pencils, the pencil bar and the
// naming drop-down; and the swatch template the colour strip is built from.
namespace engine {
class Scene;
class SceneObject;
class World;
}  // namespace engine

namespace game {
class DrawingManager;
}

namespace content {

inline constexpr const char* kColorButtonPath = "Prefabs/ColorButton";
// Where the canvas stands, far from any level so its camera sees nothing else.
inline constexpr float kCanvasY = 100.0f;

game::DrawingManager& AddDrawingCanvas(engine::Scene& scene, bool intro);
void AddCanvasScreen(engine::SceneObject& uiRoot);
void RegisterCanvasScreen(engine::World& world);

}  // namespace content
