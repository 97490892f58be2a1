#pragma once
// PoweredInteractable: a tappable object with hit points that only does its job while every one of
// its power boxes is on. A red lamp shows while it is off and a green one while it is on; a tap
// without power only plays its no-power sound.
#include <memory>
#include <vector>

#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/world/interactable_destructable.hpp"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

namespace game {

class Wireable;

class PoweredInteractable : public InteractableDestructable {
public:
    std::vector<engine::Ref<Wireable>> powerBoxes;  // content; may be empty
    bool powered = false;                           // content: the starting state
    engine::Ref<engine::SceneObject> redLight;      // content: shown while off
    engine::Ref<engine::SceneObject> greenLight;    // content: shown while on
    std::shared_ptr<const engine::AudioClip> justPoweredClip;
    std::shared_ptr<const engine::AudioClip> powerLostClip;
    std::shared_ptr<const engine::AudioClip> interactNoPowerClip;

    // Lamps for the starting state; without boxes the object is powered from the start. No sound.
    void OnStart() override;
    // The destructible's step, then the power polling.
    void OnFrame() override;
    // Powered: the destructible's hit; otherwise only the interaction sound.
    void OnInteraction() override;
    // The interaction clip while powered, the no-power clip while not.
    void PlayInteractionSound() override;

    static void DescribeFields(engine::Fields<PoweredInteractable> f);

private:
    void ShowLamps(bool on);
    void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip);
};

}  // namespace game
