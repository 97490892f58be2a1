#pragma once
// One small hand-built mine on the ground plane, piece centres 7.5 apart:
//
//   Launcher (0) - Straight A (7.5) - Switch (15) - Straight B (22.5)        z = 0
//                                       |
//                                     Curve 1 (15) - Curve 2 (22.5)           z = -7.5
//                                                       |
//                                                     End (22.5)              z = -15
//
// The switch's straight branch ends the line at Straight B, its curved branch runs two curves in a
// row down to End. A cart with drill particles, stuck dust, a box collider and an animator with the
// cart's parameters stands on the launcher.
#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/world/machines/drill_cart.hpp"
#include "game/world/machines/track_piece.hpp"
#include "game/world/machines/track_switch.hpp"
#include "tests/support/test_world.hpp"

namespace mine_test {

using engine::Vector3;
using game::DrillCart;
using game::TrackPiece;
using game::TrackSwitch;
using game::TrackType;

inline std::shared_ptr<engine::AnimatorController> CartController() {
    auto c = std::make_shared<engine::AnimatorController>("cart");
    c->AddLayer("Base").AddState("Drill_Cart_Idle");
    c->layers[0].AddState("Drill_Cart_Inactive_Backwards");
    c->AddTrigger("Rotate").AddTrigger("PowerOff").AddBool("Moving").AddBool("Rotating");
    return c;
}

struct Mine {
    engine::TestWorld world;
    TrackPiece* launcher = nullptr;
    TrackPiece* straightA = nullptr;
    TrackSwitch* rail = nullptr;
    TrackPiece* straightB = nullptr;
    TrackPiece* curve1 = nullptr;
    TrackPiece* curve2 = nullptr;
    TrackPiece* end = nullptr;
    DrillCart* cart = nullptr;
    engine::SceneObject* drillParticles = nullptr;
    engine::BoxCollider* cartBox = nullptr;
    engine::Animator* cartAnim = nullptr;

    TrackPiece& Piece(const char* name, TrackType type, Vector3 at, float yaw = 0) {
        engine::SceneObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        o.transform().SetRotation(engine::Quat::Euler(0, yaw, 0));
        return o.AddWith<TrackPiece>([&](TrackPiece& t) { t.trackType = type; });
    }
    TrackSwitch& Switch(const char* name, Vector3 at, bool curvedShown, float zScale = 1) {
        engine::SceneObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        o.transform().SetLocalScale({1, 1, zScale});
        for (const char* child : {"Straight", "Curved"}) {
            engine::SceneObject& c = world.CreateObject(child);
            c.transform().SetParent(&o.transform(), false);
            c.SetActive((std::string(child) == "Curved") == curvedShown);
        }
        return o.AddWith<TrackSwitch>([](TrackSwitch& t) { t.trackType = TrackType::Switch; });
    }
    // The cart's right axis along the rails, its drill end at +z of its own frame.
    DrillCart& Cart(Vector3 at, bool stuck = false) {
        engine::SceneObject& o = world.CreateObject("Drill Cart");
        o.tag = DrillCart::kTag;
        o.transform().SetPosition(at);
        cartBox = &o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({2, 2, 3});
            b.SetCenter({0, 1, 1});
        });
        engine::SceneObject& look = world.CreateObject("Look");
        look.transform().SetParent(&o.transform(), false);
        cartAnim =
            &look.AddWith<engine::Animator>([](engine::Animator& a) { a.SetController(CartController()); });
        drillParticles = &world.CreateObject("DrillParticles");
        drillParticles->transform().SetParent(&o.transform(), false);
        drillParticles->transform().SetLocalPosition({0.5f, 1, 2});
        engine::SceneObject& chips = world.CreateObject("Chips");
        chips.transform().SetParent(&drillParticles->transform(), false);
        chips.Add<engine::ParticleSystem>();
        engine::SceneObject& dust = world.CreateObject("StuckParticles");
        dust.transform().SetParent(&o.transform(), false);
        dust.Add<engine::ParticleSystem>();
        return o.AddWith<DrillCart>([&](DrillCart& c) { c.stuck = stuck; });
    }

    explicit Mine(bool withCart = true, bool curvedShown = false) {
        launcher = &Piece("Launcher", TrackType::Launcher, {0, 0, 0});
        straightA = &Piece("Straight A", TrackType::Straight, {7.5f, 0, 0});
        rail = &Switch("Switch", {15, 0, 0}, curvedShown);
        straightB = &Piece("Straight B", TrackType::Straight, {22.5f, 0, 0});
        // Curve 1 joins the switch above it (-forward) and Curve 2 to its right (-right, turned round).
        curve1 = &Piece("Curve 1", TrackType::Curved, {15, 0, -7.5f}, 180);
        curve2 = &Piece("Curve 2", TrackType::Curved, {22.5f, 0, -7.5f});
        end = &Piece("End", TrackType::Straight, {22.5f, 0, -15}, 90);
        if (withCart) cart = &Cart({0, 0, 0});
        world.StepFrame();
    }

    // Frames of 1/60 s until `done` holds (at most `limit`); the seconds they took.
    template <class Done>
    float Until(Done done, int limit = 1200) {
        int frames = 0;
        while (!done() && frames < limit) {
            world.StepFrame();
            ++frames;
        }
        return frames / 60.0f;
    }
    void Launch() {
        cart->moveTrigger = true;
        world.StepFrame();
    }
};

}  // namespace mine_test
