#pragma once
// TouchButtonSound: a tappable level object that, when pressed, plays the audio source on its object
// and switches `enable` on for half a second of game time.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/ui_event.hpp"

namespace game {

class TouchButtonSound : public engine::Component, public engine::UIEventHandler {
public:
    engine::Ref<engine::SceneObject> enable;

    void OnPress(bool pressed) override;
    virtual void Pressed();

private:
    engine::Routine SwitchOffLater();
};

}  // namespace game
