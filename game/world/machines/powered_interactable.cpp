/*
 * Gates a destructible object's interaction behind a power state and shows that state through two
 * lamps and a set of sounds. OnStart settles `powered` and the lamps, then OnFrame hands `powered`
 * and the boxes to PollPower with one callback for loss and one for gain. The interaction and its
 * sound both read `powered`, so a tap follows the state as last stored.
 */
#include "game/world/machines/powered_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "game/drawn_items/power/powerable.hpp"
#include "game/drawn_items/power/wireable.hpp"

namespace game {

// Inherited fields such as `maxHealth` are listed here beside the class's own, with no call to a
// base DescribeFields.
void PoweredInteractable::DescribeFields(engine::Fields<PoweredInteractable> f) {
    f.add("supportedToolTypes", &PoweredInteractable::supportedToolTypes);
    f.add("maxHealth", &PoweredInteractable::maxHealth, 0, 1000000);
    f.add("renderersParent", &PoweredInteractable::renderersParent);
    f.add("interactClip", &PoweredInteractable::interactClip)
        .add("deathClip", &PoweredInteractable::deathClip);
    f.add("powerBoxes", &PoweredInteractable::powerBoxes).add("powered", &PoweredInteractable::powered);
    f.add("redLight", &PoweredInteractable::redLight).add("greenLight", &PoweredInteractable::greenLight);
    f.add("justPoweredClip", &PoweredInteractable::justPoweredClip);
    f.add("powerLostClip", &PoweredInteractable::powerLostClip);
    f.add("interactNoPowerClip", &PoweredInteractable::interactNoPowerClip);
}

void PoweredInteractable::OnStart() {
    InteractableDestructable::OnStart();
    // With no boxes there is nothing to wait for, so a false `powered` from the content is
    // overridden.
    if (powerBoxes.empty()) {
        powered = true;
        if (redLight) redLight->SetActive(false);
        return;
    }
    // Only the lamp that contradicts the state is switched off; the matching one keeps the active
    // state the scene gave it.
    if (powered && redLight) redLight->SetActive(false);
    if (!powered && greenLight) greenLight->SetActive(false);
}

void PoweredInteractable::OnFrame() {
    InteractableDestructable::OnFrame();
    PollPower(
        powered, powerBoxes,
        [this] {
            ShowLamps(false);
            PlayOneShot(powerLostClip);
        },
        [this] {
            ShowLamps(true);
            PlayOneShot(justPoweredClip);
        });
}

void PoweredInteractable::OnInteraction() {
    if (powered) {
        InteractableDestructable::OnInteraction();
    } else {
        PlayInteractionSound();
    }
}

void PoweredInteractable::PlayInteractionSound() {
    PlayOneShot(powered ? interactClip : interactNoPowerClip);
}

void PoweredInteractable::ShowLamps(bool on) {
    if (greenLight) greenLight->SetActive(on);
    if (redLight) redLight->SetActive(!on);
}

void PoweredInteractable::PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

}  // namespace game
