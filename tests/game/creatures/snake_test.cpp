// The ground snake: its idle, taunt, lunge, bite and sleep timers, the order in which its flags
// are read, the sway and its band shift, the eggs it goes for, and how it turns.
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "game/creatures/snakes/enemy_snake.hpp"
#include "game/creatures/snakes/snake_triggers.hpp"
#include "game/drawn_items/eggs/egg_drawing.hpp"
#include "tests/game/creatures/enemy_scene.hpp"

namespace {

using creatures_test::EnemyScene;
using engine::Vector3;
using game::EggDrawing;
using game::EggState;
using game::EnemySnake;

// Out of the liquids' 16 by 16 units, facing its right turning point 10 units ahead.
constexpr Vector3 kAt{20, 0, 0};

class Snakes : public EnemyScene {
protected:
    EnemySnake& MakeSnake(Vector3 at = kAt, std::function<void(EnemySnake&)> more = {}) {
        return Make<EnemySnake>(at, [&](EnemySnake& s) {
            s.sceneObject().tag = EnemySnake::kTag;
            s.knockBackMultiplier = 0;
            engine::SceneObject& mouth = world.CreateObject("Mouth");
            mouth.transform().SetParent(&s.transform(), false);
            mouth.transform().SetLocalPosition({1, 0, 0});
            s.mouthPoint = mouth.transform();
            s.snakeFlipperLeft = world.CreateObject("Left").transform();
            s.snakeFlipperLeft->SetPosition({at.x - 10, 0, at.z});
            s.snakeFlipperRight = world.CreateObject("Right").transform();
            s.snakeFlipperRight->SetPosition({at.x + 10, 0, at.z});
            if (more) more(s);
        });
    }
    // Past the idle second every new snake starts with.
    EnemySnake& MovingSnake(Vector3 at = kAt) {
        EnemySnake& s = MakeSnake(at);
        StepSeconds(1.02f);
        EXPECT_TRUE(s.isMoving());
        return s;
    }
    // An egg completed at `at`, as the egg drawing announces it.
    EggDrawing& Egg(Vector3 at, std::function<void(EggDrawing&)> before = {}) {
        engine::SceneObject& o = world.CreateObject("egg");
        o.transform().SetPosition(at);
        EggDrawing& egg = o.Add<EggDrawing>();
        if (before) before(egg);
        game::Messenger::instance->Publish("egg", game::Message(&egg, "complete"));
        return egg;
    }
    static Vector3 Mouth(const EnemySnake& s) { return s.mouthPoint->position(); }
    Vector3 Pos(const EnemySnake& s) const { return s.transform().position(); }
    // Sighted, the taunt over: the lunge has begun.
    void StartLunge(EnemySnake& s) {
        SetInSight(s, true);
        StepSeconds(0.66f);
        ASSERT_TRUE(s.playerSighted());
        ASSERT_FALSE(s.isTaunt);
    }
};

TEST_F(Snakes, TimersAtAFixedFrame) {
    // Idle: a new snake waits its second, then moves.
    EnemySnake& s = MakeSnake();
    StepSeconds(0.98f);
    EXPECT_FALSE(s.isMoving());
    Step(2);
    EXPECT_TRUE(s.isMoving());

    // Taunt for 0.65 s, then the lunge's direction, all three axes, toward the player as he stood.
    PlacePlayer({kAt.x + 6, 0, 0});  // ahead of it: no turn
    SetInSight(s, true);
    Step();
    EXPECT_TRUE(s.isTaunt);
    EXPECT_TRUE(CombatQueued());
    StepSeconds(0.6f);
    EXPECT_TRUE(s.isTaunt);
    const Vector3 before = Pos(s);
    EXPECT_EQ(before, Pos(s));
    StepSeconds(0.06f);
    ASSERT_FALSE(s.isTaunt);
    const Vector3 aim = engine::Normalized(player->transform().position() - Pos(s));
    EXPECT_NEAR(engine::Distance(s.attackDirection, aim), 0, 1e-4f);
    EXPECT_GT(s.attackDirection.y, 0.1f) << "the height to the figure is part of the aim";
    PlacePlayer({kAt.x - 10, 0, -20});  // out of the lunge's way: the aim stays

    // The lunge: 17 u/s along that direction, for 3 s, then the sighted mark goes.
    const Vector3 start = Pos(s);
    Step(10);
    EXPECT_NEAR(engine::Distance(Pos(s), start), 17 * 10 * kFrame, 1e-3f);
    EXPECT_NEAR(engine::Distance(engine::Normalized(Pos(s) - start), s.attackDirection), 0, 1e-4f);
    SetInSight(s, false);
    StepSeconds(2.7f);
    EXPECT_TRUE(s.playerSighted());
    StepSeconds(0.15f);
    EXPECT_FALSE(s.playerSighted());
    EXPECT_EQ(s.timerAttacking, 0);
}

TEST_F(Snakes, TheBiteHurtsHalfAHeartOnlyWithThePlayerInTheMouthVolume) {
    for (bool inMouth : {false, true}) {
        EnemySnake& s = MovingSnake({20, 0, inMouth ? 20.0f : -20.0f});
        const float health = player->health;
        s.OnContact(player->sceneObject());
        EXPECT_TRUE(s.isBite());
        EXPECT_FALSE(s.isMoving());
        s.isBiteDamage = inMouth;
        StepSeconds(0.78f);
        EXPECT_TRUE(s.isBite());
        EXPECT_EQ(player->health, health);
        StepSeconds(0.04f);
        EXPECT_FALSE(s.isBite());
        EXPECT_FLOAT_EQ(player->health, inMouth ? health - 0.5f : health) << inMouth;
        s.isBiteDamage = false;
    }
}

TEST_F(Snakes, AnEggInReachIsChasedAtSpeedSwallowedAndSleptOffForAMinute) {
    EnemySnake& s = MovingSnake();
    EggDrawing& egg = Egg(Mouth(s) + Vector3(8, 0, 0));
    Step();
    EXPECT_TRUE(s.isChasingEgg());
    EXPECT_EQ(s.speedForward(), EnemySnake::kChaseSpeed);
    EXPECT_TRUE(egg.inSnakeZone);
    const float gap = engine::Distance(Mouth(s), egg.transform().position());
    Step();
    EXPECT_NEAR(gap - engine::Distance(Mouth(s), egg.transform().position()), 25 * kFrame, 1e-3f);
    for (int i = 0; i < 30 && egg.state != EggState::Eatting; ++i) Step();
    ASSERT_EQ(egg.state, EggState::Eatting);
    EXPECT_TRUE(s.isSleeping());
    EXPECT_FALSE(s.GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(s.rigidbody->isKinematic());
    Step();
    EXPECT_FALSE(s.isChasingEgg()) << "an egg being eaten is no longer chased";
    EXPECT_EQ(s.speedForward(), EnemySnake::kWalkSpeed);

    // Asleep it stays put even with the player in sight, and wakes after 60 s.
    SetInSight(s, true);
    const Vector3 asleep = Pos(s);
    StepSeconds(59);
    EXPECT_TRUE(s.isSleeping());
    EXPECT_EQ(Pos(s), asleep);
    StepSeconds(1.1f);
    EXPECT_FALSE(s.isSleeping());
    EXPECT_TRUE(s.GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(s.rigidbody->isKinematic());
}

TEST_F(Snakes, PriorityIdleThenBiteThenEggThenSightThenSway) {
    // An egg beats the player in sight: the snake makes for the egg, not along its lunge.
    EnemySnake& s = MovingSnake();
    SetInSight(s, true);
    EggDrawing& egg = Egg(Mouth(s) + Vector3(6, 0, 3));
    Step();
    const float gap = engine::Distance(Mouth(s), egg.transform().position());
    Step();
    EXPECT_LT(engine::Distance(Mouth(s), egg.transform().position()), gap);
    EXPECT_TRUE(s.isTaunt) << "the taunt does not run while it chases";

    // A bite beats the egg: the bite's second of stillness, then the chase goes on.
    s.OnContact(player->sceneObject());
    const Vector3 biting = Pos(s);
    StepSeconds(0.9f);
    EXPECT_EQ(Pos(s), biting);
    StepSeconds(0.2f);
    EXPECT_NE(Pos(s), biting);
}

TEST_F(Snakes, NothingMovesOrCountsDuringACinematicOrTheHitReaction) {
    EnemySnake& s = MakeSnake();
    camera->inCutscene = true;
    StepSeconds(2);
    EXPECT_FALSE(s.isMoving()) << "the idle second does not count in a cinematic";
    camera->inCutscene = false;

    ASSERT_TRUE(s.Hurt(1.5f, game::DamageSource::Generic, nullptr));
    ASSERT_EQ(s.currentAction, game::CreatureAction::Hit);
    StepSeconds(0.4f);
    EXPECT_EQ(s.currentAction, game::CreatureAction::Hit);
    StepSeconds(0.9f);  // the hit ended at 0.5 s: less than the idle second since
    EXPECT_FALSE(s.isMoving());
    StepSeconds(0.3f);
    EXPECT_TRUE(s.isMoving());
}

TEST_F(Snakes, SwaySpeedIsTwelveAtTheBandsMiddleAndTwoFiveFromIt) {
    EnemySnake& s = MovingSnake();
    Step();
    EXPECT_NEAR(s.speedSwaying(), 12, 0.3f);  // one frame's move from the middle
    s.transform().SetPosition({Pos(s).x, 0, -5});
    Step();
    EXPECT_FLOAT_EQ(s.speedSwaying(), 2);
}

TEST_F(Snakes, APlayerBeyondAMarkerShiftsTheBandOneWidthTowardHim) {
    // A long way to its turning point, so the advance never stalls the sway.
    EnemySnake& s = MakeSnake(kAt, [](EnemySnake& snake) {
        snake.snakeFlipperRight->SetPosition({500, 0, 0});
    });
    StepSeconds(1.02f);
    PlacePlayer({kAt.x, 0, 12});  // beyond the +z marker at 5
    Step();                       // the sway reads where he is
    EXPECT_EQ(s._calibrateSway, 3);
    // The band is rebuilt with the snake at its -z end: that end is reached at once, and the
    // marker moves one band-width up.
    Step();
    EXPECT_EQ(s._calibrateSway, 5);
    EXPECT_NEAR(s.swayPointUp().z, 10, 0.5f);
    EXPECT_FLOAT_EQ(s.swayZPositionUp(), 10);
    EXPECT_TRUE(s.isSwayingUp());
    int frames = 0;
    while (s._calibrateSway != 3 && frames++ < 500) Step();
    ASSERT_EQ(s._calibrateSway, 3);
    EXPECT_GT(Pos(s).z, 9) << "the snake swayed through the new band";
    EXPECT_FLOAT_EQ(s.swayZPositionUp(), Pos(s).z);
    EXPECT_FALSE(s.isSwayingUp());
}

TEST_F(Snakes, WhichEggsItGoesFor) {
    struct Case {
        const char* what;
        Vector3 offset;  // from the mouth
        bool inNest;
        bool chased;
    };
    const Case cases[] = {
        {"19 away", {19, 0, 0}, false, true},     {"20 away", {20, 0, 0}, false, false},
        {"2.9 above", {5, 2.9f, 0}, false, true}, {"3 above", {5, 3, 0}, false, false},
        {"in a nest", {5, 0, 0}, true, false},
    };
    for (const Case& c : cases) {
        EnemySnake& s = MovingSnake({20, 0, -20.0f + static_cast<float>(&c - cases) * 12});
        EggDrawing& egg = Egg(Mouth(s) + c.offset, [&](EggDrawing& e) { e.inNest = c.inNest; });
        Step();
        EXPECT_EQ(s.isChasingEgg(), c.chased) << c.what;
        EXPECT_EQ(egg.inSnakeZone, c.chased) << c.what;
        world.Destroy(s.sceneObject());
        world.Destroy(egg.sceneObject());
        Step();
    }
}

TEST_F(Snakes, ANearerEggReplacesTheTargetAndAStaleOneNoLongerBlocks) {
    EnemySnake& s = MovingSnake();
    EggDrawing& far = Egg(Mouth(s) + Vector3(15, 0, 0));
    EXPECT_EQ(s.closestEgg.get(), &far);
    EggDrawing& near = Egg(Mouth(s) + Vector3(8, 0, 0));
    EXPECT_EQ(s.closestEgg.get(), &near);
    Egg(Mouth(s) + Vector3(12, 0, 0));
    EXPECT_EQ(s.closestEgg.get(), &near) << "a farther egg does not";

    // The held egg rots: any new egg is taken, however far.
    near.state = EggState::Rotting;
    EggDrawing& later = Egg(Mouth(s) + Vector3(18, 0, 0));
    EXPECT_EQ(s.closestEgg.get(), &later);
    // The held egg goes away: the next one is taken.
    world.Destroy(later.sceneObject());
    Step();
    EggDrawing& last = Egg(Mouth(s) + Vector3(19, 0, 0));
    EXPECT_EQ(s.closestEgg.get(), &last);
}

TEST_F(Snakes, WaterTurnsItAtMostEveryTwoSecondsAndNeverWhileSighted) {
    EnemySnake& s = MovingSnake();
    s.OnWater();
    EXPECT_TRUE(s.isSpriteFlipped());
    EXPECT_FLOAT_EQ(s.moveForwardPosition().x, kAt.x - 10);
    s.OnWater();
    EXPECT_TRUE(s.isSpriteFlipped()) << "not again within 2 s";
    StepSeconds(1.9f);
    s.OnWater();
    EXPECT_TRUE(s.isSpriteFlipped());
    StepSeconds(0.2f);
    SetInSight(s, true);
    Step();
    s.OnWater();
    EXPECT_TRUE(s.isSpriteFlipped()) << "never while it has sighted the player";
    EXPECT_TRUE(s.playerSighted());
    SetInSight(s, false);
    s.OnFlipper();  // the flipper clears the sight and turns
    EXPECT_FALSE(s.isSpriteFlipped());
    s.OnWater();
    EXPECT_TRUE(s.isSpriteFlipped());
}

TEST_F(Snakes, TwoSnakesThatTouchBothReverseTheirSway) {
    EnemySnake& a = MovingSnake({20, 0, 0});
    EnemySnake& b = MovingSnake({20, 0, 3});
    const bool aUp = a.isSwayingUp(), bUp = b.isSwayingUp();
    const float az = Pos(a).z, bz = Pos(b).z;
    ASSERT_LT(az, bz);
    a.OnContact(b.sceneObject());
    b.OnContact(a.sceneObject());
    EXPECT_NE(a.isSwayingUp(), aUp);
    EXPECT_NE(b.isSwayingUp(), bUp);
    // Each takes the other's side as its band's edge.
    EXPECT_FLOAT_EQ(a.swayZPositionUp(), az);
    EXPECT_FLOAT_EQ(a.swayZPositionDown(), az - 5);
    EXPECT_FLOAT_EQ(b.swayZPositionUp(), bz + 5);
    EXPECT_FLOAT_EQ(b.swayZPositionDown(), bz);
    EXPECT_FALSE(a.isSpriteFlipped()) << "a snake is no obstacle to turn at";
}

TEST_F(Snakes, ContactDuringALungeBitesAndTheLungeGoesOnAfterTheIdleSecond) {
    EnemySnake& s = MovingSnake();
    PlacePlayer({kAt.x + 15, 0, 0});  // out of reach of half a second's lunge
    StartLunge(s);
    StepSeconds(0.5f);
    const float lunged = s.timerAttacking;
    s.OnContact(player->sceneObject());
    const Vector3 held = Pos(s);
    StepSeconds(0.98f);
    EXPECT_EQ(Pos(s), held);
    EXPECT_FALSE(s.isBite()) << "the bite's 0.8 s passed in the idle second";
    EXPECT_FLOAT_EQ(s.timerAttacking, lunged);
    StepSeconds(0.1f);
    EXPECT_TRUE(s.playerSighted());
    EXPECT_GT(s.timerAttacking, lunged);
    EXPECT_NE(Pos(s), held);

    // Anything else not terrain ends the lunge and turns it.
    engine::SceneObject& rock = world.CreateObject("Rock");
    s.OnContact(rock);
    EXPECT_FALSE(s.playerSighted());
    EXPECT_EQ(s.timerAttacking, 0);
    EXPECT_TRUE(s.isSpriteFlipped());
}

TEST_F(Snakes, TurningTriggersTurnTheSnakeThatEntersThem) {
    EnemySnake& s = MovingSnake();
    auto& flipper = world.CreateObject("Flipper").Add<game::SnakeFlipperTrigger>();
    flipper.OnTriggerEnter(*s.GetComponent<engine::Collider>());
    EXPECT_EQ(flipper._snake.get(), &s);
    EXPECT_TRUE(s.isSpriteFlipped());
    EXPECT_FALSE(s.isMoving());

    auto& mouth = world.CreateObject("Mouth Volume").Add<game::SnakeBiteTrigger>();
    mouth.snake = s;
    auto* playerCollider = player->GetComponent<engine::Collider>();
    mouth.OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(s.isBiteDamage);
    mouth.OnTriggerExit(*playerCollider);
    EXPECT_FALSE(s.isBiteDamage);
}

TEST_F(Snakes, ASnakeMissingAPartSaysSoAndStaysStill) {
    EnemySnake& s = MakeSnake(kAt, [](EnemySnake& snake) { snake.mouthPoint = {}; });
    Step();
    EXPECT_TRUE(world.log().Contains("Snake Creature is missing mouthPoint; it stays still."))
        << world.log().Dump();
    StepSeconds(3);
    EXPECT_EQ(Pos(s), kAt);
    Egg(kAt + Vector3(3, 0, 0));
    EXPECT_FALSE(s.closestEgg);
}

}  // namespace
