#pragma once
// FlamerockAttackTrigger: the fire volume of a flame rock or a fire column. It knows whether it is
// flaming and carries a wire box: while it flames, dynamite wired to that box goes off, and a wire
// attached to it burns through a few seconds after it was drawn.
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/actors/player_trigger.hpp"

namespace game {

class Wireable;

class FlamerockAttackTrigger : public PlayerTrigger {
public:
    static void DescribeFields(engine::Fields<FlamerockAttackTrigger> f);

    static constexpr float kWireStay = 3;  // seconds a wire lasts in the fire's box

    bool flaming = false;

    // Finds the wire box on the object or below it.
    void OnCreate() override;
    // The player's presence, then the wired dynamite and the wire burning through.
    void OnFrame() override;

    void On() { flaming = true; }
    void Off() { flaming = false; }

    Wireable* wireable() const { return _wireable.get(); }
    bool justWired() const { return _justWired; }
    float wireStayCounter() const { return _wireStayCounter; }

private:
    void SetOffWiredDynamite();

    engine::Ref<Wireable> _wireable;
    bool _justWired = false;
    float _wireStayCounter = 0;
};

}  // namespace game
