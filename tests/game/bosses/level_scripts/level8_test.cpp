// The eighth level's scripts: the rescue and dragon counters with their cutscenes, the villagers
// placed and walked for the cutscenes, and the puzzle pit under the evil friend.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "content/texts/npc_drawings.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/actors/carried_object.hpp"
#include "game/bosses/level_scripts/level8_puzzle_controller.hpp"
#include "game/bosses/level_scripts/level8_puzzle_pit.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/creatures/enemies/enemy_piranha.hpp"
#include "game/creatures/enemies/enemy_red_dragon.hpp"
#include "game/fx/constraints/billboard.hpp"
#include "tests/game/cinematics/cutscene_fixture.hpp"

namespace game {
namespace {

// Sets up the controller with its two cutscenes. Each cutscene says a word that ends up in the
// probe's list, so the tests can tell from that list which one really played, and how often.
struct Level8 : CutsceneScene {
    Level8PuzzleController* script = nullptr;
    // A probe of its own for the piranhas' channel: their "kill" stays out of the list of spoken
    // words, and both lists can be compared whole.
    StepProbe* piranhas = &world.CreateObject("PiranhaProbe").Add<StepProbe>();
    Cutscene* enter = nullptr;
    Cutscene* defeated = nullptr;

    Level8() {
        bus->Subscribe("piranha", {piranhas, &StepProbe::Hear});
        enter = &AddCutscene("DragonsEnter", {Saying("enter")});
        defeated = &AddCutscene("DragonsDefeated", {Saying("defeated")});
        script =
            &world.CreateObject("Level8").AddWith<Level8PuzzleController>([&](Level8PuzzleController& s) {
                s.dragonsEnterCutscene = enter;
                s.dragonsDefeatedCutscene = defeated;
            });
        Step();
    }
    // The script itself is named as the sender, so this works only once the constructor has
    // created it.
    void Publish(const char* channel, const char* text) { bus->Publish(channel, Message(script, text)); }
    engine::Transform& Point(engine::Vector3 at) {
        auto& o = world.CreateObject("Point");
        o.transform().SetPosition(at);
        return o.transform();
    }
    // Makes a full villager. The templates and drawings are registered before the NPC is added,
    // and the object stays inactive until its tag, place, body, collider and type are set, so it
    // never wakes half built. The kinematic body keeps gravity from pulling him off his height, on
    // which the spawn test relies.
    NPC& Villager(engine::Vector3 at) {
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        content::RegisterNPCDrawings(world);
        auto& object = world.CreateObject("Villager");
        object.SetActive(false);
        object.tag = "Farmer";
        object.transform().SetPosition(at);
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        object.Add<engine::CapsuleCollider>();
        auto& npc = object.AddWith<NPC>([](NPC& n) { n.stickmanType = StickmanType::Farmer; });
        object.SetActive(true);
        return npc;
    }
};

TEST(Level8PuzzleController, ThePlayerFacesTheCameraAndEveryFigureIsDrawnOffScreen) {
    Level8 s;
    auto* billboard = s.player.Get<Billboard>();
    ASSERT_NE(billboard, nullptr);
    EXPECT_FALSE(billboard->x);
    EXPECT_TRUE(billboard->y);
    EXPECT_TRUE(billboard->forceUpdate);
}

// The fifth villager freed ices the piranhas and brings the dragons in, behind a cutscene that still
// runs; a sixth asks for both again.
TEST(Level8PuzzleController, TheLastVillagerFreedIcesThePiranhasAndQueuesTheDragonsEntrance) {
    Level8 s;
    auto& fish = s.world.CreateObject("Piranha").Add<EnemyPiranha>();
    s.Step();
    // A long talk occupies the controller, so the dragons' entrance has to wait its turn and the
    // queue can be looked at.
    Cutscene& running = s.AddCutscene("Talk", {Saying("talk", 5)});
    s.controller->StartCutscene(&running);
    // The counter begins at five: four freed leave one, and nothing may happen yet.
    for (int i = 0; i < 4; ++i) s.Publish("npc", "freed");
    s.Publish("npc", "caught");  // another text counts nothing
    EXPECT_EQ(s.script->NPCsCaptive, 1);
    EXPECT_TRUE(s.piranhas->heard.empty());
    EXPECT_FALSE(fish.iced());

    s.Publish("npc", "freed");
    // The piranhas are dealt with inside the Publish call, before any frame; only the cutscene has
    // to wait.
    EXPECT_EQ(s.piranhas->heard, std::vector<std::string>{"kill"});
    EXPECT_TRUE(fish.iced());
    s.Step(2);
    // The request neither replaces nor cuts short the running talk; it stands in the queue exactly
    // once.
    EXPECT_EQ(s.controller->currentCutscene(), &running);
    ASSERT_EQ(s.controller->queuedCutscenes().size(), 1u);
    EXPECT_EQ(s.controller->queuedCutscenes().front().get(), s.enter);
    ASSERT_TRUE(s.RunUntil([&] { return s.controller->currentCutscene() == s.enter; }, 400));

    // The first entrance must be over before the next request, so that the second "enter" counted
    // below is a full new playing.
    s.RunUntil([&] { return !s.controller->cutsceneActive(); });
    s.Publish("npc", "freed");  // a sixth: the counter goes below 0 and asks again
    // From 0 the counter goes to -1 and the reaction comes again, so the condition is "none left
    // or fewer", not "exactly none".
    EXPECT_EQ(s.script->NPCsCaptive, -1);
    EXPECT_EQ(s.piranhas->heard.size(), 2u);
    s.Step(2);
    // Counted and not compared as a whole list, since the talk shares this probe.
    EXPECT_EQ(std::count(s.probe->heard.begin(), s.probe->heard.end(), "enter"), 2);
}

TEST(Level8PuzzleController, TheLastDragonKilledPlaysTheVictoryAndDescendWakesThemAll) {
    Level8 s;
    std::vector<EnemyRedDragon*> dragons;
    for (int i = 0; i < 2; ++i) {
        auto& o = s.world.CreateObject("Dragon");
        dragons.push_back(&o.Add<EnemyRedDragon>());
        // The dragons sleep until DragonsDescend, which has to reach them through the script's
        // list and wake them itself.
        o.SetActive(false);
        s.script->dragons.emplace_back(dragons.back());
    }
    s.script->DragonsDescend();
    for (auto* dragon : dragons) {
        EXPECT_TRUE(dragon->sceneObject().activeSelf());
        EXPECT_TRUE(dragon->descended);
    }
    s.Step();
    // The count is set by hand to match the two dragons made here; the deaths then take it from 2
    // to 1 and from 1 to 0.
    s.script->dragonsAlive = 2;
    dragons[0]->Die();
    // If a second Die on the same dragon were reported too, the count would reach 0 here and the
    // victory would play with one dragon still alive.
    dragons[0]->Die();  // a dead dragon reports once
    s.Step();
    EXPECT_EQ(s.script->dragonsAlive, 1);
    EXPECT_FALSE(s.controller->cutsceneActive());
    dragons[1]->Die();
    s.Step(2);
    EXPECT_EQ(s.script->dragonsAlive, 0);
    EXPECT_EQ(s.probe->heard, std::vector<std::string>{"defeated"});
}

// The villagers go to their enter points, then their idle points, then the enter points again; lists
// shorter than the villagers' stop the walk at the shortest.
TEST(Level8PuzzleController, AdvancingSendsTheVillagersToEnterIdleThenEnterAgain) {
    Level8 s;
    NPC& a = s.Villager({0, 1, 0});
    NPC& b = s.Villager({5, 1, 0});
    NPC& c = s.Villager({9, 1, 0});
    s.Step();
    // Three villagers, three spawn points and three idle points, but only two enter points: the
    // short list is what leaves the third villager standing on the first and third advance.
    s.script->NPCs = {&a, &b, &c};
    s.script->NPCSpawnPoints = {&s.Point({1, 0, 1}), &s.Point({2, 0, 2}), &s.Point({3, 0, 3})};
    s.script->NPCEnterPoints = {&s.Point({10, 0, 10}), &s.Point({20, 0, 20})};
    s.script->NPCIdlePoints = {&s.Point({11, 0, -11}), &s.Point({21, 0, -21}), &s.Point({31, 0, -31})};
    // One row for each call of AdvanceNPCs, with the targets expected after it. A target is the
    // point's x and z, its height dropped: the point {11, 0, -11} becomes {11, -11}.
    struct Expect {
        engine::Vector2 a, b, c;
    };
    // The third has no enter point: he is sent only to his idle point, and stays on his way there.
    for (const Expect e : {Expect{{10, 10}, {20, 20}, {0, 0}}, Expect{{11, -11}, {21, -21}, {31, -31}},
                           Expect{{10, 10}, {20, 20}, {31, -31}}}) {
        // No frame runs between the calls, so what is read is the order just given and not how far
        // a villager has walked.
        s.script->AdvanceNPCs();
        EXPECT_EQ(a.target(), e.a);
        EXPECT_EQ(b.target(), e.b);
        // The third villager's {0, 0} in the first row is the target he had before being sent
        // anywhere; in the last row he keeps {31, -31} from the idle round.
        EXPECT_EQ(c.target(), e.c);
    }
    EXPECT_EQ(s.script->npcPos, 3);
}

TEST(Level8PuzzleController, AtTheSpawnEachVillagerTakesHisThingWhichKeepsItsSizeInTheWorld) {
    Level8 s;
    NPC& a = s.Villager({0, 1.5f, 0});
    NPC& b = s.Villager({4, 1.5f, 0});
    // The doubled scale and the 40 degree turn are there to be noticed: a can simply hung under
    // this villager would double in size, and the turn must be gone after the placing. The scale
    // is uniform, so the can's own rotation adds no skew to its size.
    a.transform().SetLocalScale({2, 2, 2});
    a.transform().SetRotation(engine::Quat::Euler(0, 40, 0));
    s.Step();
    auto& can = s.world.CreateObject("Can");
    can.transform().SetLocalScale({0.5f, 0.7f, 0.5f});
    can.transform().SetRotation(engine::Quat::Euler(10, 20, 30));
    auto& carried = can.Add<CarriedObject>();
    s.script->NPCs = {&a, &b};
    // The points lie at height 9 while the villagers stand at 1.5: only x and z are taken over, or
    // they would be left hanging in the air.
    s.script->NPCSpawnPoints = {&s.Point({7, 9, 3}), &s.Point({-7, 9, -3})};
    s.script->NPCCarriedObjects = {&carried};  // shorter than the villagers
    // The flag is a request that the script serves in its next frame and then takes back, so the
    // placing happens once.
    s.script->testPositionNPCsAtSpawn = true;
    s.Step();
    EXPECT_FALSE(s.script->testPositionNPCsAtSpawn);
    EXPECT_EQ(a.transform().position(), engine::Vector3(7, 1.5f, 3));
    EXPECT_EQ(b.transform().position(), engine::Vector3(-7, 1.5f, -3));
    EXPECT_NEAR(a.transform().eulerAngles().y, 0, 1e-3f);
    EXPECT_TRUE(can.transform().IsChildOf(a.transform()));
    // To keep 0.5, 0.7, 0.5 in the world under a parent scaled by 2, the can's local scale has to
    // become 0.25, 0.35, 0.25.
    const engine::Vector3 scale = can.transform().lossyScale();
    EXPECT_NEAR(scale.x, 0.5f, 1e-4f);
    EXPECT_NEAR(scale.y, 0.7f, 1e-4f);
    EXPECT_NEAR(scale.z, 0.5f, 1e-4f);
}

// Builds a pit of three tiles with the friend above it. The tests call OnTriggerEnter directly, so
// they do not depend on him falling in.
struct Pit : CameraScene {
    engine::SceneObject& pitObject = world.CreateObject("Pit");
    engine::SceneObject& floorCollider = world.CreateObject("PitFloor");
    engine::SceneObject& friendObject = world.CreateObject("EvilFriend");
    Stickman* evilFriend = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    Level8PuzzlePit* pit = nullptr;
    std::vector<engine::SceneObject*> tiles;

    // The save data is shared by the whole process, so it is reset first and filled before the pit
    // is created, which reads from it which tiles to show.
    explicit Pit(std::vector<PuzzlePieceID> collected) {
        SaveGameManager::ResetForTests();
        SaveGameManager::instance().saveData.collectedPuzzlePieces = std::move(collected);
        friendObject.tag = "EvilFriend";
        friendObject.transform().SetPosition({0, 2, 0});
        friendObject.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetUseGravity(false); });
        capsule = &friendObject.AddWith<engine::CapsuleCollider>(
            [](engine::CapsuleCollider& c) { c.SetRadius(0.5f); });
        evilFriend = &friendObject.Add<Stickman>();
        pitObject.transform().SetPosition({0, -1, 0});
        pitObject.Add<engine::AudioSource>();
        pitObject.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        for (int i = 0; i < 3; ++i) {
            auto& tile = world.CreateObject("Tile");
            // The tiles are made children of the pit before its script is added, because the
            // script finds them there. Their order matters: tile 0 belongs to Level1x1, tile 1 to
            // Level1x2 and tile 2 to Level2x1. They lie at local x = -1, 0 and 1.
            tile.transform().SetParent(&pitObject.transform(), false);
            tile.transform().SetLocalPosition({i - 1.0f, 0, 0});
            tiles.push_back(&tile);
        }
        pit = &pitObject.AddWith<Level8PuzzlePit>([&](Level8PuzzlePit& p) {
            p.pitCollider = &floorCollider;
            p.puzzleBreak = engine::AudioClip::Tone("break", 300, 0.2f);
        });
        Step();
    }
    // Clears the collected pieces again, so that they do not leak into the next test.
    ~Pit() { SaveGameManager::ResetForTests(); }
    // Searches everything the mixer has played for the clip's name. A sound shows up there only a
    // frame after it starts, so a step has to come before asking.
    bool BreakHeard() {
        for (const auto& r : world.system<engine::AudioMixer>().history())
            if (r.clip == "break") return true;
        return false;
    }
};

TEST(Level8PuzzlePit, OnAWholeFloorTheFriendTopplesOverAndSinksInTheSecondHalf) {
    Pit s({PuzzlePieceID::Level1x1, PuzzlePieceID::Level1x2, PuzzlePieceID::Level2x1});
    EXPECT_TRUE(s.pit->isComplete);
    EXPECT_EQ(s.pit->activePieces(), 3);
    // A Ref turns false when its object is destroyed, so the floor's end can be checked without
    // touching a dead object.
    engine::Ref<engine::SceneObject> floor = &s.floorCollider;
    s.pit->OnTriggerEnter(*s.capsule);
    // On a whole floor both colliders go off and the body turns kinematic without gravity, so that
    // from here the animation alone moves the friend.
    EXPECT_FALSE(s.capsule->enabled());
    EXPECT_FALSE(s.pit->collider->enabled());
    EXPECT_TRUE(s.evilFriend->rigidbody->isKinematic());
    EXPECT_FALSE(s.evilFriend->rigidbody->useGravity());
    // The fall takes 1.1 s and the sinking starts at half of it, 0.55 s. At 0.54 s he is tilted by
    // 90 * 0.54 / 1.1, about 44 degrees, and still at his full height; the tolerance of one degree
    // allows for the length of a frame.
    s.StepSeconds(0.54f);
    EXPECT_FALSE(floor);
    EXPECT_FLOAT_EQ(s.friendObject.transform().position().y, 2);  // not sinking yet
    EXPECT_NEAR(s.friendObject.transform().eulerAngles().x, 90 * 0.54f / 1.1f, 1);
    // In all 1.12 s, just past the end: the tilt has stopped at 90 degrees and he has sunk by 0.4,
    // from 2 to 1.6.
    s.StepSeconds(0.58f);
    EXPECT_NEAR(s.friendObject.transform().position().y, 2 - 0.8f * 0.5f, 1e-4f);
    EXPECT_NEAR(s.friendObject.transform().eulerAngles().x, 90, 1e-2f);
    EXPECT_FALSE(s.BreakHeard());  // (heard from the frame after it plays)
    // Bodies on the tiles belong to the other outcome; a whole floor stays in one piece.
    for (auto* tile : s.tiles) EXPECT_EQ(tile->Get<engine::Rigidbody>(), nullptr);
}

TEST(Level8PuzzlePit, OnAFloorWithGapsTheTilesBlowApartWithTheBreakOnlyWhenOneIsShown) {
    struct Case {
        const char* what;
        std::vector<PuzzlePieceID> collected;
        int shown;
        bool sound;
    };
    // In both cases the middle tile's piece, Level1x2, is missing, so one check for tile 1 serves
    // both. Only the first case has tiles on show and so anything to hear breaking.
    const Case cases[] = {
        {"all but one", {PuzzlePieceID::Level1x1, PuzzlePieceID::Level2x1}, 2, true},
        {"none", {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pit s(c.collected);
        EXPECT_FALSE(s.pit->isComplete);
        EXPECT_EQ(s.pit->activePieces(), c.shown);
        EXPECT_EQ(s.tiles[1]->activeSelf(), false);
        s.pit->OnTriggerEnter(*s.capsule);
        EXPECT_FALSE(s.capsule->enabled());
        // Unlike on the whole floor, the pit's own collider stays on and the floor object
        // survives; only the friend's capsule is switched off.
        EXPECT_TRUE(s.pit->collider->enabled());
        s.Step();
        EXPECT_EQ(s.BreakHeard(), c.sound);
        EXPECT_TRUE(s.floorCollider.activeSelf());
        for (auto* tile : s.tiles) {
            auto* body = tile->Get<engine::Rigidbody>();
            ASSERT_NE(body, nullptr);
            EXPECT_FALSE(body->isKinematic());
            EXPECT_TRUE(body->useGravity());
            // Hidden tiles get a body too, but only those on show are asked for their upward
            // speed. With no pieces collected this line therefore checks nothing.
            if (tile->activeSelf()) EXPECT_GT(body->velocity().y, 0) << "blown upward";
        }
    }
}

TEST(Level8PuzzlePit, OnlyTheEvilFriendSetsItOff) {
    // The floor is empty on purpose: had the rat set the pit off, the tiles would have been given
    // bodies. On a whole floor they get none either way, and the last check would prove nothing.
    Pit s({});
    auto& other = s.world.CreateObject("Rat");
    auto& collider = other.Add<engine::BoxCollider>();
    s.pit->OnTriggerEnter(collider);
    EXPECT_TRUE(collider.enabled());
    EXPECT_EQ(s.tiles[0]->Get<engine::Rigidbody>(), nullptr);
}

}  // namespace
}  // namespace game
