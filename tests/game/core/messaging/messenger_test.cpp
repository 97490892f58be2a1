/*
 * Tests the message bus by letting listeners write each call into one shared trace and comparing
 * that trace with the expected order. A test subscribes handlers on a named channel, publishes
 * through the fixture's Send, and clears the trace between rounds while the subscriptions carry
 * over. The re-entrant cases pin down that a delivery walks the live list by position, so changes
 * made by a handler affect who is called next. The rest covers the bus's registration, dead
 * receivers, errors and the publisher component.
 */
#include "game/core/messaging/messenger.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/messaging/message_publisher.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

// A receiver with three handlers that record their calls in a shared trace; each can be given an
// action to run inside its call, which is how the re-entrant cases are set up.
class Listener : public engine::Component {
public:
    // Has to be set before the first delivery, since both handlers write through it unchecked;
    // Make does so while adding the component.
    std::vector<std::string>* trace = nullptr;
    std::string id;
    std::function<void(const Message&)> during;

    // The trace entry comes before the action, so a nested delivery or a throw shows up after this
    // listener's own entry.
    void Handle(const Message& m) {
        trace->push_back(id + ":" + m.message);
        if (during) during(m);
    }
    void Other(const Message& m) { trace->push_back(id + ".other:" + m.message); }
    // Builds a new handler on each call. Unsubscribing with such a fresh one still works because
    // handlers match by receiver and method, not by identity.
    MessageHandler handler() { return MessageHandler(this, &Listener::Handle); }
};

class MessengerTest : public ::testing::Test {
public:
    // Comes first because bus and sender are initialised from it, and members are built in
    // declaration order. The members are public so that the lambdas in the re-entrant test can
    // reach them through a MessengerTest reference.
    engine::TestWorld world;
    Messenger* bus = &world.CreateObject("Messenger").Add<Messenger>();
    std::vector<std::string> trace;
    engine::SceneObject& sender = world.CreateObject("Sender");

    Listener& Make(const std::string& id) {
        return world.CreateObject(id).AddWith<Listener>([&](Listener& l) {
            l.trace = &trace;
            l.id = id;
        });
    }
    // Reads bus at the time of the call, so a test that points bus at another messenger redirects
    // its later sends too.
    void Send(std::string_view key, const std::string& text) { bus->Publish(key, Message(&sender, text)); }
};

// The newest bus takes the registration, and a dying bus clears it only if it still holds it.
// Without that check, destroying the first would leave the second unreachable through instance.
TEST_F(MessengerTest, InstanceIsTheLiveBusAndIsClearedOnlyByItself) {
    EXPECT_EQ(Messenger::instance.get(), bus);
    // A second bus takes over; destroying the first must not clear the second's registration.
    auto& second = world.CreateObject("Messenger2").Add<Messenger>();
    EXPECT_EQ(Messenger::instance.get(), &second);
    world.Destroy(bus->sceneObject());
    // Destroy is followed by a frame before the result is read, whereas the tests that use
    // DestroyImmediate go straight on.
    world.StepFrame();
    EXPECT_EQ(Messenger::instance.get(), &second);
    world.Destroy(second.sceneObject());
    world.StepFrame();
    EXPECT_FALSE(Messenger::instance);
}

// Channel names are case-sensitive: "Flash" and "flash" keep separate lists, even for the same
// receiver.
TEST_F(MessengerTest, DeliversInSubscriptionOrderAndOnlyOnItsExactChannel) {
    auto& a = Make("A");
    auto& b = Make("B");
    bus->Subscribe("Flash", a.handler());
    bus->Subscribe("Flash", b.handler());
    bus->Subscribe("flash", MessageHandler(&a, &Listener::Other));
    Send("Flash", "go");
    EXPECT_EQ(trace, (std::vector<std::string>{"A:go", "B:go"}));
    trace.clear();
    Send("flash", "");
    EXPECT_EQ(trace, (std::vector<std::string>{"A.other:"}));
    trace.clear();
    Send(MessengerConstants::KeyCheckpoint, "nobody");  // a channel nobody subscribed to
    EXPECT_TRUE(trace.empty());
}

// The list holds an entry per Subscribe, and an Unsubscribe removes one entry, not all that match.
TEST_F(MessengerTest, DuplicatesAreCalledTwiceAndNeedTwoUnsubscribes) {
    auto& a = Make("A");
    bus->Subscribe("egg", a.handler());
    bus->Subscribe("egg", a.handler());
    Send("egg", "complete");
    EXPECT_EQ(trace.size(), 2u);
    bus->Unsubscribe("egg", a.handler());
    trace.clear();
    Send("egg", "complete");
    EXPECT_EQ(trace, (std::vector<std::string>{"A:complete"}));
    // Another method of the same receiver is a different handler; unknown channels change nothing.
    bus->Unsubscribe("egg", MessageHandler(&a, &Listener::Other));
    bus->Unsubscribe("nochannel", a.handler());
    trace.clear();
    Send("egg", "complete");
    EXPECT_EQ(trace, (std::vector<std::string>{"A:complete"}));
}

// Each case sends twice on the same bus: "1" shows who is reached while the list changes, "2"
// shows the list that was left behind.
TEST_F(MessengerTest, ReentrantChangesDuringADelivery) {
    struct Case {
        const char* name;
        // Sets up listeners A, B, C (as given) on channel "c" and may arm A with an action.
        std::function<void(MessengerTest&, Listener&, Listener&, Listener&)> arm;
        std::vector<std::string> first, second;
    };
    const std::vector<Case> cases = {
        {"A unsubscribes itself: B shifts into its place and is skipped this time",
         [](MessengerTest& t, Listener& a, Listener&, Listener&) {
             // The list is A, B, C and A runs at position 0. Once A is gone, B sits at 0 and C at
             // 1, so the step to position 1 calls C.
             a.during = [&t, &a](const Message&) { t.bus->Unsubscribe("c", a.handler()); };
         },
         {"A:1", "C:1"},
         {"B:2", "C:2"}},
        {"A subscribes a new handler D on the same channel: called in this delivery",
         [](MessengerTest& t, Listener& a, Listener&, Listener&) {
             // D is created here but subscribed only during the delivery. It is still called, so
             // the end of the list is checked again at each step.
             auto* d = &t.Make("D");
             // d is a local pointer and is captured by copy; t and a refer to objects that outlive
             // this function.
             a.during = [&t, &a, d](const Message&) {
                 t.bus->Subscribe("c", d->handler());
                 // Disarms A, or the second send would subscribe D again and call it twice.
                 a.during = nullptr;
             };
         },
         {"A:1", "B:1", "C:1", "D:1"},
         {"A:2", "B:2", "C:2", "D:2"}},
        {"A removes C, after the current position: dropped from this and later deliveries",
         [](MessengerTest& t, Listener& a, Listener&, Listener& c) {
             // A stays armed, so the second send unsubscribes C once more, which changes nothing.
             a.during = [&t, &c](const Message&) { t.bus->Unsubscribe("c", c.handler()); };
         },
         {"A:1", "B:1"},
         {"A:2", "B:2"}},
        {"B removes A, before the current position: C shifts into B's place and is skipped",
         [](MessengerTest& t, Listener& a, Listener& b, Listener&) {
             // B runs at position 1. Removing A moves B to 0 and C to 1, so the next position, 2,
             // is past the end and C is missed.
             b.during = [&t, &a, &b](const Message&) {
                 t.bus->Unsubscribe("c", a.handler());
                 b.during = nullptr;
             };
         },
         {"A:1", "B:1"},
         {"B:2", "C:2"}},
        {"A publishes on its own channel once: the nested delivery completes first",
         [](MessengerTest& t, Listener& a, Listener&, Listener&) {
             a.during = [&t, &a](const Message&) {
                 a.during = nullptr;
                 t.Send("c", "nested");
             };
         },
         {"A:1", "A:nested", "B:nested", "C:nested", "B:1", "C:1"},
         {"A:2", "B:2", "C:2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessengerTest& t = *this;
        trace.clear();
        // A fresh bus for each case keeps the subscriptions of earlier cases off channel "c"; the
        // earlier listeners stay in the world but hang on their own bus.
        auto& bus2 = world.CreateObject("bus").Add<Messenger>();
        bus = &bus2;
        auto& a = Make("A");
        auto& b = Make("B");
        auto& cc = Make("C");
        // Subscribed before arming, so each case starts from the order A, B, C.
        for (Listener* l : {&a, &b, &cc}) bus->Subscribe("c", l->handler());
        c.arm(t, a, b, cc);
        Send("c", "1");
        EXPECT_EQ(trace, c.first);
        trace.clear();
        Send("c", "2");
        EXPECT_EQ(trace, c.second);
    }
}

// The dead entry does not cost B its turn, unlike a removal in the middle of a delivery.
TEST_F(MessengerTest, HandlerWhoseReceiverIsGoneIsSkipped) {
    auto& a = Make("A");
    auto& b = Make("B");
    bus->Subscribe("npc", a.handler());
    bus->Subscribe("npc", b.handler());
    world.DestroyImmediate(&a.sceneObject());  // never unsubscribed
    Send("npc", "wake");
    EXPECT_EQ(trace, (std::vector<std::string>{"B:wake"}));
}

TEST_F(MessengerTest, ErrorsFromArgumentsAndHandlers) {
    // Compares the whole error text. An exception of another type is not caught here and fails the
    // test by escaping.
    auto expectInvalid = [](auto&& fn, const std::string& what) {
        try {
            fn();
            ADD_FAILURE() << "no error for " << what;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), what);
        }
    };
    expectInvalid([&] { bus->Subscribe("egg", MessageHandler()); }, "deliveryAction is null");
    expectInvalid([&] { bus->Unsubscribe("egg", MessageHandler()); }, "deliveryAction is null");
    expectInvalid([&] { Message m(nullptr, "x"); }, "sender");

    // A throwing handler stops the delivery; the list is unchanged for the next one.
    auto& a = Make("A");
    auto& b = Make("B");
    // Throws for one text only, so the same subscription can show a normal delivery afterwards.
    a.during = [&a](const Message& m) {
        if (m.message == "boom") throw std::runtime_error("handler failed");
        (void)a;
    };
    bus->Subscribe("egg", a.handler());
    bus->Subscribe("egg", b.handler());
    EXPECT_THROW(Send("egg", "boom"), std::runtime_error);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:boom"}));
    trace.clear();
    Send("egg", "ok");
    EXPECT_EQ(trace, (std::vector<std::string>{"A:ok", "B:ok"}));
}

TEST_F(MessengerTest, PublisherSendsItsOwnTextWhenTheCallBringsNone) {
    auto& a = Make("A");
    bus->Subscribe("level2", a.handler());
    auto& pub = world.CreateObject("Pub").AddWith<MessagePublisher>([](MessagePublisher& p) {
        p.key = "level2";
        p.message = "appear";
    });
    std::vector<engine::Object*> senders;
    // Records who sent each message: the publisher component itself, not the scene object that
    // carries it.
    a.during = [&senders](const Message& m) { senders.push_back(m.sender.get()); };
    EXPECT_TRUE(pub.Call("PublishMessage"));  // bound with no argument
    pub.PublishMessage("");
    EXPECT_TRUE(pub.Call("PublishMessage", std::string("show")));
    EXPECT_EQ(trace, (std::vector<std::string>{"A:appear", "A:appear", "A:show"}));
    EXPECT_EQ(senders, (std::vector<engine::Object*>{&pub, &pub, &pub}));

    // Without a bus the call is logged and dropped.
    world.DestroyImmediate(&bus->sceneObject());
    trace.clear();
    // The publisher outlives the bus, so a missing bus must end in a log entry and not in an
    // error.
    pub.PublishMessage("show");
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(world.log().Contains("no message bus for channel level2"));
}

}  // namespace
}  // namespace game
