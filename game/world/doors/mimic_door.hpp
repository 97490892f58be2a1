#pragma once
// MimicDoor: a door that grows hurting tendrils when it opens. It stays open at least a few seconds
// and as long as the player stands in the tendrils, then pulls them back, closes, and can be opened
// again bare-handed.
#include <memory>

#include "engine/object/ref.hpp"
#include "game/world/doors/door.hpp"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

namespace game {

class DamagePlayerTrigger;
class PlayerTrigger;

class MimicDoor : public Door {
public:
    static constexpr float kOpenAtLeast = 5.0f;
    static constexpr float kHideTime = 1.5f;

    engine::Ref<engine::Animator> mimicTendrils;
    engine::Ref<PlayerTrigger> tendrilTrigger;       // around the tendrils
    engine::Ref<DamagePlayerTrigger> tendrilDamage;  // the volume that hurts
    std::shared_ptr<const engine::AudioClip> tendrilHide;

    bool hiding() const { return _hiding; }
    bool justOpened() const { return _justOpened; }

    void OnCreate() override;
    void OnFrame() override;
    void Open() override;

    static void RegisterEntryPoints(engine::EntryPoints<MimicDoor> e) { Door::RegisterEntryPoints(e); }
    static void DescribeFields(engine::Fields<MimicDoor> f);

private:
    engine::Routine HoldOpen();
    engine::Routine Hide();

    bool _hiding = false;
    bool _justOpened = false;
};

}  // namespace game
