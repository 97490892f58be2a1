// The powered button box, launcher and lever on the hand-built mine.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "game/world/machines/interact_button_box.hpp"
#include "game/world/machines/interact_launcher.hpp"
#include "game/world/machines/interact_switch.hpp"
#include "tests/game/world/machines/mine_fixture.hpp"

namespace mine_test {
namespace {

using game::InteractButtonBox;
using game::InteractLauncher;
using game::InteractSwitch;
using game::OlvexColor;
using game::ToolType;
using game::Wireable;

// A target for events that counts its calls. Only names added in RegisterEntryPoints can be
// reached by text, here "Hit".
struct Counter : engine::Component {
    int calls = 0;
    void Hit() { ++calls; }
    static void RegisterEntryPoints(engine::EntryPoints<Counter> e) { e.add("Hit", &Counter::Hit); }
};

// The mine plus one powered control at a time, which Make() builds and Tap() operates.
struct Panel : Mine {
    Wireable* box = nullptr;
    engine::Animator* anim = nullptr;

    explicit Panel(bool withCart = true, bool curvedShown = false) : Mine(withCart, curvedShown) {}

    // A powered object with one power box, on at once, and a lever animator under it.
    template <class T>
    T& Make(Vector3 at, bool powered = true) {
        // `box` and `anim` are overwritten by each call, so after a second Make() they belong to
        // the newest control and no longer to the first.
        box = &world.CreateObject("Power Box").Add<Wireable>();
        // The box and the control's own `powered` flag get the same value, so the control starts
        // without a power change.
        box->activated = powered;
        engine::SceneObject& o = world.CreateObject("Panel");
        o.transform().SetPosition(at);
        engine::SceneObject& lever = world.CreateObject("Lever");
        lever.transform().SetParent(&o.transform(), false);
        auto controller = std::make_shared<engine::AnimatorController>("lever");
        controller->AddLayer("Base").AddState("Idle");
        // One controller carries the parameters for every control built here: "Press" for the
        // buttons, "Jiggle" and "Position" for the lever.
        controller->AddTrigger("Press").AddTrigger("Jiggle").AddBool("Position");
        anim = &lever.AddWith<engine::Animator>([&](engine::Animator& a) { a.SetController(controller); });
        T& t = o.AddWith<T>([&](T& p) {
            p.powerBoxes = {engine::Ref<Wireable>(*box)};
            p.powered = powered;
            p.supportedToolTypes = {ToolType::Pickaxe, ToolType::Key};
        });
        // The control's first frame, in which it looks up its track; tests read `track` straight
        // after Make() returns, so the pieces it should find must exist before the call.
        world.StepFrame();
        return t;
    }
    void Tap(game::InteractableObject& o, ToolType tool = ToolType::Pickaxe) {
        o.Interact(tool, 1, OlvexColor::None, nullptr);
        world.StepFrame();
    }
};

// The carts at 4.9 and 5.1 straddle the reach, which is measured from the launch piece at the
// origin. Measured from the launcher at z = 3, the second cart would be only 2.1 away and would
// start too. The third case stands right on the piece and stays put because the launcher is a
// control panel.
TEST(InteractLauncher, ItStartsOnlyTheCartsNearItsLaunchPiece) {
    struct Case {
        float distance;
        bool controlPanel;
        bool starts;
    };
    for (const Case c : {Case{4.9f, false, true}, Case{5.1f, false, false}, Case{0, true, false}}) {
        // The mine's own cart is left out, since it would stand on the launch piece and start in
        // every case.
        Panel m(false);
        DrillCart& cart = m.Cart({0, 0, c.distance});
        m.world.StepFrame();
        InteractLauncher& launcher = m.Make<InteractLauncher>({0, 0, 3});
        launcher.isControlPanel = c.controlPanel;
        EXPECT_EQ(launcher.track.get(), m.launcher);
        m.Tap(launcher);
        // Tap() has already stepped one frame; this second one lets the cart take up the launch
        // before `moving` is read.
        m.world.StepFrame();
        EXPECT_EQ(cart.moving, c.starts) << c.distance << c.controlPanel;
        EXPECT_TRUE(m.anim->GetTrigger("Press")) << "it presses either way";
        EXPECT_FLOAT_EQ(launcher.hp(), static_cast<float>(launcher.maxHealth)) << "presses never wear it";
    }
}

TEST(InteractLauncher, WithoutALaunchPieceItStartsNoCartAndSaysSo) {
    Panel m(false);
    engine::TestWorld* world = &m.world;
    // The piece is turned into a straight before the launcher is made, because the launcher
    // settles on its track during Make().
    for (TrackPiece* p : world->FindObjectsOfType<TrackPiece>()) {
        if (p->trackType == TrackType::Launcher) p->trackType = TrackType::Straight;
    }
    DrillCart& cart = m.Cart({0, 0, 0});
    world->StepFrame();
    InteractLauncher& launcher = m.Make<InteractLauncher>({0, 0, 3});
    EXPECT_FALSE(launcher.track);
    m.Tap(launcher);
    world->StepFrame();
    EXPECT_FALSE(cart.moving);
    EXPECT_TRUE(world->log().Contains("has no launch track; no cart starts"));
}

// Both controls accept the key as a tool. The difference is what follows: the button box is
// disabled after one use, while the launcher can be used again.
TEST(PoweredButtons, AKeyLeavesALauncherUsableButNotAButtonBox) {
    Panel m(false);
    InteractLauncher& launcher = m.Make<InteractLauncher>({0, 0, 3});
    m.Tap(launcher, ToolType::Key);
    EXPECT_TRUE(launcher.enableInteraction);
    InteractButtonBox& button = m.Make<InteractButtonBox>({50, 0, 0});
    m.Tap(button, ToolType::Key);
    EXPECT_FALSE(button.enableInteraction);
}

TEST(PoweredButtons, AButtonBoxPressesOnlyWithPowerAndNeverWearsDown) {
    Panel m(false);
    InteractButtonBox& button = m.Make<InteractButtonBox>({0, 0, 0}, false);
    m.Tap(button);
    EXPECT_FALSE(m.anim->GetTrigger("Press"));
    m.box->activated = true;
    // Lets the button see that its box is on; tapped in the same frame, it might still count as
    // unpowered.
    m.world.StepFrame();
    // Eight taps of strength 1 with health still at its maximum show that the presses cost
    // nothing, rather than that too few were made.
    for (int i = 0; i < 8; ++i) m.Tap(button);
    EXPECT_TRUE(m.anim->GetTrigger("Press"));
    EXPECT_FALSE(button.dead);
    EXPECT_FLOAT_EQ(button.hp(), static_cast<float>(button.maxHealth));
}

TEST(PoweredButtons, FireMethodCallsOnlyEntryPointsTheTargetOffers) {
    Panel m(false);
    InteractButtonBox& button = m.Make<InteractButtonBox>({0, 0, 0});
    Counter& counter = m.world.CreateObject("Counter").Add<Counter>();
    engine::EventList event;
    event.calls.push_back({engine::Ref<engine::Object>(&counter), "Hit", {}});
    event.calls.push_back({engine::Ref<engine::Object>(&counter), "Hit", {}});
    button.FireMethod(event);
    EXPECT_EQ(counter.calls, 1) << "the first call only";
    // Only the first call is renamed; the second still names "Hit". The count staying at 1 shows
    // that a failed first call does not fall through to the next.
    event.calls.front().method = "NoSuchThing";
    button.FireMethod(event);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(m.world.log().Contains("has no entry point NoSuchThing"));
    // An empty list has to be accepted; the test passes here simply by getting through the call.
    button.FireMethod(engine::EventList{});
}

// The lever stands 3 from the rail switch and so takes it as its track. Without power neither the
// lever nor the rails move; with power, each tap flips both.
TEST(InteractSwitch, APoweredLeverFlipsTheRailSwitchAndAnUnpoweredOneJiggles) {
    Panel m(false);
    InteractSwitch& lever = m.Make<InteractSwitch>({15, 0, 3}, false);
    ASSERT_EQ(lever.track.get(), m.rail);
    EXPECT_FALSE(lever.position);
    m.Tap(lever);
    EXPECT_TRUE(m.anim->GetTrigger("Jiggle"));
    EXPECT_FALSE(lever.position);
    EXPECT_FALSE(m.rail->switchPosition);
    m.box->activated = true;
    m.world.StepFrame();
    m.Tap(lever);
    EXPECT_TRUE(lever.position);
    EXPECT_TRUE(m.rail->switchPosition);
    EXPECT_TRUE(m.anim->GetBool("Position"));
    // switchPosition changes with the tap, but the visible "Curved" child is checked only after
    // one more frame.
    m.world.StepFrame();
    EXPECT_TRUE(m.rail->sceneObject().FindChild("Curved")->activeSelf());
    m.Tap(lever);
    EXPECT_FALSE(m.rail->switchPosition);
}

TEST(InteractSwitch, ALeverTakesTheRailsPositionAndOneFarFromAnySwitchFlipsOnlyItself) {
    {
        Panel m(false, true);
        // A lever 14 from the switch still finds it, and the one below at 15.5 does not, so the
        // reach lies between the two.
        InteractSwitch& lever = m.Make<InteractSwitch>({15, 0, 14});
        EXPECT_EQ(lever.track.get(), m.rail);
        EXPECT_TRUE(lever.position) << "the rails show the curve";
    }
    Panel m(false);
    InteractSwitch& lever = m.Make<InteractSwitch>({15, 0, 15.5f});
    EXPECT_FALSE(lever.track);
    // Without a track the lever still has its own position to flip, and the rails must stay as
    // they were.
    m.Tap(lever);
    EXPECT_TRUE(lever.position);
    EXPECT_FALSE(m.rail->switchPosition);
}

}  // namespace
}  // namespace mine_test
