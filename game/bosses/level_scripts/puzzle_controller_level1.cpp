/*
 * Drives the level's story from four message channels. OnCreate collects the trees and clouds and
 * counts the rats, and the handlers then measure progress against those totals. Tree messages
 * recolour the land and lead to a reward, and rat messages lead to SetSafe. Pit rat and watering
 * can messages change what the villagers say and which sound goes with it. The _safe flag links
 * the two rat stories, since the thanks after the pit rat are given only if SetSafe ran before. A
 * villager or speech trigger that is absent is passed over without stopping the others.
 */
#include "game/bosses/level_scripts/puzzle_controller_level1.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/providers.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/speech/speech_trigger.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/creatures/ambient/cloud.hpp"
#include "game/creatures/enemies/enemy_rat.hpp"
#include "game/world/checkpoints/checkpoint.hpp"
#include "game/world/trees/tree_behavior.hpp"
#include "game/world/world_screen.hpp"

namespace game {

void PuzzleControllerLevel1::DescribeFields(engine::Fields<PuzzleControllerLevel1> f) {
    f.add("scientist", &PuzzleControllerLevel1::scientist).add("chef", &PuzzleControllerLevel1::chef);
    f.add("miner", &PuzzleControllerLevel1::miner).add("farmer", &PuzzleControllerLevel1::farmer);
    f.add("fisherman", &PuzzleControllerLevel1::fisherman);
    f.add("evilGroundColor", &PuzzleControllerLevel1::evilGroundColor);
    f.add("goodGroundColor", &PuzzleControllerLevel1::goodGroundColor);
    f.add("tintableGround", &PuzzleControllerLevel1::tintableGround);
    f.add("chefHeartCutscene", &PuzzleControllerLevel1::chefHeartCutscene);
    f.add("finalCheckPoint", &PuzzleControllerLevel1::finalCheckPoint);
    f.add("farmerGreet", &PuzzleControllerLevel1::farmerGreet)
        .add("chefCelebrate", &PuzzleControllerLevel1::chefCelebrate)
        .add("minerGreet", &PuzzleControllerLevel1::minerGreet)
        .add("scientistGreet", &PuzzleControllerLevel1::scientistGreet)
        .add("fishermanGreet", &PuzzleControllerLevel1::fishermanGreet);
    f.add("farmerPanic", &PuzzleControllerLevel1::farmerPanic)
        .add("chefPanic", &PuzzleControllerLevel1::chefPanic)
        .add("minerPanic", &PuzzleControllerLevel1::minerPanic)
        .add("scientistPanic", &PuzzleControllerLevel1::scientistPanic)
        .add("fishermanPanic", &PuzzleControllerLevel1::fishermanPanic);
    f.add("treeRewardStickman", &PuzzleControllerLevel1::treeRewardStickman);
}

void PuzzleControllerLevel1::OnCreate() {
    for (TreeBehavior* tree : world().FindObjectsOfType<TreeBehavior>(true)) _trees.emplace_back(tree);
    _totalTrees = static_cast<int>(_trees.size());
    for (Cloud* cloud : world().FindObjectsOfType<Cloud>(true)) _clouds.emplace_back(cloud);
    // Only the number of rats is kept; the kills are counted from messages, not by looking at the
    // rats again.
    _totalRats = static_cast<int>(world().FindObjectsOfType<EnemyRat>(true).size());
    if (Messenger::instance) {
        Messenger::instance->Subscribe("tree", {this, &PuzzleControllerLevel1::OnTreeMessage});
        Messenger::instance->Subscribe("rat", {this, &PuzzleControllerLevel1::OnRatMessage});
        Messenger::instance->Subscribe("pitrat", {this, &PuzzleControllerLevel1::OnPitRatMessage});
        Messenger::instance->Subscribe("level1", {this, &PuzzleControllerLevel1::OnLevel1Message});
        _subscribed = true;
    }
    // Gives the land the colour that stands for no progress, the same one OnTreeMessage blends
    // from.
    Tint(evilGroundColor);
}

// The tree and rat handlers may already have been unsubscribed when their goals were reached; they
// are handed back here again all the same.
void PuzzleControllerLevel1::OnDestroy() {
    if (!_subscribed || !Messenger::instance) return;
    Messenger::instance->Unsubscribe("level1", {this, &PuzzleControllerLevel1::OnLevel1Message});
    Messenger::instance->Unsubscribe("tree", {this, &PuzzleControllerLevel1::OnTreeMessage});
    Messenger::instance->Unsubscribe("rat", {this, &PuzzleControllerLevel1::OnRatMessage});
    Messenger::instance->Unsubscribe("pitrat", {this, &PuzzleControllerLevel1::OnPitRatMessage});
}

void PuzzleControllerLevel1::Tint(const engine::Color& color) {
    if (MainCamera::instance) MainCamera::instance->SetBackgroundColor(color);
    // A renderer with no shared material is passed over before material() is asked for.
    for (const auto& r : tintableGround) {
        if (r && r->sharedMaterial()) r->material()->SetColor(color);
    }
}

void PuzzleControllerLevel1::OnTreeMessage(const Message& message) {
    // Once the reward is given, later glow messages change nothing. The test for zero trees also
    // guards the division below.
    if (_allTreesGlowing || message.message != "glow" || _totalTrees == 0) return;
    // A checkpoint's reload can destroy a tree the script found at the start; it no longer counts
    // either way.
    int glowing = 0;
    bool all = true;
    // Counts afresh on each message instead of adding one, so a tree that reports twice is not
    // counted twice.
    for (const auto& tree : _trees) {
        if (!tree) continue;
        if (tree->glowing) {
            ++glowing;
        } else {
            all = false;
        }
    }
    // With 3 of 12 trees glowing p is 0.25, and the default colours blend to a red of 0.3 + 0.65 *
    // 0.25, about 0.46.
    const float p = static_cast<float>(glowing) / static_cast<float>(_totalTrees);
    for (const auto& cloud : _clouds) {
        if (cloud) cloud->SetFadeProgress(p);
    }
    Tint(engine::Lerp(evilGroundColor, goodGroundColor, p));
    engine::Log::Info("Trees glowing: " + std::to_string(glowing) + " of " + std::to_string(_totalTrees));
    if (!all) return;
    // Set before the reward, so a further glow message cannot give it again.
    _allTreesGlowing = true;
    if (auto* screen = engine::Ask<WorldScreen>()) screen->GiveSecretStickman(treeRewardStickman);
    if (Messenger::instance)
        Messenger::instance->Unsubscribe("tree", {this, &PuzzleControllerLevel1::OnTreeMessage});
}

void PuzzleControllerLevel1::OnRatMessage(const Message& message) {
    if (message.message == "killed") ++_ratsKilled;
    // Compares with the count taken at the start: with 5 rats, the fifth "killed" makes the
    // village safe. _safe keeps further rat messages from starting the cutscene again.
    if (_ratsKilled >= _totalRats && !_safe) SetSafe();
}

// Reached from the last kill or directly through the entry point, which does not look at the rat
// count. After it the rat messages are no longer heard, so the kill count stops there.
void PuzzleControllerLevel1::SetSafe() {
    _safe = true;
    if (Messenger::instance) {
        Messenger::instance->Publish("cutscene", Message(this, "Level1SafeCutscene"));
        Messenger::instance->Unsubscribe("rat", {this, &PuzzleControllerLevel1::OnRatMessage});
    }
    // Gives null for an absent villager as well as for one without a trigger, so each block below
    // stands alone.
    auto trigger = [](const engine::Ref<NPC>& npc) -> SpeechTrigger* {
        return npc && npc->speechTrigger ? npc->speechTrigger.get() : nullptr;
    };
    if (SpeechTrigger* t = trigger(farmer)) t->ignore = false;
    if (SpeechTrigger* t = trigger(chef)) t->ignore = false;
    // Unlike the other four, the miner's trigger keeps its ignore value; what changes is its
    // animation, idle text, sound and retriggering.
    if (SpeechTrigger* t = trigger(miner)) {
        t->showAnimation = false;
        t->useIdleText = true;
        t->soundOnShow = minerGreet;
        t->requireRetrigger = false;
    }
    if (SpeechTrigger* t = trigger(scientist)) {
        t->ignore = false;
        t->useIdleText = true;
        t->soundOnShow = scientistGreet;
    }
    if (SpeechTrigger* t = trigger(fisherman)) {
        t->ignore = false;
        t->useIdleText = true;
        t->soundOnShow = fishermanGreet;
    }
}

void PuzzleControllerLevel1::OnPitRatMessage(const Message& message) {
    if (message.message == "appear") {
        PitRatAppears();
    } else if (message.message == "complete") {
        PitRatComplete();
    }
}

// PitRatAppears and PitRatComplete pair this list by index with their arrays of sounds, so a
// change of order here must be made there too. Absent villagers stay in the list as null to keep
// the indices in step.
std::vector<NPC*> PuzzleControllerLevel1::VillagersChefFirst() const {
    return {chef.get(), farmer.get(), scientist.get(), miner.get(), fisherman.get()};
}

namespace {

// Changes the text only; it does not show the bubble.
void Say(NPC& npc, const char* key) {
    if (npc.speechBubble) npc.speechBubble->SetTextKey(key, PuzzleControllerLevel1::kFontSize);
}

}  // namespace

void PuzzleControllerLevel1::PitRatAppears() {
    // Same order as VillagersChefFirst: index 2 is the scientist in both.
    const std::shared_ptr<const engine::AudioClip> panic[] = {chefPanic, farmerPanic, scientistPanic,
                                                              minerPanic, fishermanPanic};
    const std::vector<NPC*> villagers = VillagersChefFirst();
    for (size_t i = 0; i < villagers.size(); ++i) {
        NPC* npc = villagers[i];
        if (!npc) continue;
        npc->SetStickman(StickmanVariant::Sad, true);
        if (npc->speechTrigger) {
            npc->speechTrigger->soundOnShow = panic[i];
            // Undoes the idle text that SetSafe may have switched on for the miner, scientist and
            // fisherman.
            npc->speechTrigger->useIdleText = false;
        }
        Say(*npc, "WatchOut");
    }
}

void PuzzleControllerLevel1::PitRatComplete() {
    // Cleared even when the village is not yet safe, so it has to come before the return below.
    if (finalCheckPoint) finalCheckPoint->levelReload = {};
    // With ordinary rats still alive there is no cutscene and no thanks, and the villagers keep
    // the sad drawing and warning from PitRatAppears.
    if (!_safe) return;
    if (CutsceneController::instance && chefHeartCutscene)
        CutsceneController::instance->StartCutscene(chefHeartCutscene.get());
    const std::shared_ptr<const engine::AudioClip> sounds[] = {chefCelebrate, farmerGreet, scientistGreet,
                                                               minerGreet, fishermanGreet};
    const std::vector<NPC*> villagers = VillagersChefFirst();
    for (size_t i = 0; i < villagers.size(); ++i) {
        NPC* npc = villagers[i];
        if (!npc) continue;
        // The default has to change first, because the next call puts the villager into whatever
        // the default is.
        npc->defaultVariant = StickmanVariant::Happy;
        npc->SetVariantToDefault();
        if (npc->speechTrigger) {
            npc->speechTrigger->soundOnShow = sounds[i];
            npc->speechTrigger->useIdleText = false;
        }
        Say(*npc, "Thanks");
    }
}

void PuzzleControllerLevel1::OnLevel1Message(const Message& message) {
    if (message.message == "wateringcan") WateringCan();
}

void PuzzleControllerLevel1::WateringCan() {
    for (NPC* npc : VillagersChefFirst()) {
        if (!npc) continue;
        if (npc->speechTrigger) npc->speechTrigger->useIdleText = false;
        // The farmer alone gives thanks; the other four warn the player. Null entries were skipped
        // above, so an absent farmer matches nobody.
        Say(*npc, npc == farmer.get() ? "Thanks" : "BeCareful");
    }
    if (farmer && farmer->speechTrigger) farmer->speechTrigger->soundOnShow = farmerGreet;
}

}  // namespace game
