#pragma once
// PuzzleControllerLevel1: the first level's story. Each tree brought to glow clears the clouds a
// little and warms the ground and sky from the evil colour toward the good one, and all of them
// together give a secret stickman; the last rat killed makes the village safe; the pit rat's coming
// frightens the five villagers, and its defeat in a safe village brings the chef's thanks.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class Renderer;
}  // namespace engine

namespace game {

class Checkpoint;
class Cloud;
class Cutscene;
class Message;
class NPC;
class TreeBehavior;

class PuzzleControllerLevel1 : public engine::Component {
public:
    static void DescribeFields(engine::Fields<PuzzleControllerLevel1> f);

    static constexpr int kFontSize = 36;

    // --- content settings ----------------------------------------------------------------------
    engine::Ref<NPC> scientist, chef, miner, farmer, fisherman;
    engine::Color evilGroundColor{0.3f, 0.28f, 0.32f, 1};
    engine::Color goodGroundColor{0.95f, 0.92f, 0.84f, 1};
    std::vector<engine::Ref<engine::Renderer>> tintableGround;
    engine::Ref<Cutscene> chefHeartCutscene;
    engine::Ref<Checkpoint> finalCheckPoint;
    std::shared_ptr<const engine::AudioClip> farmerGreet, chefCelebrate, minerGreet, scientistGreet,
        fishermanGreet;
    std::shared_ptr<const engine::AudioClip> farmerPanic, chefPanic, minerPanic, scientistPanic,
        fishermanPanic;
    std::string treeRewardStickman;  // text asset of the drawing given when every tree glows

    // Finds the trees, clouds and rats, listens, and paints the land evil.
    void OnCreate() override;
    void OnDestroy() override;

    // The last rat is dead: the safe cutscene and the villagers' friendlier lines.
    void SetSafe();

    void OnTreeMessage(const Message& message);
    void OnRatMessage(const Message& message);
    void OnPitRatMessage(const Message& message);
    void OnLevel1Message(const Message& message);

    bool allTreesGlowing() const { return _allTreesGlowing; }
    bool safe() const { return _safe; }
    int totalTrees() const { return _totalTrees; }
    int totalRats() const { return _totalRats; }
    int ratsKilled() const { return _ratsKilled; }

    static void RegisterEntryPoints(engine::EntryPoints<PuzzleControllerLevel1> e) {
        e.add("SetSafe", &PuzzleControllerLevel1::SetSafe);
    }

private:
    void Tint(const engine::Color& color);
    void PitRatAppears();
    void PitRatComplete();
    void WateringCan();
    // The villagers in the order their lines are changed: chef, farmer, scientist, miner, fisherman.
    std::vector<NPC*> VillagersChefFirst() const;

    std::vector<engine::Ref<TreeBehavior>> _trees;
    int _totalTrees = 0;
    std::vector<engine::Ref<Cloud>> _clouds;
    int _totalRats = 0;
    int _ratsKilled = 0;
    bool _allTreesGlowing = false;
    bool _safe = false;
    bool _subscribed = false;
};

}  // namespace game
