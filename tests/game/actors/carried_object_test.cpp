// Carried objects: into the hand of the figure they are put under once it has a body, by the hand
// they ask for, parented or following; the bump that hands one over; the prop crushed underfoot.
#include "game/actors/carried_object.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/actors/crush_under_foot.hpp"
#include "game/actors/crushable.hpp"
#include "game/actors/equip_on_collide.hpp"
#include "tests/game/actors/stickman_fixture.hpp"

namespace {

using engine::Vector3;
using game::CarriedObject;
using game::Hand;

// Builds a controller with one layer and the named triggers but no states. Nothing in it uses up a
// trigger, so one that was set can still be read afterwards with GetTrigger.
std::shared_ptr<engine::AnimatorController> Triggers(const std::vector<std::string>& names) {
    auto c = std::make_shared<engine::AnimatorController>("Prop");
    c->AddLayer("Base");
    for (const auto& n : names) c->AddTrigger(n);
    return c;
}

class Carrying : public actors_test::FigureScene {
protected:
    // A carried object at `at`, under `parent` when one is given.
    CarriedObject& MakeObject(engine::Transform* parent, Vector3 at = {3, 0, 0}) {
        engine::SceneObject& object = world.CreateObject("Rod");
        object.transform().SetPosition(at);
        // Passing true keeps the world position, so the object stays at `at` whatever the parent's
        // own place is.
        if (parent) object.transform().SetParent(parent, true);
        // handlePoint is the spot on the object that goes into the hand. It is off the origin on
        // two axes, so a test can tell an object held by its handle from one held by its origin.
        return object.AddWith<CarriedObject>([](CarriedObject& c) {
            c.type = game::ToolType::Key;
            c.handlePoint = {0.5f, 1, 0};
        });
    }
    // Compares the squared distance, so points up to a thousandth of a unit apart count as the
    // same.
    static bool Near(Vector3 a, Vector3 b) { return engine::SqrMagnitude(a - b) < 1e-6f; }
};

TEST_F(Carrying, PutUnderAFigureWithoutABodyItWaitsAndIsTakenOnceTheBodyComes) {
    CarriedObject& rod = MakeObject(&figure->transform());
    // Several frames pass without a body, so the object has to go on looking for one after its
    // first frame. Until then neither side records the other.
    Step(3);
    EXPECT_FALSE(rod.carried);
    EXPECT_FALSE(figure->activeTool);

    game::StickmanDrawing& body = PutOnBody();
    Step();
    EXPECT_TRUE(rod.carried);
    EXPECT_EQ(rod.character.get(), figure);
    EXPECT_EQ(figure->activeTool.get(), &rod);
    EXPECT_EQ(rod.transform().parent(), body.leftHandWorld.get());  // the default hand
    // The handle has to land on the hand, so the object's origin is moved back by handlePoint:
    // (0.5, 1, 0) becomes (-0.5, -1, 0).
    EXPECT_TRUE(Near(rod.transform().localPosition(), {-0.5f, -1, 0}));
}

TEST_F(Carrying, TheHandItSitsInAndTheRotationItTakes) {
    struct Case {
        const char* what;
        Hand hand;
        bool rotate;
        bool right;        // ends in the right hand
        Vector3 rotation;  // local Euler angles once carried
    };
    // The object's own rotation is 10 degrees and the carried one 45. Both are set for all the
    // cases, so rotateOnCarry alone decides which is left at the end. With no hand named, the
    // figure's active hand is used, here the right one.
    const Case cases[] = {
        {"the left hand", Hand::Left, false, false, {0, 0, 10}},
        {"the right hand", Hand::Right, false, true, {0, 0, 10}},
        {"no hand: the figure's active one", Hand::None, false, true, {0, 0, 10}},
        {"turned when carried", Hand::Left, true, false, {0, 0, 45}},
    };
    game::StickmanDrawing& body = PutOnBody();
    for (const Case& c : cases) {
        // Made without a parent, so being carried can only come from EquipTo, and the checks
        // follow with no frame in between.
        CarriedObject& rod = MakeObject(nullptr);
        rod.hand = c.hand;
        rod.rotateOnCarry = c.rotate;
        rod.rotationOnCarry = {0, 0, 45};
        rod.transform().SetLocalRotation(engine::Quat::Euler({0, 0, 10}));
        rod.EquipTo(figure);
        EXPECT_TRUE(rod.carried) << c.what;
        EXPECT_EQ(rod.transform().parent(), c.right ? body.rightHandWorld.get() : body.leftHandWorld.get())
            << c.what;
        // An object that named no hand takes on the figure's active one, so afterwards its field
        // says where it really is.
        EXPECT_EQ(rod.hand, c.hand == Hand::None ? figure->activeHand : c.hand) << c.what;
        EXPECT_NEAR(rod.transform().localEulerAngles().z, c.rotation.z, 0.01f) << c.what;
    }
}

TEST_F(Carrying, AnObjectThatAvoidsParentingFollowsTheHandEveryFrame) {
    game::StickmanDrawing& body = PutOnBody();
    CarriedObject& rod = MakeObject(nullptr);
    rod.avoidParenting = true;
    rod.EquipTo(figure);
    // The following is done during a frame, so the position is right only after a step, here and
    // again once the figure has moved.
    Step();
    EXPECT_EQ(rod.transform().parent(), nullptr);
    // With no parent to supply an offset, the object is placed in world space at the hand's
    // position less handlePoint.
    EXPECT_TRUE(Near(rod.transform().position(), body.leftHandWorld->position() - rod.handlePoint));
    figure->transform().SetPosition({6, 2, 0});
    Step();
    EXPECT_TRUE(Near(rod.transform().position(), body.leftHandWorld->position() - rod.handlePoint));
}

TEST_F(Carrying, AsAToolItIsOfItsOwnKindWithPowerAndSpeedOneAndSwingsByUse) {
    CarriedObject& rod = MakeObject(nullptr);
    auto& art = world.CreateObject("Art");
    art.transform().SetParent(&rod.transform(), false);
    auto& animator = art.Add<engine::Animator>(Triggers({"Use"}));
    Step();  // the child's animator is taken at the start
    // The kind and the power are fixed, so asking for a Sword of power 5 still leaves a Key of
    // power 1. The colour and the master flag are kept as given.
    rod.SetToolType(game::ToolType::Sword);
    rod.SetToolPower(5);
    rod.SetToolColor(game::OlvexColor::Blue);
    rod.SetMasterTool(true);
    EXPECT_EQ(rod.toolType(), game::ToolType::Key);
    EXPECT_EQ(rod.toolPower(), 1);
    EXPECT_EQ(rod.toolSpeed(), 1);
    EXPECT_EQ(rod.toolColor(), game::OlvexColor::Blue);
    EXPECT_TRUE(rod.masterTool());
    rod.PlayInteractAnimation();
    // The object has no animator of its own; the trigger is set on the one found in its child.
    EXPECT_TRUE(animator.GetTrigger("Use"));
}

TEST_F(Carrying, ABumpHandsItToAFigureOrOnlyToTheOneItIsMeantFor) {
    PutOnBody();
    game::Stickman* other = MakeFigure({-4, 2, 0});
    auto& otherBody = world.CreateObject("Other Body").Add<game::StickmanDrawing>();
    // The second figure is given a drawing by hand, because PutOnBody dresses only the first, and
    // a figure without a body cannot take an object.
    other->SetStickmanDrawing(otherBody);
    otherBody.LoadDrawing(actors_test::FigureRecord(), false);
    // Makes a collision that holds nothing but the other side's collider. The tests pass it
    // straight to OnCollisionEnter, so no real contact or physics step is needed.
    auto bump = [](engine::Component& by) {
        engine::Collision c;
        c.collider = by.GetComponent<engine::Collider>();
        return c;
    };

    CarriedObject& rod = MakeObject(nullptr);
    // With a target set, a bump from another figure is ignored and the object stays free for the
    // right one. With none, as for the second object below, the first figure to bump gets it.
    auto& give = rod.sceneObject().AddWith<game::EquipOnCollide>(
        [&](game::EquipOnCollide& e) { e.targetStickman = figure; });
    Step();
    give.OnCollisionEnter(bump(*other));
    EXPECT_FALSE(rod.carried);  // meant for the first figure only
    give.OnCollisionEnter(bump(*figure));
    EXPECT_EQ(rod.character.get(), figure);
    EXPECT_TRUE(rod.carried);

    // For any figure; once carried, a second bump changes nothing.
    CarriedObject& can = MakeObject(nullptr);
    auto& anyone = can.sceneObject().Add<game::EquipOnCollide>();
    Step();
    anyone.OnCollisionEnter(bump(*other));
    EXPECT_EQ(can.character.get(), other);
    // The first figure could take this object too, so it stays with the other one only because it
    // is already carried.
    anyone.OnCollisionEnter(bump(*figure));
    EXPECT_EQ(can.character.get(), other);
}

TEST(CrushUnderFoot, ThePlayerCrushesItThePitRatBossBreaksItAndNothingElseTouchesIt) {
    engine::TestWorld world;
    auto& prop = world.CreateObject("Mushroom");
    // Both triggers sit on the prop's own animator, which is where the crusher sets them.
    auto& animator = prop.Add<engine::Animator>(Triggers({"crush", "destroy"}));
    auto& crush = prop.Add<game::CrushUnderFoot>();
    auto collider = [&](const char* tag, const char* name) -> engine::Collider& {
        auto& o = world.CreateObject(name);
        o.tag = tag;
        return o.Add<engine::SphereCollider>();
    };
    // The pit-rat boss carries the component the crusher looks for; another ink enemy does not.
    struct PitRatBoss : engine::Component, game::Crushable {};
    // The boss has the same tag as the goblin below, so the tag cannot tell them apart; the
    // Crushable component added next does.
    engine::Collider& boss = collider("InkEnemy", "Pit Rat");
    boss.sceneObject().Add<PitRatBoss>();
    struct Case {
        engine::Collider* who;
        bool crushed, destroyed;
    };
    // The player sets only "crush" and the boss only "destroy". The goblin has the boss's tag
    // without the component, and the crate has neither, so both leave the prop alone.
    const Case cases[] = {
        {&collider("Player", "Player"), true, false},
        {&boss, false, true},
        {&collider("InkEnemy", "Goblin"), false, false},
        {&collider("Untagged", "Crate"), false, false},
    };
    for (const Case& c : cases) {
        // A trigger stays set until something clears it, so without these resets the player's
        // "crush" would still be there in the boss's case.
        animator.ResetTrigger("crush");
        animator.ResetTrigger("destroy");
        crush.OnTriggerEnter(*c.who);
        EXPECT_EQ(animator.GetTrigger("crush"), c.crushed) << c.who->name();
        EXPECT_EQ(animator.GetTrigger("destroy"), c.destroyed) << c.who->name();
    }
}

}  // namespace
