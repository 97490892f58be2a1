#pragma once
// ExpansionRun: what the libraries below the expansion ask of its running state. The expansion's
// manager implements it and offers itself to the world while it lives (it lives for the whole run);
// with nobody there the main game is being played.
#include <string>

namespace game {

class ExpansionRun {
public:
    // True while the expansion is being played: its records hold the pencils, heart crystals and
    // maximum health, and its play time is added up on every save.
    virtual bool expansionRunning() const = 0;
    // The title screen's side switch.
    virtual void SetExpansionSide(bool on) = 0;
    // A room change is under way: the figures take no damage.
    virtual bool damagePrevented() const = 0;
    // The room being played (part of the ids of the level objects it remembers); "" before any.
    virtual std::string currentRoom() const = 0;
    // The death menu's continue, when no checkpoint manager can take it: true when the expansion
    // took it over (it reloads its core and the room).
    virtual bool ContinueAfterDeath() = 0;
    // A fight is over: the room's own music comes back (nothing in the main game).
    virtual void SetRoomMusic() {}

protected:
    ~ExpansionRun() = default;
};

// Whether the expansion runs, asked of the running world.
bool InExpansion();
// The running world's expansion state, or null in the main game.
ExpansionRun* Expansion();

}  // namespace game
