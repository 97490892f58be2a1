/*
 * Remembers the goblins found at start, recounts the awake ones whenever a fitting message
 * arrives, and turns the count into one queued track. Nothing is queued here before the first such
 * message. Subscribing needs a messenger at start, and a flag remembers it so that destruction
 * undoes only what was done.
 */
#include "game/creatures/level_scripts/level7_music.hpp"

#include "engine/scene/world.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/creatures/enemies/enemy_goblink.hpp"
#include "game/records/music_queue.hpp"

namespace game {

void Level7Music::OnStart() {
    for (EnemyGoblink* goblink : world().FindObjectsOfType<EnemyGoblink>()) _goblinks.emplace_back(goblink);
    if (Messenger::instance) {
        Messenger::instance->Subscribe(MessengerConstants::KeyGoblink,
                                       {this, &Level7Music::OnGoblinkMessage});
        _subscribed = true;
    }
}

void Level7Music::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(MessengerConstants::KeyGoblink,
                                         {this, &Level7Music::OnGoblinkMessage});
}

void Level7Music::OnGoblinkMessage(const Message& message) {
    if (message.message != "wakedistance" && message.message != "wake" && message.message != "destroyed")
        return;
    // The count must come first, since SetMusic reads its result.
    CountAwake();
    SetMusic();
}

void Level7Music::CountAwake() {
    // Counted afresh from zero, so a goblin announced by both wakedistance and wake is not counted
    // twice; empty references are passed over.
    _goblinksAwake = 0;
    for (const auto& goblink : _goblinks)
        if (goblink && !goblink->sleeping && goblink->currentAction != CreatureAction::Dead) ++_goblinksAwake;
}

void Level7Music::SetMusic() {
    auto* music = MusicController::instance.get();
    if (!music) return;
    if (_goblinksAwake >= kManyAwake) {
        // Each branch queues its own track and takes the other two out, so a fall from 4 awake to
        // 3 swaps Special2 for Special1.
        music->QueueMusic(MusicQueue::Special2);
        music->DequeueMusic(MusicQueue::Special1);
        music->DequeueMusic(MusicQueue::Calm);
    } else if (_goblinksAwake > 0) {
        music->QueueMusic(MusicQueue::Special1);
        music->DequeueMusic(MusicQueue::Special2);
        music->DequeueMusic(MusicQueue::Calm);
    } else {
        music->QueueMusic(MusicQueue::Calm);
        music->DequeueMusic(MusicQueue::Special1);
        music->DequeueMusic(MusicQueue::Special2);
    }
}

}  // namespace game
