#pragma once
// UICenterOnChild: when a drag of the scroll view above ends, springs the child of this object that
// will come to rest nearest the middle of the panel into the middle, and reports it through
// `onCenter` at once (the spring then runs on real time). Code can centre a given child with CenterOn.
#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class SceneObject;
class Transform;
class UIScrollView;

class UICenterOnChild : public Component {
public:
    float springStrength = 8.0f;
    UIListenerList<SceneObject*> onCenter;  // the centred object
    EventList onFinished;                   // the spring has arrived

    static void DescribeFields(Fields<UICenterOnChild> f) {
        f.add("springStrength", &UICenterOnChild::springStrength, 0.0f, 1000.0f)
            .add("onFinished", &UICenterOnChild::onFinished);
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    SceneObject* centeredObject() const { return _centered.get(); }
    // Centres the active child nearest to where the content will rest.
    void Recenter();
    void CenterOn(Transform* target);

private:
    void Arrived() { onFinished.Invoke(); }
    void Subscribe();

    Ref<UIScrollView> _scrollView;
    Ref<SceneObject> _centered;
    bool _started = false;
};

}  // namespace engine
