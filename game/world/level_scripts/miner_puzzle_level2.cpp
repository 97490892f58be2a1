/*
 * Polls the miner's hand every frame and turns changes into moods, speech and actions. Gaining the
 * pickaxe runs TakePickaxe; from the next frame WhileHoldingPickaxe handles the walk, the chopping
 * and the loss of the tool. A dead wall leads to SayThanks, which sets `_wallIsBroken` and so ends
 * the polling.
 */
#include "game/world/level_scripts/miner_puzzle_level2.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/time.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/speech/speech_bubble_animation.hpp"
#include "game/actors/speech/speech_trigger.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/drawing/i_tool.hpp"
#include "game/world/breakables/interactable_miner.hpp"

namespace game {

void MinerPuzzleLevel2::OnCreate() { _miner = GetComponent<NPC>(); }

bool MinerPuzzleLevel2::HoldsPickaxe() const {
    return _miner->activeTool && _miner->activeTool->toolType() == ToolType::Pickaxe;
}

bool MinerPuzzleLevel2::ShowingSpecialAnimation() const {
    // A true result also means the bubble exists, so callers use it without a further check.
    const SpeechBubble* bubble = _miner->speechBubble.get();
    return bubble && bubble->currentSpeechAnimation && bubble->currentSpeechAnimation->visible;
}

void MinerPuzzleLevel2::OnFrame() {
    if (_wallIsBroken || !_miner) return;
    if (_hasPickaxe) {
        WhileHoldingPickaxe();
    } else if (HoldsPickaxe()) {
        TakePickaxe();
    }
    // Tested outside the pickaxe branches, so the wall counts whoever broke it.
    if (wall && wall->dead) SayThanks();
}

void MinerPuzzleLevel2::WhileHoldingPickaxe() {
    if (!HoldsPickaxe()) {
        // The rest of the method still runs this frame; the `_hasPickaxe` test further down keeps
        // him from chopping with an empty hand.
        _hasPickaxe = false;
        if (ShowingSpecialAnimation()) _miner->speechBubble->ShowAnimation(0, "NoPickaxe");
        OnPickaxeUnequipped();
    }
    if (_walkTimer > 0) {
        // Counts only while the pickaxe is held and is never refilled. At 0.25 s a frame, the
        // first step leaves 0.75 and sends him walking, the fourth reaches 0, and chopping can
        // start on the fifth. A second pickaxe brings no second walk.
        _walkTimer -= time().deltaTime();
        if (_walkedToWall) return;
        _walkedToWall = true;
        if (_miner->speechBubble) _miner->speechBubble->bubbleAlignment = HorizontalAlignment::Left;
        if (walkDestination) _miner->WalkToPoint(walkDestination->position());
    } else if (wall && !wall->dead && _hasPickaxe && !_miner->moving &&
               _miner->currentAction != StickmanAction::Chopping) {
        _miner->SetInteractTarget(wall.get());
        _miner->SetAction(StickmanAction::Chopping);
    }
}

void MinerPuzzleLevel2::TakePickaxe() {
    _hasPickaxe = true;
    if (ShowingSpecialAnimation()) {
        // Stays set if the pickaxe is lost again; SayThanks clears it.
        if (_miner->speechTrigger) _miner->speechTrigger->ignore = true;
        _miner->speechBubble->ShowAnimation(0, "MorePickaxes");
    }
    OnPickaxeEquipped();
}

void MinerPuzzleLevel2::SayThanks() {
    // Set before the bubble check, so the script also ends for a miner without a bubble.
    _wallIsBroken = true;
    SpeechBubble* bubble = _miner->speechBubble.get();
    if (!bubble) return;
    if (_miner->speechTrigger) {
        _miner->speechTrigger->ignore = false;
        _miner->speechTrigger->showAnimation = false;
    }
    bubble->bubbleAlignment = HorizontalAlignment::Center;
    bubble->HideAnimation();
    bubble->SetTextKey("Thanks", kThanksFontSize);
}

void MinerPuzzleLevel2::OnPickaxeEquipped() {
    // Content can call this as an entry point, without the check in OnFrame.
    if (!_miner) return;
    _miner->SetInteractTarget(wall.get());
    _miner->activeHand = Hand::Left;
    _miner->SetStickman(StickmanVariant::Happy, true);
    Play(celebrate);
}

void MinerPuzzleLevel2::OnPickaxeUnequipped() {
    if (!_miner) return;
    _miner->SetAction(StickmanAction::Idle);
    _miner->SetStickman(StickmanVariant::Sad, true);
    Play(sad);
}

void MinerPuzzleLevel2::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    // Relies on its callers having checked `_miner`.
    if (_miner->audioSource && clip) _miner->audioSource->PlayOneShot(clip);
}

void MinerPuzzleLevel2::DescribeFields(engine::Fields<MinerPuzzleLevel2> f) {
    f.add("wall", &MinerPuzzleLevel2::wall);
    f.add("walkDestination", &MinerPuzzleLevel2::walkDestination);
    f.add("celebrate", &MinerPuzzleLevel2::celebrate);
    f.add("sad", &MinerPuzzleLevel2::sad);
}

}  // namespace game
