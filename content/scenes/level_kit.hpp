#pragma once
// Pieces the stand-in levels share: the ground drawn on paper, rocks a pickaxe breaks, pencils to
// pick up, the player
// with its walk marker, the game camera with its opening pan and zoom zones, and built-in drawings of
// a figure and a pickaxe.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Camera;
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {
class CameraZoomZone;
class ChoppableRock;
class CollectPencil;
class InteractableDestructable;
class Player;
class Stickman;
enum class ZoomLevel : int;
}  // namespace game

namespace content {

inline constexpr engine::Color kLevelPaper{0.96f, 0.93f, 0.86f, 1};
inline constexpr engine::Color kLevelInk{0.16f, 0.14f, 0.13f, 1};

// Points of an arc of radius r around c in the X-Y plane, from `from` to `to` degrees.
std::vector<engine::Vector3> Arc(engine::Vector3 c, float r, float from, float to, int n);
// A drawing record of one colour and thickness from stroke point lists.
game::DrawingData StrokeRecord(game::DrawingType type, const engine::Color& color,
                               const std::vector<std::vector<engine::Vector3>>& strokes, float thickness);
// A figure drawn 4 wide and 8 high; a pickaxe with a handle and a curved head.
game::DrawingData FigureRecord();
game::DrawingData PickaxeRecord();

// The game camera of a level, seen from the front and above; it stands at `at` until it is placed
// behind the player (preset 1), then follows the player along its viewing axis.
engine::Camera& AddLevelCamera(engine::Scene& scene, engine::Vector3 at);
// A short cinematic once the camera is placed: it pans to `target` plus `offset`, holds there a
// moment with the letterbox bars up, and comes back to the player.
void AddOpeningPan(engine::Scene& scene, engine::Transform& target, engine::Vector3 offset);
// A sphere of `radius` at `at` in which the camera takes the zoom level `level`, easing at `speed`.
game::CameraZoomZone& AddZoomZone(engine::Scene& scene, engine::Vector3 at, float radius,
                                  game::ZoomLevel level, float speed);
// Ground on the terrain layer from x0 to x1 (its top at y 0), with its look lying flat on it.
engine::SceneObject& AddGround(engine::Scene& scene, const char* name, float x0, float x1);
// A rock a pickaxe breaks, with its reach, its tap box and a look that cracks and crumbles.
game::ChoppableRock& AddRock(engine::Scene& scene, const char* name, engine::Vector3 at);
// A pencil to pick up that unlocks `type`: a pencil of colour `body` with a sharpened point, lying at
// `at` turned by `tilt` degrees in its plane, with its trigger box.
game::CollectPencil& AddPencil(engine::Scene& scene, const char* name, game::DrawingType type,
                               engine::Vector3 at, const engine::Color& body, float tilt);
// The same look, reach and tap box on a breakable of another kind, its wash in `wash`.
void DressRock(engine::Scene& scene, game::InteractableDestructable& rock, const engine::Color& wash);
// What every playable level built in code holds: the bus, the game camera (placed behind the
// player by the drawing manager), the drawing manager (before the player, which registers with it)
// and the in-level screen; outside the intro, the spawn is the first respawn point.
engine::Camera& AddPlayableBasics(engine::Scene& scene, bool intro, engine::Vector3 spawn);
// The player (waiting for its body) at `at`, and the walk marker shown where a tap sends it.
game::Player& AddPlayer(engine::Scene& scene, engine::Vector3 at);
// Puts a body of the built-in figure on `figure` and the built-in pickaxe in its hand, as the
// drawing manager does in play. Call it once the scene's objects are all created: each finds its
// rig when it is added.
void PutOnFigureAndPickaxe(game::Stickman& figure);

}  // namespace content
