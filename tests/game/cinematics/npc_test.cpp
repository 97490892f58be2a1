/*
 * Puts townsfolk beside the player and checks which drawing they show, when they follow, how they
 * answer the bus and what a mood zone does to them. The stored drawings differ in their number of
 * strokes, so a stroke count tells which one a figure was given. A townsperson is assembled on an
 * inactive object and switched on at the end, and a physics step has to pass before the results of
 * its set-up are read. Bus commands take effect before Publish returns, whereas walking needs
 * further steps. The last test uses a bare world to check how marker objects become stored
 * positions.
 */
#include "game/cinematics/npcs/npc.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"
#include "game/actors/stickman_features.hpp"
#include "game/cinematics/npcs/npc_mood_proximity.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "tests/game/actors/stickman_fixture.hpp"
#include "tests/game/cinematics/cutscene_fixture.hpp"

namespace game {
namespace {

using engine::Vector3;

// A drawing text of `strokes` short strokes, so which one a body shows can be told by its count.
void StoreDrawing(engine::World& world, const std::string& name, int strokes) {
    DrawingData d = actors_test::FigureRecord();
    // Cuts the record's strokes down or pads them with default ones; their shapes do not matter to
    // the tests.
    d.lines->resize(static_cast<size_t>(strokes));
    auto text = std::make_shared<engine::TextAsset>();
    text->text = JsonConvert::SerializeObject(d);
    // The folder prefix belongs to the resource path only: the variants cache is keyed by the bare
    // name, such as NPCFarmerHappy. A drawing may also be stored in the middle of a test, to be
    // found by the next lookup.
    world.resources().Register<engine::TextAsset>("Drawing Data/" + name, text);
}

// Townsfolk beside the player, with the cutscene controller and the bus; the fixture drawings are
// the default (1 stroke), the farmer's default (2) and happy (3) moods; the sad one is missing.
struct Town : CutsceneScene {
    // The miner has no drawing of his own here, and the chef has only his default.
    Town() {
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        StoreDrawing(world, "NPCDefault", 1);
        StoreDrawing(world, "NPCFarmerDefault", 2);
        StoreDrawing(world, "NPCFarmerHappy", 3);
        StoreDrawing(world, "NPCChefDefault", 2);
    }
    // The object stays inactive until its place, body, collider and the settings from init are all
    // there, so the NPC never starts half configured. The caller still has to step the world
    // before using the figure.
    NPC& Townsperson(StickmanType type, Vector3 at, const std::function<void(NPC&)>& init = {}) {
        auto& object = world.CreateObject(ToString(type));
        object.tag = ToString(type);
        object.SetActive(false);
        object.transform().SetPosition(at);
        // A child for set-up to remove; the first test checks that this one goes while the feet
        // remain.
        auto& placeholder = world.CreateObject("Placeholder");
        placeholder.transform().SetParent(&object.transform(), false);
        // With gravity off and the capsule disabled, falling and contacts do not disturb the
        // positions that the tests read.
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetUseGravity(false); });
        object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.SetEnabled(false); });
        auto& npc = object.AddWith<NPC>([&](NPC& n) {
            n.stickmanType = type;
            if (init) init(n);
        });
        object.SetActive(true);
        return npc;
    }
    // Uses the figure without a null check, so it is only for townsfolk that have been set up.
    static int Strokes(NPC& npc) { return static_cast<int>(npc.stickman()->lines.size()); }
};

TEST(NPCs, SetUpShowsTheDefaultMoodRegistersTheActorAndKeepsItsFeet) {
    Town town;
    NPC& farmer = town.Townsperson(StickmanType::Farmer, {4, 0, 0}, [](NPC& n) { n.initialState = "Walk"; });
    // Taken before the step, so that it shows whether set-up destroyed the feet; a Ref tests false
    // once its object is gone.
    engine::Ref<engine::SceneObject> feet = farmer.footOffset;
    town.Step();
    EXPECT_TRUE(farmer.isSetUp());
    EXPECT_EQ(farmer.typeString(), "Farmer");
    EXPECT_EQ(farmer.sceneObject().FindChild("Placeholder"), nullptr) << "the template's first child goes";
    EXPECT_TRUE(feet) << "but not the feet the figure made for itself";
    EXPECT_EQ(Town::Strokes(farmer), 2);
    EXPECT_EQ(farmer.stickman()->sceneObject().name, "NPC Farmer");
    EXPECT_EQ(farmer.stickman()->transform().parent(), &farmer.transform());
    // The controller's table of actors is indexed by the numeric value of the figure's type.
    EXPECT_EQ(town.controller->cutsceneActors[static_cast<size_t>(StickmanType::Farmer)].get(), &farmer);
    // The shared default is cached as well, although the farmer shows his own drawing with 2
    // strokes.
    EXPECT_EQ(farmer.variants.count(NPC::kDefaultDrawing), 1u);
    EXPECT_EQ(farmer.startingPosition(), Vector3(4, 0, 0));
}

TEST(NPCs, MoodsComeFromTheCacheOrFallBackToTheDefaultAndPicturesWin) {
    Town town;
    auto picture = engine::Material::Create("Engine/Textured");
    picture->SetMainTexture(std::make_shared<engine::Texture2D>(8, 16));
    NPC& farmer =
        town.Townsperson(StickmanType::Farmer, {4, 0, 0}, [&](NPC& n) { n.angryMaterial = picture; });
    town.Step();
    // Emptied so that the check for NPCFarmerSad below sees only what the mood changes log.
    town.world.log().Clear();

    // The second argument decides whether the mood also becomes the one to return to: false leaves
    // defaultVariant alone, true replaces it, as with Sad below.
    farmer.SetStickman(StickmanVariant::Happy, false);
    EXPECT_EQ(Town::Strokes(farmer), 3);
    EXPECT_EQ(farmer.currentVariant, StickmanVariant::Happy);
    EXPECT_EQ(farmer.defaultVariant, StickmanVariant::Default) << "a temporary mood";
    EXPECT_EQ(farmer.variants.count("NPCFarmerHappy"), 1u);

    farmer.SetStickman(StickmanVariant::Sad, true);
    // One stroke means the shared NPCDefault, not the farmer's own default, which has 2.
    EXPECT_EQ(Town::Strokes(farmer), 1) << "the missing sad drawing falls back to the default";
    EXPECT_EQ(farmer.defaultVariant, StickmanVariant::Sad);
    // The failed lookup leaves no entry in the cache. If the fallback were cached under this name,
    // the drawing stored next would never be seen.
    EXPECT_EQ(farmer.variants.count("NPCFarmerSad"), 0u);
    EXPECT_FALSE(town.world.log().Contains("NPCFarmerSad")) << town.world.log().Dump();
    StoreDrawing(town.world, "NPCFarmerSad", 4);
    farmer.SetStickman(StickmanVariant::Sad, true);
    EXPECT_EQ(Town::Strokes(farmer), 4) << "and is looked for again next time";

    farmer.SetStickman(StickmanVariant::Angry, false);
    EXPECT_TRUE(farmer.stickman()->useImage) << "a mood with a picture shows the picture";
    // A request flag: the next step acts on it and clears it. The lasting mood is still Sad, since
    // Angry was set as temporary.
    farmer.setNPCTrigger = true;
    town.Step();
    EXPECT_FALSE(farmer.setNPCTrigger);
    EXPECT_EQ(farmer.defaultVariant, StickmanVariant::Sad);
}

TEST(NPCs, AFollowerCatchesUpFromTwiceItsDistanceToItsDistance) {
    Town town;
    // The follow distance is 7, so following starts beyond 14; at 15 the miner is just far enough
    // away.
    NPC& miner = town.Townsperson(StickmanType::Miner, {15, 0, 0}, [](NPC& n) { n.followPlayer = true; });
    town.Step(2);
    EXPECT_TRUE(miner.following());
    // The gap is divided by three follow distances: 15 / (3 x 7) is about 0.71. The tolerance
    // leaves room for the ground covered during the two steps.
    EXPECT_NEAR(miner.cutsceneSpeedMod, 15.0f / 21.0f, 0.02f);
    EXPECT_NEAR(miner.target().x, 7, 0.1f) << "toward the point followDistance from the player";
    EXPECT_TRUE(town.RunUntil([&] { return !miner.following(); }, 1500));
    // He stops near the follow distance of 7, with half a unit of slack.
    EXPECT_LE(engine::Magnitude(miner.transform().position() - town.player.transform().position()), 7.5f);

    NPC& chef = town.Townsperson(StickmanType::Chef, {20, 0, 0}, [](NPC& n) { n.followPlayer = true; });
    // At 20 units he is well past 14, so only the path holds him back, and clearing the flag is
    // enough to start him.
    chef.pathWalking = true;
    town.Step(3);
    EXPECT_FALSE(chef.following()) << "not while following a path";
    chef.pathWalking = false;
    town.Step(2);
    EXPECT_TRUE(chef.following());

    NPC& farmer = town.Townsperson(StickmanType::Farmer, {-5, 0, 0}, [](NPC& n) { n.wanderToStart = true; });
    town.Step();
    // The step before this fixed his starting position at -5. Moving him to -9 puts him 4 units
    // from home, beyond the limit of 2.
    farmer.transform().SetPosition({-9, 0, 0});
    town.Step(2);
    EXPECT_NEAR(farmer.target().x, -5, 0.01f) << "back home when more than 2 units away";
}

TEST(NPCs, BusCommandsOnTheirOwnAndTheSharedChannel) {
    Town town;
    NPC& farmer = town.Townsperson(StickmanType::Farmer, {4, 0, 0});
    NPC& miner = town.Townsperson(StickmanType::Miner, {-4, 0, 0});
    town.Step();
    // A townsperson listens on the lower-case name of its type as well as on the shared npc
    // channel.
    town.Publish("farmer", "followplayer");
    EXPECT_TRUE(farmer.followPlayer);
    EXPECT_FALSE(miner.followPlayer) << "another type's channel";
    town.Publish("npc", "followplayer");
    EXPECT_TRUE(miner.followPlayer);
    town.Publish("npc", "stopfollow");
    EXPECT_FALSE(farmer.followPlayer);
    EXPECT_FALSE(miner.followPlayer);
    // An unknown command must simply pass; nothing is expected to change.
    town.Publish("npc", "whatever");

    farmer.activeHand = Hand::None;
    town.Publish("farmer", "switchactivehand");
    EXPECT_EQ(farmer.activeHand, Hand::Left) << "None gives Left";
    auto& tool = town.world.CreateObject("Tool").Add<actors_test::FakeTool>();
    farmer.Equip(&tool, false);
    // Forgets whatever Equip told the tool, so that the single entry expected below can only come
    // from the switch.
    tool.hands.clear();
    town.Publish("farmer", "switchactivehand");
    EXPECT_EQ(farmer.activeHand, Hand::Right);
    ASSERT_EQ(tool.hands.size(), 1u);
    EXPECT_EQ(tool.hands[0], Hand::Right);
    // Telling the tool its new hand is not enough: it must also be attached to that hand of the
    // figure.
    EXPECT_EQ(tool.heldBy, farmer.stickman()->rightHandWorld.get());

    // The Ref outlives the miner and shows that he is really gone. The step lets his removal
    // finish before his channel is used again.
    engine::Ref<NPC> gone(&miner);
    town.world.Destroy(&miner.sceneObject());
    town.Step();
    town.Publish("miner", "followplayer");  // no handler left behind
    EXPECT_FALSE(gone);
}

TEST(NPCs, AMoodZoneHoldsTownsfolkInItsMoodWhileTheyAreInside) {
    Town town;
    NPC& chef = town.Townsperson(StickmanType::Chef, {4, 0, 0});
    // The capsule is disabled, so the chef gets a box to hand to the zone's callbacks.
    auto& chefCollider = chef.sceneObject().AddWith<engine::BoxCollider>([](engine::BoxCollider&) {});
    auto& zone = town.world.CreateObject("Fright").AddWith<NPCMoodProximity>(
        [](NPCMoodProximity& z) { z.mood = StickmanVariant::Scared; });
    town.Step();
    zone.OnTriggerEnter(chefCollider);
    EXPECT_EQ(chef.currentVariant, StickmanVariant::Scared);
    // Holds are kept by a townsperson's number, and 5 is the chef's.
    EXPECT_TRUE(zone.holds(5));
    zone.OnTriggerExit(chefCollider);
    EXPECT_EQ(chef.defaultVariant, StickmanVariant::Default);
    EXPECT_FALSE(zone.holds(5));

    zone.OnTriggerEnter(chefCollider);
    chef.SetStickman(StickmanVariant::Happy, false);  // a script changed him meanwhile
    zone.OnTriggerExit(chefCollider);
    // On exit the zone takes back only a mood it still finds in place. Here it finds Happy instead
    // of Scared, so it leaves him alone and also keeps its hold, which the rest of the test relies
    // on.
    EXPECT_EQ(chef.currentVariant, StickmanVariant::Happy) << "leaving does not touch him";
    EXPECT_TRUE(zone.holds(5));

    auto& stranger =
        town.world.CreateObject("Stranger").AddWith<engine::BoxCollider>([](engine::BoxCollider&) {});
    // A collider without an NPC must be tolerated, and a tag that names no townsperson gives the
    // number 0.
    zone.OnTriggerEnter(stranger);
    EXPECT_EQ(NPCMoodProximity::GetNumberFromTag("Untagged"), 0);

    // Puts him back in the zone's own mood while the hold from before is still set, so switching
    // the zone off has someone to reset.
    chef.SetStickman(StickmanVariant::Scared, false);
    town.world.log().Clear();
    zone.SetEnabled(false);
    EXPECT_TRUE(town.world.log().Has(engine::LogLevel::Info, "Resetting all stickmen"));
    EXPECT_TRUE(town.world.log().Has(engine::LogLevel::Info, "Reset Chef to Default"))
        << town.world.log().Dump();
    EXPECT_FALSE(zone.holds(5));
}

TEST(NPCs, StickmanFeaturesReadTheMarkersAndRemoveThem) {
    engine::TestWorld world;
    auto& body = world.CreateObject("Picture Body");
    // Inactive until all markers are assigned, because the features take their positions from them
    // once the body is switched on.
    body.SetActive(false);
    auto marker = [&](const char* name, Vector3 at) -> engine::SceneObject* {
        auto& o = world.CreateObject(name);
        o.transform().SetParent(&body.transform(), false);
        o.transform().SetLocalPosition(at);
        return &o;
    };
    auto& features = body.Add<StickmanFeatures>();
    features.leftHandObject = marker("LeftHand", {-2, 4, 0});
    features.rightHandObject = marker("RightHand", {2, 4, 0});
    features.leftFootObject = marker("LeftFoot", {-1, 0, 0});
    features.rightFootObject = marker("RightFoot", {1, 0, 0});
    features.leftEyeObject = marker("LeftEye", {-0.3f, 7, 0});
    features.rightEyeObject = marker("RightEye", {0.3f, 7, 0});
    // The reference lies at the body's origin, so the positions expected below are simply the
    // markers' local ones.
    features.reference = marker("Reference", {0, 0, 0});
    body.SetActive(true);
    world.StepFrame();
    EXPECT_EQ(features.rightHand, Vector3(2, 4, 0));
    EXPECT_EQ(features.leftFoot, Vector3(-1, 0, 0));
    EXPECT_EQ(features.rightEye, Vector3(0.3f, 7, 0));
    // All seven markers are gone, the reference included; only the stored positions remain.
    EXPECT_EQ(body.childCount(), 0);
}

}  // namespace
}  // namespace game
