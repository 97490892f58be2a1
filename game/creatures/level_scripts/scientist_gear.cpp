/*
 * Links three events: a message that makes the scientist sad while rocks remain, the last rock's
 * death that sends him here, and his arrival that starts the walk home. Each of the last two has a
 * flag, so it is handled once. The walk home is a routine that spans many frames and ends by
 * destroying this object.
 */
#include "game/creatures/level_scripts/scientist_gear.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/speech/speech_trigger.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/world/rocks/choppable_rock.hpp"

namespace game {

namespace {
constexpr const char* kChannel = "scientist";
}

void ScientistGear::OnEnable() {
    // The flag keeps a second enabling from subscribing twice; without a messenger the next
    // enabling tries again.
    if (_subscribed || !Messenger::instance) return;
    Messenger::instance->Subscribe(kChannel, {this, &ScientistGear::OnScientistMessage});
    _subscribed = true;
}

void ScientistGear::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(kChannel, {this, &ScientistGear::OnScientistMessage});
}

void ScientistGear::OnScientistMessage(const Message& message) {
    if (message.message == "activated" && !_rocksDestroyed && scientist)
        scientist->SetStickman(StickmanVariant::Sad, true);
}

bool ScientistGear::AllRocksDead() const {
    // An empty reference counts as a broken rock, and an empty list counts as all broken.
    for (const auto& rock : rocks)
        if (rock && !rock->dead) return false;
    return true;
}

void ScientistGear::OnFrame() {
    if (_rocksDestroyed || !AllRocksDead()) return;
    _rocksDestroyed = true;
    if (!scientist) return;
    scientist->SetStickman(StickmanVariant::Happy, true);
    if (scientist->rigidbody) scientist->rigidbody->SetKinematic(true);
    scientist->cutsceneSpeedMod = 0.7f;
    scientist->WalkToPoint(transform().position());
}

void ScientistGear::OnTriggerEnter(engine::Collider& other) {
    if (_returning || !other.CompareTag("Scientist")) return;
    // Set before the routine starts, so his further touches do not start a second walk.
    _returning = true;
    StartRoutine(ReturnHome());
}

engine::Routine ScientistGear::ReturnHome() {
    if (!scientist || !scientistHouse) co_return;
    scientist->WalkToPoint(scientistHouse->position());
    if (scientist->speechBubble) {
        scientist->speechBubble->SetTextKey("Thanks", 36);
        scientist->speechBubble->Show(2.5f);
    }
    for (int i = 0; i < transform().childCount(); ++i)
        transform().GetChild(i)->sceneObject().SetActive(false);
    // The distance is squared: 16 means 4 units, so 3 and 3 along two axes give 18 and the wait
    // goes on. The references are tested again each frame, as either may go meanwhile.
    while (scientist && scientistHouse &&
           engine::SqrMagnitude(scientist->transform().position() - scientistHouse->position()) > 16)
        co_await engine::NextFrame();
    if (!scientist) co_return;
    if (scientist->speechTrigger) scientist->speechTrigger->ignore = false;
    world().Destroy(&sceneObject());
}

}  // namespace game
