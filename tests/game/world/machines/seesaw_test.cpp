// The seesaw: the player's side and distance, weights, and the launch while the bird sits on it.
#include "game/world/machines/seesaw.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/math.hpp"
#include "game/core/messaging/message.hpp"
#include "game/world/fat_bird_target.hpp"
#include "tests/game/world/machines/lifts_fixture.hpp"

namespace lifts_test {
namespace {

using game::Seesaw;

// Takes the place of the bird: it only records the target it is given, so the test can see where
// the seesaw sends it.
struct Bird : engine::Component, game::FatBirdTarget {
    engine::Ref<engine::Transform> target;
    void SetTarget(engine::Transform* t) override { target = t; }
};

// A board 10 wide at the origin resting at `tilt` degrees, with a landing point for the launch.
struct Board : Lifts {
    Seesaw* seesaw = nullptr;
    engine::SceneObject* landing = nullptr;
    engine::SceneObject* perch = nullptr;

    // The landing point and perch exist before the seesaw is added, as its fields point to them.
    explicit Board(float tilt = 10) {
        landing = &world.CreateObject("Landing");
        landing->transform().SetPosition({20, 10, 0});
        engine::SceneObject& o = world.CreateObject("Seesaw");
        o.transform().SetLocalEulerAngles({0, 0, tilt});
        o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({10, 0.5f, 4}); });
        perch = &world.CreateObject("Perch");
        seesaw = &o.AddWith<Seesaw>([&](Seesaw& s) {
            s.launchTarget = &landing->transform();
            s.birdTarget = &perch->transform();
        });
        // With the capsule off, the player's collider takes no part in physics, so the tests
        // decide everything by where they put the player.
        player->GetComponent<engine::CapsuleCollider>()->SetEnabled(false);
        world.StepFrame();
    }
    // Brings the angle into a signed range around zero: a board turned to 350 degrees reads as
    // -10, which can be compared with the target.
    float Angle() const { return engine::Mathf::DeltaAngle(0, seesaw->transform().localEulerAngles().z); }
    // The default height clears the board even where it is highest: at 10 degrees of tilt its
    // raised end is only about 1.1 above the origin.
    void PlayerAt(float x, float y = 3) { player->transform().SetPosition({x, y, 0}); }
};

TEST(Seesaw, ItTurnsTowardThePlayersSideFasterTowardTheEndsAndBackToRest) {
    struct Case {
        float x, target;
    };
    // Base tilt 10: 5 x 10 degrees a second at the board's end, scaled by the distance from the middle.
    for (const Case c : {Case{4.5f, -10}, Case{-4.5f, 10}, Case{0.5f, -10}}) {
        Board b;
        b.PlayerAt(c.x);
        // Read before the step, because these are the bounds of the tilted board in world space
        // and their width changes as it turns. At 10 degrees the half width is about 4.97, so x =
        // 4.5 gives about 45 degrees a second and x = 0.5 about 5.
        const float ex = b.seesaw->GetComponent<engine::BoxCollider>()->bounds().extents.x;
        b.world.StepFrame();
        EXPECT_TRUE(b.seesaw->playerPresent()) << c.x;
        EXPECT_FLOAT_EQ(b.seesaw->targetAngle(), c.target) << c.x;
        EXPECT_NEAR(b.seesaw->rotateSpeed(), 50 * std::fabs(c.x) / ex, 0.5f) << c.x;
    }
    Board b;
    b.PlayerAt(4.5f);
    // The swing from 10 to -10 is 20 degrees, which takes less than half a second at this speed,
    // so one second is ample.
    b.world.StepSeconds(1);
    EXPECT_NEAR(b.Angle(), -10, 0.01f) << "it reaches the far tilt and the angles compare modulo 360";
    EXPECT_FALSE(b.seesaw->tilting());
    b.PlayerAt(40);
    // At 10 degrees a second, half a second brings the board from -10 to -5; the remaining 15
    // degrees fit into the two seconds below.
    b.world.StepSeconds(0.5f);
    EXPECT_NEAR(b.Angle(), -5, 0.5f) << "back to rest at the base tilt's own speed";
    b.world.StepSeconds(2);
    EXPECT_NEAR(b.Angle(), 10, 0.01f);
}

// The tilts are mirrored, so the same player position now leads to +10. A speed that kept the sign
// of the base tilt would come out negative.
TEST(Seesaw, ANegativeBaseTiltTurnsTheSameWay) {
    Board b(-10);
    b.PlayerAt(4.5f);
    const float ex = b.seesaw->GetComponent<engine::BoxCollider>()->bounds().extents.x;
    b.world.StepFrame();
    EXPECT_NEAR(b.seesaw->rotateSpeed(), 50 * 4.5f / ex, 0.5f) << "the base tilt's size, not its sign";
    b.world.StepSeconds(1);
    EXPECT_NEAR(b.Angle(), 10, 0.01f);
}

TEST(Seesaw, APlayerOverTheBoundsButNotAboveTheBoardIsNotPresent) {
    Board b;
    b.PlayerAt(2, -3);  // within the box's x and z, but below the board: the ray down misses it
    b.world.StepFrame();
    EXPECT_FALSE(b.seesaw->playerPresent());
    // This time the height is fine, but x = 6 lies past the end of the board, whose half width is
    // about 5.
    b.PlayerAt(6);
    b.world.StepFrame();
    EXPECT_FALSE(b.seesaw->playerPresent());
}

TEST(Seesaw, ALanternTipsItForGood) {
    Board b;
    b.seesaw->CollideWithLantern();
    b.world.StepSeconds(0.5f);
    EXPECT_NEAR(b.Angle(), -10, 0.01f);
    // On this side the player would normally bring the board to +10, so staying at -10 shows that
    // the lantern overrules the player.
    b.PlayerAt(-4.5f);
    b.world.StepSeconds(1);
    EXPECT_NEAR(b.Angle(), -10, 0.01f) << "the player cannot tip it back";
}

TEST(Seesaw, WithTheBirdOnItThePlayerIsThrownInAnArcToTheLandingPoint) {
    Board b;
    engine::SceneObject& bird = b.world.CreateObject("Bird");
    bird.tag = "FatBird";
    auto& leaper = bird.Add<Bird>();
    b.world.StepFrame();
    game::Messenger::instance->Publish("fatBird", game::Message(&leaper, "start"));
    EXPECT_EQ(leaper.target.get(), &b.perch->transform()) << "the bird is sent to its seat";

    // The contact is put together by hand and passed to the seesaw directly, so the test does not
    // depend on physics bringing the bird down onto the board. The same contact serves for the
    // exit at the end.
    engine::Collision touch;
    touch.collider =
        bird.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.1f); });
    touch.sceneObject = bird;
    b.seesaw->OnCollisionEnter(touch);
    EXPECT_TRUE(b.seesaw->birdPresent());
    b.PlayerAt(-4, 3);
    const Vector3 start{-4, 3, 0};
    // The flight lasts 1.75 s, cut here into 70 steps of 0.025 s so that 35 steps are exactly half
    // of it.
    constexpr float dt = 1.75f / 70;
    b.world.StepFrame(dt);
    ASSERT_TRUE(b.seesaw->launching());
    EXPECT_FALSE(b.player->allowMovement());
    b.world.StepFrames(35, dt);
    const Vector3 mid = b.player->transform().position();
    // Halfway along the straight line from (-4, 3) to (20, 10) is (8, 6.5). The arc rises 15 above
    // that, so the player should be near y = 21.5.
    const Vector3 line = engine::Lerp(start, b.landing->transform().position(), 0.5f);
    EXPECT_NEAR(mid.y - line.y, 15, 0.1f);
    b.world.StepFrames(35, dt);
    if (b.seesaw->launching()) b.world.StepFrame(dt);  // the sum of the steps may fall a hair short
    EXPECT_FALSE(b.seesaw->launching());
    EXPECT_LT(engine::Distance(b.player->transform().position(), b.landing->transform().position()), 0.05f);
    EXPECT_TRUE(b.player->allowMovement());
    b.seesaw->OnCollisionExit(touch);
    EXPECT_FALSE(b.seesaw->birdPresent());
}

}  // namespace
}  // namespace lifts_test
