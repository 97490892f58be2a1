#pragma once
// LockboxCage: a cage hanging under a lockbox. Released, it drops to the ground found below it,
// breaks, and lets its villager out; the villager cheers and runs off, and "npc"/"freed" tells the
// level once he is gone.
#include <memory>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

class NPC;

class LockboxCage : public engine::Component {
public:
    static constexpr float kGroundSearch = 100.0f;
    static constexpr float kShakeStrength = 0.15f;
    static constexpr float kShakeTime = 0.4f;
    static constexpr float kFreedHeight = 3.75f;
    static constexpr float kRunSpeed = 1.5f;
    static constexpr engine::Vector3 kRunTo{45, 0, -125};

    bool fallTrigger = false;  // polled: drop the cage now
    engine::Ref<engine::SceneObject> bottomPoint;
    engine::Ref<engine::SceneObject> cageBody;
    engine::Ref<engine::SceneObject> anchoredChain;
    engine::Ref<engine::SceneObject> shadow;
    bool falling = false;
    float speed = 0.05f;   // growth of the fall per frame, per 1/60 s
    engine::Ref<NPC> npc;  // the first one under the cage when empty
    std::shared_ptr<const engine::AudioClip> chainFall, npcVocal;

    float fallY() const { return _fallY; }

    void OnCreate() override;
    void OnFrame() override;
    void Fall();
    // Tints the chain between cage and lock.
    void SetColor(const engine::Color& color);

    static void RegisterEntryPoints(engine::EntryPoints<LockboxCage> e) {
        e.add("Fall", &LockboxCage::Fall);
        e.add("NPCRun", &LockboxCage::NPCRun);
    }
    static void DescribeFields(engine::Fields<LockboxCage> f);

private:
    void Land();
    void FreeNPC();
    engine::Routine NPCRun();

    float _momentum = 0, _fallY = 0;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
