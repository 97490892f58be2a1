/*
 * Turns up to six marker objects into plain local points when the component is created, using one
 * table that pairs each point with its marker.
 */
#include "game/actors/stickman_features.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void StickmanFeatures::OnCreate() {
    const std::pair<engine::Vector3*, engine::Ref<engine::SceneObject>*> markers[] = {
        {&leftHand, &leftHandObject},   {&rightHand, &rightHandObject}, {&leftFoot, &leftFootObject},
        {&rightFoot, &rightFootObject}, {&leftEye, &leftEyeObject},     {&rightEye, &rightEyeObject}};
    // A missing marker leaves its point unchanged. Positions are copied before any object is
    // destroyed.
    for (auto [point, marker] : markers)
        if (*marker) *point = (*marker)->transform().localPosition();
    if (reference) world().Destroy(reference.get());
    for (auto [point, marker] : markers)
        if (*marker) world().Destroy(marker->get());
}

}  // namespace game
