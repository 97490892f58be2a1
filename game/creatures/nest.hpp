#pragma once
// Nest: where a drawn egg hatches. It holds what it hatches and whether an egg has claimed it; the
// hatched creature binds itself to the nest, and while one sits in it the nest is not empty, so a
// second egg rots. Its renderer toggles switch the hatched creature's object on and off with it.
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/drawn_items/eggs/egg_nest.hpp"
#include "game/world/visibility/toggled_nest.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class Nest : public ToggledNest, public EggNest {
public:
    static constexpr float kBurnTime = 2;  // a dragon's nest burns this long before it goes

    HatchType hatchType = HatchType::None;  // content: what an egg laid here hatches
    bool occupied = false;
    engine::Ref<engine::SceneObject> hatchable;  // the hatched creature sitting in it, if any

    static void DescribeFields(engine::Fields<Nest> f);

    HatchType Hatches() const override { return hatchType; }
    bool IsOccupied() const override { return occupied; }
    void SetOccupied() override { occupied = true; }
    void SetFree() override { occupied = false; }
    bool IsEmpty() const override { return !hatchable; }
    // Plays "Hatch" on the nest's animator and takes the nest away after kBurnTime.
    void BurnUp() override;
    engine::Component& nestComponent() override { return *this; }

    engine::SceneObject* hatchedObject() const override { return hatchable.get(); }
};

}  // namespace game
