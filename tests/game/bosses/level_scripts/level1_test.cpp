// The first level's story: trees that clear the clouds and warm the land and give a gift when all
// glow, the rats whose last death makes the village safe, and the pit rat that frightens the
// villagers and, beaten in a safe village, brings their thanks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/bosses/level_scripts/puzzle_controller_level1.hpp"
#include "game/core/scenes/additive_level_loader.hpp"
#include "game/creatures/ambient/cloud.hpp"
#include "game/creatures/enemies/enemy_rat.hpp"
#include "game/world/checkpoints/checkpoint.hpp"
#include "game/world/trees/tree_behavior.hpp"
#include "tests/game/bosses/level_scripts/story_fixture.hpp"

namespace game {
namespace {

using engine::Color;

// The two ends of the tint. The channels differ from each other and between the ends, so a swapped
// or untouched channel shows: one tree of five gives red 0.2 + 0.2 * 0.7 = 0.34, green 0.1 + 0.2 *
// 0.7 = 0.24 and blue 0.3 + 0.2 * 0.3 = 0.36.
const Color kEvil{0.2f, 0.1f, 0.3f, 1};
const Color kGood{0.9f, 0.8f, 0.6f, 1};

// Builds the level around the script. The trees, clouds and rats are not handed over in the wiring
// below: the script finds them in the world by itself, so they have to exist before it does. The
// raw pointers kept here belong to the world and dangle once their object is destroyed.
struct Level1 : StoryScene {
    PuzzleControllerLevel1* script = nullptr;
    std::vector<TreeBehavior*> trees;
    std::vector<Cloud*> clouds;
    std::vector<EnemyRat*> rats;
    engine::MeshRenderer* ground = nullptr;
    std::vector<NPC*> villagers;  // scientist, chef, miner, farmer, fisherman
    Checkpoint* checkpoint = nullptr;
    Cutscene* chefHeart = nullptr;
    std::shared_ptr<const engine::AudioClip> greet = engine::AudioClip::Tone("greet", 440, 0.05f);
    std::shared_ptr<const engine::AudioClip> panic = engine::AudioClip::Tone("panic", 330, 0.05f);
    std::shared_ptr<const engine::AudioClip> celebrate = engine::AudioClip::Tone("celebrate", 550, 0.05f);

    explicit Level1(int treeCount = 5, int ratCount = 2, bool withVillagers = false) {
        // The probe notes the texts sent on this channel, which is how the tests see a cutscene
        // asked for by name. It subscribes before the script exists, so no request can be missed.
        bus->Subscribe("cutscene", {probe, &StepProbe::Hear});
        for (int i = 0; i < treeCount; ++i) trees.push_back(&world.CreateObject("Tree").Add<TreeBehavior>());
        for (int i = 0; i < 2; ++i) clouds.push_back(&world.CreateObject("Cloud").Add<Cloud>());
        for (int i = 0; i < ratCount; ++i) rats.push_back(&world.CreateObject("Rat").Add<EnemyRat>());
        auto& groundObject = world.CreateObject("Ground");
        ground = &groundObject.Add<engine::MeshRenderer>();
        ground->SetSharedMaterial(std::make_shared<engine::Material>());
        chefHeart = &AddCutscene("ChefHeart", {Saying("chef heart")});
        auto& loader = world.CreateObject("Pit Part").Add<AdditiveLevelLoader>();
        checkpoint = &world.CreateObject("Final Checkpoint").AddWith<Checkpoint>([&](Checkpoint& c) {
            // The checkpoint starts with a reload set; otherwise the test that expects the pit
            // rat's defeat to clear it would pass without anything having happened.
            c.levelReload = &loader;
        });
        if (withVillagers) {
            // The order is a contract: the wiring below and the tests pick villagers by index,
            // such as 1 for the chef and 3 for the farmer. They stand ten units apart, at x = 20,
            // 30, 40, 50 and 60.
            const char* names[] = {"Scientist", "Chef", "Miner", "Farmer", "Fisherman"};
            for (int i = 0; i < 5; ++i)
                villagers.push_back(&Villager(names[i], {static_cast<float>(20 + 10 * i), 0, 0}));
        }
        script =
            &world.CreateObject("Level 1").AddWith<PuzzleControllerLevel1>([&](PuzzleControllerLevel1& s) {
                s.evilGroundColor = kEvil;
                s.goodGroundColor = kGood;
                s.tintableGround = {ground};
                s.chefHeartCutscene = chefHeart;
                s.finalCheckPoint = checkpoint;
                s.treeRewardStickman = "Drawing Data/TreeReward";
                // Without villagers the script's five villager fields are left as they are, and
                // the tree tests run that way.
                if (withVillagers) {
                    s.scientist = villagers[0];
                    s.chef = villagers[1];
                    s.miner = villagers[2];
                    s.farmer = villagers[3];
                    s.fisherman = villagers[4];
                }
                // One clip serves four greetings and one serves all five panics, so the tests can
                // tell which kind of sound a villager got, but not whose. The chef has a
                // celebration where the others have a greeting.
                s.minerGreet = s.scientistGreet = s.fishermanGreet = s.farmerGreet = greet;
                s.chefCelebrate = celebrate;
                s.chefPanic = s.farmerPanic = s.scientistPanic = s.minerPanic = s.fishermanPanic = panic;
            });
        Step();
    }
    // The flag goes up before the message, because the script counts the glowing trees when it
    // hears "glow"; the other way round this tree would be left out. The index must name a tree
    // that still exists.
    void Glow(int i) {
        trees[i]->glowing = true;
        Publish("tree", "glow");
    }
    Color Background() const { return cameraObject.Get<engine::Camera>()->backgroundColor; }
    // Compares red, green and blue within 1e-5, enough for the rounding of an interpolation. Alpha
    // is not compared.
    static bool Near(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f;
    }
};

TEST(PuzzleControllerLevel1, TheLandStartsEvilAndEachGlowingTreeClearsTheCloudsAndWarmsIt) {
    Level1 s;
    EXPECT_EQ(s.script->totalTrees(), 5);
    EXPECT_EQ(s.script->totalRats(), 2);
    EXPECT_TRUE(Level1::Near(s.Background(), kEvil));
    EXPECT_TRUE(Level1::Near(s.ground->material()->color(), kEvil));

    s.Glow(0);
    // One tree of five is a share of 0.2, and that one share drives three things: the clouds' fade
    // target, the camera's background and the ground's material.
    const Color fifth = engine::Lerp(kEvil, kGood, 0.2f);
    for (Cloud* c : s.clouds) EXPECT_FLOAT_EQ(c->fadeTarget(), 0.2f);
    EXPECT_TRUE(Level1::Near(s.Background(), fifth));
    EXPECT_TRUE(Level1::Near(s.ground->material()->color(), fifth));
    s.Publish("tree", "wilt");  // another text: nothing
    // A second tree glows in silence. Had "wilt" caused a recount, the target would now be 0.4;
    // staying at 0.2 shows that the text is checked, not only the channel.
    s.trees[1]->glowing = true;
    s.Publish("tree", "wilt");
    EXPECT_FLOAT_EQ(s.clouds[0]->fadeTarget(), 0.2f);
    // The target jumps at once but the fade itself needs frames to follow, so after a second it is
    // only required to have left 0 without passing 0.2.
    s.StepSeconds(1);
    EXPECT_GT(s.clouds[0]->fade(), 0);
    EXPECT_LE(s.clouds[0]->fade(), 0.2f);
    EXPECT_TRUE(s.secrets->secrets.empty());
}

TEST(PuzzleControllerLevel1, AllFiveTreesGiveTheGiftOnceAndTheScriptStopsListening) {
    Level1 s;
    // Four of five is the last state without a gift, which pins the condition to all trees and not
    // to most of them.
    for (int i = 0; i < 4; ++i) s.Glow(i);
    EXPECT_TRUE(s.secrets->secrets.empty());
    EXPECT_FALSE(s.script->allTreesGlowing());
    s.Glow(4);
    EXPECT_EQ(s.secrets->secrets, std::vector<std::string>{"Drawing Data/TreeReward"});
    EXPECT_TRUE(s.script->allTreesGlowing());
    EXPECT_TRUE(Level1::Near(s.Background(), kGood));
    for (Cloud* c : s.clouds) EXPECT_FLOAT_EQ(c->fadeTarget(), 1);
    // Every tree still glows, so a script that went on listening would count five again and give
    // the gift a second time.
    s.Publish("tree", "glow");
    EXPECT_EQ(s.secrets->secrets.size(), 1u);
}

// A checkpoint's reload can destroy trees the script found; they are skipped, never read.
TEST(PuzzleControllerLevel1, TreesDestroyedByAReloadAreSkippedWhenCounting) {
    Level1 s;
    s.world.Destroy(&s.trees[4]->sceneObject());
    // The destruction is given a frame to take effect before the script counts. From here on
    // trees[4] must not be touched, so only trees 0 to 3 glow.
    s.Step();
    for (int i = 0; i < 3; ++i) s.Glow(i);
    // The total stays at the five found at the start: three glowing trees give 3 / 5 = 0.6, where
    // a total lowered to four would give 0.75. With the fifth tree gone, the share ends at 0.8 and
    // the gift is not reached.
    EXPECT_FLOAT_EQ(s.clouds[0]->fadeTarget(), 0.6f);
    EXPECT_TRUE(s.secrets->secrets.empty());
    s.Glow(3);
    EXPECT_FLOAT_EQ(s.clouds[0]->fadeTarget(), 0.8f);
}

TEST(PuzzleControllerLevel1, TheLastRatMakesTheVillageSafeOnceAndChangesTheVillagersLines) {
    Level1 s(5, 2, true);
    s.rats[0]->Die();
    // One rat is dead and one is left. An unrelated text must not be taken for the second death.
    s.Publish("rat", "squeak");
    EXPECT_FALSE(s.script->safe());
    // No message is published by hand here: the rat's own death report brings the count to its
    // end, and the village is safe as soon as Die returns, with no frame in between.
    s.rats[1]->Die();
    EXPECT_TRUE(s.script->safe());
    EXPECT_EQ(s.probe->heard, std::vector<std::string>{"Level1SafeCutscene"});
    s.Publish("rat", "killed");
    EXPECT_EQ(s.probe->heard.size(), 1u) << "once per level load";

    NPC& scientist = *s.villagers[0];
    NPC& chef = *s.villagers[1];
    NPC& miner = *s.villagers[2];
    NPC& farmer = *s.villagers[3];
    NPC& fisherman = *s.villagers[4];
    // The villagers do not all change alike, so they are checked apart: the miner's trigger turns
    // to idle text and the greeting yet stays ignored, while the scientist's and the fisherman's
    // are opened as well.
    EXPECT_FALSE(farmer.speechTrigger->ignore);
    EXPECT_FALSE(chef.speechTrigger->ignore);
    EXPECT_FALSE(miner.speechTrigger->showAnimation);
    EXPECT_TRUE(miner.speechTrigger->useIdleText);
    EXPECT_EQ(miner.speechTrigger->soundOnShow, s.greet);
    EXPECT_FALSE(miner.speechTrigger->requireRetrigger);
    EXPECT_TRUE(miner.speechTrigger->ignore) << "the miner's trigger keeps its ignore";
    for (NPC* npc : {&scientist, &fisherman}) {
        EXPECT_FALSE(npc->speechTrigger->ignore);
        EXPECT_TRUE(npc->speechTrigger->useIdleText);
        EXPECT_EQ(npc->speechTrigger->soundOnShow, s.greet);
    }
}

// A pit-rat fight done before the last rat clears the reload only; the last rat still makes the
// village safe afterwards, and a later "complete" brings the chef's thanks.
TEST(PuzzleControllerLevel1, ThePitRatBeatenBeforeTheLastRatOnlyClearsTheReload) {
    // A single rat, so that one Die further down is enough to make the village safe.
    Level1 s(5, 1, true);
    s.Publish("pitrat", "appear");
    for (NPC* npc : s.villagers) {
        EXPECT_EQ(npc->defaultVariant, StickmanVariant::Sad);
        EXPECT_EQ(npc->speechTrigger->soundOnShow, s.panic);
        EXPECT_FALSE(npc->speechTrigger->useIdleText);
        EXPECT_EQ(StoryScene::Text(*npc), "WATCHOUT");
        EXPECT_EQ(npc->speechBubble->fontSize, 36);
    }
    // No frames run from here on: five villagers in their new moods take seconds a frame under the
    // sanitizers.
    s.Publish("pitrat", "complete");
    // The village is not safe yet, so this "complete" has only half its effect: the reload is
    // gone, but no cutscene starts and the villagers keep the sad mood from "appear".
    EXPECT_FALSE(s.checkpoint->levelReload);
    EXPECT_FALSE(s.controller->cutsceneActive());
    for (NPC* npc : s.villagers) EXPECT_EQ(npc->defaultVariant, StickmanVariant::Sad);

    s.rats[0]->Die();
    EXPECT_EQ(s.probe->heard, std::vector<std::string>{"Level1SafeCutscene"});
    // The same message as before, now in a safe village. What it does depends on the state at that
    // moment, and the earlier "complete" has not used it up.
    s.Publish("pitrat", "complete");
    EXPECT_EQ(s.controller->currentCutscene(), s.chefHeart);
    for (NPC* npc : s.villagers) {
        EXPECT_EQ(npc->defaultVariant, StickmanVariant::Happy);
        EXPECT_EQ(StoryScene::Text(*npc), "THANKS");
        // The chef, at index 1, celebrates; the other four fall back to the shared greeting.
        EXPECT_EQ(npc->speechTrigger->soundOnShow, npc == s.villagers[1] ? s.celebrate : s.greet);
    }
}

TEST(PuzzleControllerLevel1, TheWateringCanThanksFromTheFarmerAndCareFromTheOthers) {
    Level1 s(5, 1, true);
    // Set to true first, so that the false expected below can only come from the message.
    for (NPC* npc : s.villagers) npc->speechTrigger->useIdleText = true;
    s.Publish("level1", "wateringcan");
    for (NPC* npc : s.villagers) {
        EXPECT_FALSE(npc->speechTrigger->useIdleText);
        // The farmer, at index 3, is the one who gives thanks; the other four get the warning.
        EXPECT_EQ(StoryScene::Text(*npc), npc == s.villagers[3] ? "THANKS" : "BECAREFUL");
    }
    EXPECT_EQ(s.villagers[3]->speechTrigger->soundOnShow, s.greet);
}

}  // namespace
}  // namespace game
