#pragma once
// Nest: where a drawn egg hatches. It holds what it hatches and whether an egg has claimed it; the
// hatched creature binds itself to the nest, and while one sits in it the nest is not empty, so a
// second egg rots. Its renderer toggles switch the hatched creature's object on and off with it. A
// carrier bird's nest also holds the feathers that call the bird and the point it flies the player to.
#include <string>
#include <vector>

#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/system.hpp"
#include "game/creatures/hatchlings/hatchable.hpp"
#include "game/drawn_items/eggs/egg_nest.hpp"
#include "game/world/visibility/toggled_nest.hpp"

namespace engine {
class Animator;
class SceneObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class Feather;
class Nest;

// The nests of a world, in the order they were made, so a new hatchling looks at nests only rather
// than at every component of the scene.
class NestRegistry final : public engine::System {
public:
    explicit NestRegistry(engine::World&) {}
    void Add(Nest& nest);
    void Remove(const Nest& nest);
    const std::vector<engine::Ref<Nest>>& nests() const { return _nests; }

private:
    std::vector<engine::Ref<Nest>> _nests;
};

class Nest : public ToggledNest, public EggNest {
public:
    static constexpr float kBurnTime = 2;  // a dragon's nest burns this long before it goes

    engine::Ref<Feather> feather;                     // content: the player entering it calls the bird
    std::vector<engine::Ref<Feather>> extraFeathers;  // content: further feathers that call it
    engine::Ref<engine::Transform> dropOff;           // content: where the bird sets the player down
    engine::Ref<engine::Transform> midPoint;          // content, optional: a waypoint of its flights
    bool limitBillboard = false;                      // the hatchling's camera-facing turn is damped
    HatchType hatchType = HatchType::None;            // content: what an egg laid here hatches
    engine::Ref<Hatchable> hatchable;                 // the hatched creature sitting in it, if any
    bool occupied = false;
    std::string puzzleKey;  // content: the expansion's finished-puzzle key an egg here records

    static void DescribeFields(engine::Fields<Nest> f);

    void OnCreate() override;
    void OnDestroy() override;

    HatchType Hatches() const override { return hatchType; }
    bool IsOccupied() const override { return occupied; }
    // Claims the nest; a puzzle key is recorded and saved the first time only.
    void SetOccupied() override;
    void SetFree() override { occupied = false; }
    bool IsEmpty() const override { return !hatchable; }
    // Plays "Hatch" on the nest's animator and takes the nest away after kBurnTime; a nest with
    // nothing to show its burning stays.
    void BurnUp() override;
    engine::Component& nestComponent() override { return *this; }

    engine::SceneObject* hatchedObject() const override;

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
