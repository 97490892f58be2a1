#include "game/drawn_items/eggs/egg_effect.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/drawn_items/drawing_reactive.hpp"
#include "game/drawn_items/eggs/egg_drawing.hpp"
#include "game/drawn_items/eggs/egg_nest.hpp"

namespace game {

void EggEffect::OnTriggerStay(engine::Collider& other) {
    engine::SceneObject& touched = other.sceneObject();
    // An object with its own reaction to eggs takes the egg before any nest.
    if (DrawingReactive::Offer(touched, DrawingType::Egg, &sceneObject())) return;
    if (!egg || egg->inNest || egg->inFullNest || touched.tag != EggNest::kTag) return;
    EggNest* found = touched.Get<EggNest>();
    if (!found) return;
    engine::Component& component = found->nestComponent();
    eggNest = component;
    if (!component.enabled() || found->IsOccupied()) return;
    // A fat bird's nest takes every egg laid while it is empty.
    if (found->Hatches() != HatchType::FatBird) found->SetOccupied();
    egg->nest = component;
    if (found->IsEmpty()) {
        egg->inNest = true;
        egg->hatchType = found->Hatches();
    } else {
        egg->inFullNest = true;
    }
}

}  // namespace game
