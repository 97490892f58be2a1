/*
 * Compares the object's position with lastPos on each frame and, past distanceThreshold, lets Drip
 * turn the object along its movement and place one drop. Drip then moves lastPos up, which starts
 * the next stretch. At most one drop falls per frame, so a jump of 1 with a threshold of 0.25
 * leaves one drop, not four.
 */
#include "game/creatures/ink/ink_fountain.hpp"

#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void InkFountain::DescribeFields(engine::Fields<InkFountain> f) {
    f.add("inkSprite", &InkFountain::inkSprite)
        .add("inkSprite2", &InkFountain::inkSprite2)
        .add("lastPos", &InkFountain::lastPos)
        .add("distanceThreshold", &InkFountain::distanceThreshold, 0.0f, 1000.0f)
        .add("widthParam", &InkFountain::widthParam, 0.0f, 1000.0f)
        .add("yMod", &InkFountain::yMod, 0.0f, 1000.0f);
}

void InkFountain::OnStart() { lastPos = transform().position(); }

void InkFountain::OnFrame() {
    if (engine::Distance(transform().position(), lastPos) > distanceThreshold) Drip();
}

void InkFountain::Drip() {
    const engine::Vector3 at = transform().position();
    // The turn comes first, because side and the drop's rotation are both read from the turned
    // transform.
    transform().SetRotation(engine::Quat::LookRotation(engine::Normalized(at - lastPos)));
    const engine::Vector3 side = engine::Cross(transform().forward(), transform().up());
    auto& random = world().random();
    engine::Transform* source = random.Range(0, 2) == 1 ? inkSprite2.get() : inkSprite.get();
    const float across = random.Range(-widthParam / 2, widthParam / 2);
    const float lift = random.Range(0.0f, yMod);
    if (source) {
        engine::SceneObject& drop = world().Instantiate(
            source->sceneObject(), at + side * across + engine::Vector3(0, lift, 0), transform().rotation());
        // The sources may wait switched off in the content; a drop is always seen.
        drop.SetActive(true);
    }
    // Moved up even when the chosen source is null; otherwise the next frame would drip again
    // without further movement.
    lastPos = at;
}

}  // namespace game
