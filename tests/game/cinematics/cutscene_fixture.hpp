#pragma once
// The camera's level corner with a cutscene controller in it: cutscenes are made under the controller
// from step lists, each step can publish its text on a test channel that the fixture notes (with
// the time it heard it), and what the controller asks of the screen is recorded.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "tests/game/cinematics/camera_fixture.hpp"

namespace game {

// Notes what is published on the test channel.
struct StepProbe : engine::Component {
    std::vector<std::string> heard;
    std::vector<float> when;
    void Hear(const Message& m) {
        heard.push_back(m.message);
        when.push_back(time().fixedTime());
    }
};

struct CutsceneScene : CameraScene {
    static constexpr const char* kChannel = "test";
    engine::SceneObject& controllerObject = world.CreateObject("Cutscenes");
    CutsceneController* controller = nullptr;
    StepProbe* probe = &world.CreateObject("Probe").Add<StepProbe>();
    std::vector<float>& skipButtonDelays = screens.skipButtonDelays;  // what the controller asked

    CutsceneScene() {
        SaveGameManager::ResetForTests();
        screens.SetHud(false);  // the in-level screen comes when a test says so
        controllerObject.Add<engine::AudioSource>().playOnAwake = false;
        controller = &controllerObject.Add<CutsceneController>();
        bus->Subscribe(kChannel, {probe, &StepProbe::Hear});
    }
    ~CutsceneScene() { SaveGameManager::ResetForTests(); }

    Cutscene& AddCutscene(const std::string& name, std::vector<CutsceneInstruction> steps,
                          bool skippable = false) {
        engine::SceneObject& o = world.CreateObject(name);
        o.transform().SetParent(&controllerObject.transform(), false);
        return o.AddWith<Cutscene>([&](Cutscene& c) {
            c.instructions = std::move(steps);
            c.skippable = skippable;
        });
    }

    // Runs physics steps until `done` holds (at most `limit` of them); whether it held.
    bool RunUntil(const std::function<bool()>& done, int limit = 500) {
        for (int i = 0; i < limit && !done(); ++i) Step();
        return done();
    }
    void Publish(const std::string& channel, const std::string& text) {
        bus->Publish(channel, Message(&probe->sceneObject(), text));
    }
};

// A step that publishes "<text>" on the test channel when it runs, after `time` seconds.
inline CutsceneInstruction Saying(const std::string& text, float time = 0,
                                  CutsceneInstructionType type = CutsceneInstructionType::None,
                                  bool waitForFinish = false) {
    CutsceneInstruction step;
    step.instructionType = type;
    step.time = time;
    step.waitForFinish = waitForFinish;
    step.messengerInfo = {CutsceneScene::kChannel, text};
    return step;
}

inline CutsceneInstruction FigureStep(const std::string& text, StickmanCutsceneAction action,
                                      bool waitForFinish, float time = 0) {
    CutsceneInstruction step = Saying(text, time, CutsceneInstructionType::Stickman, waitForFinish);
    step.stickmanInfo.type = action;
    return step;
}

inline CutsceneInstruction CameraStep(const std::string& text, CameraCutsceneAction state, float time = 0,
                                      bool waitForFinish = false, engine::Vector3 at = {30, 0, 0}) {
    CutsceneInstruction step = Saying(text, time, CutsceneInstructionType::Camera, waitForFinish);
    step.cameraInfo.state = state;
    step.cameraInfo.targetPosition = at;
    step.cameraInfo.letterbox = false;
    return step;
}

}  // namespace game
