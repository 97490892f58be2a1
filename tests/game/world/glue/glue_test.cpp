// The levels' glue: trigger volumes that run calls or remove things, objects that go on a bus
// message, the cave-in's rising plane, and the falling spike that sets off a launcher.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/world/glue/callback_trigger.hpp"
#include "game/world/glue/cave_in.hpp"
#include "game/world/glue/destroy_objects_trigger.hpp"
#include "game/world/glue/destroy_self_on_message.hpp"
#include "game/world/glue/disable_self_on_message.hpp"
#include "game/world/glue/event_list_trigger.hpp"
#include "game/world/glue/wall_spike_falling.hpp"
#include "game/world/interactable_object.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct Glue {
    engine::TestWorld world;
    int calls = 0;
    void Hear() { ++calls; }
    Glue() { world.CreateObject("Messenger").Add<game::Messenger>(); }

    engine::SceneObject& Volume(const char* name, engine::Vector3 at = {0, 0, 0}) {
        auto& object = world.CreateObject(name);
        object.transform().SetPosition(at);
        object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({4, 4, 4});
            b.SetTrigger(true);
        });
        return object;
    }
    engine::SceneObject& Body(const char* tag, engine::Vector3 at) {
        auto& object = world.CreateObject("Body");
        object.tag = tag;
        object.transform().SetPosition(at);
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        object.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.5f); });
        return object;
    }
};

// A persistent trigger fires for a body already inside once its ready delay is over; a plain one
// waits for an entry, and an empty list never fires nor switches its object off.
TEST(Glue, EventListTriggerFiresAfterItsReadyDelayForWhatIsAlreadyInsideOnlyWhenPersistent) {
    struct Case {
        bool persistent, withCalls;
        int fired;
    };
    for (const Case c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        SCOPED_TRACE(std::string(c.persistent ? "persistent" : "plain") +
                     (c.withCalls ? "" : ", empty list"));
        Glue g;
        g.Body("Player", {0, 0, 0});
        auto& volume = g.Volume("Past the hole");
        auto& trigger = volume.AddWith<game::EventListTrigger>([&](game::EventListTrigger& t) {
            t.persistent = c.persistent;
            t.readyDelay = 0.5f;
            t.targetTag = "Player";
            if (c.withCalls) t.callMethods.calls.push_back({&g.world.CreateObject("Target"), "Nothing", {}});
            t.callMethods.AddListener({&g, &Glue::Hear});
        });
        g.world.StepSeconds(0.4f);
        EXPECT_EQ(g.calls, 0) << "not ready yet";
        g.world.StepSeconds(0.3f);
        EXPECT_EQ(g.calls, c.fired);
        EXPECT_EQ(trigger.triggered, c.fired > 0);
        EXPECT_EQ(volume.activeSelf(), c.fired == 0);
    }
}

// Only a body of the target tag sets it off, and only once until the content arms it again.
TEST(Glue, EventListTriggerFiresOnceForItsTagUntilArmedAgain) {
    Glue g;
    auto& volume = g.Volume("Gate");
    auto& trigger = volume.AddWith<game::EventListTrigger>([&](game::EventListTrigger& t) {
        t.targetTag = "Player";
        t.disableOnTriggered = false;
        t.callMethods.calls.push_back({&g.world.CreateObject("Target"), "Nothing", {}});
        t.callMethods.AddListener({&g, &Glue::Hear});
    });
    g.world.StepFrame();
    g.Body("Enemy", {0, 0, 0});
    g.world.StepFrames(3);
    EXPECT_EQ(g.calls, 0);
    auto& player = g.Body("Player", {0, 0, 0});
    g.world.StepFrames(3);
    EXPECT_EQ(g.calls, 1);
    trigger.triggered = false;
    player.transform().SetPosition({30, 0, 0});
    g.world.StepFrames(3);
    player.transform().SetPosition({0, 0, 0});
    g.world.StepFrames(3);
    EXPECT_EQ(g.calls, 2);
}

// Two objects that answer to one name both go on one message; a name that is not theirs leaves
// them, and the one that switches off keeps listening while off.
TEST(Glue, DestroyAndDisableOnMessageAnswerToTheirName) {
    Glue g;
    auto& a = g.world.CreateObject("carrot");
    a.Add<game::DestroySelfOnMessage>();
    auto& b = g.world.CreateObject("Veg");
    b.AddWith<game::DestroySelfOnMessage>([](game::DestroySelfOnMessage& d) { d.objectName = "carrot"; });
    auto& coal = g.world.CreateObject("coal");
    coal.Add<game::DisableSelfOnMessage>();
    engine::Ref<engine::SceneObject> refA = &a, refB = &b;
    g.world.StepFrame();
    auto& sender = g.world.CreateObject("Sender");
    game::Messenger::instance->Publish("destroy", game::Message(&sender, "potato"));
    g.world.StepFrame();
    EXPECT_TRUE(refA);
    EXPECT_TRUE(refB);
    game::Messenger::instance->Publish("destroy", game::Message(&sender, "carrot"));
    game::Messenger::instance->Publish("destroy", game::Message(&sender, "coal"));
    g.world.StepFrame();
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    EXPECT_FALSE(coal.activeSelf());
    coal.SetActive(true);
    g.world.StepFrame();
    game::Messenger::instance->Publish("destroy", game::Message(&sender, "coal"));
    EXPECT_FALSE(coal.activeSelf()) << "still subscribed";
}

// The player sets off a callback trigger; a single-fire one then switches off, another fires on
// every entry. A destroy trigger takes its list and itself.
TEST(Glue, CallbackAndDestroyTriggers) {
    for (bool single : {true, false}) {
        SCOPED_TRACE(single ? "single fire" : "every entry");
        Glue g;
        auto& volume = g.Volume("Callback");
        volume.AddWith<game::CallbackTrigger>([&](game::CallbackTrigger& t) {
            t.singleFire = single;
            t.callbackMethods.calls.push_back({&g.world.CreateObject("Target"), "Nothing", {}});
            t.callbackMethods.AddListener({&g, &Glue::Hear});
        });
        g.world.StepFrame();
        auto& player = g.Body("Player", {0, 0, 0});
        for (int i = 0; i < 2; ++i) {
            player.transform().SetPosition({0, 0, 0});
            g.world.StepFrames(3);
            player.transform().SetPosition({30, 0, 0});
            g.world.StepFrames(3);
        }
        EXPECT_EQ(g.calls, single ? 1 : 2);
        EXPECT_EQ(volume.activeSelf(), !single);
    }
    Glue g;
    auto& rock = g.world.CreateObject("Rock");
    auto& volume = g.Volume("Breaker");
    volume.AddWith<game::DestroyObjectsTrigger>([&](game::DestroyObjectsTrigger& t) {
        t.tagToTrigger = "Cart";
        t.objectsToDestroy = {&rock};
    });
    engine::Ref<engine::SceneObject> rockRef = &rock, volumeRef = &volume;
    g.world.StepFrame();
    g.Body("Cart", {0, 0, 0});
    g.world.StepFrames(3);
    EXPECT_FALSE(rockRef);
    EXPECT_FALSE(volumeRef);
}

// After its delay the plane rises until it stands 15 high; one already there stops at the first frame
// after the delay, pausing the rubble it has just started.
TEST(Glue, ACaveInRaisesItsPlaneAfterTheDelayAndStopsAtFifteen) {
    struct Case {
        float start;
        float secondsToStop;
    };
    for (const Case c : {Case{0, 0.5f + 15.0f / 7.0f}, Case{15, 0.5f}}) {
        SCOPED_TRACE(c.start);
        Glue g;
        auto& plane = g.world.CreateObject("Plane");
        plane.transform().SetPosition({0, c.start, 0});
        auto& rubble = g.world.CreateObject("Rubble").Add<engine::ParticleSystem>();
        auto& object = g.world.CreateObject("Cave");
        object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1, 1, 1}); });
        auto& cave = object.AddWith<game::CaveIn>([&](game::CaveIn& k) {
            k.collisionPlane = &plane;
            k.particleSystems = {&rubble};
        });
        g.world.StepFrame();
        EXPECT_FALSE(object.Get<engine::BoxCollider>()->enabled());
        game::Messenger::instance->Publish("cavein", game::Message(&object, "now"));
        EXPECT_TRUE(cave.cavingIn);
        EXPECT_TRUE(object.Get<engine::BoxCollider>()->enabled());
        EXPECT_TRUE(rubble.isPlaying());
        g.world.StepSeconds(0.45f);
        EXPECT_FLOAT_EQ(plane.transform().position().y, c.start) << "waits for its delay";
        g.world.StepSeconds(c.secondsToStop - 0.45f - 0.05f);
        EXPECT_TRUE(cave.cavingIn);
        g.world.StepSeconds(0.1f);
        EXPECT_FALSE(cave.cavingIn);
        EXPECT_TRUE(rubble.isPaused());
        const float top = plane.transform().position().y;
        EXPECT_GE(top, 15.0f);
        EXPECT_LT(top, std::max(c.start, 15.0f) + 0.2f);
        g.world.StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(plane.transform().position().y, top);
    }
}

// A spike that falls onto a launcher sets it off: a hit with no tool, power 1, no colour, no figure.
TEST(Glue, AFallingSpikeSetsOffTheLauncherItLandsOn) {
    struct Launcher : game::InteractableObject {
        int hits = 0;
        game::ToolType tool = game::ToolType::Pickaxe;
        float power = 0;
        void Interact(game::ToolType t, float p, game::OlvexColor, game::Stickman* actor) override {
            ++hits;
            tool = t;
            power = p;
            EXPECT_EQ(actor, nullptr);
        }
    };
    Glue g;
    auto& launcher = g.world.CreateObject("Launcher");
    launcher.tag = "Launcher";
    launcher.transform().SetPosition({0, -3, 0});
    launcher.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({20, 1, 20}); });
    auto& hit = launcher.Add<Launcher>();
    auto& spike = g.world.CreateObject("Spike");
    spike.AddWith<engine::Rigidbody>([](engine::Rigidbody&) {});
    spike.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.3f); });
    spike.Add<game::WallSpikeFalling>();
    g.world.StepFrames(2);
    EXPECT_LT(spike.Get<engine::Rigidbody>()->velocity().y, -1.0f) << "thrown down out of the wall";
    g.world.StepSeconds(2);
    EXPECT_GE(hit.hits, 1);
    EXPECT_EQ(hit.tool, game::ToolType::None);
    EXPECT_FLOAT_EQ(hit.power, 1);
}

}  // namespace
