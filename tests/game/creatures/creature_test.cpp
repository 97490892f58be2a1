// The creature base: damage with the aegis, hit reactions and knock-back; death with its messages,
// slash, slide and fade; freezing in the ice cube and the thaw; sight of the player.
#include "game/creatures/creature.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/renderer.hpp"
#include "game/creatures/creature_message_on_death.hpp"
#include "game/fx/fx_object.hpp"
#include "tests/game/creatures/creature_scene.hpp"

namespace creatures_test {
namespace {

using game::CreatureAction;
using game::CreatureAttitude;
using game::DamageSource;

// A creature that counts the hooks the base calls.
class ProbeCreature : public game::Creature {
public:
    // Sight and hit hooks count and then call the base, so the sphere, the animator and the flash
    // still behave as in play. UpdateDead and OnInk only count and replace the base's work
    // entirely.
    int sighted = 0, outOfSight = 0, deadFrames = 0, hitAnims = 0, inks = 0;
    void PlayerJustSighted() override {
        ++sighted;
        Creature::PlayerJustSighted();
    }
    void PlayerJustOutOfSight() override {
        ++outOfSight;
        Creature::PlayerJustOutOfSight();
    }
    void UpdateDead() override { ++deadFrames; }
    void PlayHitAnim() override {
        ++hitAnims;
        Creature::PlayHitAnim();
    }
    void OnInk() override { ++inks; }
};

using Creatures = CreatureScene;

// The half tone is written as 128/255 (about 0.502), not 0.5, because the tests compare the look's
// colour with it through EXPECT_EQ and a rounded value could miss.
const engine::Color kDamageColor{1, 128.0f / 255.0f, 128.0f / 255.0f, 1};

// Called from a Make setup, while the object is still off, so key and message are filled before
// the component can act. Calling it twice puts two independent messages on one creature.
void AddDeathMessage(game::Creature& creature, const char* key, const char* message) {
    creature.sceneObject().AddWith<game::CreatureMessageOnDeath>([&](game::CreatureMessageOnDeath& m) {
        m.key = key;
        m.message = message;
    });
}

// --- damage -----------------------------------------------------------------------------------

struct Blow {
    // Counted from the blow before, not from the start of the case: {0, 1, true}, {0.3f, 1, false}
    // strikes at 0 s and again at 0.3 s.
    float waitBefore;  // seconds played before the blow
    float amount;
    bool landed;  // what Hurt answers
};
// The three After fields are read once, when every blow has been struck, so they describe the end
// of the case and not each blow.
struct HurtCase {
    const char* name;
    float health;
    bool frozen;
    std::vector<Blow> blows;
    float healthAfter;
    CreatureAction actionAfter;
    int hitAnims;
};

// The aegis lasts 0.5 s by default, so the waits of 0.3 s and 0.6 s fall on either side of it.
// Blows of 1 and 2.5 likewise lie on either side of the default reaction threshold. A refused blow
// must cost nothing: 2 health less one landed blow stays 1.
TEST_F(Creatures, HurtFollowsTheAegisTheThresholdAndTheIce) {
    const HurtCase cases[] = {
        {"a blow of 1 on 2 health: no reaction", 2, false, {{0, 1, true}}, 1, CreatureAction::None, 0},
        {"a second blow within the aegis is refused",
         2,
         false,
         {{0, 1, true}, {0.3f, 1, false}},
         1,
         CreatureAction::None,
         0},
        {"a blow at 0 health is refused", 0, false, {{0, 1, false}}, 0, CreatureAction::None, 0},
        {"after the aegis a second blow kills",
         2,
         false,
         {{0, 1, true}, {0.6f, 1, true}},
         0,
         CreatureAction::Dying,
         0},
        {"a blow past the threshold plays the reaction",
         5,
         false,
         {{0, 2.5f, true}},
         2.5f,
         CreatureAction::Hit,
         1},
        {"a frozen creature loses health but does not react",
         5,
         true,
         {{0, 2.5f, true}},
         2.5f,
         CreatureAction::Frozen,
         0},
    };
    for (const HurtCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& creature = Make<ProbeCreature>({0, 0, 0}, [&](ProbeCreature& p) { p.health = c.health; });
        Step();
        // The ice comes before the first blow and holds for 5 s by default, so the creature is
        // still frozen when it is struck.
        if (c.frozen) creature.OnIced();
        for (const Blow& b : c.blows) {
            StepSeconds(b.waitBefore);
            EXPECT_EQ(creature.Hurt(b.amount, DamageSource::Generic, nullptr), b.landed);
        }
        EXPECT_FLOAT_EQ(creature.health, c.healthAfter);
        EXPECT_EQ(creature.currentAction, c.actionAfter);
        EXPECT_EQ(creature.hitAnims, c.hitAnims);
        // A refused last blow says nothing about the colour: at 0.3 s the first blow's flash is in
        // a white phase, and a creature with 0 health never started one.
        if (c.blows.back().landed) {
            // The flash starts at once in the damage colour, also on a frozen creature.
            EXPECT_EQ(LookColor(creature), kDamageColor);
        }
        // Each case puts its creature on the same spot, so the old one is removed and a frame
        // played before the next is made.
        creature.Destroy();
        Step();
    }
}

// A blow of 2.5 is past the threshold, so the flash and the Hit action run together and both have
// to end with the 0.5 s aegis.
TEST_F(Creatures, TheFlashAlternatesEveryTenthOfASecondAndTheReactionEndsWithTheAegis) {
    auto& creature = Make<ProbeCreature>({0, 0, 0}, [](ProbeCreature& p) { p.health = 5; });
    Step();
    ASSERT_TRUE(creature.Hurt(2.5f, DamageSource::Generic, nullptr));
    std::vector<bool> red;
    // Hurt itself paints the first red phase, so the sample after 0.1 s is already white. Five
    // samples of five 0.02 s frames reach exactly 0.5 s, and one more frame is needed to see the
    // reaction end.
    for (int i = 0; i < 5; ++i) {
        Step(5);  // 0.1 s
        red.push_back(LookColor(creature) == kDamageColor);
    }
    EXPECT_EQ(red, (std::vector<bool>{false, true, false, true, false}));
    Step();  // the aegis is over
    EXPECT_EQ(creature.currentAction, CreatureAction::None);
    EXPECT_EQ(LookColor(creature), engine::Color::white());
}

TEST_F(Creatures, AKillingSwordBlowSendsTheMessagesInOrderSlashesAndSlides) {
    BusListener& rats = Listen("rat");
    BusListener& level = Listen("level");
    auto& creature = Make<ProbeCreature>({0, 0, 0}, [](ProbeCreature& p) {
        p.health = 1;
        AddDeathMessage(p, "rat", "killed");
        AddDeathMessage(p, "level", "one less");
    });
    Step();
    // A Ref turns false once its object is destroyed. It is taken now because
    // creature.sightTrigger can't be followed after dying has removed the sight object.
    engine::Ref<engine::SceneObject> sight(&creature.sightTrigger->sceneObject());

    game::KnockBack push;
    push.active = true;
    push.force = 10;
    push.useVectorToTarget = true;
    // The player's centre stands at y 1 and the creature's at y 0, so the raw direction away from
    // him points slightly down: a force of 10 would split into about 9.9 along z and -1.4 in y.
    // Flattened first, all 10 goes along z.
    push.supressY = true;
    // The damage is more than the health left: 1 - 3 must end at 0 and not at -2. The messages,
    // the slash and the knock-back are all checked before the next frame, so Hurt has to do them
    // itself.
    ASSERT_TRUE(creature.Hurt(3, DamageSource::Sword, &push));
    EXPECT_EQ(creature.currentAction, CreatureAction::Dying);
    EXPECT_FLOAT_EQ(creature.health, 0);
    std::vector<std::pair<std::string, std::string>> heard = rats.heard;
    heard.insert(heard.end(), level.heard.begin(), level.heard.end());
    EXPECT_EQ(heard,
              (std::vector<std::pair<std::string, std::string>>{{"rat", "killed"}, {"level", "one less"}}));

    game::FXObject* slash = fx->pooled(game::FXType::Slash);
    ASSERT_NE(slash, nullptr);
    EXPECT_NEAR(engine::Distance(slash->transform().position(), creature.transform().position()), 0, 1e-4f);
    // Only the size is pinned; a slash mirrored in x passes as well.
    EXPECT_FLOAT_EQ(std::fabs(slash->transform().localScale().x), 3);
    // Away from the player (who stands at -z), level, at the full force.
    EXPECT_NEAR(creature.hurtKnockback().z, 10, 1e-4f);
    EXPECT_FLOAT_EQ(creature.hurtKnockback().y, 0);

    Step();
    // Physics goes as dying starts; the body slides away during the aegis, slower and slower.
    EXPECT_FALSE(sight);
    EXPECT_EQ(creature.GetComponent<engine::Rigidbody>(), nullptr);
    // With a push that fades evenly from 10 to 0 over 0.5 s, the body is near 0.2 after one frame,
    // near 2 at 0.27 s and rests at 2.5. The second stretch is therefore shorter (about 0.5
    // against 1.8) although it lasts longer.
    const float first = creature.transform().position().z;
    EXPECT_GT(first, 0);
    StepSeconds(0.25f);
    const float middle = creature.transform().position().z;
    StepSeconds(0.3f);
    const float end = creature.transform().position().z;
    EXPECT_GT(middle - first, end - middle);
    EXPECT_NEAR(end, 10 * 0.5f / 2, 0.2f) << "the slide covers half the force times the aegis";
}

// With both at one point the vector between them has no length and no direction, so normalizing it
// must give zero and not NaN, which would spoil the creature's position for good.
TEST_F(Creatures, AKnockBackWithTheCreatureOnThePlayerPushesNowhere) {
    auto& creature =
        Make<ProbeCreature>(kPlayerStart + Vector3(0, 1, 0), [](ProbeCreature& p) { p.health = 5; });
    Step();
    game::KnockBack push;
    push.active = true;
    push.force = 20;
    push.useVectorToTarget = true;
    // Set again after the first frame, because the two colliders overlap and physics may have
    // moved the player meanwhile; the positions must be equal to the last digit for the zero case.
    creature.transform().SetPosition(player->transform().position());
    ASSERT_TRUE(creature.Hurt(1, DamageSource::Generic, &push));
    EXPECT_EQ(creature.hurtKnockback(), Vector3(0.0f));
    const Vector3 before = creature.transform().position();
    Step(5);
    EXPECT_EQ(creature.transform().position(), before);
}

// Die answers whether it took effect. It must refuse both while dying and once dead, or the death
// message would go out again and the timer would restart.
TEST_F(Creatures, ADeadCreatureKeptInTheSceneIsNotKilledAgain) {
    BusListener& bus = Listen("rat");
    auto& creature = Make<ProbeCreature>({0, 0, 0}, [](ProbeCreature& p) {
        p.destroyOnDeath = false;
        p.deathTimer = 0.5f;
        AddDeathMessage(p, "rat", "killed");
    });
    Step();
    EXPECT_TRUE(creature.Die());
    EXPECT_FALSE(creature.Die()) << "refused while dying";
    StepSeconds(0.6f);
    ASSERT_EQ(creature.currentAction, CreatureAction::Dead);
    // The count is compared with its value on entry, since some dead frames have already passed
    // within the 0.6 s; from here UpdateDead has to run once a frame.
    const int deadFrames = creature.deadFrames;
    Step(3);
    EXPECT_EQ(creature.deadFrames, deadFrames + 3);

    EXPECT_FALSE(creature.Die());
    EXPECT_EQ(creature.currentAction, CreatureAction::Dead);
    EXPECT_EQ(bus.heard.size(), 1u);
}

// The fade is counted back from the end of the timer: 2 s less 0.5 s puts its start at 1.5 s,
// which is why the first check stops at 1.48 s.
TEST_F(Creatures, TheDeathFadeStartsAtItsTimeAndEndsAtTheEndOfTheTimer) {
    engine::SceneObject* extra = nullptr;
    auto& creature = Make<ProbeCreature>({0, 0, 0}, [&](ProbeCreature& p) {
        p.fadeOnDeathTime = 0.5f;
        p.deathTimer = 2;
        // A second look, whose object the content will destroy without telling the creature.
        extra = &world.CreateObject("Extra Look");
        extra->transform().SetParent(&p.transform(), false);
        extra->Add<engine::MeshRenderer>();
    });
    Step();
    ASSERT_EQ(creature.renderers().size(), 2u);
    // The creature gathered both renderers when it was switched on and isn't told of this loss, so
    // its list keeps a dead entry that the fade will meet.
    world.Destroy(*extra);
    Step();

    // Die is used instead of Hurt because a blow would start the damage flash, which touches the
    // renderers too and could log the warning before the fade begins.
    ASSERT_TRUE(creature.Die());
    StepSeconds(1.48f);
    EXPECT_FLOAT_EQ(LookColor(creature).a, 1) << "no fade before 1.5 s";
    EXPECT_FALSE(world.log().Contains("is trying to modify a null renderer"));
    // About 0.23 s into a fade of 0.5 s, alpha should be near 0.54; the band leaves room for whole
    // frames.
    StepSeconds(0.25f);
    const float half = LookColor(creature).a;
    EXPECT_GT(half, 0.35f);
    EXPECT_LT(half, 0.65f);
    EXPECT_TRUE(
        world.log().Contains("Creature Creature is trying to modify a null renderer.You should call "
                             "CleanRenderersList() when you Destory any of this objects children that "
                             "have renderers."));
    // Just before the timer runs out the look is all but gone; then the creature goes.
    StepSeconds(0.22f);
    ASSERT_EQ(creature.currentAction, CreatureAction::Dying);
    EXPECT_LT(LookColor(creature).a, 0.1f);
    // The creature is destroyed within the next three frames, so from here only the Ref may be
    // asked, not the reference `creature`.
    engine::Ref<game::Creature> ref(&creature);
    Step(3);
    EXPECT_FALSE(ref);

    // Cleaning the list forgets the destroyed renderer.
    auto& other = Make<ProbeCreature>({0, 0, 0});
    Step();
    world.Destroy(other.renderers().front()->sceneObject());
    Step();
    other.CleanRenderersList();
    EXPECT_TRUE(other.renderers().empty());
}

// --- freezing ---------------------------------------------------------------------------------

TEST_F(Creatures, IceMakesACubeFromTheColliderHoldsThePoseAndThaws) {
    auto& creature = Make<ProbeCreature>({0, 0, 0}, [](ProbeCreature& p) {
        p.iceCubeOffset = {0.3f, 0.2f};
        p.currentAction = CreatureAction::Wandering;
    });
    Step();
    // OnIced works at once: cube, action and animator speed are all read before another frame is
    // played.
    creature.OnIced();
    engine::SceneObject* cube = creature.iceCube();
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->transform().parent(), &creature.transform());
    EXPECT_EQ(cube->transform().localPosition(), Vector3(0.3f, 0.2f, -0.5f));
    // Width and height from the collider's bounds, depth the cube's own.
    EXPECT_NEAR(creature.iceCubeScale.x, 1.2f, 1e-4f);
    EXPECT_NEAR(creature.iceCubeScale.y, 0.6f, 1e-4f);
    // The collider is 0.8 deep, so 0.7 can only be the scale the template gave its root.
    EXPECT_NEAR(creature.iceCubeScale.z, 0.7f, 1e-4f);
    EXPECT_EQ(cube->transform().localScale(), creature.iceCubeScale);
    EXPECT_EQ(creature.currentAction, CreatureAction::Frozen);
    EXPECT_TRUE(creature.strikeHeld()) << "ice holds its strikes";
    EXPECT_EQ(creature.preFreezeAction, CreatureAction::Wandering);
    EXPECT_FLOAT_EQ(creature.animator->speed, 0);
    auto* cubeAnimator = cube->GetInChildren<engine::Animator>();
    Step();
    EXPECT_EQ(cubeAnimator->currentStateName(), "Frozen");

    // Ice again after 3 s re-arms the thaw: 5 s from then, not from the first freeze.
    StepSeconds(3);
    // The first thaw would have come at 5 s. After 3 + 4.5 = 7.5 s the creature is still frozen,
    // and it thaws at 8 s. The second icing must also leave preFreezeAction alone, or the thaw
    // would restore Frozen and not Wandering.
    creature.OnIced();
    EXPECT_EQ(creature.iceCube(), cube) << "one cube, reused";
    StepSeconds(4.5f);
    EXPECT_EQ(creature.currentAction, CreatureAction::Frozen);
    StepSeconds(0.6f);
    EXPECT_EQ(creature.currentAction, CreatureAction::Wandering);
    EXPECT_FLOAT_EQ(creature.animator->speed, 1);
    EXPECT_TRUE(creature.rigidbody->isKinematic()) << "the body's own flag back";
    Step();
    EXPECT_EQ(cubeAnimator->currentStateName(), "Melt");
    EXPECT_EQ(creature.iceCube(), cube) << "kept after the thaw";
}

TEST_F(Creatures, IceLeavesDyingCreaturesAloneHoldsWithoutAThawTimeAndMeltsAtDeath) {
    auto& dying = Make<ProbeCreature>({-2, 0, 0});
    // A thaw time of 0 means no thaw at all, not an instant one; 30 s is six times the default
    // wait.
    auto& lasting = Make<ProbeCreature>({2, 0, 0}, [](ProbeCreature& p) {
        p.thawTime = 0;
        p.health = 1;
    });
    Step();
    dying.Die();
    // Ice on a dying creature must not replace Dying with Frozen, as that would halt its death. It
    // is checked at once because the death timer is running and creatures are destroyed at its end
    // by default.
    dying.OnIced();
    EXPECT_EQ(dying.currentAction, CreatureAction::Dying);
    EXPECT_EQ(dying.iceCube(), nullptr);

    lasting.OnIced();
    StepSeconds(30);
    EXPECT_EQ(lasting.currentAction, CreatureAction::Frozen);
    auto* cubeAnimator = lasting.iceCube()->GetInChildren<engine::Animator>();
    // Frozen creatures still take damage, and a killing blow has to undo the ice itself: the
    // animator gets its speed back so the death can play, and the cube melts on the next frame.
    ASSERT_TRUE(lasting.Hurt(1, DamageSource::Generic, nullptr));
    EXPECT_EQ(lasting.currentAction, CreatureAction::Dying);
    EXPECT_FLOAT_EQ(lasting.animator->speed, 1);
    Step();
    EXPECT_EQ(cubeAnimator->currentStateName(), "Melt");
}

// The frozen look is the creature's own animation here, so the animator must keep running at speed
// 1; stopping it as the cube does would hold the old pose.
TEST_F(Creatures, ACreatureWithItsOwnFrozenAnimationMakesNoCube) {
    auto& creature = Make<ProbeCreature>({0, 0, 0}, [](ProbeCreature& p) {
        p.hasFrozenAnimation = true;
        p.thawTime = 1;
    });
    Step();
    creature.OnIced();
    EXPECT_EQ(creature.iceCube(), nullptr);
    EXPECT_TRUE(creature.animator->GetTrigger("Freeze"));
    EXPECT_FLOAT_EQ(creature.animator->speed, 1);
    // The test controller has no transition that uses up a trigger, so Freeze stays set until it
    // is cleared by hand.
    creature.animator->ResetTrigger("Freeze");
    StepSeconds(1.1f);
    EXPECT_EQ(creature.currentAction, CreatureAction::None);
    EXPECT_TRUE(creature.animator->GetTrigger("Thaw"));
}

// --- sight --------------------------------------------------------------------------------------

TEST_F(Creatures, SightWidensTheSphereAndNeutralOrBlockedCreaturesDoNotSee) {
    // The spheres have a radius of 3 and centres 2 apart, so a player at z 1 is well inside both.
    // Only the attitude differs in what decides sight; the neutral one keeps the default.
    auto& watcher = Make<ProbeCreature>({0, 0, 0}, [](ProbeCreature& p) {
        p.attidude = CreatureAttitude::Hostile;
        p.sightedMod = 2;
    });
    auto& neutral = Make<ProbeCreature>({0, 0, 2});
    Step();
    EXPECT_FLOAT_EQ(watcher.sightRadius(), 3);
    auto* sphere = watcher.sightTrigger->GetComponent<engine::SphereCollider>();

    // The player walks into both spheres: only the hostile one sees him.
    PlacePlayer({0, 0, 1});
    Step(3);
    // The trigger does report him, so the count of 0 comes from the creature's attitude and not
    // from a missed contact.
    EXPECT_TRUE(neutral.sightTrigger->playerIsPresent());
    EXPECT_EQ(neutral.sighted, 0);
    EXPECT_EQ(watcher.sighted, 1);
    EXPECT_FLOAT_EQ(sphere->radius(), 6);
    EXPECT_TRUE(watcher.animator->GetBool("PlayerSighted"));

    // Blocked while he is still inside: out of sight once, and not seen again while blocked.
    watcher.sightBlocked = true;
    // The sphere shrinks from 6 back to 3, but the player is only about 1.4 from its centre, so
    // the trigger still holds him. That is why clearing the block is enough to sight him again
    // without his moving.
    Step(3);
    EXPECT_EQ(watcher.outOfSight, 1);
    EXPECT_EQ(watcher.sighted, 1);
    EXPECT_FLOAT_EQ(sphere->radius(), 3);
    EXPECT_FALSE(watcher.animator->GetBool("PlayerSighted"));
    watcher.sightBlocked = false;
    Step();
    EXPECT_EQ(watcher.sighted, 2);
}

// Both stand in the ink, at x 5 and 5.5 of a patch that spans 3 to 7, so the flag alone makes the
// difference.
TEST_F(Creatures, ALivingCreatureAsksTheLiquidsOnlyWhenToldTo) {
    auto& asks = Make<ProbeCreature>(kInk.center(), [](ProbeCreature& p) { p.checkLiquids = true; });
    auto& ignores = Make<ProbeCreature>(kInk.center() + Vector3(0.5f, 0, 0));
    LetLiquidsSettle();
    EXPECT_GT(asks.inks, 0);
    EXPECT_EQ(ignores.inks, 0);
    asks.Die();
    const int inks = asks.inks;
    Step(3);
    EXPECT_EQ(asks.inks, inks) << "a dying creature is past the liquids";
}

}  // namespace
}  // namespace creatures_test
