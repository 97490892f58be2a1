/*
 * Checks how a tool changes hands between the player and a miner through InteractableNPC. HandOver
 * builds a scene with both figures, and the tests equip tools, call Interact and step a frame
 * before looking at the result. The tool goes to the figure with empty hands, and the hands used
 * follow from the side each figure stands on. With both hands full, or with a scared miner, the
 * tools stay where they are.
 */
#include "game/world/npcs/interactable_npc.hpp"

#include <gtest/gtest.h>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "content/texts/npc_drawings.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "tests/game/actors/stickman_fixture.hpp"
#include "tests/game/cinematics/camera_fixture.hpp"

namespace game {
namespace {

// The player with a drawn body at the origin and a miner with the content's drawings at `minerX`.
struct HandOver : CameraScene {
    NPC* miner = nullptr;
    InteractableNPC* target = nullptr;

    explicit HandOver(float minerX, StickmanVariant mood = StickmanVariant::Default) {
        SaveGameManager::ResetForTests();
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        content::RegisterNPCDrawings(world);
        auto& body = world.CreateObject("Body").Add<StickmanDrawing>();
        figure->SetStickmanDrawing(body);
        body.LoadDrawing(actors_test::FigureRecord(), false);

        auto& object = world.CreateObject("Miner");
        // The object stays inactive until its tag, body, miner type and mood are set, so that no
        // component becomes active half configured.
        object.SetActive(false);
        object.tag = "Miner";
        object.transform().SetPosition({minerX, 0, 0});
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.SetEnabled(false); });
        miner = &object.AddWith<NPC>([&](NPC& n) {
            n.stickmanType = StickmanType::Miner;
            n.defaultVariant = mood;
        });
        target = &object.AddWith<InteractableNPC>([](InteractableNPC& t) {
            // ToolType::None is listed because the player also interacts with empty hands, to take
            // the tool back.
            t.supportedToolTypes = {ToolType::Pickaxe, ToolType::None};
        });
        object.SetActive(true);
        Step();
    }
    actors_test::FakeTool& Pickaxe() {
        auto& tool = world.CreateObject("Pickaxe").Add<actors_test::FakeTool>();
        tool.type = ToolType::Pickaxe;
        return tool;
    }
};

TEST(InteractableNPC, TheHeldToolGoesToWhoeverHasNoneFacingEachOthersHands) {
    HandOver s(5);
    EXPECT_EQ(s.target->npc(), s.miner);
    auto& pickaxe = s.Pickaxe();
    s.figure->Equip(&pickaxe, false);
    s.target->Interact(ToolType::Pickaxe, 1, OlvexColor::None, s.figure);
    // Interact only leaves the request pending; the exchange is looked at after the next frame.
    s.Step();
    EXPECT_EQ(s.figure->activeHand, Hand::Right) << "the giver on the left reaches with the right hand";
    EXPECT_EQ(s.miner->activeHand, Hand::Left);
    EXPECT_FALSE(s.figure->activeTool);
    EXPECT_EQ(s.miner->activeTool.get(), &pickaxe);
    EXPECT_EQ(pickaxe.removals, 0) << "handed over, not destroyed";

    s.target->Interact(ToolType::None, 0, OlvexColor::None, s.figure);
    s.Step();
    EXPECT_EQ(s.figure->activeTool.get(), &pickaxe) << "empty hands take it back";
    EXPECT_EQ(s.miner->activeHand, Hand::Left) << "the giver is on the right now";
    // Both hands are the same as in the first exchange although giver and taker have swapped: the
    // player is still on the left, at 0, and the miner on the right, at 5.
    EXPECT_EQ(s.figure->activeHand, Hand::Right);

    auto& spare = s.Pickaxe();
    s.miner->Equip(&spare, false);
    // Called directly, so no frame is needed before the checks.
    s.target->OnInteraction();  // both hands full: nothing changes hands
    EXPECT_EQ(s.figure->activeTool.get(), &pickaxe);
    EXPECT_EQ(s.miner->activeTool.get(), &spare);
}

TEST(InteractableNPC, AScaredTownspersonNeitherTakesNorGives) {
    HandOver s(5, StickmanVariant::Scared);
    auto& pickaxe = s.Pickaxe();
    s.figure->Equip(&pickaxe, false);
    s.target->Interact(ToolType::Pickaxe, 1, OlvexColor::None, s.figure);
    // The refusal comes within Interact itself: nothing is left pending for the next frame to
    // carry out.
    EXPECT_FALSE(s.target->interactionPending());
    s.Step();
    EXPECT_EQ(s.figure->activeTool.get(), &pickaxe);
    EXPECT_FALSE(s.miner->activeTool);
}

}  // namespace
}  // namespace game
