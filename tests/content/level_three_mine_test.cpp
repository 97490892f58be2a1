// "Level 3"'s mine read from its file: the wire pencil before the first power box, the rails joined
// end to end through two curves and the switch, and each machine finding what it works on as the
// level starts; then the cart, freed from its rock and launched, bores through the wall.
#include <gtest/gtest.h>

#include <string>

#include "content/content.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "game/world/machines/drill_cart.hpp"
#include "game/world/machines/drill_destroy_zone.hpp"
#include "game/world/machines/dynamite.hpp"
#include "game/world/machines/dynamite_box.hpp"
#include "game/world/machines/interact_launcher.hpp"
#include "game/world/machines/interact_switch.hpp"
#include "game/world/machines/track_switch.hpp"
#include "game/world/rocks/drill_choppable_rock.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct LevelThreeMine : ::testing::Test {
    engine::TestWorld world;
    LevelThreeMine() {
        content::RegisterAll(world);
        EXPECT_TRUE(world.scenes().LoadScene("Level 3"));
        world.StepFrames(2);
    }
    template <class T>
    T* At(const std::string& path) {
        engine::SceneObject* o = world.Find(path);
        return o ? o->Get<T>() : nullptr;
    }
    game::TrackPiece* Track(const char* name) { return At<game::TrackPiece>(std::string("Mine/") + name); }
};

TEST_F(LevelThreeMine, ThePencilTheRailsAndTheMachinesAreJoinedUp) {
    auto* pencil = At<game::CollectPencil>("Wire Pencil");
    ASSERT_NE(pencil, nullptr);
    EXPECT_EQ(pencil->type, game::DrawingType::Wire);
    EXPECT_LT(pencil->transform().position().x, world.Find("Green Source")->transform().position().x);

    // The way the cart goes, from the launch piece to the end of the line: each piece is joined to the
    // one after it at one of its ends.
    const char* order[] = {"Launch Track", "Track 1", "Curve 1",    "Curve 2",
                           "Switch",       "Track 3", "Wall Track", "Track 5"};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        game::TrackPiece* a = Track(order[i]);
        game::TrackPiece* b = Track(order[i + 1]);
        ASSERT_TRUE(a && b) << order[i];
        const bool joined =
            a->neighborTrack1.get() == b || a->neighborTrack2.get() == b ||
            (a == Track("Switch") && static_cast<game::TrackSwitch*>(a)->neighborTrack3.get() == b);
        EXPECT_TRUE(joined) << order[i] << " to " << order[i + 1];
    }
    auto* rail = static_cast<game::TrackSwitch*>(Track("Switch"));
    EXPECT_EQ(rail->neighborTrack1.get(), Track("Curve 2"));
    EXPECT_EQ(rail->neighborTrack3.get(), Track("Side Curve"));
    EXPECT_FALSE(rail->switchPosition);

    auto* cart = At<game::DrillCart>("Mine/Drill Cart");
    ASSERT_NE(cart, nullptr);
    EXPECT_TRUE(cart->stuck);
    EXPECT_EQ(cart->currentTrack.get(), Track("Launch Track"));
    EXPECT_EQ(At<game::DrillChoppableRock>("Drill Rock")->cart.get(), cart);
    auto* launcher = At<game::InteractLauncher>("Mine/Launch Button");
    EXPECT_EQ(launcher->track.get(), Track("Launch Track"));
    EXPECT_EQ(launcher->powerBoxes.size(), 1u);
    EXPECT_EQ(At<game::InteractSwitch>("Mine/Lever")->track.get(), rail);
    auto* plunger = At<game::DynamiteBox>("Mine/Plunger");
    ASSERT_NE(plunger, nullptr);
    EXPECT_NE(plunger->wireable.get(), nullptr);
    EXPECT_EQ(At<game::Dynamite>("Mine/Dynamite 1")->rocks.size(), 1u);
}

TEST_F(LevelThreeMine, TheFreedCartRunsTheCurvesAndBoresThroughTheWall) {
    auto* cart = At<game::DrillCart>("Mine/Drill Cart");
    auto* zone = At<game::DrillDestroyZone>("Mine/Drill Zone");
    ASSERT_TRUE(cart && zone);
    // On an empty save the canvas asks for a figure first and holds the clock; the mine does not
    // need one.
    world.time().timeScale = 1;
    cart->stuck = false;
    cart->moveTrigger = true;
    bool curved = false;
    for (int i = 0; i < 60 * 30 && !zone->destroyed(); ++i) {
        world.StepFrame();
        curved = curved || cart->lastTrackWasCurved();
    }
    EXPECT_TRUE(curved);
    EXPECT_TRUE(zone->destroyed());
    engine::SceneObject* wall = world.Find("Mine/Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_FALSE(wall->FindChild("Whole")->activeSelf());
    EXPECT_TRUE(wall->FindChild("Broken")->activeSelf());
    world.StepSeconds(5);
    EXPECT_LT(engine::Distance(cart->transform().position(), Track("Track 5")->center()), 0.01f);
}

}  // namespace
