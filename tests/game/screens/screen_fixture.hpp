#pragma once
// A bare in-level screen with a dimmer, a sketchbook button, a spinner and (unless told otherwise) a
// hidden pause menu, on a headless world with fake platform services and a fresh save manager.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_listener.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "engine/render/camera.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/interface/ui_sound_controller.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/menus/ui_pause_menu.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace screen_test {

struct ScreenRig {
    engine::TestWorld world;
    engine::FakePlatform fakes{world};
    game::GameScreen* screen = nullptr;
    game::UIPauseMenu* pause = nullptr;
    engine::SceneObject* dimmer = nullptr;
    engine::SceneObject* sketchbookButton = nullptr;

    engine::FakeExpansion expansion{world};
    game::MainCamera* camera = nullptr;

    ScreenRig() { game::SaveGameManager::ResetForTests(); }
    ~ScreenRig() {
        game::SaveGameManager::ResetForTests();
        engine::AudioListener::SetVolume(1);  // a skipped cutscene turns the sound down
    }

    // The level's game camera, which the screen asks whether a cinematic runs; made on first use.
    game::MainCamera& Camera() {
        if (!camera) {
            auto& o = world.CreateObject("Main Camera");
            o.Add<engine::Camera>();
            camera = &o.Add<game::MainCamera>();
        }
        return *camera;
    }

    engine::SceneObject& Child(engine::SceneObject& parent, const char* name) {
        auto& o = world.CreateObject(name);
        o.transform().SetParent(&parent.transform(), false);
        return o;
    }

    // `addParts` adds more of the screen's children before the screen is made, so it finds them.
    void Build(bool withPauseMenu = true,
               const std::function<void(engine::SceneObject& root)>& addParts = {}) {
        auto& root = world.CreateObject("GameScreen");
        if (addParts) addParts(root);
        dimmer = &Child(root, "Dimmer");
        sketchbookButton = &Child(root, "SketchbookButton");
        auto& spinner = Child(root, "Spinner");
        if (withPauseMenu) {
            auto& menu = Child(root, "PauseMenu");
            pause = &menu.Add<game::UIPauseMenu>();  // switches itself off on its first frame
        }
        screen = &root.AddWith<game::GameScreen>([&](game::GameScreen& s) {
            s.menuBackground = dimmer;
            s.sketchbookButton = sketchbookButton;
            s.spinner = &spinner;
        });
        world.StepFrame();
    }

    // A sound controller past its silent first second.
    game::UISoundController& ReadySounds() {
        auto& sounds = world.CreateObject("Sounds").Add<game::UISoundController>();
        world.StepSeconds(1.05f);
        return sounds;
    }

    void PressBack() {
        auto& input = world.system<engine::Input>();
        input.InjectKey(engine::Key::Escape, true);
        world.StepFrame();
        input.InjectKey(engine::Key::Escape, false);
        world.StepFrame();
    }

    float scale() { return world.time().timeScale; }
};

class ScreenFixture : public ::testing::Test, public ScreenRig {};

}  // namespace screen_test
