#pragma once
// UIEventListener: lets code listen to the UI events of any object, for example to add a click
// listener that receives the clicked object. `Get` adds one to the object when it has none.
#include "engine/object/component.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class SceneObject;

class UIEventListener : public Component, public UIEventHandler {
public:
    UIListenerList<SceneObject*> onClick;
    UIListenerList<SceneObject*, bool> onPress;
    UIListenerList<SceneObject*, bool> onHover;
    UIListenerList<SceneObject*, bool> onSelect;
    UIListenerList<SceneObject*, Vector2> onDrag;

    static UIEventListener& Get(SceneObject& object);

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnHover(bool over) override;
    void OnSelect(bool selected) override;
    void OnDrag(Vector2 delta) override;
};

}  // namespace engine
