#include "game/world/breakables/choppable_turtle_back.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/actors/player_trigger.hpp"

namespace game {

void ChoppableTurtleBack::Setup() {
    InteractableDestructable::Setup();
    // The shell's look lives on the turtle: its animators all play the break.
    if (engine::Transform* parent = transform().parent()) {
        _animators.clear();
        for (engine::Animator* animator : parent->GetComponentsInChildren<engine::Animator>())
            _animators.emplace_back(animator);
    }
    _turtle = FindTurtle();
}

// The turtle lives in a library above this one; it is found by the entry point it offers.
engine::Component* ChoppableTurtleBack::FindTurtle() const {
    for (engine::Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& component : t->sceneObject().components()) {
            if (component.get() != this && component->HasEntryPoint(kTurtleEntryPoint))
                return component.get();
        }
    }
    return nullptr;
}

void ChoppableTurtleBack::OnDeath() {
    InteractableDestructable::OnDeath();
    for (const auto& animator : _animators) {
        if (animator) animator->SetTrigger("ShellBroken");
    }
    if (shellClickBounds) shellClickBounds->SetActive(false);
    if (swordClickBounds) swordClickBounds->SetActive(true);
    if (playerTrigger) playerTrigger->SetEnabled(false);
    if (_turtle) _turtle->Call(kTurtleEntryPoint);
}

void ChoppableTurtleBack::DescribeFields(engine::Fields<ChoppableTurtleBack> f) {
    InteractableDestructable::DescribeFields(f);
    f.add("shellClickBounds", &ChoppableTurtleBack::shellClickBounds);
    f.add("swordClickBounds", &ChoppableTurtleBack::swordClickBounds);
}

}  // namespace game
