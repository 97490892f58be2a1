// Elevators and their gear boxes, driven by their clips' events in the order a clip calls them.
#include <gtest/gtest.h>

#include "game/core/messaging/message.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "game/world/level_three_bottom.hpp"
#include "game/world/machines/elevator_gear_box.hpp"
#include "game/world/rides/pipe_inside.hpp"
#include "tests/game/world/machines/lifts_fixture.hpp"

namespace lifts_test {
namespace {

using game::Elevator;
using game::ElevatorGearBox;
using game::Wireable;

// Follows a plain elevator through its whole life: it is up and powered after one frame, waits
// while nobody stands on it, and takes the player down the moment there is one.
TEST(Elevator, APlainOneStartsAtTheTopAndRidesDownTheFrameThePlayerStepsOn) {
    Lifts l;
    Elevator& e = l.MakeElevator("Elevator", {0, 0, 0});
    l.world.StepFrame();
    EXPECT_TRUE(e.HasAscended);
    EXPECT_TRUE(e.Powered);
    EXPECT_TRUE(l.Anim(e).GetTrigger("GoUp"));
    l.world.StepFrames(3);
    EXPECT_FALSE(e.HasDescended) << "it waits for the player";

    Lifts::Stand(e);
    l.world.StepFrame();
    EXPECT_TRUE(e.HasDescended);
    EXPECT_TRUE(l.Anim(e).GetTrigger("Descend"));
    // From here the platform carries the player. Parent, gravity, collider and movement lock
    // change together, and the detach below has to undo all four, or the player would be left
    // floating or frozen.
    EXPECT_TRUE(e.playerAttached());
    EXPECT_EQ(l.player->transform().parent(), e.platform());
    EXPECT_FALSE(l.Gravity());
    EXPECT_FALSE(l.player->collider->enabled());
    EXPECT_FALSE(l.player->allowMovement());

    // Stands in for the event at the end of the descent clip. The tests call such events
    // themselves, so the ride's length plays no part.
    e.DetachPlayerDescending();
    EXPECT_FALSE(e.playerAttached());
    // The player goes back to the parent it had before the ride, not to the root of the scene.
    EXPECT_EQ(l.player->transform().parent(), &l.home->transform());
    EXPECT_TRUE(l.Gravity());
    EXPECT_TRUE(l.player->collider->enabled());
    EXPECT_TRUE(l.player->allowMovement());
}

// At arrival preserveCutscene governs the camera and the movement lock together, while the physics
// return regardless of it.
TEST(Elevator, PreserveCutsceneKeepsTheCinematicAndTheLockAtTheArrival) {
    for (const bool preserve : {false, true}) {
        Lifts l;
        Elevator& e = l.MakeElevator("Elevator", {0, 0, 0});
        e.preserveCutscene = preserve;
        l.world.StepFrame();
        // The cinematic is started by hand, before the ride, so that the arrival has one to end or
        // to keep.
        l.camera->StartCinematic(Vector3(0, 5, 0), 0.8f, true, true, true);
        Lifts::Stand(e);
        l.world.StepFrame();
        e.DetachPlayerDescending();
        EXPECT_EQ(l.camera->inCutscene, preserve);
        // The two flags mirror each other: with preserve set the cinematic stays on and the player
        // stays locked; without it both end.
        EXPECT_EQ(l.player->allowMovement(), !preserve);
        EXPECT_TRUE(l.Gravity()) << "the physics come back either way";
    }
}

// An elevator that leads on to another starts without power. Power first makes it rise, and only a
// player standing on it afterwards starts the ride down.
TEST(Elevator, PoweredLaterItRisesFirstUnderACinematicThenWaitsForThePlayer) {
    Lifts l;
    Elevator& end = l.MakeElevator("End", {0, -30, 0});
    Wireable& box = l.world.CreateObject("Box").Add<Wireable>();
    Elevator& e = l.MakeElevator("Head", {0, 0, 0}, false, false, &end);
    // The gear box is the link between the two: it reads the box's activated flag and sets the
    // elevator's Powered.
    l.world.CreateObject("Gears").AddWith<ElevatorGearBox>([&](ElevatorGearBox& g) {
        g.elevator = e;
        g.powerBoxes = {engine::Ref<Wireable>(box)};
    });
    l.world.StepFrames(3);
    EXPECT_FALSE(e.Powered);
    EXPECT_FALSE(e.HasAscended);

    box.activated = true;
    // Two frames leave time for the power to pass from the box through the gear box and for the
    // elevator to react.
    l.world.StepFrames(2);
    EXPECT_TRUE(e.HasAscended);
    EXPECT_TRUE(l.Anim(e).GetTrigger("Ascend"));
    EXPECT_TRUE(l.camera->inCutscene);
    // The camera looks 45 units above the platform during the rise. The expected value is built
    // from the platform's position, so it has to be read while the platform is still where the
    // cinematic began.
    EXPECT_EQ(l.camera->targetVector, e.platform()->position() + Vector3(0, 45, 0));
    EXPECT_FLOAT_EQ(l.camera->zoom, 0.8f);
    EXPECT_FALSE(e.HasDescended);

    Lifts::Stand(e);
    l.world.StepFrame();
    EXPECT_TRUE(e.HasDescended);
}

// The first elevator passes the player on in mid-ride. Its own arrival must then leave the player
// alone, since by that time the player belongs to the last one.
TEST(Elevator, AChainHandsThePlayerOnAndOnlyTheLastRestoresItsPhysics) {
    Lifts l;
    Elevator& last = l.MakeElevator("Last", {20, -30, 0});
    Elevator& first = l.MakeElevator("First", {0, 0, 0}, false, false, &last);
    l.world.StepFrame();
    // Power and ascent are set by hand to skip the rise, so that standing on the platform starts
    // the descent in the next frame.
    first.Powered = true;
    first.HasAscended = true;
    // The place is off centre on all three axes, so a handover that dropped any part of the offset
    // would show.
    l.player->transform().SetPosition({0.5f, 1.5f, -1});
    Lifts::Stand(first);
    l.world.StepFrame();
    ASSERT_TRUE(first.HasDescended);
    EXPECT_TRUE(l.camera->inCutscene) << "a chain's ride runs under a cinematic";
    // The offset is taken after the ride has begun and before the handover, and must be the same
    // on the next platform.
    const Vector3 offset = l.player->transform().position() - first.platform()->position();

    // The order is that of the clip: fade to black, hand over, then the first one's own arrival
    // event. The jump to the next shaft is thus hidden behind the fade.
    first.FadeToBlack();
    first.NextElevator();
    EXPECT_TRUE(first.disabled);
    EXPECT_TRUE(last.HasDescended);
    EXPECT_EQ(l.player->transform().parent(), last.platform());
    EXPECT_LT(engine::Distance(l.player->transform().position(), last.platform()->position() + offset),
              1e-4f);
    // The last elevator is at (20, -30, 0), so the camera aims at (20, -26, 0). The instant
    // transition keeps it from panning across the distance between the shafts.
    EXPECT_EQ(l.camera->targetVector, last.transform().position() + Vector3(0, 4, 0));
    EXPECT_FLOAT_EQ(l.camera->zoom, 0.7f);
    EXPECT_EQ(l.camera->transitionMode, game::CameraTransitionType::Instant);

    // The first elevator's arrival event still comes after it has been disabled. If it restored
    // gravity here, the player would fall off the platform that now carries it.
    first.DetachPlayerDescending();
    EXPECT_FALSE(l.Gravity()) << "the first elevator only passes the player on";
    EXPECT_EQ(l.player->transform().parent(), last.platform());
    last.DetachPlayerDescending();
    EXPECT_TRUE(l.Gravity());
    EXPECT_EQ(l.player->transform().parent(), &l.home->transform());
}

// Tells the elevator whether the boss has fled. Being found through the providers, it has an
// effect just by existing in the scene, even while fled is false.
struct Bottom : engine::Component, game::LevelThreeBottom {
    bool fled = false;
    void OnCreate() override { world().providers().Offer<game::LevelThreeBottom>(*this); }
    bool bossFled() const override { return fled; }
};

// The final elevator with its landing 100 units above, already powered, plus a UI root and a lamp
// that the ending must hide. The pipe is optional so that the ending can also be tried without
// one.
struct FinalLift : Lifts {
    Elevator* landing = nullptr;
    Elevator* lift = nullptr;
    engine::SceneObject* ui = nullptr;
    engine::SceneObject* hideAtEnd = nullptr;

    explicit FinalLift(bool withPipe) {
        landing = &MakeElevator("Landing", {0, 100, 0});
        lift = &MakeElevator("Final", {0, 0, 0}, true, true, landing);
        ui = &world.CreateObject("UI Root");
        hideAtEnd = &world.CreateObject("Shaft Lamp");
        lift->uiRoot = *ui;
        lift->DisableOnAscendFinish = {engine::Ref<engine::SceneObject>(*hideAtEnd)};
        lift->Powered = true;
        if (withPipe) world.CreateObject("Pipe").Add<game::PipeInside>();
        world.StepFrame();
    }
};

// Two trips in a row, because a leftover from the first, such as a held enemy or a cleared idle
// flag, would spoil the second.
TEST(Elevator, TheFinalOneCarriesEnemiesUpAndComesBackEmpty) {
    FinalLift l(true);
    for (int trip = 0; trip < 2; ++trip) {
        engine::SceneObject& rat = l.world.CreateObject("Rat");
        l.lift->newCarriedEnemy = rat;
        l.lift->EnemyAscend(nullptr);
        EXPECT_EQ(rat.transform().parent(), l.lift->platform());
        EXPECT_FALSE(l.lift->idle);
        EXPECT_TRUE(l.Anim(*l.lift).GetTrigger("Ascend"));
        // Clears any Descend trigger left set by the trip before, so that the check below can only
        // be met by this trip's return.
        l.Anim(*l.lift).ResetTrigger("Descend");
        // The two events come in the clip's order: the arrival at the top ends the enemy's ride,
        // and the wall event leads to the way back down.
        l.lift->DetachPlayerAscending();
        l.lift->DisableCollisionWallDescending();
        // The step lets the rat's removal take effect before the world is searched for it by name.
        l.world.StepFrame();
        EXPECT_EQ(l.world.Find("Rat"), nullptr) << trip;
        EXPECT_TRUE(l.Anim(*l.lift).GetTrigger("Descend")) << "back down empty";
        EXPECT_TRUE(l.lift->idle);
        EXPECT_EQ(l.lift->newCarriedEnemy.get(), nullptr);
    }
}

// The player's ride up has three stages: the camera takes over at once, the platform takes the
// player half a second later, and GoToEnding finishes the scene once that has happened.
TEST(Elevator, TheFinalRideStartsAfterHalfASecondAndItsEndStartsThePipeAndHidesTheScreen) {
    FinalLift l(true);
    auto* pipe = l.world.FindObjectOfType<game::PipeInside>();
    Lifts::Stand(*l.lift);
    l.world.StepFrame();
    EXPECT_TRUE(l.lift->HasAscended);
    EXPECT_TRUE(l.camera->inCutscene);
    EXPECT_EQ(l.camera->targetVector, l.lift->platform()->position() + Vector3(0, 7, 0));
    EXPECT_FLOAT_EQ(l.camera->zoom, 0.7f);
    // Called too early on purpose. The event must do nothing until finalAscentDone is true, or the
    // pipe ride would begin with the player still at the bottom.
    l.lift->GoToEnding();
    EXPECT_TRUE(pipe->disabled) << "not before the ascent has run";

    // The delay is bracketed: not done after 0.4 seconds, done after 0.6.
    l.world.StepSeconds(0.4f);
    EXPECT_FALSE(l.lift->finalAscentDone());
    l.world.StepSeconds(0.2f);
    EXPECT_TRUE(l.lift->finalAscentDone());
    EXPECT_TRUE(l.lift->playerAttached());
    EXPECT_FLOAT_EQ(l.Anim(*l.lift).speed, 0.75f);
    EXPECT_EQ(l.player->transform().parent(), l.lift->platform());

    l.lift->FadeToBlackFinal();
    // The same call as before now goes through: it enables the pipe ride, retires the elevator,
    // hides the screen and the lamp, and gives the player back to its old parent.
    l.lift->GoToEnding();
    EXPECT_FALSE(pipe->disabled);
    EXPECT_TRUE(l.lift->disabled);
    EXPECT_FALSE(l.ui->activeSelf());
    EXPECT_FALSE(l.hideAtEnd->activeSelf());
    EXPECT_EQ(l.player->transform().parent(), &l.home->transform());
    EXPECT_FLOAT_EQ(l.camera->zoom, 0.85f);
    EXPECT_TRUE(l.player->capsuleCollider->enabled());
}

// With no PipeInside to enable, the ending still has to hide the UI and disable the elevator.
TEST(Elevator, AnEndingWithNoPipeRideInTheSceneSkipsIt) {
    FinalLift l(false);
    Lifts::Stand(*l.lift);
    l.world.StepSeconds(0.6f);
    ASSERT_TRUE(l.lift->finalAscentDone());
    l.lift->GoToEnding();
    EXPECT_FALSE(l.ui->activeSelf());
    EXPECT_TRUE(l.lift->disabled);
}

// A bottom script that reports a boss still present holds the final fade back; one that reports it
// fled lets the fade change the background.
TEST(Elevator, TheFinalFadeWaitsForTheBossToFleeWhenTheBottomScriptIsThere) {
    for (const bool fled : {false, true}) {
        FinalLift l(true);
        l.world.CreateObject("Bottom").AddWith<Bottom>([&](Bottom& b) { b.fled = fled; });
        l.lift->changeBackgroundColorOnFade = true;
        l.lift->newBackgroundColor = {0.2f, 0.1f, 0.05f, 1};
        // White has a red value of 1, so red equal to 0.2 afterwards means the new colour was
        // applied. The check compares that result with fled.
        l.camera->camera->backgroundColor = engine::Color::white();
        l.lift->FadeToBlackFinal();
        EXPECT_EQ(l.camera->camera->backgroundColor.r == 0.2f, fled) << fled;
    }
}

// Power needs all listed boxes at once. Switching on plays the clip and then the hum, and losing a
// single box cuts both the elevator and the hum.
TEST(ElevatorGearBox, ItPowersItsElevatorFromAllItsBoxesAndHumsASecondAfterThePowerOnClip) {
    Lifts l;
    Elevator& e = l.MakeElevator("Head", {0, 0, 0}, true);
    Wireable& a = l.world.CreateObject("A").Add<Wireable>();
    Wireable& b = l.world.CreateObject("B").Add<Wireable>();
    engine::SceneObject& gears = l.world.CreateObject("Gears");
    auto& hum = gears.AddWith<engine::AudioSource>([](engine::AudioSource& s) {
        // Without this the hum might play as soon as the world starts, and the list of played
        // sounds would no longer show what the gear box did.
        s.playOnAwake = false;
        s.clip = Lifts::Clip("hum");
    });
    auto& box = gears.AddWith<ElevatorGearBox>([&](ElevatorGearBox& g) {
        g.elevator = e;
        g.powerBoxes = {engine::Ref<Wireable>(a), engine::Ref<Wireable>(b)};
        g.powerOnClip = Lifts::Clip("power on");
    });
    a.activated = true;
    l.world.StepFrames(2);
    EXPECT_FALSE(e.Powered) << "one box of two";
    EXPECT_TRUE(l.Played().empty());
    b.activated = true;
    l.world.StepFrame();
    EXPECT_TRUE(e.Powered);
    // One and a half seconds covers the second between the clip and the hum, with some to spare.
    l.world.StepSeconds(1.5f);
    const auto played = l.Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].first, "power on");
    EXPECT_EQ(played[1].first, "hum");
    // Start times are counted in samples, so a difference of one sample rate is exactly one
    // second. The check has no tolerance, which means the hum must be scheduled on the mixer's
    // clock and not on a frame.
    EXPECT_EQ(played[1].second - played[0].second, engine::AudioMixer::kSampleRate);
    b.activated = false;
    l.world.StepFrame();
    EXPECT_FALSE(e.Powered);
    EXPECT_FALSE(hum.isPlaying());
    (void)box;
}

// An empty list counts as powered, since no box is off. fakePowered affects just the animator: the
// gears may look powered while the elevator gets nothing.
TEST(ElevatorGearBox, NoBoxesIsPoweredAndACrushEndsTheFalsePowerDisplay) {
    Lifts l;
    Elevator& e = l.MakeElevator("Head", {0, 0, 0}, true);
    engine::SceneObject& gears = l.world.CreateObject("Gears");
    engine::SceneObject& look = l.world.CreateObject("Look");
    // The animator sits on a child, not on the gear box's own object, so the gear box has to look
    // below itself to drive it.
    look.transform().SetParent(&gears.transform(), false);
    auto controller = std::make_shared<engine::AnimatorController>("gears");
    controller->AddLayer("Base").AddState("Idle");
    controller->AddBool("Powered");
    auto& anim = look.AddWith<engine::Animator>([&](engine::Animator& a) { a.SetController(controller); });
    auto& box = gears.AddWith<ElevatorGearBox>([&](ElevatorGearBox& g) {
        g.elevator = e;
        g.fakePowered = true;
    });
    Wireable& off = l.world.CreateObject("Off").Add<Wireable>();
    l.world.StepFrame();
    EXPECT_TRUE(e.Powered);
    // The list now holds one box that is off, so the real power goes while the display stays on.
    box.powerBoxes = {engine::Ref<Wireable>(off)};
    l.world.StepFrame();
    EXPECT_FALSE(e.Powered);
    EXPECT_TRUE(anim.GetBool("Powered")) << "it looks powered";
    // The message names this gear box and carries "Crush". The flag is cleared during Publish
    // itself, but the animator's bool follows in the next frame.
    game::Messenger::instance->Publish("ControlPanel", game::Message(&box, "Crush"));
    EXPECT_FALSE(box.fakePowered);
    l.world.StepFrame();
    EXPECT_FALSE(anim.GetBool("Powered"));
}

}  // namespace
}  // namespace lifts_test
