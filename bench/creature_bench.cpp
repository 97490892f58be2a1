// What moving creatures cost: 200 frightened movers on a level with ink and water, every one asking
// the liquids under it each frame; half of them see the player and flee, the others wander about. The
// first benchmark times the creatures' own frame step (sight, flight or wander, facing, the liquid
// test, the choice), the second the whole frame around them (physics, animators).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/tag_constants.hpp"
#include "game/creatures/creature_moving.hpp"
#include "game/drawn_items/liquids/ink_patch.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/drawn_items/liquids/water_patch.hpp"

namespace {

using engine::Vector3;

constexpr int kCreatures = 200;
// Used for both the mask camera's view and the patches' scale. The two must agree, or a spot on a
// patch would not match the same spot on the mask.
constexpr float kSide = 64;  // the mask covers 64 by 64 units around the origin

// Has a single state, so setting the parameters changes no pose. One controller serves all 200
// animators.
std::shared_ptr<const engine::AnimatorController> Controller() {
    auto controller = std::make_shared<engine::AnimatorController>("BenchCreature");
    controller->AddLayer("Base").AddState("Default");
    controller->AddBool("PlayerSighted").AddBool("Moving").AddFloat("FacingAngle").AddInt("NextAction");
    for (const char* t : {"ChooseState", "Hit", "Die", "Freeze", "Thaw"}) controller->AddTrigger(t);
    return controller;
}

// The level both benchmarks run on. The constructor builds everything and runs it for a second, so
// timing starts with the creatures already acting. The world owns the creatures, and the vector
// only points at them.
struct CreatureLevel {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::vector<game::CreatureMoving*> creatures;

    CreatureLevel() {
        // A fixed seed gives each run the same draws from the world's generator, so the figures
        // can be compared.
        world.random().InitState(7);
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        AddLiquids();
        auto& ground = world.CreateObject("Ground");
        ground.tag = game::TagConstants::Terrain;
        ground.layer = game::LayerConstants::Terrain;
        // The box is 1 unit thick and centred at -0.5, which puts its top at y = 0.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({200, 1, 200}); });
        auto& player = world.CreateObject("Player");
        player.tag = game::TagConstants::Player;
        // Beyond the mask's edge at z = -32 and 12 units from the nearest row of creatures, at z =
        // -28.
        player.transform().SetPosition({0, 1, -40});
        player.AddWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetUseGravity(false); });
        player.Add<game::Player>();
        auto controller = Controller();
        for (int i = 0; i < kCreatures; ++i) {
            // Spread over the ground, in and out of the liquids, far enough apart not to touch.
            const Vector3 at{-28 + 4.0f * static_cast<float>(i % 15), 0.5f,
                             -28 + 4.0f * static_cast<float>(i / 15)};
            // Fifteen to a row: i = 47 is column 2, row 3, at x = -20, z = -16. Even numbers see
            // the player, which makes 100 of the 200, and since a row has an odd length they
            // alternate like the squares of a chessboard.
            creatures.push_back(&MakeCreature(at, controller, i % 2 == 0));
        }
        Frames(60);  // past the liquids' first second
    }

    // Builds a creature with its sight trigger on a child object. The root stays inactive until
    // the trigger and the settings are assigned, so the creature does not come to life half set
    // up.
    game::CreatureMoving& MakeCreature(Vector3 at,
                                       const std::shared_ptr<const engine::AnimatorController>& controller,
                                       bool sees) {
        auto& root = world.CreateObject("Mover");
        root.SetActive(false);
        root.transform().SetPosition(at);
        root.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1.2f, 0.6f, 0.8f}); });
        root.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetKinematic(true);
        });
        auto& sight = world.CreateObject("Sight");
        sight.transform().SetParent(&root.transform(), false);
        // With a radius of 1 the sphere does not reach the player, so sight comes from the
        // SetPlayerIsPresent call below and not from an overlap.
        sight.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
            s.SetRadius(1);
            s.SetTrigger(true);
        });
        auto& trigger = sight.Add<game::PlayerTrigger>();
        root.Add<engine::Animator>(controller);
        auto& creature = root.Add<game::CreatureMoving>();
        creature.sightTrigger = &trigger;
        creature.checkLiquids = true;
        creature.attidude = game::CreatureAttitude::Frightened;
        // The outermost creatures start 28 units from the centre and the mask ends at 32, which
        // leaves them 4 units to drift.
        creature.speed = 0.05f;  // slow, so the herd stays on the mask for the whole run
        creature.wanderDistanceMaximum = 1.5f;
        creature.idleTime = 0.3f;
        root.SetActive(true);
        if (sees) trigger.SetPlayerIsPresent(true);
        return creature;
    }

    // A camera above the level draws two coloured rectangles into a texture, and the water and ink
    // patches both take that texture as their mask. Liquids is added last, when both patches are
    // already children of its object.
    void AddLiquids() {
        // 192 pixels over 64 units give 3 pixels to a unit.
        auto mask = std::make_shared<engine::RenderTexture>(192, 192);
        auto& cam = world.CreateObject("Mask Camera");
        cam.transform().SetPosition({0, 20, 0});
        cam.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        cam.AddWith<engine::Camera>([&](engine::Camera& c) {
            c.orthographic = true;
            // This is half the height of the view, so 32 shows 64 units. The square texture makes
            // the width the same.
            c.orthographicSize = kSide / 2;
            // Only the mask shapes are on this layer, so the ground and the creatures leave no
            // colour in the mask.
            c.cullingMask = 1 << game::LayerConstants::LiquidMask;
            c.backgroundColor = engine::Color(0, 0, 0, 1);
            c.targetTexture = mask;
        });
        // Covers x from -26 to -2, and the next one x from 2 to 26, both with z from -30 to 30. Of
        // the 15 columns of creatures, those at x = -28, 0 and 28 start outside both.
        Shape({-14, 0, 0}, {24, 60}, engine::Color(0, 0, 0.9f, 1));
        Shape({14, 0, 0}, {24, 60}, engine::Color(0, 0.9f, 0, 1));
        auto& root = world.CreateObject("Liquids");
        Patch<game::WaterPatch>(root, mask);
        Patch<game::InkPatch>(root, mask);
        root.Add<game::Liquids>();
    }
    void Shape(Vector3 at, engine::Vector2 size, engine::Color c) {
        auto& o = world.CreateObject("Mask Shape");
        o.layer = game::LayerConstants::LiquidMask;
        o.transform().SetPosition(at);
        // A quad stands upright in its own XY plane. Turned 90 degrees about x it lies flat, and
        // size.y then runs along z.
        o.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        o.transform().SetLocalScale({size.x, size.y, 1});
        o.AddWith<engine::MeshFilter>(
            [](engine::MeshFilter& f) { f.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad)); });
        o.AddWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
            // An unlit material puts the colour into the mask as given, whatever the lighting.
            r.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", c));
        });
    }
    // Lays a patch of one liquid over the whole square the mask camera sees. The renderer and its
    // masked material are in place before the liquid's component is added.
    template <class Kind>
    void Patch(engine::SceneObject& root, const std::shared_ptr<engine::RenderTexture>& mask) {
        auto& o = world.CreateObject("Patch");
        o.transform().SetParent(&root.transform());
        o.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        o.transform().SetLocalScale({kSide, kSide, 1});
        o.AddWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
            auto material = engine::Material::Create("Engine/Textured");
            material->SetTexture("_Mask", mask);
            r.SetSharedMaterial(material);
        });
        o.Add<Kind>();
    }

    // The clock is manual, so it has to be advanced before each step for time to pass in the
    // world.
    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
};

// The creatures' frame steps alone, as the world calls them in a frame (the frame time of the last).
void BM_Creature200MovingFrameStep(benchmark::State& state) {
    CreatureLevel level;
    int fleeing = 0;
    // Counted once, after the level's first second and before the timing. It is reported so that a
    // run in which the sighted half did not flee can be told from a normal one.
    for (auto* c : level.creatures) fleeing += c->currentAction == game::CreatureAction::Fleeing;
    for (auto _ : state) {
        // Called directly, without a world step, so the clock stands still and neither physics nor
        // animators run inside the timing.
        for (auto* c : level.creatures) c->OnFrame();
    }
    state.counters["creatures"] = static_cast<double>(level.creatures.size());
    state.counters["fleeing"] = fleeing;
}
BENCHMARK(BM_Creature200MovingFrameStep)->Unit(benchmark::kMicrosecond);

// The whole frame with them: physics of their kinematic bodies and sight triggers, their animators.
void BM_Creature200MovingWholeFrame(benchmark::State& state) {
    CreatureLevel level;
    // One full frame for each iteration, on a level built once outside the timing.
    for (auto _ : state) level.Frames(1);
}
BENCHMARK(BM_Creature200MovingWholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
