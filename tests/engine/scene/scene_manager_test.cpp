/*
 * Steps a TestWorld frame by frame and checks when scene loads and unloads take hold. The tests
 * register the same three scenes and load "First" between frames, where a load happens at once.
 * Later loads are asked for from inside a frame, additively or asynchronously, and the tests then
 * look objects up by name. Since a builder makes one root object with a name of its own, finding
 * that name tells which scene is present.
 */
#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace engine {
namespace {

struct Marker : Component {};

// The number is the index that LoadScene(0) uses to reach "First"; "Hud" has -1 and is loaded by
// name.
void RegisterScenes(SceneManager& s) {
    s.Register("First", 0, [](Scene& scene) { scene.Create("first-root").Add<Marker>(); });
    s.Register("Second", 1, [](Scene& scene) { scene.Create("second-root"); });
    s.Register("Hud", -1, [](Scene& scene) { scene.Create("hud-root"); });
}

TEST(Scenes, SingleLoadReplacesAtTheEndOfTheFrameAndKeepsKeptObjects) {
    TestWorld w;
    RegisterScenes(w.scenes());
    ASSERT_TRUE(w.scenes().LoadScene(0));  // between frames: at once
    ASSERT_NE(w.Find("first-root"), nullptr);
    auto& kept = w.CreateObject("kept");
    w.scenes().KeepAcrossLoads(kept);
    Ref<SceneObject> keptRef = &kept;

    struct Loader : Component {
        bool asked = false;
        bool result = false;
        void OnFrame() override {
            if (asked) return;
            asked = true;
            result = world().scenes().LoadScene("Second");
        }
    };
    auto& loader = w.Find("first-root")->Add<Loader>();
    // A single load destroys this component during StepFrame, so the plain reference must not be
    // used afterwards. The Ref can still be tested and then reads as false.
    Ref<Loader> loaderRef = &loader;
    w.StepFrame();
    EXPECT_TRUE(w.log().lines().empty()) << w.log().Dump();
    EXPECT_FALSE(loaderRef) << "the old scene is gone within the frame that asked";
    EXPECT_NE(w.Find("second-root"), nullptr);
    EXPECT_EQ(w.scenes().GetActiveScene()->name(), "Second");
    // The kept object lives on without adding to the scene count.
    EXPECT_EQ(w.scenes().sceneCount(), 1);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(w.scenes().LoadScene("Nowhere"));
    EXPECT_TRUE(w.log().Contains("Scene 'Nowhere' couldn't be loaded"));
}

// A load asked for in a frame waits by name: scenes registered meanwhile move the registry.
TEST(Scenes, AQueuedLoadSurvivesRegistrationsThatMoveTheRegistry) {
    TestWorld w;
    RegisterScenes(w.scenes());
    w.scenes().LoadScene("First");
    struct Loader : Component {
        void OnFrame() override {
            if (!world().scenes().LoadScene("Second")) return;
            // A hundred new entries make the registry's storage grow while the load is still
            // queued, so an entry's old address would no longer serve.
            for (int i = 0; i < 100; ++i) world().scenes().Register("Filler" + std::to_string(i), -1, {});
            // Registered again: its entry moves to the end of the list.
            world().scenes().Register("Second", 1, [](Scene& scene) { scene.Create("second-again"); });
            SetEnabled(false);
        }
    };
    w.Find("first-root")->Add<Loader>();
    EXPECT_TRUE(w.scenes().IsLoadQueued("Second") == false);
    w.StepFrame();
    // The load looked its name up when it was carried out, after the handler, and so ran the newer
    // builder.
    EXPECT_NE(w.Find("second-again"), nullptr);
    EXPECT_EQ(w.scenes().GetActiveScene()->name(), "Second");
}

TEST(Scenes, AdditiveLoadSitsBesideTheActiveScene) {
    TestWorld w;
    RegisterScenes(w.scenes());
    w.scenes().LoadScene("First");
    w.scenes().LoadScene("Hud", LoadSceneMode::Additive);
    EXPECT_EQ(w.scenes().sceneCount(), 2);
    EXPECT_EQ(w.scenes().GetActiveScene()->name(), "First");
    EXPECT_NE(w.Find("hud-root"), nullptr);
    EXPECT_EQ(w.Find("hud-root")->scene()->name(), "Hud");
    auto op = w.scenes().UnloadSceneAsync("Hud");
    w.StepFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(w.Find("hud-root"), nullptr);
    EXPECT_EQ(w.scenes().sceneCount(), 1);
}

TEST(Scenes, AsyncLoadReportsProgressAndHoldsUntilActivationIsAllowed) {
    TestWorld w;
    RegisterScenes(w.scenes());
    w.scenes().LoadScene("First");
    // Progress climbs to 0.9 over four frames, 0.9 / 4 = 0.225 a frame, and stays there until
    // activation is allowed.
    w.scenes().asyncLoadFrames = 4;
    int loadedCalls = 0;
    std::string loadedName;
    auto onLoaded = Delegate<Scene&, LoadSceneMode>::FromCallable([&](Scene& s, LoadSceneMode) {
        ++loadedCalls;
        loadedName = s.name();
    });
    // Added after "First" was loaded, so the single call counted below is the one for "Second".
    w.scenes().AddSceneLoaded(onLoaded);
    auto op = w.scenes().LoadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    // Two frames more than the load needs, to show that progress holds at 0.9 and the old scene
    // stays.
    for (int i = 0; i < 6; ++i) {
        w.StepFrame();
        progress.push_back(op->progress());
    }
    EXPECT_FLOAT_EQ(progress[0], 0.225f);
    EXPECT_FLOAT_EQ(progress[3], 0.9f);
    EXPECT_FLOAT_EQ(progress[5], 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(w.Find("first-root"), nullptr);
    op->allowSceneActivation = true;
    w.StepFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(w.Find("first-root"), nullptr);
    EXPECT_NE(w.Find("second-root"), nullptr);
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_EQ(loadedName, "Second");
    EXPECT_EQ(w.scenes().LoadSceneAsync("Nowhere"), nullptr);
}

TEST(Scenes, RoutineAwaitsAnAsyncLoad) {
    TestWorld w;
    RegisterScenes(w.scenes());
    w.scenes().LoadScene("First");
    auto& keeper = w.CreateObject("keeper");
    // The routine runs on this object's component, so the object must outlive the load that the
    // routine waits for; otherwise the waiter would go with "First".
    w.scenes().KeepAcrossLoads(keeper);
    struct Waiter : Component {
        bool done = false;
        Routine Go() {
            co_await Wait(world().scenes().LoadSceneAsync("Second"));
            done = true;
        }
    };
    auto& waiter = keeper.Add<Waiter>();
    waiter.StartRoutine(waiter.Go());
    w.StepFrames(3);
    EXPECT_FALSE(waiter.done);
    w.StepFrames(3);
    EXPECT_TRUE(waiter.done);
    EXPECT_NE(w.Find("second-root"), nullptr);
}

}  // namespace
}  // namespace engine
