// Ink set pieces: an enemy raised from a shrinking puddle, tendrils that wall off the way and sink
// again, and ink spiders let loose by a torn cloth that run off and come back to rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/actors/liquid_queries.hpp"
#include "game/creatures/ink/ink_spider.hpp"
#include "game/creatures/ink/ink_tendrils.hpp"
#include "game/creatures/ink/spawn_from_ink.hpp"
#include "game/creatures/ink/spider_spawner.hpp"
#include "game/world/visibility/cloth_fade.hpp"
#include "tests/game/creatures/enemy_scene.hpp"

namespace creatures_test {
namespace {

using engine::Vector3;

// Stands in for the liquids and notes each request to read the mask again.
struct MaskRereads : game::LiquidQueries {
    // One call to RequestBoundsUpdate with its arguments and the world time at which it came.
    struct Request {
        float delay;
        bool forced;
        float at;
    };
    std::vector<Request> requests;
    // The queries report no liquid anywhere; the test needs nothing but the record of requests.
    bool CheckCollision(game::Stickman&) override { return false; }
    bool IsWater(Vector3, float) override { return false; }
    bool IsAdjacentToWater(Vector3, float) override { return false; }
    void RequestBoundsUpdate(float delay, bool forced) override {
        requests.push_back({delay, forced, static_cast<float>(world().time().time())});
    }
};

class InkSpawning : public EnemyScene {
protected:
    engine::SceneObject& Object(const char* name, Vector3 at = Vector3(0.0f)) {
        engine::SceneObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        return o;
    }
};

TEST_F(InkSpawning, RatRisesFromAShrinkingPuddle) {
    auto& rereads = world.CreateObject("Liquids stand-in").Add<MaskRereads>();
    // Offered before any spawner exists, so both passes of the loop send their requests to this
    // one object; its list is cleared at the start of each pass.
    world.providers().Offer<game::LiquidQueries>(rereads);
    for (bool disableEnemy : {true, false}) {
        SCOPED_TRACE(disableEnemy ? "hidden until raised" : "visible from the start");
        rereads.requests.clear();
        engine::SceneObject& puddle = Object("Puddle", {4, 0, 0});
        puddle.transform().SetLocalScale({3, 1, 2});
        auto& rat = Make<game::Enemy>({4, 0, 0});
        // As a child of the puddle the enemy would shrink and be destroyed along with it, so the
        // release to the root checked below matters.
        rat.transform().SetParent(&puddle.transform());
        auto& spawner = Object("Spawner").AddWith<game::SpawnFromInk>([&](game::SpawnFromInk& s) {
            s.enemy = &rat;
            s.ink = &puddle.transform();
            s.disableEnemy = disableEnemy;
        });
        // The start step applies disableEnemy: the rat is hidden when it is set and left visible
        // when it is not. Spawn makes it active in both cases.
        Step();
        EXPECT_EQ(rat.sceneObject().activeSelf(), !disableEnemy);

        // Frames of 1/32 s add up exactly: the last blend comes at 63/32 s of the 2 s.
        constexpr float kDt = 1.0f / 32;
        spawner.Spawn();
        EXPECT_TRUE(rat.sceneObject().activeSelf());
        EXPECT_TRUE(rat.spawning());
        int frames = 0;
        // The request to read the mask again marks the end of the shrinking, so the loop counts
        // frames up to it, with 100 as a limit against a request that never comes.
        while (rereads.requests.empty() && frames < 100) {
            world.StepFrames(1, kDt);
            ++frames;
        }
        ASSERT_EQ(rereads.requests.size(), 1u);
        EXPECT_FLOAT_EQ(rereads.requests[0].delay, 0.1f);
        EXPECT_FALSE(rereads.requests[0].forced);
        // 2 s at 32 frames a second. After 63 frames the blend stands at 63/64, leaving 1/64 of
        // the size; frame 64 reaches the full 2 s and ends the shrinking without another blend.
        // Hence the scale of (3, 1, 2) / 64.
        EXPECT_EQ(frames, 64);
        // The last blend is one frame short of nothing, and the puddle keeps it.
        EXPECT_EQ(puddle.transform().localScale(), Vector3(3, 1, 2) / 64.0f);
        EXPECT_EQ(rat.transform().parent(), nullptr);  // released to the scene's root
        world.Destroy(&puddle);
        // The rat has left the puddle by now, so destroying the puddle does not take it along.
        world.Destroy(&rat.sceneObject());
        world.Destroy(&spawner.sceneObject());
        Step();
    }
}

// Six tendrils in a row with two wall colliders, driven through Show and Hide. Tendrils are judged
// by their height and walls by whether their objects are active, because the two change at
// different times.
class Tendrils : public InkSpawning {
protected:
    game::InkTendrils* tendrils = nullptr;
    std::vector<engine::SceneObject*> walls;

    void MakeTendrils(bool startHidden) {
        engine::SceneObject& root = Object("Tendrils");
        // Off until startHidden and both lists are filled, as the start step uses them to lay the
        // tendrils flat and take the walls down.
        root.SetActive(false);
        root.Add<engine::AudioSource>();
        tendrils = &root.Add<game::InkTendrils>();
        tendrils->startHidden = startHidden;
        for (int i = 0; i < 6; ++i) {
            engine::SceneObject& t = Object("Tendril", {static_cast<float>(i), 0, 2});
            t.transform().SetParent(&root.transform());
            tendrils->tendrils.emplace_back(&t.transform());
        }
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& wall = Object("Wall", {static_cast<float>(3 * i), 0, 2});
            wall.transform().SetParent(&root.transform());
            tendrils->collision.emplace_back(&wall.Add<engine::BoxCollider>());
            walls.push_back(&wall);
        }
        root.SetActive(true);
        Step();
    }
    // Compares exactly, with width and depth fixed at 1, so a grow or sink that stops just short
    // of its end value does not pass.
    bool AllAt(float height) const {
        return std::all_of(tendrils->tendrils.begin(), tendrils->tendrils.end(),
                           [&](const auto& t) { return t->localScale() == Vector3(1, height, 1); });
    }
    bool WallsUp() const { return walls[0]->activeSelf() && walls[1]->activeSelf(); }
    bool WallsDown() const { return !walls[0]->activeSelf() && !walls[1]->activeSelf(); }
};

TEST_F(Tendrils, ShowThenHideSoonAfter) {
    MakeTendrils(true);
    EXPECT_TRUE(AllAt(0));
    EXPECT_TRUE(WallsDown());

    tendrils->Show();
    EXPECT_TRUE(WallsUp());  // the way closes at once
    StepSeconds(0.3f);
    // The boss that hides them goes at once; the tendrils sink all the same.
    engine::SceneObject& boss = Object("Boss");
    // Hide comes 0.3 s after Show, while tendrils are still growing. A sink waits for its own
    // tendril's grow, so the two never pull at one scale together.
    tendrils->Hide();
    world.Destroy(&boss);
    StepSeconds(0.7f);  // 1 s after Show: the sinks are under way
    EXPECT_FALSE(AllAt(0));
    StepSeconds(0.36f);  // about 1.3 s after Show, each sink over after its grow
    EXPECT_TRUE(AllAt(0));
    // The walls outlast the tendrils: all are flat by 1.36 s after Show, yet the way opens between
    // 1.22 s and 1.28 s after Hide, which is 1.52 s to 1.58 s after Show.
    EXPECT_TRUE(WallsUp());
    StepSeconds(0.16f);  // 1.22 s after Hide
    EXPECT_TRUE(WallsUp());
    StepSeconds(0.06f);  // 1.28 s after Hide
    EXPECT_TRUE(WallsDown());
}

TEST_F(Tendrils, ShowGrowsEveryTendrilWithinASecond) {
    MakeTendrils(true);
    tendrils->Show();
    // The tendrils do not all finish together: at 0.45 s at least one is short of full height, and
    // by 1.05 s all have reached it.
    StepSeconds(0.45f);
    EXPECT_FALSE(AllAt(1));
    StepSeconds(0.6f);
    EXPECT_TRUE(AllAt(1));  // exactly grown, not nearly
    EXPECT_TRUE(WallsUp());
}

TEST_F(Tendrils, HideOnFlatTendrilsPopsThemUpFirst) {
    MakeTendrils(true);
    tendrils->Hide();
    float tallest = 0;
    for (float t = 0; t < 1.3f; t += kFrame) {
        Step();
        // The greatest height is kept frame by frame, because the tendrils end flat and the end
        // state alone would not show that they popped up.
        for (const auto& tendril : tendrils->tendrils) tallest = std::max(tallest, tendril->localScale().y);
    }
    EXPECT_GT(tallest, 0.9f);
    EXPECT_TRUE(AllAt(0));
    EXPECT_TRUE(WallsDown());
}

class Spiders : public InkSpawning {
protected:
    std::vector<game::InkSpider*> spiders;
    // The spawner destroys itself after a torn cloth has released the spiders. A Ref can be asked
    // whether its target still exists, where a plain pointer would dangle.
    engine::Ref<game::SpiderSpawner> spawner;
    game::ClothFade* cloth = nullptr;

    void MakeSpiders(int count, bool withCloth, int maxSpiders) {
        for (int i = 0; i < count; ++i) {
            // Each spider starts at its own place on a line at z 8, away from the spawner, so a
            // return to its rest point can be told from a launch.
            engine::SceneObject& o = Object("Spider", {-10.0f + static_cast<float>(i), 0, 8});
            o.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
                r.SetKinematic(true);
                r.SetUseGravity(false);
            });
            o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
                b.SetSize({0.5f, 0.5f, 0.5f});
                b.SetTrigger(true);
            });
            spiders.push_back(&o.Add<game::InkSpider>());
        }
        engine::SceneObject& holder = Object("Cloth", {0, 2, 0});
        holder.Add<engine::AudioSource>();
        if (withCloth) cloth = &holder.Add<game::ClothFade>();
        engine::SceneObject& s = Object("Spawner", {0, 0, 0});
        // The spawner hangs under the cloth's object. Without a ClothFade there, it has nothing to
        // wait for but its own flag.
        s.transform().SetParent(&holder.transform());
        spawner =
            &s.AddWith<game::SpiderSpawner>([&](game::SpiderSpawner& sp) { sp.maxSpiders = maxSpiders; });
        Step();
    }
    int Running() const {
        return static_cast<int>(
            std::count_if(spiders.begin(), spiders.end(), [](auto* s) { return s->alive; }));
    }
};

TEST_F(Spiders, SpawnLaunchesTheEarliestIdleOnesUpToTheMost) {
    MakeSpiders(8, true, 5);
    // Three spiders are set running by hand from another place, which leaves 1, 3, 4, 6 and 7
    // idle. The limit counts launches in one call, not spiders already out, so five more start and
    // all 8 run.
    for (int i : {0, 2, 5}) spiders[static_cast<size_t>(i)]->Spawn({20, 0, 20});
    spawner->SpawnSpiders();
    EXPECT_EQ(Running(), 8);
    for (int i : {1, 3, 4, 6, 7}) {
        SCOPED_TRACE(i);
        auto* s = spiders[static_cast<size_t>(i)];
        EXPECT_EQ(s->transform().position(), spawner->transform().position());
        EXPECT_FLOAT_EQ(s->direction().y, 0);
        EXPECT_NEAR(engine::Magnitude(s->direction()), 1, 1e-5f);
        EXPECT_TRUE(s->collider()->enabled());
    }
    // All running: a second call launches none, and their runs go on from where they are.
    const Vector3 before = spiders[1]->transform().position();
    spawner->SpawnSpiders();
    EXPECT_EQ(spiders[1]->transform().position(), before);

    // By 6.1 s the runs are over. A resting spider goes back to its rest point with its collider
    // off, but its object stays active.
    StepSeconds(6.1f);
    EXPECT_EQ(Running(), 0);
    EXPECT_EQ(spiders[1]->transform().position(), spiders[1]->restPoint());
    EXPECT_FALSE(spiders[1]->collider()->enabled());
    EXPECT_TRUE(spiders[1]->sceneObject().activeSelf());
}

TEST_F(Spiders, MostOfZeroStillLaunchesTheFirst) {
    MakeSpiders(3, true, 0);
    spawner->SpawnSpiders();
    // The first idle spider is let out whatever the limit says, so 0 acts like 1 here.
    EXPECT_EQ(Running(), 1);
    EXPECT_TRUE(spiders[0]->alive);
}

TEST_F(Spiders, CanyonSendsARunningSpiderHome) {
    MakeSpiders(1, true, 5);
    game::InkSpider& spider = *spiders[0];
    spawner->SpawnSpiders();
    // Well inside the run of about 6 s, so the canyon and not the end of the run must be what
    // sends it home.
    StepSeconds(2);
    ASSERT_TRUE(spider.alive);
    engine::SceneObject& canyon = Object("Canyon", spider.transform().position());
    canyon.tag = "Canyon";
    // The box is 3 wide and centred on the spider, so the two still overlap after the spider's
    // next moves.
    canyon.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetSize({3, 3, 3});
        b.SetTrigger(true);
    });
    Step(2);
    EXPECT_FALSE(spider.alive);
    EXPECT_EQ(spider.transform().position(), spider.restPoint());
    EXPECT_FALSE(spider.collider()->enabled());
    world.Destroy(&canyon);
    Step();
    // A spider sent home early counts as idle again and can be launched at once.
    spawner->SpawnSpiders();
    EXPECT_TRUE(spider.alive);
}

TEST_F(Spiders, TornClothReleasesOnceAndTheSpawnerGoes) {
    MakeSpiders(2, true, 5);
    cloth->Fade();
    // Two spiders are fewer than the limit of 5, so the spawner launches what there is and then
    // goes.
    Step(2);
    EXPECT_EQ(Running(), 2);
    EXPECT_FALSE(spawner);  // a Ref reads empty once destroyed
}

TEST_F(Spiders, SpawnerWithoutClothSaysSoOnceAndWaitsForItsFlag) {
    MakeSpiders(2, false, 5);
    // Some fifty frames pass with one line in the log, so the complaint is not repeated each
    // frame.
    StepSeconds(1);
    EXPECT_EQ(world.log().Count("has no tearing cloth"), 1) << world.log().Dump();
    EXPECT_EQ(Running(), 0);
    // The flag is used up in the frame that launches the spiders. Unlike after a torn cloth, the
    // spawner is still there to be read.
    spawner->spawnTrigger = true;
    Step();
    EXPECT_FALSE(spawner->spawnTrigger);
    EXPECT_EQ(Running(), 2);
}

}  // namespace
}  // namespace creatures_test
