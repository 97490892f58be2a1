#pragma once
// EnemyPiranha: a fish of the level-8 waters. So far it holds what the level script asks of one: a
// "kill" on the "piranha" channel ices every fish not iced yet.
#include "game/creatures/creature.hpp"

namespace game {

class Message;

class EnemyPiranha : public Creature {
public:
    bool iced() const { return _iced; }

    void OnStart() override;
    void OnDestroy() override;
    void OnIced() override;

    static void DescribeFields(engine::Fields<EnemyPiranha> f) { Creature::DescribeFields(f); }

private:
    void OnPiranhaMessage(const Message& message);

    bool _iced = false;
    bool _subscribed = false;
};

}  // namespace game
