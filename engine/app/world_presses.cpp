#include "engine/app/world_presses.hpp"

#include <vector>

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void WorldPresses::OnInput() {
    const Input* input = _world->findSystem<Input>();
    if (!input) return;
    for (const Touch& touch : input->touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        const UISystem* ui = _world->findSystem<UISystem>();
        if (ui && ui->IsOverUI(touch.position)) continue;
        Camera* camera = Camera::main();
        if (!camera) return;
        RaycastHit hit;
        if (!Physics::Raycast(camera->ScreenPointToRay(touch.position), hit, maxDistance,
                              LayerMask::DefaultRaycastLayers(), QueryTriggerInteraction::Collide))
            continue;
        Collider* collider = hit.collider.get();
        if (!collider) continue;
        // Refs: a handler may destroy or add components.
        std::vector<Ref<Component>> receivers;
        for (const auto& c : collider->sceneObject().components()) receivers.emplace_back(c.get());
        for (auto& receiver : receivers) {
            if (receiver && receiver->isActiveAndEnabled()) receiver->OnMouseDown();
        }
    }
}

}  // namespace engine
