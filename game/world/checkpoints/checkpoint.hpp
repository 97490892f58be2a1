#pragma once
// Checkpoint: a place in a level where the player comes back after dying. The player walking into
// its trigger, a matching "checkpoint" message or a content call activates it once; it then becomes
// the respawn point, plays its animation after its delay and may announce itself on "checkpoint",
// which can activate the next checkpoint of a chain.
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/records/music_queue.hpp"

namespace engine {
class Animator;
}

namespace game {

class AdditiveLevelLoader;
class Message;
class PlayerTrigger;

class Checkpoint : public engine::Component {
public:
    bool activated = false;
    float delay = 0;                               // seconds before the activation animation plays
    engine::Ref<AdditiveLevelLoader> levelReload;  // sub-level started afresh on respawn; optional
    std::string messageTrigger;                    // a "checkpoint" message with this text activates it
    std::string messageOnActivate;                 // published on "checkpoint" when activated
    bool changeBackgroundColor = false;
    engine::Color newBackgroundColor;
    // Music layers asked for, then released, when the player comes back here.
    std::vector<MusicQueue> queueOnRespawn;
    std::vector<MusicQueue> dequeueOnRespawn;

    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Activate();
    void OnCheckpointMessage(const Message& message);

    static void RegisterEntryPoints(engine::EntryPoints<Checkpoint> e) {
        e.add("Activate", &Checkpoint::Activate);
    }

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<Checkpoint> f);

private:
    engine::Routine PlayActivation();

    engine::Ref<PlayerTrigger> _playerTrigger;
    engine::Ref<engine::Animator> _anim;
    bool _setUp = false;
    bool _subscribed = false;
};

}  // namespace game
