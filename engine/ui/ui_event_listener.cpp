/*
 * Passes each event it receives on to a listener list with its own object as the first argument,
 * so one listener can serve many objects.
 */
#include "engine/ui/ui_event_listener.hpp"

#include "engine/object/scene_object.hpp"

namespace engine {

UIEventListener& UIEventListener::Get(SceneObject& object) {
    if (auto* l = object.Get<UIEventListener>()) return *l;
    // Reached only when the lookup found none, so later calls share this component.
    return object.Add<UIEventListener>();
}

void UIEventListener::OnPress(bool pressed) { onPress.Invoke(&sceneObject(), pressed); }
void UIEventListener::OnClick() { onClick.Invoke(&sceneObject()); }
void UIEventListener::OnHover(bool over) { onHover.Invoke(&sceneObject(), over); }
void UIEventListener::OnSelect(bool selected) { onSelect.Invoke(&sceneObject(), selected); }
void UIEventListener::OnDrag(Vector2 delta) { onDrag.Invoke(&sceneObject(), delta); }

}  // namespace engine
