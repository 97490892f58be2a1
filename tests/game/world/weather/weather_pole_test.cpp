/*
 * Checks how the weather pole moves between frozen and thawed, and how its hits release the page
 * fragments. The Pole fixture builds the scene and steps one frame, and the tests then call OnHit
 * and OnIced themselves. Thawing takes effect within OnHit, while freezing is looked for only
 * after the next frame.
 */
#include "game/world/weather/weather_pole.hpp"

#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/drawn_items/ice/iceable_bounds.hpp"
#include "game/world/collectibles/page_fragments.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

// The pole with its ice bounds on a child, and the page fragments it holds back when `guarding`.
struct Pole {
    engine::TestWorld world;
    WeatherPole* pole = nullptr;
    IceableBounds* iceable = nullptr;
    PageFragments* pages = nullptr;

    // The pages come first because the pole receives the pointer while it is being added; it stays
    // null when nothing is guarded. The bounds are in place before the first frame, so the pole
    // can find them among its children.
    explicit Pole(bool guarding) {
        if (guarding) pages = &world.CreateObject("Pages").Add<PageFragments>();
        engine::SceneObject& root = world.CreateObject("Weather Pole");
        engine::SceneObject& bounds = world.CreateObject("Pole Bounds");
        bounds.transform().SetParent(&root.transform(), false);
        bounds.Add<engine::BoxCollider>();
        iceable = &bounds.Add<IceableBounds>();
        pole = &root.AddWith<WeatherPole>([&](WeatherPole& p) { p.pageFragments = pages; });
        world.StepFrame();
    }
};

TEST(WeatherPole, IceFreezesItEachHitThawsAndCountsAndTheThirdReleasesThePages) {
    Pole p(true);
    EXPECT_EQ(p.pole->iceable(), p.iceable);
    EXPECT_FALSE(p.pages->canCollect);
    EXPECT_FALSE(p.pole->frozen());

    p.pole->OnHit();  // a hit on the thawed pole still counts
    EXPECT_EQ(p.pole->hitCount(), 1);
    // The first hit is already counted, so the loop makes the second and third. canCollect stays
    // false after hit 2 and turns true with hit 3.
    for (int hit = 2; hit <= 3; ++hit) {
        p.iceable->OnIced();
        p.world.StepFrame();
        EXPECT_TRUE(p.pole->frozen()) << "before hit " << hit;
        p.pole->OnHit();
        EXPECT_EQ(p.pole->hitCount(), hit);
        EXPECT_FALSE(p.pole->frozen());
        EXPECT_FALSE(p.iceable->iced) << "the hit thaws its bounds";
        EXPECT_EQ(p.pages->canCollect, hit == 3) << "after hit " << hit;
        p.world.StepFrame();
        EXPECT_FALSE(p.pole->frozen()) << "until ice comes again";
    }
}

// Here nobody calls OnIced: without pages the pole starts frozen and one frame freezes it again.
TEST(WeatherPole, APoleWithoutPagesFreezesAgainAtOnceAfterEachHit) {
    Pole p(false);
    EXPECT_TRUE(p.pole->frozen());
    for (int hit = 1; hit <= 3; ++hit) {
        p.pole->OnHit();
        EXPECT_FALSE(p.pole->frozen());
        p.world.StepFrame();
        EXPECT_TRUE(p.pole->frozen());
        EXPECT_EQ(p.pole->hitCount(), hit);
    }
}

}  // namespace
}  // namespace game
