/*
 * Turns the player's passage through a collider into music changes: entering queues one list and
 * dequeues the other, and leaving can swap the two. Without a controller the music is left alone.
 */
#include "game/core/music/music_trigger.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

namespace {
void QueueAll(MusicController& music, const std::vector<MusicQueue>& values) {
    for (MusicQueue value : values) music.QueueMusic(value);
}
void DequeueAll(MusicController& music, const std::vector<MusicQueue>& values) {
    for (MusicQueue value : values) music.DequeueMusic(value);
}
}  // namespace

void MusicTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(TagConstants::Player)) PlayerEntered();
}

void MusicTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(TagConstants::Player)) PlayerLeft();
}

void MusicTrigger::PlayerEntered() {
    if (auto* music = MusicController::instance.get()) {
        QueueAll(*music, queueMusic);
        // Runs second, so a value in both lists ends up dequeued.
        DequeueAll(*music, dequeueMusic);
    }
    // Outside the controller test: a one-shot trigger is used up even when no music could change.
    if (oneShot) world().Destroy(&sceneObject());
}

void MusicTrigger::PlayerLeft() {
    if (!reverseOnExit) return;
    if (auto* music = MusicController::instance.get()) {
        DequeueAll(*music, queueMusic);
        QueueAll(*music, dequeueMusic);
    }
}

}  // namespace game
