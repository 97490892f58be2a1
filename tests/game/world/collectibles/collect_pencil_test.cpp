// Pencils: picked up once, by the player walking in or by a call; after the wait they record their
// kind and are gone. A tool pencil counts as finding the sketchbook; the friend pencil records nothing.
#include "game/world/collectibles/collect_pencil.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/actors/player.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::CollectPencil;
using game::DrawingType;

class Pencils : public ::testing::Test {
protected:
    engine::TestWorld world;

    Pencils() { game::SaveGameManager::ResetForTests(); }
    ~Pencils() override { game::SaveGameManager::ResetForTests(); }

    // The kind is set inside the initialiser, so it is in place before the pencil's own set-up
    // reads it. The box is a trigger, which lets a walker stand inside it without being pushed
    // out.
    CollectPencil& Make(DrawingType type, engine::Vector3 at = {0, 0, 0}) {
        auto& object = world.CreateObject("Pencil");
        object.transform().SetPosition(at);
        object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({2, 2, 2});
            b.SetTrigger(true);
        });
        return object.AddWith<CollectPencil>([&](CollectPencil& p) { p.type = type; });
    }
    // A body tagged `tag` that comes to rest at `at`.
    void Walker(const char* tag, engine::Vector3 at) {
        auto& object = world.CreateObject("Walker");
        object.tag = tag;
        object.transform().SetPosition(at);
        // Kinematic, so gravity cannot pull the walker out of the pencil's box before the contact
        // is noticed.
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        object.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.5f); });
    }
    // Looks in the main game's record only; the expansion keeps its pencils in skarrowData, which
    // this does not see.
    static bool Holds(DrawingType type) {
        const auto& p = game::SaveGameManager::instance().saveData.collectedPencils;
        return std::find(p.begin(), p.end(), type) != p.end();
    }
};

TEST_F(Pencils, EachKindRecordsAfterTheWaitAndIsGone) {
    struct Case {
        DrawingType type;
        bool recorded;
        bool sketchbook;
    };
    for (const Case c : {Case{DrawingType::Sword, true, true}, Case{DrawingType::Pickaxe, true, true},
                         Case{DrawingType::Key, true, true}, Case{DrawingType::Leaf, true, false},
                         Case{DrawingType::Friend, false, false}}) {
        SCOPED_TRACE(game::ToString(c.type));
        // Without a reset for each case, the sketchbook flag set by the sword would still be true
        // when the leaf, which must not set it, is checked.
        game::SaveGameManager::ResetForTests();
        CollectPencil& pencil = Make(c.type);
        // The Ref turns false once the pencil is destroyed, so it can be asked after the wait,
        // when the plain reference may no longer be used.
        engine::Ref<CollectPencil> ref = &pencil;
        world.StepFrame();
        pencil.OnCollect();
        EXPECT_TRUE(pencil.pickedUp);
        // The two steps close in on the 2.5 s wait: at 2.4 s nothing is recorded and the pencil
        // still exists, at 2.6 s it is recorded and gone.
        world.StepSeconds(2.4f);
        EXPECT_FALSE(Holds(c.type));
        ASSERT_TRUE(ref);
        world.StepSeconds(0.2f);
        EXPECT_EQ(Holds(c.type), c.recorded);
        EXPECT_EQ(game::SaveGameManager::instance().saveData.sketchbookCollected, c.sketchbook);
        EXPECT_FALSE(ref) << "gone once collected";
    }
}

TEST_F(Pencils, OnlyThePlayerWalkingInPicksItUpAndOnlyOnce) {
    // Three pairs stand 10 units apart, far more than the 2-unit boxes reach, so each walker
    // touches its own pencil only. The first has the wrong tag, the second meets a pencil that
    // cannot be collected, and the third should succeed.
    CollectPencil& other = Make(DrawingType::Egg, {10, 0, 0});
    Walker("Untagged", {10, 0, 0});
    CollectPencil& held = Make(DrawingType::Rain, {20, 0, 0});
    held.canCollect = false;
    Walker("Player", {20, 0, 0});
    CollectPencil& pencil = Make(DrawingType::Ice, {30, 0, 0});
    Walker("Player", {30, 0, 0});
    world.StepFrames(5);
    EXPECT_FALSE(other.pickedUp);
    EXPECT_FALSE(held.pickedUp);
    ASSERT_TRUE(pencil.pickedUp);

    pencil.OnCollect();  // the contact stays and a call comes too: still one collection
    world.StepSeconds(3);
    const auto& p = game::SaveGameManager::instance().saveData.collectedPencils;
    // Counts rather than searches, since a second collection would show up as a duplicate entry.
    EXPECT_EQ(std::count(p.begin(), p.end(), DrawingType::Ice), 1);
    EXPECT_FALSE(Holds(DrawingType::Egg));
}

TEST_F(Pencils, APencilOfAKindAlreadyFoundInTheGameBeingPlayedIsGoneWhenSwitchedOn) {
    game::SaveGameManager& save = game::SaveGameManager::instance();
    // The two records hold different kinds, so a pencil that looked in the wrong one would give
    // the opposite result in each case that has destroyIfCollected set.
    save.saveData.collectedPencils = {DrawingType::Pickaxe};
    save.skarrowData.collectedPencils = {DrawingType::Sword};
    engine::FakeExpansion expansion{world};
    struct Case {
        bool dlc;
        DrawingType type;
        bool destroyIfCollected, stays;
    };
    for (const Case c :
         {Case{false, DrawingType::Pickaxe, true, false}, Case{false, DrawingType::Sword, true, true},
          Case{true, DrawingType::Pickaxe, true, true}, Case{true, DrawingType::Sword, true, false},
          Case{false, DrawingType::Pickaxe, false, true}}) {
        SCOPED_TRACE(game::ToString(c.type) + (c.dlc ? " in the expansion" : "") +
                     (c.destroyIfCollected ? "" : " kept"));
        expansion.running = c.dlc;
        auto& object = world.CreateObject("Pencil");
        // Switched off before the pencil is added, so its check against the record waits for
        // SetActive(true). The frame in between shows that an inactive pencil stays even when its
        // kind was already found.
        object.SetActive(false);
        object.AddWith<CollectPencil>([&](CollectPencil& p) {
            p.type = c.type;
            p.destroyIfCollected = c.destroyIfCollected;
        });
        engine::Ref<engine::SceneObject> ref = &object;
        world.StepFrame();
        ASSERT_TRUE(ref);  // switched off, it waits
        object.SetActive(true);
        world.StepFrame();
        EXPECT_EQ(static_cast<bool>(ref), c.stays);
        // A pencil that rightly stayed is removed by hand, and the frame after it lets the removal
        // finish before the next case.
        if (ref) world.Destroy(ref.get());
        world.StepFrame();
    }
}

TEST_F(Pencils, ACollectedPencilRefreshesTheBarsAndAToolWithNothingDrawnOpensTheCanvas) {
    auto& manager = world.CreateObject("DrawingManager").Add<game::DrawingManager>();
    engine::FakePlayerScreen screen{world};
    game::DrawingData sword;
    sword.type = DrawingType::Sword;
    sword.name = "Blade";
    sword.lines.emplace();
    // With a sword already drawn, the sword pencil has no reason to open the canvas. No key is
    // saved, so the key pencil does open it, while the leaf is no tool and never asks for one.
    game::SaveGameManager::instance().SaveDrawingToFirstAvailable(sword, false);
    struct Case {
        DrawingType type;
        bool canvas;
    };
    for (const Case c :
         {Case{DrawingType::Leaf, false}, Case{DrawingType::Sword, false}, Case{DrawingType::Key, true}}) {
        SCOPED_TRACE(game::ToString(c.type));
        screen.refreshes = 0;
        // A drawing left open by an earlier case would make currentDrawing non-null and spoil the
        // check of the next one.
        if (manager.currentDrawing) manager.CancelCurrentDrawing(nullptr);
        world.StepFrame();
        CollectPencil& pencil = Make(c.type);
        world.StepFrame();
        pencil.OnCollect();
        world.StepSeconds(2.6f);
        EXPECT_EQ(screen.refreshes, 1);
        EXPECT_EQ(manager.currentDrawing != nullptr, c.canvas);
        // The check above does not stop the test on failure, so the pointer is tested again before
        // it is followed.
        if (c.canvas && manager.currentDrawing) EXPECT_EQ(manager.currentDrawing->drawingType, c.type);
    }
}

}  // namespace
