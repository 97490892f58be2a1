// A seeded random program of kernel operations (create, destroy at the end of the frame or at once,
// enable, disable, activate, deactivate, reparent, start and stop routines, instantiate, clone,
// single and additive loads and unloads, frames), run from outside and from within every hook and
// routine. ASan and UBSan watch memory; the journal checks that every component created got exactly
// one destroy hook and no hook after it.
//
// OLVEX_CHURN_OPS sets the operations per seed and OLVEX_CHURN_SEEDS the number of seeds (the soak
// run raises both, and OLVEX_CHURN_SEED_BASE picks where the seeds start). Each seed is printed
// before it runs, so a crash names the seed that found it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "tests/support/test_world.hpp"

namespace engine {
namespace {

uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

struct Life {
    int creates = 0, destroys = 0, afterDestroy = 0;
};

class Churner;

// Everything the random program shares; outlives the world so its teardown is checked too.
struct Churn {
    std::mt19937_64 rng;
    World* world = nullptr;
    uint64_t ops = 0, limit = 0;
    int depth = 0;
    uint64_t nextSerial = 1;
    std::unordered_map<uint64_t, Life> lives;
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Churner>> churners;
    std::vector<RoutineHandle> routines;

    explicit Churn(uint64_t seed, uint64_t opLimit) : rng(seed), limit(opLimit) {}
    size_t Pick(size_t n) { return n ? static_cast<size_t>(rng() % n) : 0; }
    bool Chance(int percent) { return static_cast<int>(rng() % 100) < percent; }
    bool more() const { return ops < limit; }

    // A live member of `pool`, dropping the gone ones it meets; null when it finds none soon.
    template <class T>
    T* AnyOf(std::vector<Ref<T>>& pool) {
        for (int tries = 0; tries < 4 && !pool.empty(); ++tries) {
            const size_t i = Pick(pool.size());
            if (pool[i]) return pool[i].get();
            pool[i] = pool.back();
            pool.pop_back();
        }
        return nullptr;
    }
    SceneObject* AnyObject() { return AnyOf(objects); }
    Churner* AnyChurner();

    void Act(bool outside);
    // From a hook or a routine: sometimes one more operation, never nested too deep.
    void MaybeAct(int percent) {
        if (!more() || depth >= 3 || !Chance(percent)) return;
        ++depth;
        Act(false);
        --depth;
    }
    Churner& AddChurner(SceneObject& o);
    SceneObject& MakeObject(Scene* scene);
};

class Churner : public Component {
public:
    Churn* churn = nullptr;
    uint64_t serial = 0;

    Churner() = default;
    Churner(const Churner& other) : Component(other), churn(other.churn), serial(other.churn->nextSerial++) {}

    void OnCreate() override { Hook(true, false, 20); }
    void OnEnable() override { Hook(false, false, 10); }
    void OnStart() override { Hook(false, false, 10); }
    void OnFrame() override { Hook(false, false, 3); }
    void OnLateFrame() override { Hook(false, false, 2); }
    void OnPhysicsStep() override { Hook(false, false, 2); }
    void OnDisable() override { Hook(false, false, 10); }
    void OnDestroy() override {
        Hook(false, true, 30);
        // A routine started now would outlive its owner: it must be refused.
        if (churn->Chance(20)) {
            EXPECT_FALSE(StartRoutine(Wander(1)));
        }
    }

    Routine Wander(int steps) {
        for (int i = 0; i < steps; ++i) {
            switch (churn->Pick(5)) {
                case 0:
                    co_await NextFrame();
                    break;
                case 1:
                    co_await Seconds(0.01f);
                    break;
                case 2:
                    co_await RealSeconds(0.02f);
                    break;
                case 3:
                    co_await NextPhysicsStep();
                    break;
                default:
                    co_await EndOfFrame();
                    break;
            }
            Life& life = churn->lives[serial];  // touches this component: freed memory would show
            if (life.destroys > 0) ++life.afterDestroy;
            churn->MaybeAct(40);
        }
    }

private:
    void Hook(bool create, bool destroy, int percent) {
        Life& life = churn->lives[serial];
        if (life.destroys > 0) ++life.afterDestroy;
        if (create) ++life.creates;
        if (destroy) ++life.destroys;
        churn->MaybeAct(percent);
    }
};

Churner* Churn::AnyChurner() { return AnyOf(churners); }

Churner& Churn::AddChurner(SceneObject& o) {
    Churner& c = o.AddWith<Churner>([&](Churner& n) {
        n.churn = this;
        n.serial = nextSerial++;
    });
    churners.emplace_back(&c);
    return c;
}

SceneObject& Churn::MakeObject(Scene* scene) {
    SceneObject& o = world->CreateObject("churn", scene);
    objects.emplace_back(&o);
    return o;
}

const char* const kScenes[] = {"ChurnA", "ChurnB", "ChurnC"};

void Churn::Act(bool outside) {
    ++ops;
    World& w = *world;
    SceneManager& scenes = w.scenes();
    const bool crowded = objects.size() > 400;
    switch (Pick(outside ? 17 : 16)) {
        case 0:
        case 1: {  // create a root or a child, sometimes in a named loaded scene
            if (crowded) break;
            Scene* scene =
                scenes.sceneCount() > 0 && Chance(30)
                    ? scenes.GetSceneAt(static_cast<int>(Pick(static_cast<size_t>(scenes.sceneCount()))))
                    : nullptr;
            SceneObject& o = MakeObject(scene);
            if (SceneObject* parent = AnyObject(); parent && parent != &o && Chance(40))
                o.transform().SetParent(&parent->transform(), Chance(50));
            if (Chance(80)) AddChurner(o);
            break;
        }
        case 2:
            if (SceneObject* o = AnyObject()) w.Destroy(o, Chance(30) ? 0.02f : 0.0f);
            break;
        case 3:
            if (SceneObject* o = AnyObject()) w.DestroyImmediate(o);
            break;
        case 4:
            if (Churner* c = AnyChurner()) Chance(50) ? w.DestroyImmediate(c) : w.Destroy(c);
            break;
        case 5:
            if (Churner* c = AnyChurner()) c->SetEnabled(!c->enabled());
            break;
        case 6:
            if (SceneObject* o = AnyObject()) o->SetActive(!o->activeSelf());
            break;
        case 7:
        case 8:
            if (Churner* c = AnyChurner()) {
                if (RoutineHandle h = c->StartRoutine(c->Wander(1 + static_cast<int>(Pick(4)))))
                    routines.push_back(h);
            }
            break;
        case 9:
            if (!routines.empty()) {
                const size_t i = Pick(routines.size());
                if (Churner* c = AnyChurner()) c->StopRoutine(routines[i]);
                routines[i] = routines.back();
                routines.pop_back();
            }
            break;
        case 10:
            if (!crowded) {
                Transform* parent = nullptr;
                if (SceneObject* p = AnyObject(); p && Chance(30)) parent = &p->transform();
                SceneObject* o = Chance(50) ? w.Instantiate("Prefabs/ChurnTree", Vector3(1, 2, 3),
                                                            Quat::Identity(), parent)
                                            : w.Instantiate("Prefabs/ChurnTree", parent);
                if (o) objects.emplace_back(o);
            }
            break;
        case 11:
            if (SceneObject* o = AnyObject(); o && !crowded) objects.emplace_back(&w.Instantiate(*o));
            break;
        case 12:
            if (SceneObject* a = AnyObject()) {
                SceneObject* b = AnyObject();
                a->transform().SetParent(b && Chance(70) ? &b->transform() : nullptr, Chance(50));
            }
            break;
        case 13:  // a single or additive load, at once or asynchronous
            if (Chance(50)) {
                scenes.LoadScene(kScenes[Pick(3)],
                                 Chance(30) ? LoadSceneMode::Single : LoadSceneMode::Additive);
            } else {
                scenes.LoadSceneAsync(kScenes[Pick(3)],
                                      Chance(30) ? LoadSceneMode::Single : LoadSceneMode::Additive);
            }
            break;
        case 14:
            if (scenes.sceneCount() > 0)
                scenes.UnloadSceneAsync(
                    *scenes.GetSceneAt(static_cast<int>(Pick(static_cast<size_t>(scenes.sceneCount())))));
            break;
        case 15:
            if (SceneObject* o = AnyObject(); o && Chance(20)) scenes.KeepAcrossLoads(*o);
            break;
        default:  // only from outside: frames
            static_cast<TestWorld&>(w).StepFrames(1 + static_cast<int>(Pick(3)), 0.016f);
            break;
    }
}

void RunChurn(uint64_t seed, uint64_t opLimit) {
    std::cerr << "kernel churn: seed " << seed << ", " << opLimit << " operations" << std::endl;
    SCOPED_TRACE("kernel churn seed " + std::to_string(seed));
    Churn churn(seed, opLimit);
    {
        TestWorld w;
        churn.world = &w;
        w.resources().RegisterTemplate("Prefabs/ChurnTree", [&](SceneObject& root) {
            churn.AddChurner(root);
            SceneObject& child = w.CreateObject("child");
            child.transform().SetParent(&root.transform());
            churn.AddChurner(child);
        });
        for (const char* name : kScenes) {
            w.scenes().Register(name, -1, [&](Scene& scene) {
                for (int i = 0; i < 4; ++i) churn.AddChurner(scene.Create("scene-root"));
            });
        }
        while (churn.more()) churn.Act(true);
        w.StepFrames(5, 0.016f);
        churn.ops = churn.limit;  // the world's own teardown runs no more operations
    }
    int created = 0;
    for (const auto& [serial, life] : churn.lives) {
        if (life.creates == 0 && life.destroys == 0) continue;  // never created: no hooks owed
        ++created;
        EXPECT_EQ(life.creates, 1) << "churner " << serial;
        EXPECT_EQ(life.destroys, 1) << "churner " << serial;
        EXPECT_EQ(life.afterDestroy, 0) << "churner " << serial;
    }
    EXPECT_GT(created, 0);
    if (::testing::Test::HasFailure()) std::cerr << "kernel churn failed with seed " << seed << std::endl;
}

TEST(KernelChurn, RandomProgramsFromOutsideAndFromHooks) {
    const uint64_t ops = EnvNumber("OLVEX_CHURN_OPS", 25000);
    const uint64_t seeds = EnvNumber("OLVEX_CHURN_SEEDS", 4);
    const uint64_t base = EnvNumber("OLVEX_CHURN_SEED_BASE", 1);
    for (uint64_t s = 0; s < seeds && !::testing::Test::HasFailure(); ++s) RunChurn(base + s, ops);
}

}  // namespace
}  // namespace engine
