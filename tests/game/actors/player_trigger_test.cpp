#include "game/actors/player_trigger.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_messenger_trigger.hpp"
#include "game/actors/player_trigger_persistent.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/messaging/messenger.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {
using engine::Vector3;

constexpr float kStep = 0.02f;  // one physics step per frame
const Vector3 kInside{0, 0, 0};
const Vector3 kOutside{5, 0, 0};

// A 2-unit trigger volume at the origin and a player figure on a kinematic body that starts
// outside it. `Zone` is the trigger kind under test.
template <class Zone>
struct TriggerScene {
    engine::TestWorld world;
    Messenger* bus = &world.CreateObject("Messenger").Add<Messenger>();
    engine::SceneObject& zoneObject = world.CreateObject("Zone");
    Zone* zone = nullptr;
    engine::SceneObject& player = world.CreateObject("Player");
    Stickman* figure = nullptr;

    TriggerScene() {
        zoneObject.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({2, 2, 2});
            b.SetTrigger(true);
        });
        zone = &zoneObject.Add<Zone>();
        player.tag = "Player";
        player.transform().SetPosition(kOutside);
        player.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.25f); });
        player.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        figure = &player.Add<Stickman>();
        Step();
    }
    void Step(int n = 1) { world.StepFrames(n, kStep); }
    void MoveTo(Vector3 p) {
        player.transform().SetPosition(p);
        Step();
    }
};

// What an owner polling the flag sees after each event, for the plain and the persistent kind.
struct PresenceStep {
    std::string event;
    bool plain;
    bool persistent;
};

template <class Zone>
std::vector<bool> RunPresence(const std::vector<PresenceStep>& steps) {
    TriggerScene<Zone> s;
    std::vector<bool> seen;
    for (const auto& step : steps) {
        if (step.event == "enter") s.MoveTo(kInside);
        if (step.event == "leave") s.MoveTo(kOutside);
        if (step.event == "die") {
            s.figure->isDead = true;
            s.Step();
        }
        if (step.event == "revive") {
            s.figure->isDead = false;
            s.Step();
        }
        if (step.event == "respawn far away") {
            s.figure->isDead = false;
            s.MoveTo({40, 0, 0});
        }
        if (step.event == "owner clears") {
            s.zone->SetPlayerIsPresent(false);
            s.Step();
        }
        if (step.event == "wait") s.Step(3);
        seen.push_back(s.zone->playerIsPresent());
    }
    return seen;
}

TEST(PlayerTrigger, PresenceFollowsTheLivingPlayerThroughEntriesDeathsAndOwners) {
    const std::vector<std::vector<PresenceStep>> stories = {
        {{"enter", true, true}, {"wait", true, true}, {"leave", false, false}},
        // Dying inside stops counting at the next frame; the body leaving changes nothing; the
        // respawn far away finds the flag still clear.
        {{"enter", true, true},
         {"die", false, false},
         {"leave", false, false},
         {"respawn far away", false, false}},
        // Back to life while still inside: only the persistent kind catches the player again.
        {{"enter", true, true}, {"die", false, false}, {"wait", false, false}, {"revive", false, true}},
        // An owner clearing the flag: the persistent kind sets it again at the next stay report.
        {{"enter", true, true},
         {"owner clears", false, true},
         {"wait", false, true},
         {"leave", false, false}},
        // A dead player walking in is not present; alive again inside, only the persistent kind sees it.
        {{"die", false, false}, {"enter", false, false}, {"revive", false, true}},
    };
    for (const auto& story : stories) {
        std::vector<bool> plain, persistent;
        std::string told;
        for (const auto& step : story) {
            plain.push_back(step.plain);
            persistent.push_back(step.persistent);
            told += step.event + ", ";
        }
        EXPECT_EQ(RunPresence<PlayerTrigger>(story), plain) << "plain: " << told;
        EXPECT_EQ(RunPresence<PlayerTriggerPersistent>(story), persistent) << "persistent: " << told;
    }
}

// An owner may set the presence itself (a carrying bird, a door); once the scene's player is dead the
// frame check clears it all the same, though no figure ever entered.
TEST(PlayerTrigger, APresenceAnOwnerSetIsClearedOnceThePlayerIsDead) {
    engine::TestWorld world;
    auto& zoneObject = world.CreateObject("Zone");
    zoneObject.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
    auto& zone = zoneObject.Add<PlayerTrigger>();
    auto& playerObject = world.CreateObject("Player");
    playerObject.transform().SetPosition({40, 0, 0});
    auto& player = playerObject.Add<Player>();
    world.StepFrame(kStep);
    zone.SetPlayerIsPresent(true);
    world.StepFrame(kStep);
    EXPECT_TRUE(zone.playerIsPresent()) << "the player lives: the owner's word stands";
    player.isDead = true;
    world.StepFrame(kStep);
    EXPECT_FALSE(zone.playerIsPresent());
}

TEST(PlayerTrigger, OnlyAFigureTaggedPlayerCounts) {
    TriggerScene<PlayerTriggerPersistent> s;
    s.player.tag = "Untagged";
    s.MoveTo(kInside);
    s.Step(2);
    EXPECT_FALSE(s.zone->playerIsPresent()) << "an untagged figure";

    // A collider tagged "Player" that belongs to no figure has no life to check, so it never counts.
    auto& prop = s.world.CreateObject("Prop");
    prop.tag = "Player";
    prop.transform().SetPosition(kOutside);
    prop.AddWith<engine::SphereCollider>([](engine::SphereCollider& c) { c.SetRadius(0.25f); });
    prop.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
    s.Step();
    prop.transform().SetPosition(kInside);
    s.Step(2);
    EXPECT_FALSE(s.zone->playerIsPresent()) << "a tagged prop";
    EXPECT_EQ(s.zone->collider.get(), s.zoneObject.Get<engine::Collider>());
}

// Notes each message it hears and whether the messenger trigger sent it.
struct Listener : engine::Component {
    std::vector<std::string>* heard = nullptr;
    void Hear(const Message& m) {
        bool fromTrigger = dynamic_cast<PlayerMessengerTrigger*>(m.sender.get()) != nullptr;
        heard->push_back(m.message + (fromTrigger ? " from the trigger" : " from elsewhere"));
    }
};

struct MessengerCase {
    std::string name;
    std::string key;
    std::string message;
    bool singleFire;
    bool dead;
    int published;       // after walking in twice
    bool stillSwitched;  // the trigger's object still active afterwards
};

TEST(PlayerMessengerTrigger, PublishesOnEntryAndSwitchesItselfOffWhenSingleFire) {
    const MessengerCase cases[] = {
        {"single fire", "Gate", "Open", true, false, 1, false},
        {"every entry", "Gate", "Open", false, false, 2, true},
        {"a dead player too", "Gate", "Open", true, true, 1, false},
        {"no channel", "", "Open", true, false, 0, true},
        {"no text", "Gate", "", true, false, 0, true},
    };
    for (const auto& c : cases) {
        TriggerScene<PlayerMessengerTrigger> s;
        s.zone->key = c.key;
        s.zone->message = c.message;
        s.zone->singleFire = c.singleFire;
        s.figure->isDead = c.dead;
        std::vector<std::string> heard;
        auto& listener =
            s.world.CreateObject("Listener").AddWith<Listener>([&](Listener& l) { l.heard = &heard; });
        s.bus->Subscribe("Gate", MessageHandler(&listener, &Listener::Hear));
        for (int i = 0; i < 2; ++i) {
            s.MoveTo(kInside);
            s.MoveTo(kOutside);
        }
        EXPECT_EQ(static_cast<int>(heard.size()), c.published) << c.name;
        if (!heard.empty()) {
            EXPECT_EQ(heard.front(), "Open from the trigger") << c.name;
        }
        EXPECT_EQ(s.zoneObject.activeSelf(), c.stillSwitched) << c.name;
    }
}

}  // namespace
}  // namespace game
