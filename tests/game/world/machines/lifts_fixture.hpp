/*
 * Sets up a world in which elevators and other machines can be driven frame by frame from a test.
 * The Lifts constructor makes the messenger and the camera first, adds the player if asked, and
 * ends with one frame, so a test starts from a world that has already run once. MakeElevator then
 * adds lifts on demand, and the static and const helpers act on those lifts or read state back.
 * Objects belong to the world; the raw pointers kept here only refer to them and are of use as
 * long as the struct lives.
 */
#pragma once
// A small world for lifts and rides: the bus, a game camera and the scene's player, floating at the
// origin with its physics on, plus the builders of an elevator and a clip.
#include <memory>
#include <string>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/camera.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/world/machines/elevator.hpp"
#include "tests/support/test_world.hpp"

namespace lifts_test {

using engine::Vector3;

struct Lifts {
    engine::TestWorld world;
    game::MainCamera* camera = nullptr;
    game::Player* player = nullptr;
    engine::SceneObject* home = nullptr;  // the player's parent before any ride

    // With withPlayer false, `player` and `home` stay null, so Gravity() must not be called until
    // AddPlayer() has run.
    explicit Lifts(bool withPlayer = true) {
        world.CreateObject("Messenger").Add<game::Messenger>();
        engine::SceneObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.Add<engine::Camera>();
        camera = &cam.Add<game::MainCamera>();
        if (withPlayer) AddPlayer();
        world.StepFrame();
    }

    // Registers the rig and the stickman templates before the Player component is added. The
    // player is parented under "Level" so that a test can tell whether a ride gave it back to
    // `home`. No frame is stepped here; a test that calls this itself has to step the world
    // afterwards.
    void AddPlayer() {
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        home = &world.CreateObject("Level");
        auto& object = world.CreateObject("Player");
        object.tag = "Player";
        object.transform().SetParent(&home->transform());
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
        object.Add<engine::CapsuleCollider>();
        player = &object.Add<game::Player>();
    }

    static std::shared_ptr<engine::AudioClip> Clip(const char* name) {
        return engine::AudioClip::Create(name, 4800, 1, engine::AudioMixer::kSampleRate);
    }
    // Clip name and start sample of everything the mixer started.
    std::vector<std::pair<std::string, int64_t>> Played() {
        std::vector<std::pair<std::string, int64_t>> out;
        for (const auto& r : world.system<engine::AudioMixer>().history()) {
            // The history holds stop records as well as starts; only starts are kept, in history
            // order.
            if (!r.stop) out.emplace_back(r.clip, r.startSample);
        }
        return out;
    }

    // An elevator at `at` with its animator, its "Platform" child and a player trigger under it.
    game::Elevator& MakeElevator(const char* name, Vector3 at, bool reversed = false, bool final = false,
                                 game::Elevator* next = nullptr) {
        // Steps no frame, so the caller must do that before relying on anything the elevator sets
        // up in its first one. To chain two lifts, build the far one first and pass it as `next`.
        engine::SceneObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        auto controller = std::make_shared<engine::AnimatorController>("elevator");
        controller->AddLayer("Base").AddState("Elevator_Idle_Up");
        controller->layers[0].AddState("Elevator_Idle_Down");
        controller->AddTrigger("GoUp").AddTrigger("Ascend").AddTrigger("Descend");
        o.AddWith<engine::Animator>([&](engine::Animator& a) { a.SetController(controller); });
        engine::SceneObject& platform = world.CreateObject("Platform");
        platform.transform().SetParent(&o.transform(), false);
        // Set after parenting, so it is an offset from the elevator: a lift at y = 5 has its
        // platform at y = 6.
        platform.transform().SetLocalPosition({0, 1, 0});
        engine::SceneObject& trigger = world.CreateObject("Trigger");
        trigger.transform().SetParent(&platform.transform(), false);
        trigger.Add<game::PlayerTrigger>();
        // The Elevator goes on last, when the animator, platform and trigger beneath it already
        // exist.
        return o.AddWith<game::Elevator>([&](game::Elevator& e) {
            e.ReverseDirection = reversed;
            e.finalElevator = final;
            e.connectingElevator = next;
        });
    }
    // Sets the presence flag on the trigger directly, so a lift can be tested without moving a
    // player onto it, even in a world that has none.
    static void Stand(game::Elevator& e, bool on = true) { e.playerTrigger()->SetPlayerIsPresent(on); }
    engine::Animator& Anim(game::Elevator& e) { return *e.GetComponent<engine::Animator>(); }
    bool Gravity() const { return player->rigidbody->useGravity(); }
};

}  // namespace lifts_test
