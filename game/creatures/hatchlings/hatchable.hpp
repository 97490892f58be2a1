#pragma once
// Hatchable: a creature hatched from a drawn egg. At its start step it binds to the nearest active
// nest in the scene and the nest holds it, so the nest reads as full while it lives.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class Nest;

class Hatchable : public engine::Component {
public:
    engine::Ref<Nest> nest;  // the nest it belongs to; set by the start step

    void OnStart() override { BindToNearestNest(); }
    static void DescribeFields(engine::Fields<Hatchable>) {}

protected:
    // Takes the nearest active nest; on equal distances the one the scene lists first.
    void BindToNearestNest();
};

}  // namespace game
