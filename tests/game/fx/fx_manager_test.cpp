/*
 * Follows a request for a visual effect from its text form to the pooled object that shows it. The
 * first tests parse and write the six-field text; the fixture tests then drive FXManager by direct
 * calls, by messages on the bus and by its trigger field. The manager keeps one effect per kind
 * and moves, scales and restarts it for each request, so a second request takes the effect away
 * from the first. Further tests cover effects that park themselves after a time, FXTrigger objects
 * that ask for an effect when switched on, and the loss of an effect or of the manager.
 */
#include "game/fx/fx_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/fx/fx_object.hpp"
#include "game/fx/fx_trigger.hpp"
#include "game/fx/show_fx_message.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/vector_near.hpp"

namespace game {
namespace {

using engine::ExpectNear;
using engine::Vector3;

// Counts how often the effect's sprite is switched on, which is when its animation restarts.
class SpriteRestarts : public engine::Component {
public:
    // Any enabling while the effect is being built is counted too, so tests compare with a value
    // read beforehand and not with zero.
    int count = 0;
    void OnEnable() override { ++count; }
};

// Keeps the texts in order of arrival. Subscribed after the manager, it shows whether a message
// still gets past the manager's handler.
class Recorder : public engine::Component {
public:
    std::vector<std::string> heard;
    void Hear(const Message& m) { heard.push_back(m.message); }
};

// The templates are registered in the constructor, while the manager waits for MakeManager,
// because its pool is built from them. The member order is binding, as bus is created in world.
class FXManagerTest : public ::testing::Test {
public:
    engine::TestWorld world;
    Messenger& bus = world.CreateObject("Messenger").Add<Messenger>();
    // Null until MakeManager has run, and no longer usable once a test destroys the manager's
    // object. Pooled and Restarts dereference it without a check.
    FXManager* manager = nullptr;

    FXManagerTest() {
        for (FXType kind : {FXType::Alert, FXType::Bite, FXType::Claw, FXType::Hit, FXType::Slash}) {
            // The callback captures nothing but the kind and takes the world from root, so it does
            // not depend on the fixture. The sprite is a separate child because the effect is
            // shown and hidden by switching that child, not the root.
            world.resources().RegisterTemplate(Path(kind), [kind](engine::SceneObject& root) {
                root.AddWith<FXObject>([kind](FXObject& fx) { fx.fxType = kind; });
                auto& sprite = world_of(root).CreateObject("Sprite");
                sprite.transform().SetParent(&root.transform(), false);
                sprite.Add<SpriteRestarts>();
            });
        }
    }
    static engine::World& world_of(engine::SceneObject& o) { return o.world(); }
    // Registration and MakeManager both build their paths here, so the manager's fields always
    // match a registered template.
    static std::string Path(FXType kind) { return "Test/FX/" + std::string(FXTypeName(kind)) + " Effect"; }

    // The five paths are set before the manager starts, and the frame step then lets it fill the
    // pool. Tests that destroy an effect or the manager do so after this call.
    FXManager& MakeManager() {
        manager = &world.CreateObject("FX").AddWith<FXManager>([](FXManager& m) {
            m.alert = Path(FXType::Alert);
            m.bite = Path(FXType::Bite);
            m.claw = Path(FXType::Claw);
            m.hit = Path(FXType::Hit);
            m.slash = Path(FXType::Slash);
        });
        world.StepFrame();
        return *manager;
    }
    // Needs a living effect: pooled returns null once the effect has been destroyed along with a
    // parent, so the test for that case calls pooled directly.
    FXObject& Pooled(FXType kind) { return *manager->pooled(kind); }
    int Restarts(FXType kind) { return Pooled(kind).sprite()->Get<SpriteRestarts>()->count; }
    void Publish(const std::string& text) {
        bus.Publish(MessengerConstants::KeyShowFX, Message(&bus.sceneObject(), text));
    }
};

TEST(ShowFXMessage, ReadsTheSixFieldsInTheInvariantForm) {
    struct Case {
        const char* text;
        FXType type;
        Vector3 position;
        float scale;
        bool flipped;
    };
    // The fields run kind, x, y, z, scale, facing. A facing of 0 means flipped and any other
    // integer does not, as 7, 1 and -1 show. Numbers may use an exponent or leave out the leading
    // zero: "1e2" reads as 100 and ".5" as 0.5.
    const Case cases[] = {
        {"0,1,2,3,1,0", FXType::Alert, {1, 2, 3}, 1, true},
        {"0,1,2,3,1,7", FXType::Alert, {1, 2, 3}, 1, false},
        {"3,12.5,0,-4,2,1", FXType::Hit, {12.5f, 0, -4}, 2, false},
        {"4,-0.25,1e2,.5,3,-1", FXType::Slash, {-0.25f, 100, 0.5f}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = ParseShowFX(c.text);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->type, c.type);
        ExpectNear(r->position, c.position);
        EXPECT_FLOAT_EQ(r->scale, c.scale);
        EXPECT_EQ(r->flipped, c.flipped);
    }
}

TEST(ShowFXMessage, RefusesTextsItCannotReadWithOneErrorLineEach) {
    engine::LogCapture log;
    const char* bad[] = {
        "",                // no fields
        "0,1,2,3,1",       // five fields
        "0,1,2,3,1,0,9",   // seven
        "5,0,0,0,1,1",     // kind past Slash
        "-1,0,0,0,1,1",    // kind below Alert
        "1.0,0,0,0,1,1",   // kind not an integer
        "0,1;5,2,3,1,1",   // not a number
        "0,1,5,2,3,1,1",   // a decimal comma makes seven fields
        "0, 1,2,3,1,1",    // no blanks in the form
        "0,1,2,3,x,1",     // scale
        "0,1,2,3,1,1.0",   // facing not an integer
        "0,nan,2,3,1,1",   // not finite
        "0,1,2,3,1e99,1",  // past a float's range
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Cleared for each text, so that the count of one line below belongs to this text alone.
        log.Clear();
        EXPECT_FALSE(ParseShowFX(text).has_value());
        // An ASSERT and not an EXPECT, because the next check indexes the first line and must not
        // run on an empty log.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(log.Contains(std::string("\"") + text + "\""));
    }
}

TEST(ShowFXMessage, WritesWhatItReads) {
    ShowFXRequest request{FXType::Claw, {12.5f, -0.1f, 3}, 0.75f, true};
    std::string text = FormatShowFX(request);
    // Numbers are written in short form: 3 without decimals and the float nearest to -0.1 as
    // "-0.1". Flipped becomes a facing of 0; the last check covers the opposite, where false
    // becomes 1.
    EXPECT_EQ(text, "2,12.5,-0.1,3,0.75,0");
    auto back = ParseShowFX(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->type, FXType::Claw);
    ExpectNear(back->position, request.position);
    EXPECT_FLOAT_EQ(back->scale, 0.75f);
    EXPECT_TRUE(back->flipped);
    EXPECT_EQ(FormatShowFX({FXType::Hit, {0, 0, 0}, 1, false}), "3,0,0,0,1,1");
}

TEST_F(FXManagerTest, PoolHoldsOneNamedEffectOfEachKindUnderTheManager) {
    MakeManager();
    EXPECT_EQ(FXManager::instance.get(), manager);
    // Indexed by the kind's number, so the order must follow the enum. A new kind needs an entry
    // here, or the loop up to kFXTypeCount would read past the end.
    const char* names[] = {"Alert", "Bite", "Claw", "Hit", "Slash"};
    for (int i = 0; i < kFXTypeCount; ++i) {
        auto kind = static_cast<FXType>(i);
        SCOPED_TRACE(names[i]);
        ASSERT_NE(manager->pooled(kind), nullptr);
        EXPECT_EQ(Pooled(kind).fxType, kind);
        EXPECT_EQ(Pooled(kind).sceneObject().name, names[i]);
        EXPECT_EQ(Pooled(kind).transform().parent(), &manager->transform());
        EXPECT_FALSE(Pooled(kind).sprite()->activeSelf());  // hidden until shown
    }
    // The static instance has to become empty together with the manager, or later code would find
    // a destroyed object through it.
    world.Destroy(manager->sceneObject());
    world.StepFrame();
    EXPECT_FALSE(FXManager::instance);
}

TEST_F(FXManagerTest, ShowingAKindTwiceInOneFrameLeavesOneRestartedCopyAtTheSecondPlace) {
    MakeManager();
    int before = Restarts(FXType::Hit);
    manager->Show(FXType::Hit, {1, 0, 0}, 1, false, nullptr);
    manager->Show(FXType::Hit, {5, 2, 0}, 2, false, nullptr);
    // Still the five effects of the pool: the second request moved the existing one and did not
    // add a sixth.
    EXPECT_EQ(world.FindObjectsOfType<FXObject>().size(), 5u);
    FXObject& hit = Pooled(FXType::Hit);
    ExpectNear(hit.transform().position(), {5, 2, 0});
    ExpectNear(hit.transform().localScale(), {2, 2, 2});
    EXPECT_EQ(hit.transform().parent(), nullptr);  // shown at the top level
    EXPECT_TRUE(hit.sprite()->activeSelf());
    // Two restarts within one frame mean that the sprite is switched off and on again for each
    // request. Leaving a visible sprite on would give just one.
    EXPECT_EQ(Restarts(FXType::Hit), before + 2);
}

TEST_F(FXManagerTest, MirroringNegatesOnlyXAndAParentCarriesTheEffect) {
    MakeManager();
    auto& enemy = world.CreateObject("Enemy");
    enemy.transform().SetPosition({10, 0, 0});
    // The position is a world point even with a parent: the effect lands at (10, 3, 0), which is
    // (0, 3, 0) from the enemy. When the enemy moves to x 20, the effect follows to (20, 3, 0).
    manager->Show(FXType::Alert, {10, 3, 0}, 3, true, &enemy.transform());
    FXObject& alert = Pooled(FXType::Alert);
    EXPECT_EQ(alert.transform().parent(), &enemy.transform());
    ExpectNear(alert.transform().localScale(), {-3, 3, 3});
    enemy.transform().SetPosition({20, 0, 0});
    ExpectNear(alert.transform().position(), {20, 3, 0});
}

TEST_F(FXManagerTest, AnEffectDestroyedWithItsParentIsMadeAgainOnTheNextRequest) {
    MakeManager();
    auto& enemy = world.CreateObject("Enemy");
    manager->Show(FXType::Alert, {0, 3, 0}, 3, false, &enemy.transform());
    // The effect hangs under the enemy and dies with it. The frame step lets the destruction take
    // effect before the pool is read.
    world.Destroy(enemy);
    world.StepFrame();
    EXPECT_EQ(manager->pooled(FXType::Alert), nullptr);

    manager->Show(FXType::Alert, {4, 4, 0}, 1, false, nullptr);
    FXObject* fresh = manager->pooled(FXType::Alert);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->transform().parent(), nullptr);  // not put back under the manager
    EXPECT_NE(fresh->sceneObject().name, "Alert");    // nor renamed
    ExpectNear(fresh->transform().position(), {4, 4, 0});
    EXPECT_TRUE(fresh->sprite()->activeSelf());  // shown by the request that made it
    world.StepFrame();
    EXPECT_TRUE(fresh->sprite()->activeSelf());  // its start does not hide it again
}

TEST_F(FXManagerTest, BusRequestsShowAndBadTextsChangeNothingAndLetTheNextHandlerRun) {
    MakeManager();
    auto& recorder = world.CreateObject("Recorder").Add<Recorder>();
    // The manager subscribed while starting, so this handler comes after it on the channel.
    bus.Subscribe(MessengerConstants::KeyShowFX, MessageHandler(&recorder, &Recorder::Hear));

    Publish("0,1,2,3,1,0");
    FXObject& alert = Pooled(FXType::Alert);
    ExpectNear(alert.transform().position(), {1, 2, 3});
    ExpectNear(alert.transform().localScale(), {-1, 1, 1});
    EXPECT_TRUE(manager->showFxFlipped);

    // Cleared so that the count of 2 covers just the two bad texts that follow.
    world.log().Clear();
    Publish("9,5,5,5,2,1");
    // Fails at the fourth field, after a valid kind and two valid coordinates. The unchanged
    // showFx fields prove that nothing is stored until the whole text has been read.
    Publish("3,5,5,oops,2,1");
    EXPECT_EQ(world.log().Count("showfx text"), 2);
    EXPECT_EQ(manager->showFxType, FXType::Alert);  // the last good request stays
    ExpectNear(manager->showFxPosition, {1, 2, 3});
    EXPECT_FALSE(Pooled(FXType::Hit).sprite()->activeSelf());
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"0,1,2,3,1,0", "9,5,5,5,2,1", "3,5,5,oops,2,1"}));

    // The trigger field and the bound entry points use the same request fields.
    manager->showFxType = FXType::Bite;
    manager->showFxTrigger = true;
    world.StepFrame();
    EXPECT_FALSE(manager->showFxTrigger);
    ExpectNear(Pooled(FXType::Bite).transform().position(), {1, 2, 3});
    EXPECT_TRUE(manager->Call("ResetTestPosition"));
    ExpectNear(manager->showFxPosition, {0, 0, 0});

    world.Destroy(manager->sceneObject());
    world.StepFrame();
    Publish("0,1,2,3,1,0");  // the manager left the channel
    // The fourth text reached the recorder, so the channel goes on working after the manager has
    // left it.
    EXPECT_EQ(recorder.heard.size(), 4u);
}

TEST_F(FXManagerTest, TriggeredShowingsParkAfterShowTimeAndManagerShowingsStay) {
    MakeManager();
    FXObject& claw = Pooled(FXType::Claw);
    world.StepSeconds(0.6f);  // the first 0.5 s after creation are over
    // Shown by the manager, the claw has no timer running and is still in place 2 seconds later.
    manager->Show(FXType::Claw, {2, 2, 0}, 1, false, nullptr);
    world.StepSeconds(2.0f);
    ExpectNear(claw.transform().position(), {2, 2, 0});

    // showTrigger goes through the effect itself and starts the timer with this showTime, unlike
    // the call to Show above.
    claw.showTime = 0.25f;
    claw.showPosition = {7, 1, 0};
    claw.showTrigger = true;
    world.StepFrame();
    ExpectNear(claw.transform().position(), {7, 1, 0});
    // With time stopped, a full second passes without using up any of the 0.25. After the scale
    // returns to 1, a step of 0.3 seconds is enough to run it out and park the claw at the origin.
    world.time().timeScale = 0;  // the timer counts game time
    world.StepSeconds(1.0f);
    ExpectNear(claw.transform().position(), {7, 1, 0});
    world.time().timeScale = 1;
    world.StepSeconds(0.3f);
    ExpectNear(claw.transform().position(), {0, 0, 0});
    EXPECT_EQ(claw.transform().parent(), nullptr);
}

TEST_F(FXManagerTest, TriggersStartOffAndShowEachTimeTheyAreSwitchedOn) {
    MakeManager();
    auto& o = world.CreateObject("Rock Hit");
    o.transform().SetPosition({3, 1, 0});
    // Adding the component switches its own object off, so placing a trigger shows nothing until
    // somebody activates it.
    auto& trigger = o.AddWith<FXTrigger>([](FXTrigger& t) {
        t.fxType = FXType::Hit;
        t.scale = 2;
        t.flipped = true;
    });
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(Pooled(FXType::Hit).sprite()->activeSelf());
    // The effect is checked without a frame step, so the request has to be made during the
    // activation itself.
    o.SetActive(true);
    ExpectNear(Pooled(FXType::Hit).transform().position(), {3, 1, 0});
    ExpectNear(Pooled(FXType::Hit).transform().localScale(), {-2, 2, 2});
    o.SetActive(false);
    o.transform().SetPosition({6, 1, 0});
    // The position is read anew at each activation, so the move made while the object was off
    // takes effect here.
    o.SetActive(true);
    ExpectNear(Pooled(FXType::Hit).transform().position(), {6, 1, 0});

    auto& recorder = world.CreateObject("Recorder").Add<Recorder>();
    bus.Subscribe(MessengerConstants::KeyShowFX, MessageHandler(&recorder, &Recorder::Hear));
    o.transform().SetPosition({1.5f, -2, 0});
    EXPECT_TRUE(trigger.Call("ShowWithMessage"));
    // Kind 3 is Hit, then come the position, the scale of 2 and a facing of 0 for flipped. The
    // manager hears the same message, so the effect moves as well.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"3,1.5,-2,0,2,0"}));
    ExpectNear(Pooled(FXType::Hit).transform().position(), {1.5f, -2, 0});
}

TEST(FXTrigger, WithoutAManagerSaysSoOnceAndShowsNothing) {
    engine::TestWorld world;
    auto& o = world.CreateObject("Lonely");
    o.Add<FXTrigger>();
    o.SetActive(true);
    o.SetActive(false);
    // The second activation finds no manager either but must stay silent, which keeps the log at
    // one line.
    o.SetActive(true);
    EXPECT_EQ(world.log().Count("has no effects manager"), 1);
}

}  // namespace
}  // namespace game
