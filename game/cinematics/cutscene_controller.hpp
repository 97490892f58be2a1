#pragma once
// CutsceneController: the level's player of cutscenes. In each physics step it counts the current
// step's pause and runs it when due, one step at a time; a step may hold the cutscene until a figure
// arrives or ends its action, the camera reaches its goal, a speech bubble completes or the content
// reports its action finished, and the pause of the next step counts only from then. One cutscene
// plays at a time and later requests queue. Skippable cutscenes are recorded as seen in the save, and
// from their second showing on offer the skip button, which makes the camera run the rest of the
// cutscene at once. The actor slots, one per kind of figure, are how steps address the player and the
// townsfolk.
#include <array>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/actors/figure_cinematics.hpp"
#include "game/core/cutscenes/cutscene_instruction.hpp"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class Cutscene;
class Message;
class Stickman;

// It answers the figures (FigureCutscenes) while it lives, and asks the in-level screen through
// CinematicScreen.
class CutsceneController : public engine::Component, public FigureCutscenes {
public:
    static engine::Ref<CutsceneController> instance;
    static constexpr int kActorSlots = 7;
    static constexpr const char* kSkipTrigger = "CutsceneSkip";

    std::vector<engine::Ref<Cutscene>> cutscenes;
    std::array<engine::Ref<Stickman>, kActorSlots> cutsceneActors{};  // by StickmanType; 0 is the player
    float cutsceneTime = 0;     // seconds the cutscene has run outside waits
    float instructionTime = 0;  // seconds since the current step became current, outside waits
    bool cutsceneIsActive = false;
    int cutsceneIndex = 0;
    std::string cutsceneName = "TestCutscene1";
    int instructionIndex = 0;      // the next step to take
    bool cutsceneTrigger = false;  // content flag: start cutsceneName (else cutsceneIndex) next step

    // --- engine hooks ----------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    // --- starting and ending ---------------------------------------------------------------------------
    // Starts the cutscene, or queues it while another plays; true when it started.
    bool StartCutscene(Cutscene* cutscene);
    bool StartCutscene(const std::string& name);
    bool StartCutscene(int index);
    bool TryAddCutscene(Cutscene* cutscene);
    void AddStickman(Stickman* stickman, int index);
    // Ends the cutscene that plays and releases every wait; queued cutscenes stay queued.
    void Reset();

    // --- what the figures ask ---------------------------------------------------------------------
    bool cutsceneActive() const override { return cutsceneIsActive; }
    void ResetCutscene() override { Reset(); }
    void FinishAction() { _waitingForActionFinished = false; }
    void ChangeStickmanMood(int stickman, int mood);
    void ExecuteInstruction(CutsceneInstruction& instruction);

    // --- bus handlers ----------------------------------------------------------------------------------
    void OnLoadLevelMessage(const Message& message);
    void OnCutsceneMessage(const Message& message);
    void OnSpeechMessage(const Message& message);

    // --- what the tests and the other components read ---------------------------------------------------
    Cutscene* currentCutscene() const { return _currentCutscene.get(); }
    const CutsceneInstruction* currentInstruction() const;
    bool waitingForStickman() const { return _waitingForStickman; }
    Stickman* waitingStickman() const { return _waitingStickman.get(); }
    bool waitingForCamera() const { return _waitingForCamera; }
    bool waitingForSpeech() const { return _waitingForSpeech; }
    bool waitingForActionFinished() const { return _waitingForActionFinished; }
    const std::vector<engine::Ref<Cutscene>>& queuedCutscenes() const { return _queuedCutscenes; }

    static void RegisterEntryPoints(engine::EntryPoints<CutsceneController> e) {
        e.add("StartCutscene", &CutsceneController::StartCutsceneByName);
        e.add("Reset", &CutsceneController::Reset);
        e.add("FinishAction", &CutsceneController::FinishAction);
    }

private:
    // The step waiting for its time: a place in a cutscene's list, so a step can tell whether running
    // it started another cutscene.
    struct InstructionPlace {
        engine::Ref<Cutscene> cutscene;
        size_t index = 0;
        bool operator==(const InstructionPlace&) const = default;
    };

    void StartCutsceneByName(const std::string& name) { StartCutscene(name); }
    static CutsceneInstruction* PlaceToInstruction(const InstructionPlace& place);
    // The figure in the slot; logs that `what` is skipped when the slot is empty.
    Stickman* Actor(int slot, const char* what) const;
    void ReleaseWaits();
    bool UpdateWaits();
    bool RunDueInstruction();
    void RecordSeenOrOfferSkip(const Cutscene& cutscene);
    void ExecuteStickmanPart(CutsceneInstruction& instruction);
    void ExecuteAnimatorPart(const AnimatorInstructionInfo& info);
    void RunAfterParts(CutsceneInstruction& instruction);
    static bool SkipRuns();
    engine::Routine ShowSkipButtonWhenReady(float delay);
    engine::Routine WatchForSkip(engine::Ref<engine::Animator> animator);

    engine::Ref<Cutscene> _currentCutscene;
    InstructionPlace _currentInstruction;
    bool _waitingForStickman = false;
    engine::Ref<Stickman> _waitingStickman;
    bool _waitingForCamera = false;
    bool _waitingForSpeech = false;
    bool _waitingForActionFinished = false;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::Ref<Cutscene>> _queuedCutscenes;
    bool _firstEnabled = false;
    bool _subscribed = false;
};

}  // namespace game
