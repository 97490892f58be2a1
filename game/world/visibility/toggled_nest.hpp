#pragma once
// What a renderer toggle needs of a nest of drawn eggs: the object of the creature hatched from it,
// switched on and off with the nest. The creatures' nest implements it.
#include "engine/object/component.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class ToggledNest : public engine::Component {
public:
    // The hatched creature's object, or null while the nest has none.
    virtual engine::SceneObject* hatchedObject() const = 0;
};

}  // namespace game
