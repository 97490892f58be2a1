/*
 * Builds scene objects, attaches their components and passes messages to them. Attach takes
 * ownership and registers a component with the host, while Awaken is a separate step, so callers
 * can set fields in between. Hierarchy queries go through the Transform and turn its answers back
 * into scene objects.
 */
#include "engine/object/scene_object.hpp"

#include "engine/object/log.hpp"
#include "engine/object/object_host.hpp"
#include "engine/object/transform.hpp"

namespace engine {

SceneObject::SceneObject(World& world, ObjectHost& host, std::string n)
    : name(std::move(n)), _world(&world), _host(&host) {
    auto t = std::make_unique<Transform>();
    _transform = t.get();
    // Attach calls the host and fills _components, so both must be initialised by now.
    Attach(std::move(t), detail::TypeOf<Transform>());
}

SceneObject::~SceneObject() = default;

Component& SceneObject::Attach(std::unique_ptr<Component> c, const detail::ComponentType& type) {
    Component& ref = *c;
    ref._object = this;
    ref._type = &type;
    _hooks |= type.hooks;
    _components.push_back(std::move(c));
    // Comes last, so the host sees a component that already has its object, its type and its
    // owner.
    _host->Register(ref);
    return ref;
}

void SceneObject::Awaken(Component& c) { _host->Awaken(c); }

Component* SceneObject::AddOfType(const detail::ComponentType& type) {
    if (!type.create) return nullptr;
    Component& c = Attach(type.create(), type);
    Awaken(c);
    return &c;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Transform* p = _transform->parent();
    // A root has no parent to hold it inactive, so it counts as having an active one.
    bool parentActive = p ? p->sceneObject().activeInHierarchy() : true;
    _host->UpdateHierarchyActive(*this, parentActive);
}

SceneObject* SceneObject::parent() const {
    Transform* p = _transform->parent();
    return p ? &p->sceneObject() : nullptr;
}

int SceneObject::childCount() const { return _transform->childCount(); }

SceneObject* SceneObject::GetChild(int index) const {
    Transform* t = _transform->GetChild(index);
    return t ? &t->sceneObject() : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    Transform* t = _transform->Find(path);
    return t ? &t->sceneObject() : nullptr;
}

bool SceneObject::SendMessage(std::string_view method, const EntryArg& arg) {
    bool any = false;
    // Copy: an entry point may add components. Most messages have one receiver, which needs no list
    // (animation events and messages arrive every frame).
    Ref<Component> first;
    bool found = false;
    std::vector<Ref<Component>> others;
    for (auto& c : _components) {
        if (c->dead() || !c->HasEntryPoint(method)) continue;
        if (found) {
            others.emplace_back(c.get());
        } else {
            first = Ref<Component>(c.get());
            found = true;
        }
    }
    // Receivers are held as Refs because a call may destroy a later one, whose Ref then reads as
    // empty and is passed over.
    if (Component* c = first.get()) any = c->Call(method, arg);
    for (auto& r : others) {
        // The call stands left of ||, so it runs even when an earlier receiver returned true.
        if (Component* c = r.get()) any = c->Call(method, arg) || any;
    }
    // Reached only when no receiver returned true, so a component's own SetActive entry point that
    // does so comes first.
    if (!any && method == "SetActive") {
        bool on = false;
        if (detail::ArgTo(arg, on)) {
            SetActive(on);
            return true;
        }
    }
    return any;
}

}  // namespace engine
