// "Level 1" read from its file: the pieces the road and its demos rely on are there under their names,
// the built parts make their meshes and materials as the level starts, and the cutscene's steps come
// back from the file's list of records with their references into the level.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/components/level_pieces.hpp"
#include "content/content.hpp"
#include "content/props/tiled_block.hpp"
#include "content/scenes/level_one.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/actors/damage_creature_trigger.hpp"
#include "game/cinematics/camera_zoom_zone.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/cutscene_trigger.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/quality/quality_manager.hpp"
#include "game/world/checkpoints/checkpoint.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "game/world/rocks/choppable_rock.hpp"
#include "tests/support/test_world.hpp"

namespace {

// Loads the first level into a world of its own for each test and then only looks at what the load
// produced. The constructor registers the content, loads the scene and steps two frames, in that
// order, so the work done as objects start has run before a test body looks. The tests reach
// objects by path through one lookup and read their components. References are compared by
// address, which shows that they lead to the live objects of the loaded scene and not to equal
// copies.
struct LevelOneFile : ::testing::Test {
    engine::TestWorld world;
    LevelOneFile() {
        content::RegisterAll(world);
        // ASSERT cannot be used in a constructor, so a failed load is recorded here and the test
        // body still runs.
        EXPECT_TRUE(world.scenes().LoadScene(content::kLevelOneScene));
        world.StepFrames(2);
    }
    // A slash steps from parent to child, as in "Rock Three/Tap Box"; the tests treat null as not
    // found.
    engine::SceneObject* At(const char* path) { return world.Find(path); }
};

TEST_F(LevelOneFile, HoldsEachPieceUnderItsName) {
    using Check = std::function<bool(engine::SceneObject&)>;
    // Each row pairs a path with its own check. std::function gives the different lambdas one
    // type, so they fit in one array.
    const struct {
        const char* path;
        Check holds;
    } pieces[] = {
        {"Pickaxe Pencil",
         [](auto& o) { return o.template Get<game::CollectPencil>()->type == game::DrawingType::Pickaxe; }},
        {"Rock Two",
         [](auto& o) {
             auto* rock = o.template Get<game::ChoppableRock>();
             // Supporting the pickaxe is not enough: the look must also refer to this very rock
             // component, not just to some rock.
             return rock && rock->Supports(game::ToolType::Pickaxe) &&
                    o.template Get<content::RockLook>()->rock.get() == rock;
         }},
        {"Rock Three/Tap Box", [](auto& o) { return o.layer == 15; }},
        {"Checkpoint", [](auto& o) { return o.template Get<game::Checkpoint>() != nullptr; }},
        {"PlayerSpawn", [](auto& o) { return o.template Get<game::Checkpoint>() != nullptr; }},
        {"Fall Hole Hazard",
         [](auto& o) { return o.template Get<game::DamageCreatureTrigger>()->damage == 100; }},
        {"Zoom Zone",
         [](auto& o) { return o.template Get<game::CameraZoomZone>()->level == game::ZoomLevel::Near; }},
        {"Another Rock Trigger",
         [](auto& o) { return o.template Get<game::CutsceneTrigger>()->cutscene->name() == "Another Rock"; }},
        {"Miner",
         [](auto& o) { return o.template Get<game::NPC>()->stickmanType == game::StickmanType::Miner; }},
        {"Music/Level1Calm",
         [](auto& o) {
             auto* layer = o.template Get<game::DynamicMusic>();
             // At the start the calm layer is queued and the combat layer, checked in the next
             // row, is not.
             return layer->queue == game::MusicQueue::Calm && layer->queued;
         }},
        {"Music/Level1Combat", [](auto& o) { return !o.template Get<game::DynamicMusic>()->queued; }},
        {"QualityManager",
         [](auto& o) {
             auto* q = o.template Get<game::QualityManager>();
             return q->terrain && q->terrain->name() == "Ground Tiles" && q->fog && q->fog->name() == "Fog";
         }},
    };
    for (const auto& piece : pieces) {
        // All rows fail on the same two lines below, so the trace adds the path that tells them
        // apart.
        SCOPED_TRACE(piece.path);
        engine::SceneObject* o = At(piece.path);
        // A missing object ends the whole test, since the check dereferences it; a check that
        // merely fails lets the later rows run.
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(piece.holds(*o));
    }
}

TEST_F(LevelOneFile, TheBuiltPartsMakeTheirMeshesAndMaterialsAsTheLevelStarts) {
    for (const char* name : {"Ledge Stones", "Rope Post Left"}) {
        engine::SceneObject* block = At(name);
        ASSERT_NE(block, nullptr) << name;
        EXPECT_EQ(block->Get<engine::MeshFilter>()->sharedMesh->name, "Cube Instance") << name;
        auto texture = block->Get<engine::MeshRenderer>()->sharedMaterial()->mainTexture();
        ASSERT_NE(texture, nullptr) << name;
        // Without Repeat, texture coordinates past 1 would smear the edge pixels instead of
        // tiling.
        EXPECT_EQ(texture->wrapMode, engine::TextureWrapMode::Repeat) << "the pattern repeats by size";
    }
    auto near = At("Ground Tiles")->Get<engine::MeshRenderer>()->sharedMaterial();
    auto far = At("Ground Beyond Tiles")->Get<engine::MeshRenderer>()->sharedMaterial();
    // Checked before the comparison, because two missing materials would also be equal.
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(far, near) << "both stretches wear one material, so a shader change reaches both";
    auto fog = At("Fog")->Get<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->shader()->name, "Shaders/FogShader");
    EXPECT_NE(fog->mainTexture(), nullptr);
    auto hemp = At("Rope")->Get<engine::LineRenderer>()->sharedMaterial();
    ASSERT_NE(hemp, nullptr);
    ASSERT_NE(hemp->mainTexture(), nullptr);
    EXPECT_EQ(hemp->mainTexture()->wrapMode, engine::TextureWrapMode::Repeat);
}

TEST_F(LevelOneFile, TheCutscenesStepsComeBackWithTheirTargets) {
    engine::SceneObject* holder = At("CutsceneController/Another Rock");
    ASSERT_NE(holder, nullptr);
    const auto& steps = holder->Get<game::Cutscene>()->instructions;
    // Must stop the test on a mismatch: indexes up to 5 are read below, and a shorter list would
    // be read past its end.
    ASSERT_EQ(steps.size(), 6u);
    using Type = game::CutsceneInstructionType;
    EXPECT_EQ(steps[0].instructionType, Type::Camera);
    EXPECT_EQ(steps[0].cameraInfo.targetTransform.get(), &At("Player")->transform());
    EXPECT_EQ(steps[0].cameraInfo.zoom, 0.7f);
    EXPECT_EQ(steps[1].instructionType, Type::Stickman);
    // The x of 13 is also where the play-through test expects the figure to end up, within 1.
    EXPECT_EQ(steps[1].stickmanInfo.walkInfo.walkPosition, engine::Vector2(13, 7));
    EXPECT_EQ(steps[1].stickmanInfo.walkInfo.walkSpeed, 0.8f);
    EXPECT_TRUE(steps[1].waitForFinish);
    EXPECT_EQ(steps[2].stickmanInfo.type, game::StickmanCutsceneAction::Speech);
    EXPECT_EQ(steps[2].stickmanInfo.speechInfo.text, "Level1AnotherRock");
    // Read before step 3 here, but it comes later in the list: step 2 carries the text, step 3
    // aims the camera, and step 4 turns the speech off.
    EXPECT_FALSE(steps[4].stickmanInfo.speechInfo.show);
    EXPECT_EQ(steps[3].cameraInfo.targetPosition, engine::Vector3(18, 1.6f, 8));
    EXPECT_EQ(steps[5].cameraInfo.state, game::CameraCutsceneAction::End);
    // What the file leaves out is a fresh step's.
    EXPECT_EQ(steps[5].stickmanInfo.speechInfo.fontSize, 48);
    // A record filled with zeros would fail here, as 0 is neither the font size of 48 nor the
    // speed of 1.
    EXPECT_EQ(steps[5].cameraInfo.cameraSpeed, 1.0f);
}

}  // namespace
