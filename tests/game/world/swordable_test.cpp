// Sword targets: a sword hit hurts a creature or a figure by the sword's power and knocks it away
// from the player, harder for a stronger sword within its bounds; armor keeps the damage off but not
// the reaction; any other tool is refused.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/actors/hurtable_creature.hpp"
#include "game/actors/player.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/world/swordable_creature.hpp"
#include "game/world/swordable_stickman.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Vector3;
using game::DamageSource;
using game::OlvexColor;
using game::ToolType;

struct HurtCreature : game::HurtableCreature {
    struct Call {
        float amount;
        DamageSource source;
        game::KnockBack push;
    };
    std::vector<Call> calls;
    bool Hurt(float amount, DamageSource source, const game::KnockBack* push) override {
        calls.push_back({amount, source, push ? *push : game::KnockBack{}});
        return true;
    }
};

// Counts the base reaction: the content's calls per accepted hit.
struct Reactions : engine::Component {
    int count = 0;
    void Count() { ++count; }
};

class Swordable : public ::testing::Test {
protected:
    engine::TestWorld world;
    Reactions& reactionCounter = world.CreateObject("Reactions").Add<Reactions>();
    const int& reactions = reactionCounter.count;

    Swordable() { game::SaveGameManager::ResetForTests(); }
    ~Swordable() override { game::SaveGameManager::ResetForTests(); }

    template <class Kind>
    void CountReactions(Kind& target) {
        target.callMethods.AddListener({&reactionCounter, &Reactions::Count});
    }
    // A hit of `tool` at `power`, and the frame that runs its effect.
    template <class Kind>
    void Hit(Kind& target, ToolType tool, float power) {
        target.Interact(tool, power, OlvexColor::None, nullptr);
        world.StepFrames(1, 0.02f);
    }
    // A weightless figure at `at`, a player when `player`.
    game::Stickman& Figure(Vector3 at, bool player) {
        engine::SceneObject& object = world.CreateObject(player ? "Player" : "Figure");
        object.transform().SetPosition(at);
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& body) { body.SetUseGravity(false); });
        object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.SetEnabled(false); });
        if (player) return object.Add<game::Player>();
        return object.Add<game::Stickman>();
    }
};

TEST_F(Swordable, ASwordKnocksACreatureBackByItsPowerWithinFifteenAndFifty) {
    struct Case {
        float power, force;
    };
    for (const Case c : {Case{1, 15}, Case{3, 30}, Case{10, 50}}) {
        auto& object = world.CreateObject("Goblin");
        auto& creature = object.Add<HurtCreature>();
        auto& target = object.Add<game::SwordableCreature>();
        EXPECT_EQ(target.creature.get(), &creature);
        EXPECT_EQ(target.supportedToolTypes, std::vector<ToolType>{ToolType::Sword});
        Hit(target, ToolType::Sword, c.power);
        ASSERT_EQ(creature.calls.size(), 1u) << c.power;
        EXPECT_EQ(creature.calls[0].amount, c.power);
        EXPECT_EQ(creature.calls[0].source, DamageSource::Sword);
        const game::KnockBack& push = creature.calls[0].push;
        EXPECT_EQ(push.force, c.force) << c.power;
        EXPECT_TRUE(push.active && push.useVectorToTarget && push.supressY);
    }
}

TEST_F(Swordable, AnArmoredCreatureReactsWithoutDamageAndOtherToolsAreRefused) {
    auto& object = world.CreateObject("Knight");
    auto& creature = object.Add<HurtCreature>();
    auto& target =
        object.AddWith<game::SwordableCreature>([](game::SwordableCreature& s) { s.armored = true; });
    CountReactions(target);
    Hit(target, ToolType::Sword, 3);
    EXPECT_EQ(reactions, 1);
    EXPECT_TRUE(creature.calls.empty());

    target.armored = false;
    Hit(target, ToolType::Pickaxe, 9);
    EXPECT_EQ(target.damage(), 3);  // untouched by the refused tool
    EXPECT_EQ(target.knockback().force, 30);
    EXPECT_EQ(reactions, 1);
    EXPECT_TRUE(creature.calls.empty());
}

TEST_F(Swordable, ASwordHurtsAFigureAndPushesItAwayFromThePlayerAlongTheGround) {
    Figure({0, 0, 0}, true);
    game::Stickman& figure = Figure({3, 4, 0}, false);
    auto& target = figure.sceneObject().Add<game::SwordableStickman>();
    CountReactions(target);
    EXPECT_EQ(target.stickman.get(), &figure);
    world.StepFrames(1, 0.02f);
    figure.rigidbody->SetUseGravity(false);  // the figure's start gives it its weight back
    figure.rigidbody->SetVelocity({0, 0, 0});

    figure.invincibilityTime = 0;
    Hit(target, ToolType::Sword, 1);
    EXPECT_EQ(figure.health, 2);
    const Vector3 v = figure.rigidbody->velocity();
    EXPECT_NEAR(v.x, 15 * 0.6f, 0.05f);  // along (3, 4) normalised, at the lower bound, y dropped
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(reactions, 1);

    // Armored, it still reacts, unhurt and unmoved; a pickaxe is refused.
    target.armored = true;
    figure.rigidbody->SetVelocity({0, 0, 0});
    Hit(target, ToolType::Sword, 1);
    Hit(target, ToolType::Pickaxe, 2);
    EXPECT_EQ(figure.health, 2);
    EXPECT_EQ(engine::SqrMagnitude(figure.rigidbody->velocity()), 0);
    EXPECT_EQ(target.damage(), 1);
    EXPECT_EQ(reactions, 2);
}

}  // namespace
