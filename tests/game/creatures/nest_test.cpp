/*
 * Covers what a nest offers to eggs and hatchlings: whether it holds a hatchling, whether an egg
 * has claimed it, how it burns up, and the puzzle key it records. Some checks go through the
 * EggNest interface while others read the Nest directly, so both views have to agree. Binding and
 * destruction take effect when the world steps. The saving test also relies on process-wide
 * singletons, which it resets before and after use.
 */
#include "game/creatures/nest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/creatures/hatchlings/hatchable.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

TEST(Nest, EmptyUntilAHatchlingBindsAndItsObjectIsTheToggledOne) {
    engine::TestWorld world;
    Nest& nest = world.CreateObject("Nest").AddWith<Nest>([](Nest& n) { n.hatchType = HatchType::Bird; });
    const EggNest& asked = nest;
    EXPECT_TRUE(asked.IsEmpty());
    EXPECT_EQ(nest.hatchedObject(), nullptr);
    EXPECT_EQ(asked.Hatches(), HatchType::Bird);

    engine::SceneObject& chick = world.CreateObject("Chick");
    // Setting this one reference is enough: both IsEmpty and hatchedObject answer from it, with no
    // separate flag to keep in step.
    nest.hatchable = chick.Add<Hatchable>();
    EXPECT_FALSE(asked.IsEmpty());
    EXPECT_EQ(nest.hatchedObject(), &chick);

    // The hatchling gone, the nest is empty again and nothing dangles.
    world.Destroy(&chick);
    // The destroyed hatchling is gone after this frame, and the nest's reference to it then reads
    // as null.
    world.StepFrame();
    EXPECT_TRUE(asked.IsEmpty());
    EXPECT_EQ(nest.hatchedObject(), nullptr);
}

TEST(Nest, ClaimedAndFreedByEggs) {
    engine::TestWorld world;
    Nest& nest = world.CreateObject("Nest").Add<Nest>();
    EggNest& asked = nest;
    asked.SetOccupied();
    EXPECT_TRUE(nest.occupied);
    asked.SetFree();
    EXPECT_FALSE(asked.IsOccupied());
    // The interface hands back the very same Nest, compared by address.
    EXPECT_EQ(&asked.nestComponent(), &nest);
}

// A nest whose look has an animator with the "Hatch" trigger, or a bare one.
Nest& MakeNest(engine::TestWorld& world, engine::Vector3 at, bool withAnimator, const char* name = "Nest") {
    engine::SceneObject& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    // The animator sits on a child object, so the nest has to find it below itself and not on its
    // own object.
    if (withAnimator) {
        auto controller = std::make_shared<engine::AnimatorController>("TestNest");
        controller->AddLayer("Base").AddState("Idle");
        controller->AddTrigger("Hatch");
        engine::SceneObject& look = world.CreateObject("Look");
        look.transform().SetParent(&o.transform(), false);
        look.Add<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(controller));
    }
    return o.Add<Nest>();
}

TEST(Nest, BurntUpItGoesTwoSecondsLaterButANestWithNothingToShowItStays) {
    engine::TestWorld world;
    // Refs are used because the animated nest is destroyed during the test and a plain reference
    // to it would dangle.
    const engine::Ref<Nest> animated(MakeNest(world, {}, true));
    const engine::Ref<Nest> bare(MakeNest(world, {5, 0, 0}, false));
    animated->BurnUp();
    bare->BurnUp();
    // 1.95 s stops just short of the two seconds, and the next 0.1 s brings the total to 2.05 s,
    // past them.
    world.StepSeconds(1.95f);
    EXPECT_TRUE(animated);
    world.StepSeconds(0.1f);
    EXPECT_FALSE(animated);
    // The bare nest was told to burn up too; about five seconds later it is still there because it
    // has no animator to play the burning.
    world.StepSeconds(3);
    EXPECT_TRUE(bare);
}

TEST(Nest, AHatchlingBindsToTheNearestActiveNestAndTheFirstListedOnATie) {
    engine::TestWorld world;
    // The chick stands at the origin, so First and Second are both exactly 2 away and creation
    // order breaks the tie.
    Nest& first = MakeNest(world, {-2, 0, 0}, false, "First");
    Nest& second = MakeNest(world, {2, 0, 0}, false, "Second");
    Nest& hidden = MakeNest(world, {0.5f, 0, 0}, false, "Hidden");
    // At 0.5 from the chick this nest would win on distance; being inactive rules it out.
    hidden.sceneObject().SetActive(false);
    Nest& far = MakeNest(world, {0, 0, 9}, false, "Far");

    engine::SceneObject& chick = world.CreateObject("Chick");
    Hatchable& hatchling = chick.Add<Hatchable>();
    // The hatchling looks for its nest during this step, and the binding is set on both sides: its
    // nest and the nest's hatchable.
    world.StepFrame();
    EXPECT_EQ(hatchling.nest.get(), &first);
    EXPECT_EQ(first.hatchable.get(), &hatchling);
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_TRUE(far.IsEmpty());

    // Strictly nearer wins.
    engine::SceneObject& other = world.CreateObject("Other");
    other.transform().SetPosition({1.5f, 0, 0});
    Hatchable& near = other.Add<Hatchable>();
    world.StepFrame();
    // From x = 1.5, Second is 0.5 away and First 3.5, so the distance now decides and not the
    // order.
    EXPECT_EQ(near.nest.get(), &second);
}

TEST(Nest, APuzzleKeyIsRecordedAndSavedOnceOnly) {
    engine::TestWorld world;
    // A temporary data folder and fresh singletons keep earlier saves and the state of other tests
    // out of the counts below.
    engine::Platform::current().UseTemporaryDataFolder();
    FileService::ResetForTests();
    SaveGameManager::ResetForTests();
    // Reads the stored text itself, so a key that was added in memory but never written does not
    // pass.
    auto stored = [] {
        std::string text;
        FileService::instance().Read(SaveGameManager::skarrowDataKey,
                                     [&](const std::string& t) { text = t; });
        return text;
    };
    // Counts the exact key among the completed puzzles, so a duplicate shows as 2, which a plain
    // presence check would miss.
    auto count = [](const std::string& key) {
        const auto& done = SaveGameManager::instance().skarrowData.completedPuzzles;
        return std::count(done.begin(), done.end(), std::optional<std::string>(key));
    };

    Nest& plain = MakeNest(world, {}, false);
    plain.SetOccupied();
    EXPECT_TRUE(plain.occupied);
    EXPECT_EQ(stored(), "");  // no key: nothing saved

    Nest& keyed = MakeNest(world, {}, false);
    keyed.puzzleKey = "room4nest";
    keyed.SetOccupied();
    EXPECT_EQ(count("room4nest"), 1);
    EXPECT_NE(stored().find("room4nest"), std::string::npos);

    // A second egg later neither adds the key again nor saves.
    FileService::instance().Write(SaveGameManager::skarrowDataKey, "untouched");
    // The stored text was just replaced by a marker. If occupying the nest again saved once more,
    // the marker would be overwritten.
    keyed.SetFree();
    keyed.SetOccupied();
    EXPECT_EQ(count("room4nest"), 1);
    EXPECT_EQ(stored(), "untouched");
    SaveGameManager::ResetForTests();
    FileService::ResetForTests();
}

}  // namespace
}  // namespace game
