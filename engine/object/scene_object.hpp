#pragma once
// SceneObject: a named, tagged, layered node of a scene with its components. Its placement and
// hierarchy are its Transform, which every object has as its first component.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/object.hpp"

namespace engine {

class ObjectHost;
class Scene;
class World;
class Transform;

class SceneObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    // The template this object was built from, when it is the root of a template's instance: a scene
    // written to a file keeps it as an instance with its changes.
    std::string templatePath;

    ~SceneObject() override;

    Transform& transform() const { return *_transform; }
    World& world() const { return *_world; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component built from `args`. On an active object its creation and enable hooks run
    // before this returns (while a scene or template is being built, once the build is done).
    template <class T, class... Args>
    T& Add(Args&&... args);
    // Adds a component and lets `init` set its fields before any of its hooks run.
    template <class T, class Init>
    T& AddWith(Init&& init);

    // Adds a component of a class known only by its type record (a scene file names it); null
    // when the class cannot be made without arguments.
    Component* AddOfType(const detail::ComponentType& type);

    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    // This object first, then its descendants depth-first in child order.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    // This object first, then each ancestor.
    template <class T>
    T* GetInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // Whether a component ever added here overrides a collision (or trigger) hook, so physics can
    // pass over objects with no one to tell without looking at their components.
    bool mayHearCollisions() const { return (_hooks & detail::kCollisionHook) != 0; }
    bool mayHearTriggers() const { return (_hooks & detail::kTriggerHook) != 0; }

    SceneObject* parent() const;
    int childCount() const;
    SceneObject* GetChild(int index) const;
    // A descendant by name or by a '/'-separated path of names.
    SceneObject* FindChild(std::string_view path) const;

    // Calls the entry point `method` on every component of this object that has it.
    bool SendMessage(std::string_view method, const EntryArg& arg = {});

private:
    friend class World;
    friend class Component;
    friend class SceneManager;
    SceneObject(World& world, ObjectHost& host, std::string name);
    Component& Attach(std::unique_ptr<Component> c, const detail::ComponentType& type);
    // Runs the hooks a newly added component is owed (none while its object is inactive or being built).
    void Awaken(Component& c);
    template <class T, class Fn>
    void Walk(bool includeInactive, Fn&& fn) const;

    World* _world;
    ObjectHost* _host;  // the same world, through the doors object/ may open
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    uint32_t _hooks = 0;  // every hook some component's class overrides
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
};

// ---- templates ----------------------------------------------------------------------------------

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "Add<T> needs a component type");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = static_cast<T&>(Attach(std::move(c), detail::TypeOf<T>()));
    Awaken(ref);
    return ref;
}

template <class T, class Init>
T& SceneObject::AddWith(Init&& init) {
    auto c = std::make_unique<T>();
    T& ref = *c;
    Attach(std::move(c), detail::TypeOf<T>());
    init(ref);
    Awaken(ref);
    return ref;
}

template <class T>
T* SceneObject::Get() const {
    for (auto& c : _components) {
        if (c->dead()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAll() const {
    std::vector<T*> out;
    for (auto& c : _components) {
        if (c->dead()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

}  // namespace engine

#include "engine/object/transform.hpp"

namespace engine {

template <class T, class Fn>
void SceneObject::Walk(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (auto& c : _components) {
        if (c->dead()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            if (fn(t)) return;
        }
    }
    for (Transform* child : _transform->children()) {
        child->sceneObject().Walk<T>(includeInactive, fn);
    }
}

template <class T>
T* SceneObject::GetInChildren(bool includeInactive) const {
    T* found = nullptr;
    // Depth-first: stop at the first match in hierarchy order.
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if (!includeInactive && !o->_activeInHierarchy) continue;
        if ((found = o->Get<T>())) return found;
        auto& kids = o->_transform->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->sceneObject());
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Walk<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return false;
    });
    return out;
}

template <class T>
T* SceneObject::GetInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->parent()) {
        const SceneObject& o = t->sceneObject();
        if (!includeInactive && !o._activeInHierarchy) continue;
        if (T* found = o.Get<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _object->Get<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _object->GetAll<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _object->GetAllInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _object->GetInParent<T>(includeInactive);
}

}  // namespace engine

namespace engine {

template <class T>
bool FieldCodec<Ref<T>>::Assign(Ref<T>& v, Object* o) {
    if (!o) {
        v = nullptr;
        return true;
    }
    T* t = nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
        if (auto* c = dynamic_cast<Component*>(o)) {
            t = &c->sceneObject();
        } else {
            t = dynamic_cast<SceneObject*>(o);
        }
    } else if constexpr (std::is_same_v<T, Object>) {
        t = o;
    } else {
        // An object named alone stands for its first component of the wanted kind.
        if (auto* so = dynamic_cast<SceneObject*>(o)) {
            t = so->Get<T>();
        } else {
            t = dynamic_cast<T*>(o);
        }
    }
    if (!t) return false;
    v = t;
    return true;
}

template <class T>
bool FieldCodec<Ref<T>>::IsFirst(const T* t) {
    if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Object>) {
        return dynamic_cast<const SceneObject*>(static_cast<const Object*>(t)) != nullptr;
    } else {
        auto* c = dynamic_cast<const Component*>(t);
        return c && c->sceneObject().Get<T>() == t;
    }
}

}  // namespace engine
