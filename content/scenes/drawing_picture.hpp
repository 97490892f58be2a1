#pragma once
// A drawing shown inside a menu: the drawing and a camera of its own stand far below the interface,
// at a size in world units, and draw into a render texture that a white picture on the menu shows.
// They move with the menu, so the picture stays the same while it slides. Each menu gives its own
// depth below the interface, so that no two pictures' cameras see each other's drawing.
#include "engine/math/vector.hpp"

namespace engine {
class SceneObject;
}

namespace game {
class UIDrawing;
}

namespace content {

struct DrawingPicture {
    const char* name;         // the picture panel's name; the drawing is "<name>Drawing"
    const char* texturePath;  // where the render texture is kept
    engine::Vector2 at;       // the picture's place on the menu
    int size;                 // its side in interface pixels
    int depth;                // its depth on the menu
    float stageDepth;         // how far below the interface the drawing stands
    float viewHeight;         // the camera's half height, in the drawing's units
};

game::UIDrawing& AddDrawingPicture(engine::SceneObject& menu, const DrawingPicture& picture);

}  // namespace content
