#pragma once
// A level corner for camera tests: a camera tagged "MainCamera" with the game camera on it, a player
// figure on a kinematic body (with the audio listener under it), and the screen hooks recorded. One
// physics step per frame.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/camera.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/messaging/messenger.hpp"
#include "tests/support/test_world.hpp"

namespace game {

struct CameraScene {
    static constexpr float kStep = 0.02f;
    engine::TestWorld world;
    Messenger* bus = &world.CreateObject("Messenger").Add<Messenger>();
    engine::SceneObject& player = world.CreateObject("Player");
    Stickman* figure = nullptr;
    engine::AudioListener* listener = nullptr;
    engine::SceneObject& cameraObject = world.CreateObject("Main Camera");
    MainCamera* cam = nullptr;
    std::vector<std::string> screen;  // what the camera asked of the screens, in order

    // With `plainFigure`, the figure is a stick figure tagged "Player" instead of the player.
    explicit CameraScene(engine::Vector3 playerAt = {0, 0, 0}, bool plainFigure = false) {
        MainCamera::screenHooks = {
            [this](bool ui) { screen.push_back(ui ? "letterbox on, UI" : "letterbox on"); },
            [this](bool ui) { screen.push_back(ui ? "letterbox off, UI" : "letterbox off"); },
            [this] { screen.push_back("fade out"); },
            [this] { screen.push_back("fade in"); },
            [this](float s) { screen.push_back("time scale " + std::to_string(static_cast<int>(s))); },
            [this] { screen.push_back("skip button off"); },
        };
        player.tag = "Player";
        player.transform().SetPosition(playerAt);
        player.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.5f); });
        player.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        if (plainFigure)
            figure = &player.Add<Stickman>();
        else
            figure = &player.Add<Player>();
        engine::SceneObject& ears = world.CreateObject("Ears");
        ears.transform().SetParent(&player.transform(), false);
        ears.transform().SetLocalPosition({0, 2, 0});
        listener = &ears.Add<engine::AudioListener>();

        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetRotation(engine::Quat::Euler(30, 0, 0));
        cameraObject.Add<engine::Camera>();
        cam = &cameraObject.Add<MainCamera>();
        Step();
    }
    ~CameraScene() {
        MainCamera::screenHooks = {};
        engine::AudioListener::SetVolume(1);
    }
    void Step(int n = 1) { world.StepFrames(n, kStep); }
    void StepSeconds(float s) { Step(static_cast<int>(std::lround(s / kStep))); }
    engine::Vector3 position() const { return cameraObject.transform().position(); }
};

}  // namespace game
