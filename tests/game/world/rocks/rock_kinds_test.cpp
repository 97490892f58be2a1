// The rock kinds: what each one adds when it breaks, on top of the rock's own crumble.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "game/world/machines/drill_cart.hpp"
#include "game/world/rocks/drill_choppable_rock.hpp"
#include "game/world/rocks/lake_rock.hpp"
#include "game/world/rocks/pond_rock.hpp"
#include "game/world/rocks/rock_crumble.hpp"
#include "tests/game/world/rocks/rock_fixture.hpp"

namespace {

using rocks_test::Rocks;
using Heard = std::vector<std::string>;

// Stands in for the snake's hole: a component the break switches off.
struct Hole : engine::Component {};

// The crack and piece animators here have no transitions, so no transition uses up a set trigger
// or bool and a test can still read it many frames after the break.
class RockKinds : public Rocks {
protected:
    // A puzzle piece object with a "Float" animator on a child.
    engine::SceneObject& Piece() {
        auto c = std::make_shared<engine::AnimatorController>("Piece");
        c->AddLayer("Base");
        c->AddTrigger("Float");
        // The animator goes on a child and not on the piece itself, so the tests cover a float
        // that has to reach the piece's art below it.
        auto& piece = world.CreateObject("PuzzlePiece");
        auto& art = world.CreateObject("Art");
        art.transform().SetParent(&piece.transform(), false);
        art.Add<engine::Animator>(c);
        return piece;
    }
    static bool Floated(engine::SceneObject& piece) {
        return piece.GetInChildren<engine::Animator>(true)->GetTrigger("Float");
    }
};

TEST_F(RockKinds, APondRockQuietsTheFishermanStartsHisCutsceneAndFloatsThePieceUpAfterAMoment) {
    Listen({"fisherman", "cutscene"});
    engine::SceneObject& piece = Piece();
    auto& rock = Make<game::PondRock>(2, true, false, {}, true, [&](game::PondRock& r) { r.piece = &piece; });
    Break(rock);
    // Both listeners write to one list, so this also fixes the order: the fisherman is quieted
    // before his cutscene starts.
    EXPECT_EQ(heard, (Heard{"fisherman/toggleoffsba", "cutscene/FishermanPuzzle"}));
    EXPECT_TRUE(Crack(rock)->GetBool("Dead"));  // the rock's own crumble ran too

    // The delay is bracketed and not measured: nothing 1.4 s after Break returns, done by 1.6 s.
    world.StepSeconds(1.4f);
    EXPECT_FALSE(Floated(piece));
    world.StepSeconds(0.2f);
    EXPECT_TRUE(Floated(piece));
}

TEST_F(RockKinds, APondRockWhosePieceIsGoneSkipsTheFloat) {
    Listen({"fisherman", "cutscene"});
    engine::SceneObject& piece = Piece();
    auto& rock =
        Make<game::PondRock>(2, false, false, {}, true, [&](game::PondRock& r) { r.piece = &piece; });
    Break(rock);
    // The piece goes after the break but before the float is due, so the waiting float meets a
    // destroyed object. Two seconds carry the world well past that moment.
    world.Destroy(piece);
    world.StepSeconds(2);
    EXPECT_EQ(heard.size(), 2u);

    // Without any piece set, the same.
    auto& bare = Make<game::PondRock>(2, false);
    Break(bare);
    world.StepSeconds(2);
    // The list is never cleared, so this is two messages from each of the two rocks.
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(RockKinds, ALakeRockDrainsThePondOnce) {
    Listen({"level4"});
    auto& rock = Make<game::LakeRock>(3, true);
    // One of three health points is taken, so the rock survives, and the frames that follow must
    // bring no message.
    Hit(rock, 1);
    world.StepFrame();
    EXPECT_TRUE(heard.empty());
    Break(rock);
    // The extra frames after the death would show a drain message sent again on a later frame.
    world.StepFrames(3);
    EXPECT_EQ(heard, (Heard{"level4/drainpond"}));
}

TEST_F(RockKinds, ACrumblingRockBurstsIntoItsParticlesAndStopsTheSnakeHole) {
    auto& particles = world.CreateObject("Particles");
    // Starts switched off, so that the break switching it on can be seen.
    particles.SetActive(false);
    Hole& hole = world.CreateObject("SnakeHole").Add<Hole>();
    auto& rock = Make<game::RockCrumble>(2, true, false, {}, true, [&](game::RockCrumble& r) {
        r.particles = &particles;
        r.snakehole = &hole;
    });
    Hit(rock, 1);
    EXPECT_FALSE(particles.activeSelf());
    EXPECT_TRUE(hole.enabled());
    Break(rock);
    EXPECT_TRUE(particles.activeSelf());
    EXPECT_FALSE(hole.enabled());

    // Neither set: the rock still crumbles.
    auto& bare = Make<game::RockCrumble>(2, true);
    Break(bare);
    EXPECT_TRUE(Crack(bare)->GetBool("Dead"));
}

TEST_F(RockKinds, ADrillRockLetsTheStuckCartGoOnlyWhenItBreaks) {
    auto& cart = world.CreateObject("DrillCart").Add<game::DrillCart>();
    cart.stuck = true;
    auto& rock = Make<game::DrillChoppableRock>(4, true, false, {}, true,
                                                [&](game::DrillChoppableRock& r) { r.cart = &cart; });
    // Half of the four health points: a hit alone must not free the cart.
    Hit(rock, 2);
    EXPECT_TRUE(cart.stuck);
    Break(rock);
    EXPECT_FALSE(cart.stuck);
    // The rock is made animated for this check too, since the fixture's collider sits on the crack
    // child.
    EXPECT_FALSE(rock.GetComponentInChildren<engine::Collider>(true)->enabled());
}

TEST_F(RockKinds, InTheExpansionEveryKindIsRememberedAsARock) {
    InExpansion(true);
    Listen({"level4"});
    auto& rock = Make<game::LakeRock>(1, false, false, {3, 0, 0});
    Break(rock);
    EXPECT_EQ(game::SaveGameManager::instance().skarrowData.completedPuzzles.size(), 1u);

    // Broken on an earlier visit: gone before it can drain the pond again.
    engine::Ref<game::LakeRock> again = &Make<game::LakeRock>(1, false, false, {3, 0, 0}, false);
    // Make was told not to step, so the Ref was taken while the second rock still existed. It has
    // the name and position of the first, and this frame removes it; a plain reference would then
    // dangle, while the Ref turns false.
    world.StepFrame();
    EXPECT_FALSE(again);
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
