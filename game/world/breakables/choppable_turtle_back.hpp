#pragma once
// ChoppableTurtleBack: the shell on a turtle's back. Broken, every animator of the turtle plays
// "ShellBroken", taps move from the shell to the turtle's sword area, and the turtle is told through
// its "ShellBroken" entry point, so it becomes vulnerable.
#include "engine/object/ref.hpp"
#include "game/world/interactable_destructable.hpp"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {

class ChoppableTurtleBack : public InteractableDestructable {
public:
    static constexpr const char* kTurtleEntryPoint = "ShellBroken";

    engine::Ref<engine::SceneObject> shellClickBounds;  // content: the shell's tap area
    engine::Ref<engine::SceneObject> swordClickBounds;  // content: the turtle's own sword tap area

    void Setup() override;
    void OnDeath() override;

    engine::Component* turtle() const { return _turtle.get(); }

    static void DescribeFields(engine::Fields<ChoppableTurtleBack> f);

private:
    engine::Component* FindTurtle() const;

    engine::Ref<engine::Component> _turtle;
};

}  // namespace game
