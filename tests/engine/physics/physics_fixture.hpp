/*
 * Builds the small scenes the physics tests share and steps them at a fixed frame time. The
 * builders create an object in the given world, place it and add a collider, and return a
 * reference so the caller can add more. Record attaches a component that writes callbacks into a
 * list owned by the test, and Folded reduces that list to the lines worth comparing.
 */
#pragma once
// Small scenes for the physics tests: boxes, balls and a recorder of every callback.
#include <string>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "tests/support/test_world.hpp"

namespace engine::physics_test {

// One physics step per frame keeps the arithmetic of the tests simple.
constexpr float kStep = 0.02f;

// At 0.02 s a step, 50 steps are one simulated second.
inline void Steps(TestWorld& w, int n) { w.StepFrames(n, kStep); }

// Adds no Rigidbody, so gravity and forces leave the box where it is until the caller adds one.
inline SceneObject& Box(TestWorld& w, const std::string& name, Vector3 pos, Vector3 size,
                        bool trigger = false, int layer = 0) {
    SceneObject& o = w.CreateObject(name);
    o.layer = layer;
    o.transform().SetPosition(pos);
    o.AddWith<BoxCollider>([&](BoxCollider& b) {
        b.SetSize(size);
        b.SetTrigger(trigger);
    });
    return o;
}

// Unlike Box, this adds a Rigidbody unless `body` is false.
inline SceneObject& Ball(TestWorld& w, const std::string& name, Vector3 pos, float radius, bool body = true) {
    SceneObject& o = w.CreateObject(name);
    o.transform().SetPosition(pos);
    o.AddWith<SphereCollider>([&](SphereCollider& s) { s.SetRadius(radius); });
    if (body) o.Add<Rigidbody>();
    return o;
}

// Writes every callback it gets as "<object>:<Kind>:<other object>".
struct Recorder : Component {
    // While this is null, Note writes nothing, though entered collisions are still kept.
    std::vector<std::string>* out = nullptr;
    std::vector<Collision> collisions;
    void Note(const char* kind, const std::string& other) {
        if (out) out->push_back(sceneObject().name + ":" + kind + ":" + other);
    }
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        Note("CollisionEnter", c.sceneObject->name);
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.sceneObject->name); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.sceneObject->name); }
    void OnTriggerEnter(Collider& c) override { Note("TriggerEnter", c.sceneObject().name); }
    void OnTriggerStay(Collider& c) override { Note("TriggerStay", c.sceneObject().name); }
    void OnTriggerExit(Collider& c) override { Note("TriggerExit", c.sceneObject().name); }
};

// The recorder keeps the address of `out`, so the list must outlive the last callback.
inline Recorder& Record(SceneObject& o, std::vector<std::string>& out) {
    return o.AddWith<Recorder>([&](Recorder& r) { r.out = &out; });
}

// Lines of `log` that start with `prefix`, with stays folded: "A:TriggerStay:B" x n becomes one line.
inline std::vector<std::string> Folded(const std::vector<std::string>& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : log) {
        // A match at position 0 is a plain "starts with". End the prefix with the colon, since "A"
        // would also take lines of an object named "AB".
        if (line.rfind(prefix, 0) != 0) continue;
        // Compares with the last kept line, so lines dropped by the prefix do not split a run. X,
        // X, Y, X becomes X, Y, X.
        if (!out.empty() && out.back() == line) continue;
        out.push_back(line);
    }
    return out;
}

}  // namespace engine::physics_test
