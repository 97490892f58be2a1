// Every pick-up kind: what it records, in which record and when; the collection sequence's timing
// with and without its cinematic; the hop; pictures, ghosts and the jumping crystal.
#include "game/world/collectibles/collectible.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/object/transform.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/core/constants.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "game/world/collectibles/fake_heart_crystal.hpp"
#include "game/world/collectibles/fake_puzzle_piece.hpp"
#include "game/world/collectibles/heart_crystal.hpp"
#include "game/world/collectibles/page_fragments.hpp"
#include "game/world/collectibles/puzzle_piece.hpp"
#include "game/world/collectibles/sketchbook_collectible.hpp"
#include "tests/game/world/collectibles/collectible_fixture.hpp"

namespace {

using game::CollectibleType;
using game::DrawingType;
using game::LevelID;
using game::PuzzlePieceID;
using game::SaveGameManager;

template <class C, class V>
bool Holds(const C& list, V value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// CollectibleWorld resets the save records at both ends of a test. Its members are public, which
// lets the table's functions below call Make on the fixture they are handed.
class Collectibles : public ::testing::Test, public olvex_test::CollectibleWorld {};

// What each kind writes, in which record, at pick-up or at the end, main game and expansion.
TEST_F(Collectibles, EachKindRecordsWhatItGivesInItsRecordAtItsTime) {
    // One row is one pick-up played from start to end. The loop at the bottom prepares the records
    // with before, builds the pick-up with make, and compares popups as a whole list, so a popup
    // too many fails as well as a missing one.
    struct Case {
        std::string name;
        bool dlc;
        std::function<void(SaveGameManager&)> before;
        std::function<game::Collectible&(Collectibles&)> make;
        std::function<void(SaveGameManager&)> atPickUp;  // just after the pick-up
        std::function<void(SaveGameManager&)> atEnd;     // read back from the stored text
        std::vector<CollectibleType> popups;
        int chapterComplete, unlocked, completedEvents;
    };
    // Returns a maker for the given kind. The kind is captured by value because the maker is
    // stored in the table and runs long after this call has returned.
    auto pencil = [](DrawingType type) {
        return [type](Collectibles& t) -> game::Collectible& {
            return t.Make<game::CollectPencil>({0, 0, 0}, [type](game::CollectPencil& p) { p.type = type; });
        };
    };
    // The return type is written out because a lambda without one would drop the reference and try
    // to return a copy of the pick-up.
    auto crystal = [](Collectibles& t) -> game::Collectible& {
        return t.Make<game::HeartCrystal>({0, 0, 0}, [](game::HeartCrystal& c) { c.id = LevelID::Level2; });
    };
    auto piece = [](Collectibles& t) -> game::Collectible& {
        return t.Make<game::PuzzlePiece>({0, 0, 0},
                                         [](game::PuzzlePiece& p) { p.id = PuzzlePieceID::Level2x1; });
    };
    // The page belongs to chapter 3, so the rows that use it turn on whether levelsUnlocked stands
    // at 3 (first finish) or already at 4.
    auto page = [](Collectibles& t) -> game::Collectible& {
        return t.Make<game::PageFragments>({0, 0, 0}, [](game::PageFragments& p) { p.level = 3; });
    };
    auto nothing = [](SaveGameManager&) {};
    const std::vector<Case> cases = {
        {"tool pencil",
         false,
         nothing,
         pencil(DrawingType::Sword),
         [](SaveGameManager& s) { EXPECT_TRUE(s.saveData.collectedPencils.empty()); },
         [](SaveGameManager& s) {
             EXPECT_TRUE(Holds(s.saveData.collectedPencils, DrawingType::Sword));
             EXPECT_TRUE(s.saveData.sketchbookCollected);
         },
         {},
         0,
         0,
         0},
        {"tool pencil in the expansion",
         true,
         nothing,
         pencil(DrawingType::Key),
         nothing,
         [](SaveGameManager& s) {
             EXPECT_TRUE(Holds(s.skarrowData.collectedPencils, DrawingType::Key));
             EXPECT_TRUE(s.saveData.collectedPencils.empty());
             EXPECT_TRUE(s.saveData.sketchbookCollected) << "always in the main record";
         },
         {},
         0,
         0,
         0},
        {"friend pencil",
         false,
         nothing,
         pencil(DrawingType::Friend),
         nothing,
         [](SaveGameManager& s) {
             EXPECT_TRUE(s.saveData.collectedPencils.empty());
             EXPECT_TRUE(s.skarrowData.collectedPencils.empty());
             EXPECT_FALSE(s.saveData.sketchbookCollected);
         },
         {},
         0,
         0,
         0},
        {"first leaf pencil",
         false,
         nothing,
         pencil(DrawingType::Leaf),
         nothing,
         [](SaveGameManager& s) { EXPECT_TRUE(Holds(s.saveData.collectedPencils, DrawingType::Leaf)); },
         {CollectibleType::Pencil},
         0,
         0,
         0},
        {"crystal",
         false,
         nothing,
         crystal,
         [](SaveGameManager& s) { EXPECT_TRUE(s.saveData.collectedHeartCrystals.empty()); },
         [](SaveGameManager& s) {
             // Comparing the whole list also rules out a duplicate entry. The first crystal brings
             // the achievement with it.
             EXPECT_EQ(s.saveData.collectedHeartCrystals, std::vector<LevelID>{LevelID::Level2});
             EXPECT_TRUE(Holds(s.saveData.collectedAchievements, game::GameAchievement::FirstHeartContainer));
         },
         {CollectibleType::HeartPiece},
         0,
         0,
         0},
        {"crystal in the expansion, none in the main game",
         true,
         nothing,
         crystal,
         nothing,
         [](SaveGameManager& s) {
             EXPECT_EQ(s.skarrowData.collectedHeartCrystals, std::vector<LevelID>{LevelID::Level2});
             EXPECT_TRUE(s.saveData.collectedHeartCrystals.empty());
         },
         {CollectibleType::HeartPiece},
         0,
         0,
         0},
        {"crystal in the expansion after one in the main game",
         true,
         [](SaveGameManager& s) { s.saveData.collectedHeartCrystals = {LevelID::Level1}; },
         crystal,
         nothing,
         [](SaveGameManager& s) {
             // The expansion's own list was empty before this pick-up, yet no popup is expected:
             // the Level1 crystal in the main record is enough to count as having seen one.
             EXPECT_EQ(s.skarrowData.collectedHeartCrystals, std::vector<LevelID>{LevelID::Level2});
         },
         {},
         0,
         0,
         0},
        {"piece",
         false,
         nothing,
         piece,
         nothing,
         [](SaveGameManager& s) {
             EXPECT_EQ(s.saveData.collectedPuzzlePieces, std::vector<PuzzlePieceID>{PuzzlePieceID::Level2x1});
         },
         {CollectibleType::PuzzlePiece},
         0,
         0,
         0},
        {"piece in the expansion",
         true,
         nothing,
         piece,
         nothing,
         [](SaveGameManager& s) {
             // Unlike crystals and pencils, pieces go into the main record even while the
             // expansion is running.
             EXPECT_EQ(s.saveData.collectedPuzzlePieces, std::vector<PuzzlePieceID>{PuzzlePieceID::Level2x1});
         },
         {CollectibleType::PuzzlePiece},
         0,
         0,
         0},
        {"sketchbook",
         false,
         nothing,
         [](Collectibles& t) -> game::Collectible& { return t.Make<game::SketchbookCollectible>(); },
         [](SaveGameManager&) {
             // Reloaded drops the records in memory and reads the stored text, so this passes only
             // if the sketchbook was written out during OnCollect and not at the end of the
             // sequence.
             EXPECT_TRUE(Reloaded().saveData.sketchbookCollected) << "saved at the pick-up";
         },
         [](SaveGameManager& s) { EXPECT_TRUE(s.saveData.sketchbookCollected); },
         {},
         0,
         0,
         0},
        {"page of a chapter finished for the first time",
         false,
         [](SaveGameManager& s) { s.saveData.levelsUnlocked = 3; },
         page,
         nothing,
         [](SaveGameManager& s) {
             // Finishing chapter 3 with 3 unlocked opens the next one: 3 + 1 = 4, which also
             // becomes the last level.
             EXPECT_EQ(s.saveData.levelsUnlocked, 4);
             EXPECT_EQ(s.saveData.lastLevel, 4);
         },
         {},
         1,
         1,
         1},
        {"page of a chapter finished before",
         false,
         [](SaveGameManager& s) {
             s.saveData.levelsUnlocked = 4;
             s.saveData.lastLevel = 2;
         },
         page,
         nothing,
         [](SaveGameManager& s) {
             // Chapter 4 was open already, so neither number moves and lastLevel keeps the 2 set
             // above. The completion screen and the analytics event still come once each.
             EXPECT_EQ(s.saveData.levelsUnlocked, 4);
             EXPECT_EQ(s.saveData.lastLevel, 2);
         },
         {},
         1,
         0,
         1},
    };
    engine::FakeExpansion expansion{world};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveGameManager::ResetForTests();
        // The platform and screen fakes are made anew for each row so that their counts start at
        // zero. The expansion fake outlives the loop and only has its flag switched.
        engine::FakePlatform fakes{world};
        engine::FakeWorldScreen screen{world};
        expansion.running = c.dlc;
        c.before(SaveGameManager::instance());
        // The starting records are stored as well, because atEnd reads from the store. Otherwise a
        // pick-up that saves nothing, such as the friend pencil, would be judged against whatever
        // text was there before.
        SaveGameManager::instance().SaveGameData();
        game::Collectible& pickup = c.make(*this);
        world.StepFrame();
        pickup.OnCollect();
        // No frame passes between OnCollect and this check, so it sees only what the pick-up
        // itself wrote and nothing from the sequence that follows.
        c.atPickUp(SaveGameManager::instance());
        world.StepSeconds(2.6f);
        // Going through the store shows that the records were really saved, not just changed in
        // memory.
        c.atEnd(Reloaded());
        EXPECT_EQ(screen.popups, c.popups);
        EXPECT_EQ(screen.chapterComplete, c.chapterComplete);
        EXPECT_EQ(screen.unlocked, c.unlocked);
        EXPECT_EQ(screen.carried, c.unlocked) << "the refill is carried only when a chapter first ends";
        // Other events may be sent along the way, so only those with this name are counted.
        const int completed =
            static_cast<int>(std::count_if(fakes.analytics.events.begin(), fakes.analytics.events.end(),
                                           [](const auto& e) { return e.name == "missionCompleted"; }));
        EXPECT_EQ(completed, c.completedEvents);
    }
}

// Without a cinematic it is gone 2.5 s after the pick-up; with one, after 3.0 s (the camera is let go
// 0.5 s before the end).
TEST_F(Collectibles, GoneTwoAndAHalfSecondsAfterThePickUpThreeWithACinematic) {
    for (bool cinematic : {false, true}) {
        SCOPED_TRACE(cinematic ? "with a cinematic" : "without");
        auto& piece = Make<game::PuzzlePiece>({0, 0, 0}, [&](game::PuzzlePiece& p) {
            p.id = PuzzlePieceID::Level1x1;
            p.cutsceneInfo.enabled = cinematic;
        });
        engine::Ref<game::PuzzlePiece> ref = &piece;
        world.StepFrame();
        piece.OnCollect();
        const float end = cinematic ? 3.0f : 2.5f;
        // The check is made 0.1 s before and 0.1 s after the expected end: at 2.4 and 2.6 s
        // without a cinematic, at 2.9 and 3.1 s with one. The record must change together with the
        // disappearance, not earlier.
        world.StepSeconds(end - 0.1f);
        EXPECT_TRUE(ref);
        EXPECT_FALSE(
            Holds(SaveGameManager::instance().saveData.collectedPuzzlePieces, PuzzlePieceID::Level1x1));
        world.StepSeconds(0.2f);
        EXPECT_FALSE(ref);
        EXPECT_TRUE(
            Holds(SaveGameManager::instance().saveData.collectedPuzzlePieces, PuzzlePieceID::Level1x1));
        // The second pass uses the same piece, which has to be uncollected again or it would start
        // out as a ghost.
        SaveGameManager::ResetForTests();
    }
}

// A player already inside when the pick-up appears gets both the entry and the stay of one step:
// one collection.
TEST_F(Collectibles, EnterAndStayInOneStepCollectOnce) {
    // The walker stands in place before the crystal is made, so the first physics step already
    // finds them overlapping.
    Walker({0, 0, 0});
    auto& crystal =
        Make<game::HeartCrystal>({0, 0, 0}, [](game::HeartCrystal& c) { c.id = LevelID::Level3; });
    world.StepFrames(3);
    ASSERT_TRUE(crystal.pickedUp);
    // The crystal's own collider merely serves as an argument here; what matters is that a contact
    // after pickedUp is set starts no second sequence.
    crystal.OnTriggerStay(*crystal.OwnCollider());  // a further contact changes nothing
    world.StepSeconds(3);
    EXPECT_EQ(std::count(SaveGameManager::instance().saveData.collectedHeartCrystals.begin(),
                         SaveGameManager::instance().saveData.collectedHeartCrystals.end(), LevelID::Level3),
              1);
}

// Collecting one leaf pencil sends the other leaf pencil away half a second after its sequence ends;
// a pencil of another kind stays.
TEST_F(Collectibles, ASecondPencilOfTheKindGoesHalfASecondAfter) {
    auto& first =
        Make<game::CollectPencil>({0, 0, 0}, [](game::CollectPencil& p) { p.type = DrawingType::Leaf; });
    auto& second =
        Make<game::CollectPencil>({50, 0, 0}, [](game::CollectPencil& p) { p.type = DrawingType::Leaf; });
    auto& other =
        Make<game::CollectPencil>({90, 0, 0}, [](game::CollectPencil& p) { p.type = DrawingType::Egg; });
    engine::Ref<game::CollectPencil> firstRef = &first, secondRef = &second, otherRef = &other;
    world.StepFrame();
    first.OnCollect();
    // The first pencil ends at 2.5 s, so the second is due at 3.0 s. The checks fall at 2.55 s
    // (first gone, second there), 2.95 s (still there) and 3.10 s (gone).
    world.StepSeconds(2.55f);
    ASSERT_FALSE(firstRef);
    ASSERT_TRUE(secondRef);
    world.StepSeconds(0.4f);
    EXPECT_TRUE(secondRef);
    world.StepSeconds(0.15f);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(otherRef);
}

// A pencil wears the material of its kind, and the content's calls run at the end of its sequence.
TEST_F(Collectibles, APencilWearsItsKindsMaterialAndRunsTheContentsCalls) {
    EXPECT_EQ(game::CollectPencil::MaterialPath(DrawingType::Pickaxe), "Materials/pencil_pickaxe");
    auto leaf = engine::Material::Create("Standard");
    // Registered before the pencil is made, because the pencil puts its material on during its
    // set-up: the check below comes without a single frame in between.
    world.resources().Register<engine::Material>("Materials/pencil_leaf", leaf);
    int calls = 0;
    struct Listener {
        int* calls;
        void Hear() { ++*calls; }
    } listener{&calls};
    auto& pencil = Make<game::CollectPencil>({0, 0, 0}, [&](game::CollectPencil& p) {
        p.type = DrawingType::Leaf;
        // The child with the renderer is attached inside the initialiser for the same reason;
        // added after Make, it would come too late to be given the material.
        auto& body = world.CreateObject("Body");
        body.transform().SetParent(&p.transform(), false);
        body.Add<engine::MeshRenderer>();
        p.onCollected.AddListener({&listener, &Listener::Hear});
    });
    EXPECT_EQ(pencil.GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial(), leaf);
    world.StepFrame();
    pencil.OnCollect();
    world.StepSeconds(2.4f);
    EXPECT_EQ(calls, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
}

// The hop rises `height` above the straight way at mid-time and lands exactly on its point.
TEST_F(Collectibles, AHopRisesToItsHeightAtMidTimeAndLandsOnItsPoint) {
    auto& piece = Make<game::PuzzlePiece>({0, 1, 0}, [](game::PuzzlePiece&) {});
    world.StepFrame();
    // Takes 1 second and rises 2 above the way from (0, 1, 0) to (6, 3, 0).
    piece.HopTo({6, 3, 0}, 1.0f, 2.0f);
    float highest = -1e9f;
    float xAtHighest = 0;
    for (int i = 0; i < 70; ++i) {
        world.StepFrame();
        const engine::Vector3 at = piece.transform().position();
        // The straight way has the height 1 + 2 * x / 6. At x = 3 that is 2, so the top of the hop
        // should be near y = 4, which gives 2 above the way.
        const float aboveWay = at.y - (1.0f + 2.0f * at.x / 6.0f);
        if (aboveWay > highest) {
            highest = aboveWay;
            xAtHighest = at.x;
        }
    }
    // The path is sampled once a frame and the true top can fall between two samples, hence the
    // tolerance. The landing point is compared exactly, since the hop must end on it and not
    // merely close by.
    EXPECT_NEAR(highest, 2.0f, 0.05f);
    EXPECT_NEAR(xAtHighest, 3.0f, 0.2f) << "highest at mid-way";
    EXPECT_FALSE(piece.hopping());
    const engine::Vector3 end = piece.transform().position();
    EXPECT_EQ(end, engine::Vector3(6, 3, 0));
}

// Pictures by number (from level 3 on the second piece has the lower one), and the ghosts of what was
// collected before: a piece (0, 0, 0, 0.5) and a crystal (0, 0, 0, 0.3), neither takeable.
TEST_F(Collectibles, PiecesShowTheirPictureAndCollectedOnesAreGhosts) {
    // Level n owns the pictures 2n - 1 and 2n. Level 1 takes them in order, so 1x2 is 2, while
    // level 3 swaps them: 3x2 is 5 and 3x1 is 6.
    EXPECT_EQ(game::PuzzlePiece::PicturePath(PuzzlePieceID::Level3x2), "Art/puzzlepiece_5");
    EXPECT_EQ(game::PuzzlePiece::PicturePath(PuzzlePieceID::Level3x1), "Art/puzzlepiece_6");
    EXPECT_EQ(game::PuzzlePiece::PicturePath(PuzzlePieceID::Level1x2), "Art/puzzlepiece_2");
    auto five = std::make_shared<engine::Sprite>();
    world.resources().Register<engine::Sprite>("Art/puzzlepiece_5", five);

    SaveGameManager& save = SaveGameManager::instance();
    // Set before the pick-ups are made, since they find out during their set-up whether they were
    // collected and turn into ghosts.
    save.saveData.collectedPuzzlePieces = {PuzzlePieceID::Level3x2};
    save.saveData.collectedHeartCrystals = {LevelID::Level3};
    auto sprite = [&](const char* name) -> engine::SpriteRenderer& {
        return world.CreateObject(name).Add<engine::SpriteRenderer>();
    };
    engine::SpriteRenderer& pieceSprite = sprite("Piece sprite");
    auto& piece = Make<game::PuzzlePiece>({0, 0, 0}, [&](game::PuzzlePiece& p) {
        p.id = PuzzlePieceID::Level3x2;
        p.puzzleRenderer = &pieceSprite;
    });
    // The decoy is a class of its own but must show the same picture and the same ghost colour as
    // the real piece with its id.
    engine::SpriteRenderer& decoySprite = sprite("Decoy sprite");
    world.CreateObject("Decoy").AddWith<game::FakePuzzlePiece>([&](game::FakePuzzlePiece& f) {
        f.id = PuzzlePieceID::Level3x2;
        f.spriteRenderer = &decoySprite;
    });
    engine::SpriteRenderer& heartSprite = sprite("Heart");
    auto& crystal = Make<game::HeartCrystal>({20, 0, 0}, [&](game::HeartCrystal& c) {
        c.id = LevelID::Level3;
        c.heartRenderer = &heartSprite;
    });
    // Walkers stand on both pick-ups, so the false pickedUp flags at the end mean that the ghosts
    // refused a real contact, not that nobody came near.
    Walker({0, 0, 0});
    Walker({20, 0, 0});
    world.StepFrames(3);
    EXPECT_EQ(pieceSprite.sprite, five);
    EXPECT_EQ(decoySprite.sprite, five);
    EXPECT_EQ(pieceSprite.material()->color(), engine::Color(0, 0, 0, 0.5f));
    EXPECT_EQ(decoySprite.material()->color(), engine::Color(0, 0, 0, 0.5f));
    EXPECT_EQ(heartSprite.material()->color(), engine::Color(0, 0, 0, 0.3f));
    EXPECT_FALSE(piece.enabled());
    EXPECT_FALSE(crystal.enabled());
    EXPECT_FALSE(piece.pickedUp);
    EXPECT_FALSE(crystal.pickedUp);
}

// A crystal that jumps out gets the velocity (5, 10, 0) and rests, kinematic, where it lands on terrain.
TEST_F(Collectibles, AJumpingCrystalFliesOutAndRestsOnTerrain) {
    auto& ground = world.CreateObject("Ground");
    ground.tag = "Terrain";
    ground.transform().SetPosition({0, -5, 0});
    // The ground is 1 high around y = -5, so its top is at -4.5. It is 200 wide because the
    // crystal drifts sideways at 5 a second during its flight.
    ground.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({200, 1, 20}); });
    auto& object = world.CreateObject("Crystal");
    // Built by hand instead of with Make, since it needs a body and a solid box that can land.
    // Kinematic and without gravity, it hangs in place until the jump.
    object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
        r.SetKinematic(true);
        r.SetUseGravity(false);
    });
    object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1, 1, 1}); });
    auto& crystal = object.AddWith<game::HeartCrystal>([](game::HeartCrystal& c) {
        c.id = LevelID::Level4;
        c.hidden = true;
    });
    world.StepFrame();
    ASSERT_TRUE(crystal.rigidbody);
    EXPECT_FALSE(crystal.canCollect) << "hidden";
    // Works as a one-shot switch: set from outside, it is taken up in the next frame, which starts
    // the jump, makes the crystal collectable and clears the switch again.
    crystal.jumpTrigger = true;
    world.StepFrame();
    EXPECT_TRUE(crystal.jumped);
    EXPECT_TRUE(crystal.canCollect);
    EXPECT_FALSE(crystal.jumpTrigger);
    EXPECT_FALSE(crystal.rigidbody->isKinematic());
    world.StepFrame();
    // Only the sideways speed is checked, because gravity has already begun to change the upward
    // one.
    EXPECT_NEAR(crystal.rigidbody->velocity().x, 5.0f, 0.01f);
    world.StepSeconds(4);
    EXPECT_TRUE(crystal.rigidbody->isKinematic()) << "at rest on the terrain";
    EXPECT_FALSE(crystal.rigidbody->useGravity());
    // After landing the solid box is switched off along with the physics, so the resting crystal
    // no longer blocks anything with it.
    EXPECT_FALSE(crystal.GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_GT(crystal.transform().position().x, 1.0f);
}

// A hidden crystal appears on "show": collectable a second later, with the secret jingle's cinematic.
TEST_F(Collectibles, AHiddenCrystalAppearsOnShowAndCanBeTakenASecondLater) {
    auto& crystal = Make<game::HeartCrystal>({0, 0, 0}, [](game::HeartCrystal& c) {
        c.id = LevelID::Level1;
        c.hidden = true;
    });
    world.StepFrame();
    EXPECT_FALSE(crystal.canCollect);
    // The message names the crystal itself as well as the text, on the topic hidden crystals
    // listen to. The frame before it gives the crystal time to start.
    game::Messenger::instance->Publish("heartcontainer", game::Message(&crystal, "show"));
    // The steps close in on the one-second delay: still locked at 0.9 s, open at 1.1 s.
    world.StepSeconds(0.9f);
    EXPECT_FALSE(crystal.canCollect);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(crystal.canCollect);
}

// The player's maximum health rises by one and fills, at full health too, but never past the most the
// heart bar shows.
TEST_F(Collectibles, ACrystalRaisesMaximumHealthByOneUpToTheHeartBarsMost) {
    // Placed 100 units away with its collider off, so the player cannot touch the crystals and
    // each one is collected by the call alone.
    game::Player& player = AddPlayer({100, 0, 0});
    struct Case {
        int maxHealth;
        float health;
        int expected;
    };
    // Health fills to the new maximum instead of rising by one: 5 with 1 left becomes 6 of 6. The
    // last two cases meet the limit, where 9 still becomes 10 but 10 stays 10.
    for (const Case c : {Case{3, 3, 4}, Case{5, 1, 6}, Case{9, 9, 10}, Case{10, 10, 10}}) {
        SCOPED_TRACE(c.maxHealth);
        world.StepFrame();
        player.maxHealth = c.maxHealth;
        player.health = c.health;
        auto& crystal =
            Make<game::HeartCrystal>({0, 0, 0}, [](game::HeartCrystal& h) { h.id = LevelID::Level5; });
        world.StepFrame();
        crystal.OnCollect();
        world.StepSeconds(2.6f);
        EXPECT_EQ(player.maxHealth, c.expected);
        EXPECT_FLOAT_EQ(player.health, static_cast<float>(c.expected));
        // Every case collects the crystal of Level5, which would be a ghost from the second case
        // on if the record were kept.
        SaveGameManager::ResetForTests();
    }
}

// A decoy crystal with destroyIfCollected goes when any crystal is collected, and at load when its own
// crystal is.
TEST_F(Collectibles, ADecoyCrystalVanishesWhenACrystalIsCollected) {
    auto decoy = [&](LevelID id) {
        auto& object = world.CreateObject("Decoy");
        object.AddWith<game::FakeHeartCrystal>([&](game::FakeHeartCrystal& f) {
            f.id = id;
            f.destroyIfCollected = true;
        });
        // Handed back as a Ref because the decoy may be destroyed in the very next frame, and the
        // test has to ask whether it still exists.
        return engine::Ref<engine::SceneObject>(&object);
    };
    SaveGameManager::instance().saveData.collectedHeartCrystals = {LevelID::Level1};
    auto known = decoy(LevelID::Level1);
    auto other = decoy(LevelID::Level6);
    world.StepFrame();
    EXPECT_FALSE(known);
    ASSERT_TRUE(other);
    // The crystal collected here is Level7 and the remaining decoy is Level6, so the decoy must go
    // because some crystal was taken, not because its own was.
    auto& crystal =
        Make<game::HeartCrystal>({0, 0, 0}, [](game::HeartCrystal& c) { c.id = LevelID::Level7; });
    world.StepFrame();
    crystal.OnCollect();
    world.StepSeconds(2.6f);
    EXPECT_FALSE(other);
}

}  // namespace
