#include "game/drawn_items/rain/rain_effect.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/drawn_items/drawing_reactive.hpp"
#include "game/drawn_items/rain/rain_tree.hpp"
#include "game/drawn_items/rain/rainable.hpp"

namespace game {

void RainEffect::OnTriggerStay(engine::Collider& other) {
    engine::SceneObject& touched = other.sceneObject();
    if (touched.tag == kTreeTag) {
        // A tree takes the rain whether or not it still grows from it: nothing else on it is offered.
        if (auto* tree = touched.GetInParent<RainTree>()) {
            if (!tree->hasBeenRained) tree->OnRain();
            return;
        }
    }
    if (DrawingReactive::Offer(touched, DrawingType::Rain, &sceneObject())) return;
    if (auto* rainable = touched.Get<Rainable>()) rainable->OnRain();
}

}  // namespace game
