/*
 * Calls the triggers' collider callbacks directly, without moving any bodies, then looks at three
 * things: the trigger's shown flag, the controller's active flag and the texts the probe heard.
 * Both flags can be read right after the callback, but a cutscene's text is checked only after a
 * physics step, so Step() belongs between an entry and a look at heard. The last test needs no
 * level: it makes requests of an actor and reads the fields they leave behind.
 */
#include "game/cinematics/cutscene_trigger.hpp"

#include <gtest/gtest.h>

#include "game/cinematics/conditional_cutscene_trigger.hpp"
#include "game/cinematics/cutscene_actor.hpp"
#include "game/cinematics/cutscene_trigger_persistent.hpp"
#include "tests/game/cinematics/cutscene_fixture.hpp"

namespace game {
namespace {

using Strings = std::vector<std::string>;

struct TriggerScene : CutsceneScene {
    // The CutsceneScene base is complete before these members are initialised, so the controller
    // object that the new cutscene is parented to already exists.
    Cutscene* cutscene = &AddCutscene("Gate", {Saying("gate")});
    engine::Collider* playerCollider = player.Get<engine::Collider>();
    engine::Collider* ratCollider = &world.CreateObject("Rat").Add<engine::SphereCollider>();
    bool& deathMenu = screens.deathMenu;

    // The base constructor turns the HUD off; this puts the in-level screen back for the trigger
    // tests.
    TriggerScene() { screens.SetHud(true); }

    template <class T>
    T& AddTrigger() {
        // Each trigger gets the shared cutscene while it is being added, so a test that wants none
        // has to clear it afterwards.
        return world.CreateObject("Trigger").AddWith<T>([&](T& t) { t.cutscene = cutscene; });
    }
};

TEST(CutsceneTrigger, ThePlayerWalkingInStartsTheCutsceneOnceAndSwitchesTheTriggerOff) {
    TriggerScene s;
    CutsceneTrigger& trigger = s.AddTrigger<CutsceneTrigger>();
    trigger.OnTriggerEnter(*s.ratCollider);
    EXPECT_FALSE(trigger.shown) << "only the player fires it";
    s.deathMenu = true;
    trigger.OnTriggerEnter(*s.playerCollider);
    EXPECT_FALSE(trigger.shown) << "not while the death menu shows";
    EXPECT_FALSE(s.controller->cutsceneIsActive);
    s.deathMenu = false;
    trigger.OnTriggerEnter(*s.playerCollider);
    EXPECT_TRUE(trigger.shown);
    EXPECT_TRUE(s.controller->cutsceneIsActive);
    EXPECT_FALSE(trigger.sceneObject().activeSelf());
    s.Step();
    EXPECT_EQ(s.probe->heard, Strings{"gate"});

    // One that stays on fires again on every entry; one without a cutscene does nothing.
    CutsceneTrigger& again = s.AddTrigger<CutsceneTrigger>();
    again.disableOnShown = false;
    again.OnTriggerEnter(*s.playerCollider);
    s.Step();
    again.OnTriggerEnter(*s.playerCollider);
    s.Step();
    // One text comes from the first trigger and one from each of the two entries here. The step
    // after each entry lets that run publish before the next one starts.
    EXPECT_EQ(s.probe->heard, (Strings{"gate", "gate", "gate"}));
    EXPECT_TRUE(again.sceneObject().activeSelf());
    CutsceneTrigger& empty = s.AddTrigger<CutsceneTrigger>();
    empty.cutscene = nullptr;
    empty.OnTriggerEnter(*s.playerCollider);
    EXPECT_FALSE(empty.shown);
}

TEST(CutsceneTrigger, APersistentTriggerFiresOnTheFirstStayAfterTheDeathMenuCloses) {
    TriggerScene s;
    auto& trigger = s.AddTrigger<CutsceneTriggerPersistent>();
    EXPECT_TRUE(trigger.disableOnShown);
    s.deathMenu = true;
    trigger.OnTriggerEnter(*s.playerCollider);
    // Neither callback may mark the trigger as shown while the menu is up; otherwise the later
    // stay, which comes without a new entry, could not fire it.
    trigger.OnTriggerStay(*s.playerCollider);
    EXPECT_FALSE(trigger.shown);
    s.deathMenu = false;
    trigger.OnTriggerStay(*s.playerCollider);
    EXPECT_TRUE(trigger.shown);
    EXPECT_TRUE(s.controller->cutsceneIsActive);
}

TEST(CutsceneTrigger, AConditionalTriggerWaitsForItsPencil) {
    TriggerScene s;
    auto& trigger = s.AddTrigger<ConditionalCutsceneTrigger>();
    trigger.toolNeeded = DrawingType::Ice;
    trigger.OnTriggerEnter(*s.playerCollider);
    EXPECT_FALSE(trigger.shown);
    // Ice stands second in the list, so the needed pencil has to be found among all those
    // collected, not just at the front. The save data is global, and the scene's destructor resets
    // it for the next test.
    SaveGameManager::instance().skarrowData.collectedPencils = {DrawingType::Leaf, DrawingType::Ice};
    trigger.OnTriggerEnter(*s.playerCollider);
    EXPECT_TRUE(trigger.shown);
}

TEST(CutsceneActor, EachRequestStoresItsValueAndRaisesItsFlag) {
    engine::TestWorld world;
    auto& actor = world.CreateObject("Actor").Add<CutsceneActor>();
    actor.SetTrigger("Jump");
    actor.SetBool("Happy", true);
    actor.SetFloat("Speed", 2.5f);
    actor.SetInt("Step", 3);
    actor.SetMovement({1, 2, 3});
    // This request goes through a call by name, and the result tells that the method was found.
    EXPECT_TRUE(actor.Call("SetState", 4));
    // Every kind of request has its own flag and value, so six made in a row are all still pending
    // together.
    EXPECT_TRUE(actor.triggerNeedsUpdate && actor.boolNeedsUpdate && actor.floatNeedsUpdate &&
                actor.intNeedsUpdate && actor.movementNeedsUpdate && actor.stateNeedsUpdate);
    EXPECT_EQ(actor.triggerName, "Jump");
    EXPECT_EQ(actor.boolName, "Happy");
    EXPECT_TRUE(actor.boolValue);
    EXPECT_EQ(actor.floatValue, 2.5f);
    EXPECT_EQ(actor.intName, "Step");
    EXPECT_EQ(actor.intValue, 3);
    EXPECT_EQ(actor.movementTarget, engine::Vector3(1, 2, 3));
    EXPECT_EQ(actor.state, 4);
}

}  // namespace
}  // namespace game
