/*
 * The CarriedObject beside this component is looked up once at start, and a collision with a
 * fitting figure hands it over through EquipTo.
 */
#include "game/actors/equip_on_collide.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/actors/carried_object.hpp"
#include "game/actors/stickman.hpp"

namespace game {

void EquipOnCollide::OnStart() {
    _carriedObject = GetComponent<CarriedObject>();
    if (!_carriedObject)
        engine::Log::Warning("EquipOnCollide on " + name() + " has no carried object to give");
}

void EquipOnCollide::OnCollisionEnter(const engine::Collision& collision) {
    // An object already carried is not taken from its carrier by another bump.
    if (!_carriedObject || _carriedObject->carried || !collision.collider) return;
    Stickman* figure = collision.collider->GetComponent<Stickman>();
    if (!figure || (targetStickman && targetStickman.get() != figure)) return;
    _carriedObject->EquipTo(figure);
}

}  // namespace game
