#pragma once
// Level7Music: the seventh level's music follows how many goblins are awake: none keeps it calm, one
// to three bring in the first special layer, four or more the second. It counts again on every
// waking and death the goblins announce on the "goblink" channel.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class EnemyGoblink;
class Message;

class Level7Music : public engine::Component {
public:
    static constexpr int kManyAwake = 4;

    void OnStart() override;
    void OnDestroy() override;

    int goblinksAwake() const { return _goblinksAwake; }

private:
    std::vector<engine::Ref<EnemyGoblink>> _goblinks;
    int _goblinksAwake = 0;
    bool _subscribed = false;

    void OnGoblinkMessage(const Message& message);
    void CountAwake();
    void SetMusic();
};

}  // namespace game
