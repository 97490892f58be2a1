#pragma once
// A small world for creatures: the player with a drawn body on the ground, the bus, a camera, the
// effects manager and the music, a patch of water, ink and lava read through a liquid mask, the ice
// cube's template, a fixed frame time (one physics step a frame) and a seeded random source. Any kind
// of creature is made in a line: `Make<Kind>(at, setup)` gives it a sight sphere, a box collider, a
// kinematic body, a look with a renderer and an animator whose small controller has the state and
// parameter names the creature code uses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/fx_templates.hpp"
#include "content/templates/stickman_templates.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_source.hpp"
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
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/actors/walk_target.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/tag_constants.hpp"
#include "game/creatures/creature.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/drawn_items/liquids/ink_patch.hpp"
#include "game/drawn_items/liquids/lava_patch.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/drawn_items/liquids/water_patch.hpp"
#include "game/fx/fx_manager.hpp"
#include "tests/game/actors/figure_record.hpp"
#include "tests/support/test_world.hpp"

namespace creatures_test {

using engine::Vector2;
using engine::Vector3;

// Where each liquid lies on the ground (x and z ranges), inside the mask's 16 by 16 units.
struct Area {
    Vector2 min, max;
    Vector3 center() const { return {(min.x + max.x) / 2, 0, (min.y + max.y) / 2}; }
};
inline constexpr Area kWater{{-7, 3}, {-3, 7}};
inline constexpr Area kInk{{3, 3}, {7, 7}};
inline constexpr Area kLava{{-7, -7}, {-3, -3}};
inline constexpr Vector3 kPlayerStart{0, 0, -7};

// Notes every message on the channels it is told to hear, in order.
struct BusListener : engine::Component {
    std::vector<std::pair<std::string, std::string>> heard;  // channel, text
    std::string channel;
    void Hear(const game::Message& m) { heard.emplace_back(channel, m.message); }
};

class CreatureScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;  // one physics step a frame
    static constexpr uint32_t kSeed = 20261230;

    engine::TestWorld world;
    game::Player* player = nullptr;
    game::FXManager* fx = nullptr;
    game::MusicController* music = nullptr;
    game::Liquids* liquids = nullptr;

    CreatureScene() {
        game::SaveGameManager::ResetForTests();
        world.random().InitState(kSeed);
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        content::RegisterFXTemplates(world);
        RegisterIceCube();
        world.CreateObject("Messenger").Add<game::Messenger>();
        AddCamera();
        AddGround();
        AddPlayer();
        fx = &world.CreateObject("FX").AddWith<game::FXManager>([](game::FXManager& m) {
            m.alert = content::FXTemplatePath(game::FXType::Alert);
            m.bite = content::FXTemplatePath(game::FXType::Bite);
            m.claw = content::FXTemplatePath(game::FXType::Claw);
            m.hit = content::FXTemplatePath(game::FXType::Hit);
            m.slash = content::FXTemplatePath(game::FXType::Slash);
        });
        AddMusic();
        world.CreateObject("DrawingManager").Add<game::DrawingManager>();
        AddLiquids();
        Step();
    }
    ~CreatureScene() override { game::SaveGameManager::ResetForTests(); }

    void Step(int frames = 1) { world.StepFrames(frames, kFrame); }
    void StepSeconds(float seconds) { world.StepSeconds(seconds, kFrame); }
    // Past the second in which the liquids read their masks and answer nothing.
    void LetLiquidsSettle() { StepSeconds(1.1f); }

    // A creature of `Kind` at `at`: its object holds the box collider, the kinematic body, an audio
    // source and the creature; children hold the sight sphere ("Sight", radius `sight`), the look (a
    // renderer) and the animator. `setup` sets fields before any hook runs.
    template <class Kind>
    Kind& Make(Vector3 at, std::function<void(Kind&)> setup = {}, float sight = 3) {
        engine::SceneObject& root = world.CreateObject("Creature");
        root.SetActive(false);  // built whole before its creation step looks for its parts
        root.transform().SetPosition(at);
        root.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1.2f, 0.6f, 0.8f}); });
        root.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetKinematic(true);
        });
        root.AddWith<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
        engine::SceneObject& sightObject = Child(root, "Sight");
        sightObject.AddWith<engine::SphereCollider>([&](engine::SphereCollider& s) {
            s.SetRadius(sight);
            s.SetTrigger(true);
        });
        auto& trigger = sightObject.Add<game::PlayerTrigger>();
        engine::SceneObject& look = Child(root, "Look");
        look.AddWith<engine::MeshFilter>(
            [](engine::MeshFilter& f) { f.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad)); });
        look.AddWith<engine::MeshRenderer>([](engine::MeshRenderer& r) {
            r.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", engine::Color::white()));
        });
        look.Add<engine::Animator>(CreatureController());
        Kind& creature = root.Add<Kind>();  // the object is off: no hook runs yet
        creature.sightTrigger = &trigger;
        if (setup) setup(creature);
        root.SetActive(true);
        return creature;
    }

    // The player steps into (or out of) the creature's sight at once, as the trigger would have it.
    static void SetInSight(game::Creature& creature, bool inSight) {
        creature.sightTrigger->SetPlayerIsPresent(inSight);
    }
    void PlacePlayer(Vector3 at) { player->transform().SetPosition(at + Vector3(0, 1, 0)); }

    BusListener& Listen(const std::string& channel) {
        auto& listener = world.CreateObject("Listener " + channel).Add<BusListener>();
        listener.channel = channel;
        game::Messenger::instance->Subscribe(channel, {&listener, &BusListener::Hear});
        return listener;
    }

    // The renderer the flash and fade act on, and its colour now.
    static engine::Color LookColor(game::Creature& creature) {
        return creature.renderers().front()->material()->color();
    }

    // The small controller of every test creature: its idle state "Default" and the parameters the
    // creature code sets, so no warning hides a real one.
    static std::shared_ptr<const engine::AnimatorController> CreatureController() {
        auto controller = std::make_shared<engine::AnimatorController>("TestCreature");
        auto& layer = controller->AddLayer("Base");
        layer.AddState("Default");
        layer.AddState("Away");  // any state that is not the idle one
        controller->AddBool("PlayerSighted").AddBool("Moving").AddFloat("FacingAngle").AddInt("NextAction");
        for (const char* t : {"ChooseState", "Hit", "Die", "Freeze", "Thaw"}) controller->AddTrigger(t);
        return controller;
    }

private:
    static engine::SceneObject& Child(engine::SceneObject& parent, const char* name) {
        engine::SceneObject& child = parent.world().CreateObject(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }

    // The ice cube: a cube whose child's animator has "Frozen" and "Melt" and the trigger "Melt".
    void RegisterIceCube() {
        world.resources().RegisterTemplate("Prefabs/IceCube", [](engine::SceneObject& root) {
            root.transform().SetLocalScale({1, 1, 0.7f});
            auto controller = std::make_shared<engine::AnimatorController>("TestIceCube");
            auto& layer = controller->AddLayer("Base");
            layer.AddState("Idle");
            layer.AddState("Frozen");
            layer.AddState("Melt");
            controller->AddTrigger("Melt");
            layer.anyStateTransitions.push_back({"Melt", {{engine::AnimatorConditionMode::If, "Melt"}}});
            engine::SceneObject& ice = Child(root, "Ice");
            ice.Add<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(controller));
        });
    }

    void AddCamera() {
        auto& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({0, 30, 0});
        cam.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        cam.AddWith<engine::Camera>([](engine::Camera& c) {
            c.orthographic = true;
            c.orthographicSize = 10;
        });
    }

    void AddGround() {
        auto& ground = world.CreateObject("Ground");
        ground.tag = game::TagConstants::Terrain;
        ground.layer = game::LayerConstants::Terrain;
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({60, 1, 60}); });
    }

    void AddPlayer() {
        world.CreateObject("Walk Marker").Add<game::WalkTarget>();
        auto& object = world.CreateObject("Player");
        object.tag = game::TagConstants::Player;
        object.layer = game::LayerConstants::Stickman;
        object.transform().SetPosition(kPlayerStart + Vector3(0, 1, 0));
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& body) {
            body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        });
        object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
            c.SetRadius(0.6f);
            c.SetHeight(2);
        });
        player = &object.Add<game::Player>();
        auto& body = world.CreateObject("Body").Add<game::StickmanDrawing>();
        player->SetStickmanDrawing(body);
        body.LoadDrawing(actors_test::FigureRecord(), false);
    }

    // A combat layer whose queue the tests can read.
    void AddMusic() {
        auto& root = world.CreateObject("Music");
        music = &root.Add<game::MusicController>();
        auto& layer = Child(root, "Combat");
        layer.Add<engine::AudioSource>();
        layer.AddWith<game::DynamicMusic>([](game::DynamicMusic& m) {
            m.queue = game::MusicQueue::Combat;
            m.playOnStart = false;
        });
    }

    // A camera paints the mask layer of the 16 by 16 units around the origin into a 48 by 48 mask
    // (3 pixels a unit), and one patch of each liquid reads its part of it.
    void AddLiquids() {
        auto mask = std::make_shared<engine::RenderTexture>(48, 48);
        auto& cam = world.CreateObject("Mask Camera");
        cam.transform().SetPosition({0, 20, 0});
        cam.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        cam.AddWith<engine::Camera>([&](engine::Camera& c) {
            c.orthographic = true;
            c.orthographicSize = 8;
            c.cullingMask = 1 << game::LayerConstants::LiquidMask;
            c.backgroundColor = engine::Color(0, 0, 0, 1);
            c.targetTexture = mask;
        });
        auto& root = world.CreateObject("Liquids");
        Paint(kWater, engine::Color32{0, 0, 230, 255});
        Paint(kInk, engine::Color32{0, 230, 0, 255});
        Paint(kLava, engine::Color32{230, 60, 0, 255});
        Patch<game::WaterPatch>(root, mask, "Water", kWater);
        Patch<game::InkPatch>(root, mask, "Ink", kInk);
        Patch<game::LavaPatch>(root, mask, "Lava", kLava);
        liquids = &root.Add<game::Liquids>();
    }

    void Paint(const Area& area, engine::Color32 colour) {
        auto& o = world.CreateObject("Mask Shape");
        o.layer = game::LayerConstants::LiquidMask;
        o.transform().SetPosition(area.center());
        o.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        o.transform().SetLocalScale({area.max.x - area.min.x, area.max.y - area.min.y, 1});
        o.AddWith<engine::MeshFilter>(
            [](engine::MeshFilter& f) { f.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad)); });
        o.AddWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
            r.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", engine::ToColor(colour)));
        });
    }

    // A patch as big as the mask, reading all of it: its own liquid is what its colour test finds.
    template <class Kind>
    void Patch(engine::SceneObject& root, const std::shared_ptr<engine::RenderTexture>& mask,
               const char* name, const Area&) {
        auto& o = world.CreateObject(name);
        o.transform().SetParent(&root.transform());
        o.transform().SetPosition({0, 0, 0});
        o.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        o.transform().SetLocalScale({16, 16, 1});
        o.AddWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
            auto material = engine::Material::Create("Engine/Textured", engine::Color::white());
            material->SetTexture("_Mask", mask);
            r.SetSharedMaterial(material);
        });
        o.Add<Kind>();
    }
};

}  // namespace creatures_test
