// The frog: its warning, shot and rest timeline, the arc it shoots in, where it aims, its resting
// tongue tip, ice and thaw, and the pause a hit gives.
#include "game/creatures/enemies/enemy_frog.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/line_renderer.hpp"
#include "game/creatures/enemies/tongue_target.hpp"
#include "game/fx/lines/anchored_line_renderer.hpp"
#include "tests/game/creatures/enemy_scene.hpp"

namespace creatures_test {
namespace {

using game::CreatureAction;
using game::EnemyFrog;

// The pointers below belong to the frog made last: each MakeFrog overwrites them, so TipOffset,
// TongueShown and TongueHidden can't be used for an earlier frog.
class Frogs : public EnemyScene {
protected:
    engine::SceneObject* tip = nullptr;
    engine::SceneObject* back = nullptr;
    engine::SceneObject* sprites = nullptr;
    engine::LineRenderer* line = nullptr;

    // The parent is set without keeping the world position, so `at` is measured in the parent's
    // space and the part moves with the frog.
    static engine::SceneObject& Under(engine::SceneObject& parent, const char* name, Vector3 at = {}) {
        engine::SceneObject& o = parent.world().CreateObject(name);
        o.transform().SetParent(&parent.transform(), false);
        o.transform().SetLocalPosition(at);
        return o;
    }
    static void AddLook(engine::SceneObject& o) {
        o.AddWith<engine::MeshFilter>(
            [](engine::MeshFilter& f) { f.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad)); });
        o.AddWith<engine::MeshRenderer>([](engine::MeshRenderer& r) {
            r.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", engine::Color::white()));
        });
    }

    // A frog at the origin with its tip half a unit in front of the mouth, no push on its hits.
    EnemyFrog& MakeFrog(std::function<void(EnemyFrog&)> setup = {}) {
        // The parts are built inside Make's setup because the frog is still off there: its tongue
        // fields must be filled before its first hook runs.
        EnemyFrog& frog = Make<EnemyFrog>({0, 0, 0}, [&](EnemyFrog& f) {
            sprites = &Under(f.sceneObject(), "Sprites");
            tip = &Under(f.sceneObject(), "Tip", {-0.5f, 0.5f, -0.5f});
            AddLook(*tip);
            tip->AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
                s.SetRadius(0.3f);
                s.SetTrigger(true);
            });
            // The tip carries its own trigger sphere and a link back to its frog; the test of the
            // resting tip depends on both.
            tip->Add<game::TongueTarget>().enemy = &f;
            back = &Under(f.sceneObject(), "Back");
            AddLook(*back);
            engine::SceneObject& t = Under(f.sceneObject(), "Tongue");
            line = &t.Add<engine::LineRenderer>();
            f.tongue = &t.AddWith<game::AnchoredLineRenderer>(
                [&](game::AnchoredLineRenderer& a) { a.target = &tip->transform(); });
            f.tongueTarget = tip;
            f.tongueBackMesh = back;
            f.tongueTargetPivot = &Under(f.sceneObject(), "TipPivot").transform();
            f.tongueBackPivot = &Under(f.sceneObject(), "BackPivot").transform();
            f.sprites = sprites;
            f.knockBack.active = false;
            f.health = 10;
            f.maxHealth = 10;
            // The test's own setup runs last so that it can override the defaults above, such as
            // the knock-back that is switched off.
            if (setup) setup(f);
        });
        // Make gives every creature the shared controller, which lacks Warning, Tongue, Ice and
        // the idle triggers. It is exchanged before the first frame is played.
        UseFrogController(frog);
        return frog;
    }
    // One state and no transitions: nothing uses up a trigger, so GetTrigger shows that the frog
    // has set it until a test resets it.
    static void UseFrogController(game::Creature& frog) {
        auto controller = std::make_shared<engine::AnimatorController>("TestFrog");
        controller->AddLayer("Base").AddState("Default");
        controller->AddBool("PlayerSighted")
            .AddBool("Warning")
            .AddBool("Tongue")
            .AddBool("Ice")
            .AddBool("Attacking");
        for (const char* t : {"Attack", "IdleA", "IdleB", "Freeze", "Thaw", "Hit", "Die"})
            controller->AddTrigger(t);
        frog.GetComponentInChildren<engine::Animator>(true)->SetController(controller);
    }
    // Steps frame by frame until `done`, at most `limit` seconds; the time it took.
    float StepUntil(const std::function<bool()>& done, float limit = 30) {
        // `done` is asked before each step, so a condition that already holds takes 0 s. Reaching
        // the limit is not reported as a failure, so callers that need the condition have to check
        // it again. Times are whole frames of 0.02 s.
        const float start = Now();
        while (!done() && Now() - start < limit) Step();
        return Now() - start;
    }
    Vector3 TipOffset(EnemyFrog& frog) { return tip->transform().position() - frog.tongueStartPosition(); }
    bool TongueShown() const {
        return tip->Get<engine::Renderer>()->enabled() && back->Get<engine::Renderer>()->enabled() &&
               line->enabled();
    }
    // Not simply the opposite of TongueShown: if tip, back and line disagree, both answer false,
    // so a part left behind fails either check.
    bool TongueHidden() const {
        return !tip->Get<engine::Renderer>()->enabled() && !back->Get<engine::Renderer>()->enabled() &&
               !line->enabled();
    }
};

// The frog faces -z, so this player is straight ahead and in range. Each StepUntil starts where
// the last one ended, which makes the returned times the lengths of the phases.
TEST_F(Frogs, WarnsShootsRestsAndWarnsAgain) {
    PlacePlayer({0, 0, -8});
    EnemyFrog& frog = MakeFrog();
    Step();
    EXPECT_TRUE(TongueHidden()) << "hidden from the start";
    StepUntil([&] { return frog.isWarning(); }, 1);
    ASSERT_TRUE(frog.isWarning()) << "a player in front within range is warned at once";
    EXPECT_TRUE(frog.animator->GetBool("Warning"));
    const float warning = StepUntil([&] { return frog.isAttacking(); });
    EXPECT_NEAR(warning, EnemyFrog::kTimeForWarning, 0.03f);
    EXPECT_TRUE(frog.animator->GetTrigger("Attack"));
    EXPECT_TRUE(frog.animator->GetBool("Tongue"));
    EXPECT_TRUE(TongueShown());
    float farthest = 0;
    // The condition also records the tip's distance on every frame, so the peak is caught even
    // though the tip turns back when the shot ends.
    const float shot = StepUntil([&] {
        farthest = std::max(farthest, engine::Magnitude(TipOffset(frog)));
        return !frog.isAttacking();
    });
    EXPECT_NEAR(shot, EnemyFrog::kTimeForAttacking, 0.03f);
    EXPECT_NEAR(farthest, 16.25f, 0.5f) << "25 units a second for 0.65 s";
    EXPECT_TRUE(frog.isTongueExtended()) << "resting while the tip comes back";
    // From 16.25 units out, the way home at 50 units a second takes about 0.33 s, which has to fit
    // into the rest, since the tongue is hidden when the rest ends.
    const float rest = StepUntil([&] { return !frog.isTongueExtended(); });
    EXPECT_NEAR(rest, EnemyFrog::kTimeForDelay, 0.03f);
    EXPECT_LT(engine::Magnitude(TipOffset(frog)), EnemyFrog::kTipHome) << "home at 50 units a second";
    EXPECT_TRUE(TongueHidden());
    EXPECT_FALSE(frog.animator->GetBool("Tongue"));
    // The next warning follows at once: at least 2.9 s from one warning's start to the next.
    const float total = warning + shot + rest + StepUntil([&] { return frog.isWarning(); }, 1);
    EXPECT_GE(total, 2.9f - 0.03f);
    EXPECT_TRUE(frog.isWarning());
}

TEST_F(Frogs, IdlesAlternateStartingWithA) {
    PlacePlayer({0, 0, 5});  // straight behind: never in the arc
    EnemyFrog& frog = MakeFrog();
    Step();
    for (const char* expected : {"IdleA", "IdleB", "IdleA"}) {
        SCOPED_TRACE(expected);
        // Read before each wait, because it holds the length of the idle pause now running and has
        // to be within the limits every time.
        const float wait = frog.timeForIdle();
        EXPECT_GE(wait, EnemyFrog::kIdleMin);
        EXPECT_LE(wait, EnemyFrog::kIdleMax);
        const float took = StepUntil(
            [&] { return frog.animator->GetTrigger("IdleA") || frog.animator->GetTrigger("IdleB"); });
        EXPECT_NEAR(took, wait, 0.05f);
        EXPECT_TRUE(frog.animator->GetTrigger(expected));
        EXPECT_FALSE(frog.isWarning());
        // Without this the trigger would stay set and the next StepUntil would return at once with
        // 0 s.
        frog.animator->ResetTrigger("IdleA");
        frog.animator->ResetTrigger("IdleB");
    }
}

// The angles in the names start at 0 on the -x side and go negative towards the back, with -90
// straight behind. The frog is blind from about -120 to -60 and shoots everywhere else in range.
TEST_F(Frogs, TheArc) {
    struct Case {
        const char* what;
        Vector3 player;
        bool inArc;
    };
    const float r = 6;
    // 57.2957795 is the number of degrees in a radian. At 6 units the 60 degree point is (3,
    // 5.196); the 0.01 taken off x moves the angle to about -60.08 or -119.92, just inside the
    // blind wedge, so rounding can't decide the case.
    const float c60 = std::cos(60 / 57.2957795f) * r, s60 = std::sin(60 / 57.2957795f) * r;
    const std::vector<Case> cases = {
        {"in front", {0, 0, -6}, true},
        {"in front, far left", {-13, 0, -1}, true},
        {"in front, right", {9, 0, -0.5f}, true},
        {"straight behind", {0, 0, 6}, false},
        {"behind at -60 degrees", {-c60 + 0.01f, 0, s60}, false},
        {"behind at -120 degrees", {c60 - 0.01f, 0, s60}, false},
        {"behind at -45 degrees", {-4, 0, 4}, true},
        {"behind at -150 degrees", {5.2f, 0, 3}, true},
        {"beside at 0 degrees", {-6, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlacePlayer(c.player);
        // A new frog for each case, made after the player is placed: the arc keeps its last value,
        // so a reused frog could carry over an earlier answer.
        EnemyFrog& frog = MakeFrog();
        Step(2);
        EXPECT_EQ(frog.inAttackArc(), c.inArc) << "angle " << frog.facingAngle();
        EXPECT_EQ(frog.isWarning(), c.inArc);
        world.Destroy(&frog.sceneObject());
        Step();
    }
    // Out of range nothing is judged: a frog that never had the player in its arc stays idle.
    PlacePlayer({0, 0, -20});
    EnemyFrog& far = MakeFrog();
    StepSeconds(3);
    EXPECT_FALSE(far.isWarning());
}

TEST_F(Frogs, ShootsWhereThePlayerStoodWhenTheWarningEnded) {
    PlacePlayer({0, 0, -6});
    EnemyFrog& frog = MakeFrog();
    StepUntil([&] { return frog.isWarning(); }, 1);
    StepSeconds(0.5f);
    const Vector3 there{-5, 1, -7};
    // Without gravity and speed he stays where he is put until the shot is aimed.
    player->rigidbody->SetUseGravity(false);
    player->rigidbody->SetVelocity(Vector3(0.0f));
    player->transform().SetPosition(there);  // moved during the warning
    StepUntil([&] { return frog.isAttacking(); });
    const Vector3 from = frog.tongueStartPosition();
    // The aim is fixed when the warning ends, so this second move to the other side must not bend
    // the shot.
    player->transform().SetPosition({6, 1, -3});  // moved again during the shot
    StepSeconds(0.3f);
    // Compared on the ground plane: the figure's body settles in height as it is moved.
    const auto flat = [](Vector3 v) { return engine::Normalized(Vector3(v.x, 0, v.z)); };
    const Vector3 aim = flat(there - from);
    EXPECT_LT(engine::Distance(flat(frog.attackPoint() - from), aim), 0.01f);
    // The attack point is not the player's position. He is some 8.6 units from the frog on the
    // ground, but the point lies in his direction at the length of one second's flight, 25 units.
    EXPECT_NEAR(engine::Distance(frog.attackPoint(), from), EnemyFrog::kSpeedTongueExtend, 0.1f);
    EXPECT_LT(engine::Distance(flat(TipOffset(frog)), aim), 0.01f) << "the tip flies there";
}

// Beyond the range the arc isn't judged anew, so the warning that has begun still ends in a shot.
// Only after the shot is the arc cleared, and without that the frog would keep shooting at nobody.
TEST_F(Frogs, APlayerWhoLeavesTheRangeMidWarningIsShotThenLeftAlone) {
    PlacePlayer({0, 0, -6});
    EnemyFrog& frog = MakeFrog();
    StepUntil([&] { return frog.isWarning(); }, 1);
    player->transform().SetPosition({0, 1, -20});
    player->rigidbody->SetUseGravity(false);
    StepUntil([&] { return frog.isAttacking(); });
    EXPECT_TRUE(frog.isAttacking()) << "the arc keeps its last value beyond the range";
    EXPECT_TRUE(frog.validTarget());
    StepUntil([&] { return !frog.isAttacking(); });
    EXPECT_FALSE(frog.inAttackArc());
    // Longer than a full cycle of 2.9 s, so a second warning would have had time to show.
    StepSeconds(4);
    EXPECT_FALSE(frog.isWarning()) << "no warning until he comes back";
    PlacePlayer({0, 0, -10});
    Step(2);
    EXPECT_TRUE(frog.isWarning());
}

TEST_F(Frogs, TheRestingTipHurtsAPlayerWhoWalksIntoIt) {
    // Behind the frog he is never warned, so the tongue stays at rest and the harm can only come
    // from the resting tip.
    PlacePlayer({0, 0, 6});
    EnemyFrog& frog = MakeFrog([](EnemyFrog& f) { f.damage = 1; });
    Step(2);
    ASSERT_FALSE(frog.isTongueExtended());
    const float before = PlayerHealth();
    player->transform().SetPosition(tip->transform().position());
    // The tip's renderer is off at rest, but its trigger still works. Three frames in contact must
    // cost one hit of 1, not one hit a frame.
    Step(3);
    EXPECT_EQ(PlayerHealth(), before - 1);
}

TEST_F(Frogs, IceMidShotSnapsTheTongueBackAndTheThawGivesTwoQuietSeconds) {
    PlacePlayer({0, 0, -6});
    EnemyFrog& frog = MakeFrog();
    StepUntil([&] { return frog.isAttacking(); });
    // 0.3 s at 25 units a second puts the tip about 7.5 units out, far enough to show that the ice
    // brings it home at once instead of letting it fly back.
    StepSeconds(0.3f);
    ASSERT_GT(engine::Magnitude(TipOffset(frog)), 5);
    frog.OnIced();
    EXPECT_EQ(frog.currentAction, CreatureAction::Frozen);
    EXPECT_TRUE(frog.animator->GetBool("Ice"));
    EXPECT_TRUE(frog.animator->GetTrigger("Freeze"));
    EXPECT_FALSE(frog.animator->GetBool("Tongue"));
    EXPECT_EQ(frog.iceCube(), nullptr) << "its own animation shows the ice";
    // Ice drops the whole attack: if a flag or timer survived, the frog would go on with the old
    // shot after the thaw.
    EXPECT_FALSE(frog.isAttacking() || frog.isTongueExtended() || frog.isWarning() || frog.validTarget());
    EXPECT_EQ(frog.timersSum(), 0);
    EXPECT_LT(engine::Magnitude(TipOffset(frog)), 1e-4f);
    EXPECT_TRUE(TongueHidden());
    StepSeconds(frog.thawTime + 0.05f);
    EXPECT_EQ(frog.currentAction, CreatureAction::None);
    EXPECT_FALSE(frog.animator->GetBool("Ice"));
    EXPECT_TRUE(frog.thawing());
    // About 1.95 s after the thaw the pause still holds; 0.2 s later it is past 2 s. The player
    // has stood in the arc throughout, so the warning starts as soon as the pause ends.
    StepSeconds(1.9f);
    EXPECT_FALSE(frog.isWarning()) << "quiet for 2 s after the thaw";
    StepSeconds(0.2f);
    EXPECT_FALSE(frog.thawing());
    EXPECT_TRUE(frog.isWarning());
}

TEST_F(Frogs, AHitPausesEveryTimer) {
    PlacePlayer({0, 0, -6});
    EnemyFrog& frog = MakeFrog([](EnemyFrog& f) {
        // With a threshold of 0 even a blow of 1 makes the frog reel, and the aegis time sets for
        // how long.
        f.hitAnimThreshold = 0;
        f.aegisTime = 0.5f;
    });
    StepUntil([&] { return frog.isWarning(); }, 1);
    StepSeconds(0.5f);
    ASSERT_TRUE(frog.Hurt(1, game::DamageSource::Sword, nullptr));
    EXPECT_EQ(frog.currentAction, CreatureAction::Hit);
    const float rest = StepUntil([&] { return frog.isAttacking(); });
    // Half a second of the warning was used before the blow. The remainder runs only after the 0.5
    // s of reeling, so the shot comes that much later than it would without the hit.
    EXPECT_NEAR(rest, EnemyFrog::kTimeForWarning - 0.5f + frog.aegisTime, 0.05f) << "paused while reeling";
}

TEST_F(Frogs, APushAlongTheAimGoesNowhereAndIsNeverNaN) {
    PlacePlayer({0, 0, -6});
    EnemyFrog& frog = MakeFrog([](EnemyFrog& f) {
        f.knockBack.active = true;
        f.knockBack.useVectorToTarget = true;
        f.knockBack.force = 5;
    });
    Step(2);
    // His speed is cleared so that whatever is read after the hit comes from the push alone.
    // HitPlayer is called directly, so no tongue contact is needed.
    player->rigidbody->SetVelocity(Vector3(0.0f));
    frog.HitPlayer();
    Step();
    const Vector3 v = player->rigidbody->velocity();
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
    // Only the level parts must be zero; gravity still acts on him during the frame, so y is
    // checked for NaN alone.
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(v.z, 0, 1e-4f);
}

}  // namespace
}  // namespace creatures_test
