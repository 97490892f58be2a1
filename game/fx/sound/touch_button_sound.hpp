#pragma once
// TouchButtonSound: a tappable level object. A press on its collider plays the audio source on its
// object and switches `enable` on for half a second of game time.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

class TouchButtonSound : public engine::Component {
public:
    engine::Ref<engine::SceneObject> enable;

    void OnMouseDown() override;

private:
    engine::Routine SwitchOffLater();
};

}  // namespace game
