// Fire: the column's expansion record, its burning and its ice; the flame rock worn down by the
// pickaxe and turning its fire toward the player; the fire volume setting off wired dynamite and
// burning wires through; the flame jet's harmless first second.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/particle_system.hpp"
#include "game/actors/damage_creature_trigger.hpp"
#include "game/creatures/fire/enemy_fire_column.hpp"
#include "game/creatures/fire/enemy_flame_rock.hpp"
#include "game/creatures/fire/flame_jet.hpp"
#include "game/creatures/fire/flamerock_attack_trigger.hpp"
#include "game/drawn_items/power/wire_drawing.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "game/world/interactable_destructable.hpp"
#include "game/world/machines/dynamite.hpp"
#include "tests/game/creatures/enemy_scene.hpp"
#include "tests/support/fake_providers.hpp"

namespace creatures_test {
namespace {

using game::CreatureAction;
using game::EnemyFireColumn;
using game::EnemyFlameRock;
using game::FlamerockAttackTrigger;
using game::ToolType;

// Shared builders for the column and rock tests. MakeColumn and MakeRock wire a hazard up inside
// the setup callback they hand to Make, so its fire volume, health and hit box are set before a
// test first steps the world. Chop and Flaming step the world themselves, so those frames count
// toward a test's timing.
class Fire : public EnemyScene {
protected:
    // The fire volume under `owner`, with its wire box on the same object.
    static FlamerockAttackTrigger& AddFireVolume(game::Creature& owner) {
        engine::SceneObject& o = owner.world().CreateObject("Fire");
        o.transform().SetParent(&owner.transform(), false);
        o.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
            s.SetRadius(0.1f);
            s.SetTrigger(true);
        });
        o.AddWith<game::Wireable>([](game::Wireable& w) { w.input = true; });
        // Added after the collider and the wire box, so both are already on the object; tests
        // reach the box through wireable().
        return o.Add<FlamerockAttackTrigger>();
    }
    static game::InteractableDestructable& AddHitBox(game::Creature& owner) {
        // Sits on the creature's own object because Chop looks it up there with GetComponent and
        // dereferences the result, so a creature without a hit box must not be chopped by
        // reference.
        return owner.sceneObject().AddWith<game::InteractableDestructable>(
            [](game::InteractableDestructable& d) { d.supportedToolTypes = {ToolType::Pickaxe}; });
    }
    EnemyFireColumn& MakeColumn(const char* name, Vector3 at) {
        EnemyFireColumn& column = Make<EnemyFireColumn>(at, [&](EnemyFireColumn& c) {
            // The name goes into the key a column is recorded under, so two columns with the same
            // room, name and position share one record.
            c.sceneObject().name = name;
            c.attackTrigger = &AddFireVolume(c);
            engine::SceneObject& flames = c.world().CreateObject("Flames");
            flames.transform().SetParent(&c.transform(), false);
            c.flames = &flames;
            // Two points, so the second blow of strength 1 puts the column out.
            c.maxHealth = c.health = 2;
            AddHitBox(c);
        });
        return column;
    }
    EnemyFlameRock& MakeRock(float xScale = 1, std::function<void(EnemyFlameRock&)> setup = {}) {
        EnemyFlameRock& rock = Make<EnemyFlameRock>({0, 0, 0}, [&](EnemyFlameRock& r) {
            r.transform().SetLocalScale({xScale, 1, 1});
            r.attackTrigger = &AddFireVolume(r);
            r.maxHealth = r.health = 3;
            r.attidude = game::CreatureAttitude::Hostile;
            AddHitBox(r);
            // Runs last, so a test can override what was set above, as the wire test does with
            // chargeTime.
            if (setup) setup(r);
        });
        // RockController has a single state and no transitions, so a test can read the parameters
        // the rock sets without any animation acting on them.
        rock.animator->SetController(RockController());
        return rock;
    }
    static std::shared_ptr<const engine::AnimatorController> RockController() {
        auto controller = std::make_shared<engine::AnimatorController>("TestRock");
        controller->AddLayer("Base").AddState("Default");
        controller->AddBool("PlayerSighted").AddBool("Charging").AddBool("Attacking").AddFloat("Direction");
        for (const char* t : {"Hit", "Die", "Freeze", "Thaw"}) controller->AddTrigger(t);
        return controller;
    }
    // Blows with the pickaxe until the hit box has lost one more point.
    void Chop(game::InteractableDestructable& box) {
        // One blow of strength 1 and one frame. Callers step again before they read the creature's
        // health or action, which follow the hit box.
        box.Interact(ToolType::Pickaxe, 1, game::OlvexColor::None, nullptr);
        Step();
    }
    void Chop(game::Creature& creature) { Chop(*creature.GetComponent<game::InteractableDestructable>()); }
    // A rock in sight of the player, past its charge: flaming.
    void Flaming(EnemyFlameRock& rock) {
        // One frame to start up before the rock is given sight of the player. A failing ASSERT at
        // the end leaves only this helper, so the calling test would still run on.
        Step();
        SetInSight(rock, true);
        StepSeconds(rock.chargeTime + 0.1f);
        ASSERT_TRUE(rock.attacking());
    }
};

TEST_F(Fire, AColumnPutOutInAnExpansionRoomIsRecordedOnceAndStaysOut) {
    engine::FakeExpansion expansion{world};
    expansion.running = true;
    expansion.room = "Room3";
    auto& save = game::SaveGameManager::instance();
    EnemyFireColumn& column = MakeColumn("FireColumn (2)", {12, 0, 5.5f});
    Step();
    // The key is room, object name and position joined without separators, the text in lower case
    // and each coordinate with one decimal: "Room3", "FireColumn (2)" and {12, 0, 5.5} give this
    // string.
    const std::string key = "room3firecolumn (2)(12.0, 0.0, 5.5)";
    EXPECT_EQ(column.puzzleID(), key);
    Chop(column);
    Chop(column);
    Step(2);
    EXPECT_EQ(column.currentAction, CreatureAction::Dying);
    EXPECT_TRUE(save.skarrowData.completedPuzzles.empty()) << "recorded only once the death has run";
    StepSeconds(column.deathTimer + 0.1f);
    ASSERT_EQ(save.skarrowData.completedPuzzles.size(), 1u);
    EXPECT_EQ(save.skarrowData.completedPuzzles.front(), key);
    EXPECT_TRUE(save.DLCneedsToSave);

    // The room again: the column is gone before it does anything, and nothing is recorded twice.
    save.DLCneedsToSave = false;
    EnemyFireColumn& again = MakeColumn("FireColumn (2)", {12, 0, 5.5f});
    // Put in the fire before the column's first frame, so even a single frame of burning would
    // show up in the health compared below.
    again.attackTrigger->SetPlayerIsPresent(true);
    const float health = PlayerHealth();
    Step(2);
    // Looked up by name and not through `again`, since the object behind that reference may
    // already be destroyed.
    EXPECT_EQ(world.Find("FireColumn (2)"), nullptr);
    EXPECT_EQ(PlayerHealth(), health);
    EXPECT_EQ(save.skarrowData.completedPuzzles.size(), 1u);
    EXPECT_FALSE(save.DLCneedsToSave);
}

TEST_F(Fire, OutsideTheExpansionAColumnIsNotRecorded) {
    EnemyFireColumn& column = MakeColumn("FireColumn (2)", {12, 0, 5.5f});
    Step();
    EXPECT_EQ(column.puzzleID(), "");
    // Explode takes effect within the call: the state, the flames and the hit box are checked
    // before any frame has passed.
    column.Explode();
    EXPECT_EQ(column.currentAction, CreatureAction::Dying);
    EXPECT_FALSE(column.flames->activeSelf());
    EXPECT_FALSE(column.choppable()->enabled());
    StepSeconds(column.deathTimer + 0.1f);
    EXPECT_TRUE(game::SaveGameManager::instance().skarrowData.completedPuzzles.empty());
    EXPECT_FALSE(game::SaveGameManager::instance().DLCneedsToSave);
}

TEST_F(Fire, AFrozenColumnDoesNotBurnAndBurnsAgainAfterTheThaw) {
    EnemyFireColumn& column = MakeColumn("FireColumn", {3, 0, 3});
    player->health = 10;
    Step();
    // Presence is set once and stays set through ice and thaw, so the changes in damage below come
    // from the column's state and not from the player moving.
    column.attackTrigger->SetPlayerIsPresent(true);
    Step();
    EXPECT_EQ(PlayerHealth(), 9) << "burning";
    column.OnIced();
    const float frozen = PlayerHealth();
    // Stops 0.1 s short of the thaw; the 0.3 s that follow end 0.2 s after it, which leaves time
    // for a new burn to land.
    StepSeconds(column.thawTime - 0.1f);
    EXPECT_EQ(PlayerHealth(), frozen);
    StepSeconds(0.3f);
    EXPECT_LT(PlayerHealth(), frozen) << "thawed, it burns again";
    // A dying column burns no one, with its flames out.
    column.Explode();
    const float dying = PlayerHealth();
    StepSeconds(1);
    EXPECT_EQ(PlayerHealth(), dying);
}

TEST_F(Fire, EachPickaxeBlowOnTheHitBoxWearsTheRockDown) {
    EnemyFlameRock& rock = MakeRock();
    Step();
    EXPECT_EQ(rock.choppable()->hp(), 3) << "the hit box takes the rock's maximum";
    for (float expected : {2.0f, 1.0f}) {
        SCOPED_TRACE(expected);
        Chop(rock);
        Step();
        EXPECT_EQ(rock.choppable()->hp(), expected);
        EXPECT_EQ(rock.health, expected);
        EXPECT_TRUE(rock.animator->GetTrigger("Hit"));
        // Cleared by hand so that the check in the next pass can only succeed through a new blow.
        rock.animator->ResetTrigger("Hit");
    }
    // The third blow takes the last point, 1 to 0, and the rock dies instead of reporting another
    // hit.
    Chop(rock);
    Step(2);
    EXPECT_EQ(rock.currentAction, CreatureAction::Dying);
    EXPECT_FALSE(rock.choppable()->enabled());
}

TEST_F(Fire, TheRockTurnsItsFireTowardThePlayer) {
    struct Case {
        const char* what;
        float xScale;
        Vector3 player;
        float direction;
        Vector3 volume;
    };
    // Angle and volume are in the rock's own space. A player at x -5 gives 180 and local x -2 for
    // a plain rock; with x scale -1 the same player gives 0 and local x 2, which the scale turns
    // into -2 in the world, so the fire still lies on the player's side.
    const std::vector<Case> cases = {
        {"left, same depth", 1, {-5, 0, 0}, 180, {-2, 0, 1}},
        {"left, same depth, mirrored", -1, {-5, 0, 0}, 0, {2, 0, 1}},
        {"behind, right", 1, {3, 0, 4}, 0, {2, 0, 1}},
        {"behind, left", 1, {-3, 0, 4}, 180, {-2, 0, 1}},
        {"behind, left, mirrored", -1, {-3, 0, 4}, 0, {2, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlacePlayer(c.player);
        // Keeps the player at the depth and height the case gives him while the rock charges.
        player->rigidbody->SetUseGravity(false);
        EnemyFlameRock& rock = MakeRock(c.xScale);
        Flaming(rock);
        EXPECT_NEAR(rock.facingAngle(), c.direction, 1e-3f);
        EXPECT_NEAR(rock.animator->GetFloat("Direction"), c.direction, 1e-3f);
        EXPECT_LT(engine::Distance(rock.attackTrigger->transform().localPosition(), c.volume), 1e-4f);
        EXPECT_TRUE(rock.attackTrigger->flaming);
        // The old rock has to be gone before the next case builds its own at the same spot.
        world.Destroy(&rock.sceneObject());
        Step();
    }
}

TEST_F(Fire, TheRockChargesFlamesCoolsDownAndIceDropsTheCycle) {
    PlacePlayer({-4, 0, 0});
    // A large reserve, so seconds spent in the fire still leave health to compare.
    player->health = 100;
    EnemyFlameRock& rock = MakeRock();
    Step();
    SetInSight(rock, true);
    Step();
    EXPECT_TRUE(rock.charging());
    EXPECT_TRUE(rock.animator->GetBool("Charging"));
    StepSeconds(rock.chargeTime);
    EXPECT_TRUE(rock.attacking());
    EXPECT_TRUE(rock.animator->GetBool("Attacking"));
    rock.attackTrigger->SetPlayerIsPresent(true);
    const float before = PlayerHealth();
    StepSeconds(1);
    EXPECT_LT(PlayerHealth(), before) << "the fire burns";
    // Comes on top of the second already spent burning, so the attack is over by a clear margin
    // here.
    StepSeconds(rock.attackTime);
    EXPECT_FALSE(rock.attacking());
    EXPECT_FALSE(rock.attackTrigger->flaming);
    EXPECT_FALSE(rock.canAttack());
    StepSeconds(rock.attackCooldown);
    EXPECT_TRUE(rock.charging()) << "ready again and charging";
    StepSeconds(rock.chargeTime);
    ASSERT_TRUE(rock.attacking());
    rock.OnIced();
    // Ice clears all three flags within the call, in the middle of an attack; the player is still
    // marked as present, so the steady health below shows that the fire itself has stopped.
    EXPECT_FALSE(rock.attacking() || rock.charging() || rock.canAttack());
    EXPECT_FALSE(rock.animator->GetBool("Attacking"));
    const float frozen = PlayerHealth();
    StepSeconds(2);
    EXPECT_EQ(PlayerHealth(), frozen);
}

// Adds a target for the fire's wiring. The fire reaches the dynamite only through the links set in
// Attach: from the wire box to the wire, and from the wire to the dynamite.
class Wired : public Fire {
protected:
    game::Dynamite* dynamite = nullptr;
    game::WireDrawing* wire = nullptr;

    // A stick of dynamite on its own power, and a wire from the fire's box to it.
    void Attach(FlamerockAttackTrigger& fire) {
        engine::SceneObject& stick = world.CreateObject("Dynamite");
        stick.tag = "Dynamite";
        dynamite = &stick.AddWith<game::Dynamite>([](game::Dynamite& d) { d.input = true; });
        dynamite->activated = true;
        engine::SceneObject& w = world.CreateObject("Wire");
        w.SetActive(false);  // only its links matter here
        wire = &w.Add<game::WireDrawing>();
        wire->wireState = game::WireState::Stable;
        wire->connectedInputs = {dynamite};
        fire.wireable()->connectedWires = {wire};
        // Starts out powered, so that losing power when the wire burns through is a visible
        // change.
        fire.wireable()->activated = true;
    }
};

TEST_F(Wired, AWireLastsThreeSecondsInTheFire) {
    // One time below and one above the three second limit. After 2 s the wire still holds and the
    // flames set off the dynamite; after 4 s it is crossed, the box has lost its power and the
    // dynamite stays whole.
    for (float before : {2.0f, 4.0f}) {
        SCOPED_TRACE(before);
        // With no charge to wait for, the flames start within the three frames stepped below, so
        // the wire's total time stays close to `before`.
        EnemyFlameRock& rock = MakeRock(1, [](EnemyFlameRock& r) { r.chargeTime = 0; });
        Step();
        Attach(*rock.attackTrigger);
        StepSeconds(before);
        // The wire's time runs while the rock is not yet flaming; the wait alone decides whether
        // it burns through.
        ASSERT_FALSE(rock.attackTrigger->flaming);
        SetInSight(rock, true);
        Step(3);
        ASSERT_TRUE(rock.attackTrigger->flaming);
        StepSeconds(0.1f);
        const bool burntThrough = before > FlamerockAttackTrigger::kWireStay;
        EXPECT_EQ(dynamite->exploded, !burntThrough);
        EXPECT_EQ(rock.attackTrigger->wireable()->activated, !burntThrough);
        if (burntThrough) EXPECT_EQ(wire->wireState, game::WireState::Crossed);
        world.Destroy(&rock.sceneObject());
        world.Destroy(&dynamite->sceneObject());
        Step();
    }
}

TEST_F(Fire, AJetHurtsOnlyAfterItsFirstSecond) {
    engine::SceneObject& jet = world.CreateObject("Jet");
    // The jet stands on the player and the damage box is 3 wide around it, so he is inside from
    // the start and only the box's switching decides when he is hurt.
    jet.transform().SetPosition(player->transform().position());
    engine::SceneObject& damage = world.CreateObject("Damage");
    damage.transform().SetParent(&jet.transform(), false);
    damage.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetSize({3, 3, 3});
        b.SetTrigger(true);
    });
    auto& trigger =
        damage.AddWith<game::DamageCreatureTrigger>([](game::DamageCreatureTrigger& t) { t.damage = 1; });
    // Off before the jet fires, so finding it active later proves that the jet switched it on.
    damage.SetActive(false);
    engine::SceneObject& fireObject = world.CreateObject("FireFx");
    engine::SceneObject& smokeObject = world.CreateObject("SmokeFx");
    auto& flame = jet.AddWith<game::FlameJet>([&](game::FlameJet& j) {
        j.damageCollider = &trigger;
        j.fire = &fireObject.Add<engine::ParticleSystem>();
        j.smoke = &smokeObject.Add<engine::ParticleSystem>();
    });
    player->health = 100;
    player->rigidbody->SetUseGravity(false);
    Step();
    flame.Fire();
    EXPECT_TRUE(flame.flaming());
    EXPECT_TRUE(flame.fire->isPlaying());
    const float start = PlayerHealth();
    // Times since the first Fire: 0.95 s still harmless, 1.05 s damage on, 1.55 s player hurt,
    // 3.85 s damage still on, 4.1 s all out.
    StepSeconds(0.95f);
    EXPECT_FALSE(damage.activeSelf());
    EXPECT_EQ(PlayerHealth(), start) << "harmless flame first";
    flame.Fire();  // ignored: the firing runs on its own clock
    StepSeconds(0.1f);
    // Had the second Fire restarted the clock, only 0.1 s would have passed and the damage would
    // still be off.
    EXPECT_TRUE(damage.activeSelf());
    StepSeconds(0.5f);
    EXPECT_LT(PlayerHealth(), start);
    StepSeconds(2.3f);
    EXPECT_TRUE(damage.activeSelf());
    StepSeconds(0.25f);
    EXPECT_FALSE(damage.activeSelf()) << "four seconds in all";
    EXPECT_FALSE(flame.flaming());
    EXPECT_FALSE(flame.fire->isPlaying());
    EXPECT_TRUE(flame.smoke->isPlaying());
    // The smoke goes on playing from here, and the unchanged health shows that it does no harm.
    const float after = PlayerHealth();
    StepSeconds(1);
    EXPECT_EQ(PlayerHealth(), after);
}

}  // namespace
}  // namespace creatures_test
