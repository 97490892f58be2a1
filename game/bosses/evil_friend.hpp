#pragma once
// EvilFriend: the player's drawn friend, a figure that walks with the player and later turns evil.
// While it possesses the player the heart bar offers no refill. It is the scene's one friend.
#include "engine/object/ref.hpp"
#include "game/actors/stickman.hpp"

namespace game {

class EvilFriend : public Stickman {
public:
    static engine::Ref<EvilFriend> instance;

    bool possessPlayer = false;  // the friend holds the player: no heart refill meanwhile
    bool evil = false;

    void OnCreate() override;
    void OnDestroy() override;

    // Turns the friend evil, once.
    void MakeEvil();
    // Walking in the vertical plane, with gravity off while it lasts.
    void SetYWalking(bool on) override;
    // Every body put on the friend is announced on the friend's channel.
    void SetStickmanDrawing(StickmanDrawing& body) override;

    static void RegisterEntryPoints(engine::EntryPoints<EvilFriend> e) {
        e.add("MakeEvil", &EvilFriend::MakeEvil);
    }
};

}  // namespace game
