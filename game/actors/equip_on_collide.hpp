#pragma once
// EquipOnCollide: a carried object lying about goes into the hand of the figure that bumps into it,
// or only into the hand of the one figure content names.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
struct Collision;
}

namespace game {

class CarriedObject;
class Stickman;

class EquipOnCollide : public engine::Component {
public:
    engine::Ref<Stickman> targetStickman;  // the only figure that may take it; empty: any figure

    void OnStart() override;
    // A figure bumping in takes the object, unless it is carried already or meant for another.
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Ref<CarriedObject> _carriedObject;
};

}  // namespace game
