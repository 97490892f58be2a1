/*
 * Builds the cutscene as a list of camera and figure instructions and wires it to a trigger box in
 * the level. The small step builders fill the fields shared by each kind of step, AnotherRockSteps
 * adds the details and sets the order, and AddLevelOneCutscene creates the controller, the
 * cutscene beneath it and then the trigger. The player is held by pointer and so can be followed
 * as it moves, while the rock is a position fixed when the scene is built.
 */
#include "content/scenes/level_one_cutscene.hpp"

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene/scene.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/cinematics/cutscene_trigger.hpp"

namespace content {

namespace {

using engine::Vector3;
using game::CutsceneInstruction;
using game::CutsceneInstructionType;

constexpr float kWalkOn = 3;  // how far past the trigger the figure walks

// Fills only what camera steps have in common; target, offset, zoom and speed keep their defaults
// unless the caller sets them afterwards.
CutsceneInstruction CameraStep(game::CameraCutsceneAction state, float time, bool wait) {
    CutsceneInstruction step;
    step.instructionType = CutsceneInstructionType::Camera;
    step.time = time;
    step.waitForFinish = wait;
    step.cameraInfo.state = state;
    return step;
}

CutsceneInstruction FigureStep(game::StickmanCutsceneAction action, float time, bool wait) {
    CutsceneInstruction step;
    step.instructionType = CutsceneInstructionType::Stickman;
    step.time = time;
    step.waitForFinish = wait;
    step.stickmanInfo.type = action;
    return step;
}

CutsceneInstruction Speech(bool show, float time) {
    // Never asks to be waited for, so the step after it can run while the bubble changes.
    CutsceneInstruction step = FigureStep(game::StickmanCutsceneAction::Speech, time, false);
    step.stickmanInfo.speechInfo.show = show;
    step.stickmanInfo.speechInfo.text = kAnotherRockText;
    step.stickmanInfo.speechInfo.fontSize = 0;  // the bubble's own size
    return step;
}

std::vector<CutsceneInstruction> AnotherRockSteps(engine::Transform& player, float triggerX, Vector3 rock) {
    // The camera closes in on the figure and follows it a few steps on.
    CutsceneInstruction closeIn = CameraStep(game::CameraCutsceneAction::Start, 0, false);
    closeIn.cameraInfo.targetType = game::CinematicTarget::Object;
    // The instruction keeps this address, so the player's transform has to outlive the cutscene.
    closeIn.cameraInfo.targetTransform = &player;
    closeIn.cameraInfo.offset = {0, 2.2f, 0};  // the bubble over the figure stays clear of the bars
    closeIn.cameraInfo.zoom = 0.7f;
    CutsceneInstruction walk = FigureStep(game::StickmanCutsceneAction::Walk, 0.2f, true);
    // The two components are x and depth z, not x and height. With the trigger at 10 and the rock
    // at {18, 0, 8} the figure heads for x = 13, z = 7.
    walk.stickmanInfo.walkInfo.walkPosition = {triggerX + kWalkOn, rock.z - 1};
    walk.stickmanInfo.walkInfo.walkSpeed = 0.8f;
    // It sees the rock ahead, and the camera goes to look at it while the bubble is up.
    CutsceneInstruction look = CameraStep(game::CameraCutsceneAction::Update, 1.4f, true);
    look.cameraInfo.targetPosition = rock + Vector3(0, 1.6f, 0);
    look.cameraInfo.zoom = 0.7f;
    look.cameraInfo.cameraSpeed = 0.6f;
    // The order is the story. Only the walk and the look ask to be waited for, so the bubble opens
    // after the walk and closes after the look.
    return {closeIn,
            walk,
            Speech(true, 0.3f),
            look,
            Speech(false, 1.6f),
            CameraStep(game::CameraCutsceneAction::End, 0.4f, false)};
}

}  // namespace

void AddLevelOneCutscene(engine::Scene& scene, engine::Transform& player, float triggerX, Vector3 rock) {
    auto& controllerObject = scene.Create("CutsceneController");
    // Keeps the source silent when the scene loads.
    controllerObject.AddWith<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    controllerObject.Add<game::CutsceneController>();
    auto& cutsceneObject = scene.Create(kLevelOneCutscene);
    cutsceneObject.transform().SetParent(&controllerObject.transform(), false);
    auto& cutscene = cutsceneObject.AddWith<game::Cutscene>([&](game::Cutscene& c) {
        c.skippable = true;
        c.instructions = AnotherRockSteps(player, triggerX, rock);
    });

    auto& trigger = scene.Create("Another Rock Trigger");
    // The box is thin along x but reaches from z = -20 to 40 and from y = -1 to 9, so the figure
    // crosses it whatever its depth on the path.
    trigger.transform().SetPosition({triggerX, 4, 10});
    trigger.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetSize({2, 10, 60});
        b.SetTrigger(true);
    });
    // The trigger stores the cutscene's address, so the cutscene must be created first and stay
    // alive as long as the trigger does.
    trigger.AddWith<game::CutsceneTrigger>([&](game::CutsceneTrigger& t) { t.cutscene = &cutscene; });
}

}  // namespace content
