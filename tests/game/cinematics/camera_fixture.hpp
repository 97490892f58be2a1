#pragma once
// A level corner for camera tests: a camera tagged "MainCamera" with the game camera on it, a player
// figure on a kinematic body (with the audio listener under it), and a stand-in for the in-level
// screen and the letterbox bars that records what the camera asks of them. One physics step per frame.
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
#include "game/cinematics/cinematic_screen.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/messaging/messenger.hpp"
#include "tests/support/test_world.hpp"

namespace game {

// The in-level screen and the letterbox bars as the cinematics see them; what they are asked goes
// into `log`. The screen is there only while `SetHud(true)` holds (the bars always are).
struct ScreenRecorder : CinematicScreen, CinematicBars {
    ScreenRecorder(engine::World& w, std::vector<std::string>& l) : world(w), log(l) {
        world.providers().OfferService<CinematicBars>(*this);
    }
    ScreenRecorder(const ScreenRecorder&) = delete;
    ScreenRecorder& operator=(const ScreenRecorder&) = delete;
    ~ScreenRecorder() {
        world.providers().Withdraw<CinematicBars>(*this);
        world.providers().Withdraw<CinematicScreen>(*this);
    }
    void SetHud(bool on) {
        if (on) {
            world.providers().OfferService<CinematicScreen>(*this);
        } else {
            world.providers().Withdraw<CinematicScreen>(*this);
        }
    }

    engine::World& world;
    std::vector<std::string>& log;
    bool deathMenu = false;
    std::vector<float> skipButtonDelays;

    void ShowBars(bool ui) override { log.push_back(ui ? "letterbox on, UI" : "letterbox on"); }
    void HideBars(bool ui) override { log.push_back(ui ? "letterbox off, UI" : "letterbox off"); }
    void FadeToBlack() override { log.emplace_back("fade out"); }
    void FadeFromBlack() override { log.emplace_back("fade in"); }
    void SetPlaySpeed(float s) override {
        log.push_back("time scale " + std::to_string(static_cast<int>(s)));
    }
    void HideSkipButton() override { log.emplace_back("skip button off"); }
    void ShowSkipButton(float delay) override { skipButtonDelays.push_back(delay); }
    bool deathMenuShown() const override { return deathMenu; }
};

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
    ScreenRecorder screens{world, screen};

    // With `plainFigure`, the figure is a stick figure tagged "Player" instead of the player.
    explicit CameraScene(engine::Vector3 playerAt = {0, 0, 0}, bool plainFigure = false) {
        screens.SetHud(true);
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
    ~CameraScene() { engine::AudioListener::SetVolume(1); }
    void Step(int n = 1) { world.StepFrames(n, kStep); }
    void StepSeconds(float s) { Step(static_cast<int>(std::lround(s / kStep))); }
    engine::Vector3 position() const { return cameraObject.transform().position(); }
};

}  // namespace game
