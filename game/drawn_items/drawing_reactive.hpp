#pragma once
// What the world drawings (rain, eggs, leaves) ask of an object they touch before acting on it
// themselves: whether it reacts to this kind of drawing on its own. A component of the world that
// reacts implements it; a drawing that hears true skips its own effect on that object.
#include "game/records/drawing_data.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class DrawingReactive {
public:
    // `sender` is the drawing's object. True when the object handled the drawing.
    virtual bool Interact(DrawingType type, engine::SceneObject* sender) = 0;

    // Offers the drawing to every reactive component on `touched`, in order; true when one took it.
    static bool Offer(engine::SceneObject& touched, DrawingType type, engine::SceneObject* sender);

protected:
    ~DrawingReactive() = default;
};

}  // namespace game
