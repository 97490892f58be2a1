#pragma once
// MinerPuzzleLevel2: the miner by his wall. Handed a pickaxe, he cheers, walks to his place at the
// wall and chops at it whenever he stands idle; without it he turns sad. Once the wall is down,
// however it came down, he says thanks and the script is done.
#include <memory>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace game {

class InteractableMiner;
class NPC;

class MinerPuzzleLevel2 : public engine::Component {
public:
    static constexpr int kThanksFontSize = 36;

    engine::Ref<InteractableMiner> wall;
    engine::Ref<engine::Transform> walkDestination;
    std::shared_ptr<const engine::AudioClip> celebrate, sad;

    void OnCreate() override;
    void OnFrame() override;

    void OnPickaxeEquipped();
    void OnPickaxeUnequipped();

    bool hasPickaxe() const { return _hasPickaxe; }
    bool walkedToWall() const { return _walkedToWall; }
    bool wallIsBroken() const { return _wallIsBroken; }

    static void RegisterEntryPoints(engine::EntryPoints<MinerPuzzleLevel2> e) {
        e.add("OnPickaxeEquipped", &MinerPuzzleLevel2::OnPickaxeEquipped);
        e.add("OnPickaxeUnequipped", &MinerPuzzleLevel2::OnPickaxeUnequipped);
    }

    static void DescribeFields(engine::Fields<MinerPuzzleLevel2> f);

private:
    bool HoldsPickaxe() const;
    bool ShowingSpecialAnimation() const;
    void WhileHoldingPickaxe();
    void TakePickaxe();
    void SayThanks();
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);

    engine::Ref<NPC> _miner;
    bool _hasPickaxe = false;
    float _walkTimer = 1;
    bool _walkedToWall = false;
    bool _wallIsBroken = false;
};

}  // namespace game
