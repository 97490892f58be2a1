#pragma once
// ObjectHost: the narrow doors through which scene objects, their components and their transforms
// reach the world that holds them: the life-cycle calls, time and routines, the count of moves, and
// the scenes' lists of root objects. The world (engine/scene/world.hpp) implements it, so object/
// depends on nothing above it. Only the object classes open the doors.
#include <cstdint>

namespace engine {

class Component;
class RoutineRunner;
class SceneObject;
class Time;
class Transform;

class ObjectHost {
public:
    ObjectHost(const ObjectHost&) = delete;
    ObjectHost& operator=(const ObjectHost&) = delete;

protected:
    ObjectHost() = default;
    ~ObjectHost() = default;

    // Grows whenever any transform's placement changes, so systems that mirror placements (physics)
    // can tell cheaply whether anything moved since they last looked.
    uint64_t movedCount() const { return _moved; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    virtual Time& time() = 0;
    virtual RoutineRunner& routines() = 0;
    void NoteMoved() { ++_moved; }

    // A component was added to its object.
    virtual void Register(Component& c) = 0;
    // Runs the hooks a newly added component is owed.
    virtual void Awaken(Component& c) = 0;
    virtual void Enable(Component& c) = 0;
    virtual void Disable(Component& c) = 0;
    virtual void UpdateHierarchyActive(SceneObject& o, bool parentActive) = 0;
    // `o`'s transform has just left `oldParent` (null: it was a root) for its present parent: the
    // world moves it in or out of its scene's root objects and gives it its new parent's scene.
    virtual void Reparent(SceneObject& o, Transform* oldParent) = 0;
    // Where a root object stands among its scene's root objects (0 outside any scene).
    virtual int RootIndex(const SceneObject& o) const = 0;

    uint64_t _moved = 0;
};

}  // namespace engine
