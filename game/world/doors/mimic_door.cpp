/*
 * Wraps the door's opening in a cycle of tendrils. Open brings out the tendrils and starts the
 * HoldOpen timer, OnFrame polls until the timer has run out and the player is gone, and Hide
 * withdraws everything and closes the door. The flags _justOpened and _hiding tie these steps
 * together.
 */
#include "game/world/doors/mimic_door.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/actors/damage_player_trigger.hpp"
#include "game/actors/player_trigger.hpp"

namespace game {

namespace {

void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->sceneObject().SetActive(active);
}

}  // namespace

void MimicDoor::OnCreate() {
    // The tendrils lie along the wall the door stands in: doors facing along z and doors facing along
    // x need them turned differently.
    if (mimicTendrils) {
        // The angle is cut to whole degrees, so 180.4 still counts as 180.
        const int yaw = static_cast<int>(transform().localEulerAngles().y);
        const bool alongX = yaw == 0 || yaw == 180;
        mimicTendrils->transform().SetLocalEulerAngles(alongX ? engine::Vector3(90, 90, 0)
                                                              : engine::Vector3(0, 90, 0));
    }
    Door::OnCreate();
}

void MimicDoor::Open() {
    if (mimicTendrils) {
        mimicTendrils->sceneObject().SetActive(true);
        mimicTendrils->SetTrigger("Show");
    }
    // Occupied until the trigger itself reports the player gone, so a player already inside counts.
    if (tendrilTrigger) tendrilTrigger->SetPlayerIsPresent(true);
    SetObjectActive(tendrilDamage.get(), true);
    SetObjectActive(tendrilTrigger.get(), true);
    if (audioSource) audioSource->Play();
    Door::Open();
    StartRoutine(HoldOpen());
}

// The five seconds count from the call to Open. A locked door spends about one of them unlocking,
// which leaves about four with `open` set.
engine::Routine MimicDoor::HoldOpen() {
    _justOpened = true;
    co_await engine::Seconds(kOpenAtLeast);
    _justOpened = false;
}

void MimicDoor::OnFrame() {
    Door::OnFrame();
    const bool playerInTendrils = tendrilTrigger && tendrilTrigger->playerIsPresent();
    // `open` stays true until Hide reaches Close, so without _hiding a new Hide would start on
    // every frame of its wait.
    if (open && !_justOpened && !playerInTendrils && !_hiding) StartRoutine(Hide());
}

// Once begun, it runs through even if the player steps back in. The damage volume stays active
// during the 1.5-second wait and goes off only afterwards.
engine::Routine MimicDoor::Hide() {
    _hiding = true;
    if (mimicTendrils) mimicTendrils->SetTrigger("Hide");
    if (audioSource) {
        audioSource->Stop();
        if (tendrilHide) audioSource->PlayOneShot(tendrilHide);
    }
    co_await engine::Seconds(kHideTime);
    SetObjectActive(tendrilDamage.get(), false);
    if (tendrilTrigger) tendrilTrigger->SetPlayerIsPresent(false);
    SetObjectActive(tendrilTrigger.get(), false);
    if (mimicTendrils) mimicTendrils->sceneObject().SetActive(false);
    Close();
    _hiding = false;
    // Close leaves interaction as it was, so it is turned on here to let the door be used again.
    enableInteraction = true;
}

void MimicDoor::DescribeFields(engine::Fields<MimicDoor> f) {
    Door::DescribeFields(f);
    f.add("mimicTendrils", &MimicDoor::mimicTendrils);
    f.add("tendrilTrigger", &MimicDoor::tendrilTrigger);
    f.add("tendrilDamage", &MimicDoor::tendrilDamage);
    f.add("tendrilHide", &MimicDoor::tendrilHide);
}

}  // namespace game
