/*
 * Plays cutscenes from the physics step: each pass either polls a wait or adds time and, when the
 * current instruction is due, executes it. Waits for a figure or the camera are polled here, while
 * the speech and action waits end through bus messages or FinishAction. StartCutscene makes a
 * cutscene current or queues it behind the one that plays, and Reset ends the current one but
 * keeps the queue. An instruction's effects can call back into both, so the loop checks after each
 * instruction whether its cutscene is still the current one.
 */
#include "game/cinematics/cutscene_controller.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/actors/stickman.hpp"
#include "game/cinematics/cinematic_screen.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"

namespace game {

engine::Ref<CutsceneController> CutsceneController::instance;

namespace {
using MC = MessengerConstants;

bool HasInstructions(const Cutscene& cutscene) { return !cutscene.instructions.empty(); }
}  // namespace

// --- engine hooks ------------------------------------------------------------------------------------

void CutsceneController::OnCreate() {
    instance = this;
    world().providers().Offer<FigureCutscenes>(*this);
}

void CutsceneController::OnEnable() {
    // The setup must run once: a second pass would empty the queue and subscribe the handlers
    // again.
    if (_firstEnabled) return;
    _firstEnabled = true;
    _queuedCutscenes.clear();
    // If there is no player yet, slot 0 stays empty until AddStickman fills it.
    if (Player::instance) cutsceneActors[0] = Player::instance.get();
    _audioSource = GetComponent<engine::AudioSource>();
    // Cutscenes below this object may have been created before instance was set and so could not
    // register themselves. TryAddCutscene turns away those that already did.
    for (Cutscene* cutscene : GetComponentsInChildren<Cutscene>()) TryAddCutscene(cutscene);
    if (Messenger::instance) {
        Messenger::instance->Subscribe(MC::KeyLoadLevel, {this, &CutsceneController::OnLoadLevelMessage});
        Messenger::instance->Subscribe(MC::KeyCutscene, {this, &CutsceneController::OnCutsceneMessage});
        Messenger::instance->Subscribe(MC::KeySpeech, {this, &CutsceneController::OnSpeechMessage});
        _subscribed = true;
    }
}

void CutsceneController::OnDestroy() {
    // Another controller may have taken over instance by now, so it is cleared only while it still
    // points here.
    if (instance.get() == this) instance = nullptr;
    world().providers().Withdraw<FigureCutscenes>(*this);
    if (!_subscribed || !Messenger::instance) return;
    Messenger::instance->Unsubscribe(MC::KeyLoadLevel, {this, &CutsceneController::OnLoadLevelMessage});
    Messenger::instance->Unsubscribe(MC::KeyCutscene, {this, &CutsceneController::OnCutsceneMessage});
    Messenger::instance->Unsubscribe(MC::KeySpeech, {this, &CutsceneController::OnSpeechMessage});
}

// The instruction loop: one step at most per physics step, also while a skip runs.
void CutsceneController::OnPhysicsStep() {
    // A speech or action wait holds everything: neither clock advances and no figure or camera is
    // polled until the flag is cleared.
    if (cutsceneIsActive && !_waitingForSpeech && !_waitingForActionFinished) {
        if (!UpdateWaits() && !RunDueInstruction()) return;
    }
    if (cutsceneTrigger) {
        if (!StartCutscene(cutsceneName)) StartCutscene(cutsceneIndex);
        cutsceneTrigger = false;
    }
}

// --- the waits and the steps -----------------------------------------------------------------------------

void CutsceneController::ReleaseWaits() {
    // Covers the two polled waits only; the speech and action flags are cleared by their messages,
    // by FinishAction or by Reset.
    _waitingForStickman = false;
    _waitingStickman = nullptr;
    _waitingForCamera = false;
}

// True while a figure or the camera is waited for (releasing it when it is done); false when the
// pause of the current step may count.
bool CutsceneController::UpdateWaits() {
    MainCamera* camera = MainCamera::instance.get();
    // A figure or camera gone from the scene has nothing left to finish.
    const bool cameraDone = !camera || !camera->executingCutsceneAction;
    if (_waitingForStickman) {
        const bool actorDone = !_waitingStickman || !_waitingStickman->executingCutsceneAction;
        // With both waits set, whichever ends first releases both.
        if (actorDone || (_waitingForCamera && cameraDone)) ReleaseWaits();
        // True is returned even in the pass that releases the wait, so the next instruction's
        // pause starts counting one physics step later.
        return true;
    }
    if (_waitingForCamera) {
        if (cameraDone) ReleaseWaits();
        return true;
    }
    return false;
}

// Counts the pause and runs the current step when due. False when the step's effects ended this
// physics step (they ended the cutscene, or started another one).
bool CutsceneController::RunDueInstruction() {
    const float step = time().deltaTime();
    cutsceneTime += step;
    instructionTime += step;
    // Kept as a copy, because running the instruction can change _currentInstruction.
    const InstructionPlace ran = _currentInstruction;
    CutsceneInstruction* instruction = PlaceToInstruction(ran);
    if (!instruction) {
        // The cutscene's object went away under it: nothing is left to run.
        Reset();
        return false;
    }
    // With a pause of 0.05 and physics steps of 0.02, the clock reads 0.02, 0.04, 0.06 and the
    // instruction runs on the third pass. A skip ignores the pause but still runs one instruction
    // per physics step.
    if (!SkipRuns() && instructionTime < instruction->time) return true;

    ExecuteInstruction(*instruction);
    // The place differs when the instruction ended its cutscene and another was started.
    // ExecuteInstruction has since raised instructionIndex to 1 and may have set a wait for the
    // old cutscene, so both are put back for the new one to begin at its first instruction.
    if (!(_currentInstruction == ran)) {
        instructionIndex = 0;
        ReleaseWaits();
        return false;
    }
    // Reset leaves _currentInstruction as it was, so an instruction that only ended its cutscene
    // passes the check above and is caught here.
    if (!cutsceneIsActive || !_currentCutscene) return false;
    // The index has already moved on: after the last of three instructions it is 3, which is not
    // below the size, and the cutscene is finished.
    if (instructionIndex < static_cast<int>(_currentCutscene->instructions.size())) {
        _currentInstruction = {_currentCutscene, static_cast<size_t>(instructionIndex)};
        instructionTime = 0;
        return true;
    }
    engine::Log::Info("Cutscene finished: " + _currentCutscene->name());
    // This has to come before the queue is served, since StartCutscene only queues while
    // cutsceneIsActive is set. It also drops a wait set by the last instruction.
    Reset();
    if (!_queuedCutscenes.empty()) {
        engine::Ref<Cutscene> next = _queuedCutscenes.front();
        StartCutscene(next.get());
        // The entry is removed whether or not it started, so a cutscene without instructions does
        // not stay at the head of the queue.
        auto it = std::find(_queuedCutscenes.begin(), _queuedCutscenes.end(), next);
        if (it != _queuedCutscenes.end()) _queuedCutscenes.erase(it);
    }
    return true;
}

CutsceneInstruction* CutsceneController::PlaceToInstruction(const InstructionPlace& place) {
    // A place goes stale when its cutscene is destroyed or its list gets shorter; both give null.
    if (!place.cutscene || place.index >= place.cutscene->instructions.size()) return nullptr;
    return &place.cutscene->instructions[place.index];
}

// Reset does not clear the place, so after a cutscene has ended this can still return its last
// instruction. Check cutsceneIsActive to know whether one plays.
const CutsceneInstruction* CutsceneController::currentInstruction() const {
    return PlaceToInstruction(_currentInstruction);
}

bool CutsceneController::SkipRuns() {
    // Without a camera nothing counts as skipping.
    return MainCamera::instance && MainCamera::instance->skippingCutscene();
}

// --- starting and ending
// -------------------------------------------------------------------------------------

bool CutsceneController::StartCutscene(Cutscene* cutscene) {
    if (!cutscene) {
        engine::Log::Error("You dummy! That's a null cutscene!");
        // This runs before the check for a playing cutscene, so a null request also ends the one
        // that plays. An unknown name or an index out of range does the same.
        Reset();
        return false;
    }
    if (cutsceneIsActive) {
        const bool known =
            _currentCutscene.get() == cutscene ||
            std::find(_queuedCutscenes.begin(), _queuedCutscenes.end(), cutscene) != _queuedCutscenes.end();
        // Each cutscene waits in the queue once: while A plays, requests for B, C, B and A leave
        // B, C. The false returned here means not started yet, not refused.
        if (!known) _queuedCutscenes.emplace_back(cutscene);
        return false;
    }
    DrawingManager* drawings = DrawingManager::instance.get();
    if (drawings && drawings->currentDrawing && !drawings->intro)
        drawings->CancelCurrentDrawing(&sceneObject());
    if (time().timeScale != 1) {
        if (auto* screen = world().providers().Find<CinematicScreen>()) screen->SetPlaySpeed(1);
    }
    // The place set below needs an instruction at index 0. By now a drawing may have been
    // cancelled and the play speed set to 1, even though nothing starts.
    if (!HasInstructions(*cutscene)) return false;

    // The clocks are not set here; they stand at 0 because Reset cleared them when the previous
    // cutscene ended.
    instructionIndex = 0;
    _currentCutscene = cutscene;
    _currentInstruction = {_currentCutscene, 0};
    cutsceneIsActive = true;
    engine::Log::Info("Cutscene started: " + cutscene->name());
    if (Player::instance) Player::instance->CancelAction();
    if (cutscene->skippable) RecordSeenOrOfferSkip(*cutscene);
    return true;
}

bool CutsceneController::StartCutscene(const std::string& name) {
    for (const auto& cutscene : cutscenes) {
        // The first match in list order wins, so a later cutscene of the same name cannot be
        // reached by name.
        if (cutscene && cutscene->name() == name) return StartCutscene(cutscene.get());
    }
    engine::Log::Error("You dummy! There isn't a cutscene named " + name + "!");
    Reset();
    return false;
}

bool CutsceneController::StartCutscene(int index) {
    if (index >= 0 && index < static_cast<int>(cutscenes.size())) {
        // Remembered even when the cutscene is only queued or does not start.
        cutsceneIndex = index;
        return StartCutscene(cutscenes[static_cast<size_t>(index)].get());
    }
    engine::Log::Error("You dummy! There isn't a cutscene at index " + std::to_string(index) + "!");
    Reset();
    return false;
}

void CutsceneController::RecordSeenOrOfferSkip(const Cutscene& cutscene) {
    auto& manager = SaveGameManager::instance();
    auto& seen = manager.saveData.cutscenesSeen;
    if (std::find(seen.begin(), seen.end(), cutscene.name()) != seen.end()) {
        StartRoutine(ShowSkipButtonWhenReady(cutscene.skipDelay));
        return;
    }
    // Recorded and saved at the start, so a cutscene broken off halfway counts as seen. The key is
    // the object's name, so cutscenes that share a name share the record.
    seen.emplace_back(cutscene.name());
    manager.SaveGameData();
}

// The screen may offer itself later than the cutscene starts, so this looks for it once a frame
// until it is there.
engine::Routine CutsceneController::ShowSkipButtonWhenReady(float delay) {
    while (!world().providers().Find<CinematicScreen>()) co_await engine::NextFrame();
    world().providers().Find<CinematicScreen>()->ShowSkipButton(delay);
}

bool CutsceneController::TryAddCutscene(Cutscene* cutscene) {
    if (!cutscene || std::find(cutscenes.begin(), cutscenes.end(), cutscene) != cutscenes.end()) return false;
    cutscenes.emplace_back(cutscene);
    return true;
}

void CutsceneController::AddStickman(Stickman* stickman, int index) {
    if (index < 0 || index >= kActorSlots) {
        engine::Log::Error("There is no cutscene actor slot " + std::to_string(index) + "!");
        return;
    }
    cutsceneActors[static_cast<size_t>(index)] = stickman;
}

// Every wait is released too: a wait left set by the cutscene that ended would hold the next one at
// its first step until a message that may never come.
void CutsceneController::Reset() {
    instructionIndex = 0;
    _currentCutscene = nullptr;
    cutsceneIsActive = false;
    cutsceneTime = 0;
    instructionTime = 0;
    // Speed changes made for the cutscene must not outlast it, so the figures and the camera go
    // back to 1.
    for (auto& actor : cutsceneActors) {
        if (actor) actor->cutsceneSpeedMod = 1;
    }
    if (MainCamera::instance) MainCamera::instance->SetSpeedMod(1);
    cutsceneTrigger = false;
    ReleaseWaits();
    _waitingForSpeech = false;
    _waitingForActionFinished = false;
}

Stickman* CutsceneController::Actor(int slot, const char* what) const {
    // A slot outside 0 to 6 is treated like an empty one, so callers need only a null check.
    Stickman* actor =
        slot >= 0 && slot < kActorSlots ? cutsceneActors[static_cast<size_t>(slot)].get() : nullptr;
    if (!actor)
        engine::Log::Error(std::string(what) + ": no figure in cutscene actor slot " +
                           ToString(static_cast<StickmanType>(slot)) + ", skipped");
    return actor;
}

void CutsceneController::ChangeStickmanMood(int stickman, int mood) {
    if (Stickman* actor = Actor(stickman, "Mood change"))
        actor->SetStickman(static_cast<StickmanVariant>(mood), true);
}

// --- one step
// ------------------------------------------------------------------------------------------------

void CutsceneController::ExecuteInstruction(CutsceneInstruction& instruction) {
    // Music requests are made during a skip too, so a skipped cutscene leaves the same ones behind
    // as a watched one.
    if (MusicController* music = MusicController::instance.get()) {
        for (MusicQueue queue : instruction.queueMusic) music->QueueMusic(queue);
        for (MusicQueue queue : instruction.dequeueMusic) music->DequeueMusic(queue);
    }
    switch (instruction.instructionType) {
        case CutsceneInstructionType::None:
            // Set before RunAfterParts, so that content called from this same instruction can
            // report its action finished at once and clear the flag.
            if (instruction.waitForFinish) _waitingForActionFinished = true;
            break;
        case CutsceneInstructionType::Stickman:
            ExecuteStickmanPart(instruction);
            break;
        case CutsceneInstructionType::Animator:
            ExecuteAnimatorPart(instruction.animInfo);
            break;
        case CutsceneInstructionType::Camera:
            if (MainCamera::instance) MainCamera::instance->ExecuteInstruction(instruction);
            // Set even without a camera; UpdateWaits then finds nothing to wait for and releases
            // it on the next pass.
            if (instruction.waitForFinish) _waitingForCamera = true;
            break;
    }
    RunAfterParts(instruction);
    // Counts also when the figure or target was missing, so the cutscene moves on instead of
    // repeating the instruction.
    instructionIndex += 1;
}

void CutsceneController::ExecuteStickmanPart(CutsceneInstruction& instruction) {
    Stickman* actor = Actor(static_cast<int>(instruction.stickmanInfo.stickmanType), "Cutscene step");
    // No wait is set for an empty slot, as no figure could ever end it.
    if (!actor) return;
    actor->ExecuteInstruction(instruction);
    if (!instruction.waitForFinish) return;
    // Speech ends with a bus message; other actions are polled through the figure's
    // executingCutsceneAction.
    if (instruction.stickmanInfo.type == StickmanCutsceneAction::Speech) {
        _waitingForSpeech = true;
    } else {
        _waitingForStickman = true;
        // The figure itself is kept, not its slot, because AddStickman may put another figure
        // there during the wait.
        _waitingStickman = actor;
    }
}

void CutsceneController::ExecuteAnimatorPart(const AnimatorInstructionInfo& info) {
    if (!info.target) return;
    const bool skipping = SkipRuns();
    for (engine::Animator* animator : info.target->GetAllInChildren<engine::Animator>()) {
        // During a skip the trigger replaces the request. Animators of an instruction without
        // useSkipTrigger still get the normal request.
        if (skipping && info.useSkipTrigger) {
            animator->SetTrigger(kSkipTrigger);
            continue;
        }
        // The skip may come after this instruction has run, so each animator gets its own watcher.
        if (info.useSkipTrigger) StartRoutine(WatchForSkip(animator));
        switch (info.type) {
            case AnimatorCutsceneAction::Bool:
                animator->SetBool(info.animVarName, info.animBool);
                break;
            case AnimatorCutsceneAction::Float:
                animator->SetFloat(info.animVarName, info.animFloat);
                break;
            case AnimatorCutsceneAction::Int:
                animator->SetInteger(info.animVarName, info.animInt);
                break;
            case AnimatorCutsceneAction::Clip:
                animator->Play(info.animVarName);
                break;
            default:
                animator->SetTrigger(info.animVarName);
                break;
        }
    }
}

// What goes with every step, whatever its part: the bus message, the sound, the content's calls and
// the objects switched on and off.
void CutsceneController::RunAfterParts(CutsceneInstruction& instruction) {
    const MessengerInfo& messenger = instruction.messengerInfo;
    if (!messenger.key.empty() && Messenger::instance)
        Messenger::instance->Publish(messenger.key, Message(this, messenger.message));
    // Only the sound is left out during a skip; the message, the calls and the switching still
    // happen because later play may depend on them.
    if (instruction.audioClip && !SkipRuns() && _audioSource)
        _audioSource->PlayOneShot(instruction.audioClip);
    instruction.callMethods.Invoke();
    for (const auto& object : instruction.enable) {
        if (object) object->SetActive(true);
    }
    // Runs after the enable list, so an object in both lists ends up off.
    for (const auto& object : instruction.disable) {
        if (object) object->SetActive(false);
    }
}

// Sets "CutsceneSkip" on the animator the first time a skip is seen while the cinematic runs; a
// watcher started outside a cinematic ends at its first look.
engine::Routine CutsceneController::WatchForSkip(engine::Ref<engine::Animator> animator) {
    while (MainCamera::instance && MainCamera::instance->inCutscene) {
        if (MainCamera::instance->skippingCutscene()) {
            // The animator may have been destroyed in the frames since the watcher started.
            if (animator) animator->SetTrigger(kSkipTrigger);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// --- bus handlers
// -------------------------------------------------------------------------------------------------

void CutsceneController::OnLoadLevelMessage(const Message& message) { SceneLoader::Load(message.message); }

// Any text other than the finished message is taken as a cutscene name. One that matches no
// cutscene reaches Reset and ends whatever plays.
void CutsceneController::OnCutsceneMessage(const Message& message) {
    if (message.message == MC::MessageInstructionFinished) {
        _waitingForActionFinished = false;
        return;
    }
    StartCutscene(message.message);
}

void CutsceneController::OnSpeechMessage(const Message& message) {
    if (message.message == MC::MessageComplete) _waitingForSpeech = false;
}

}  // namespace game
