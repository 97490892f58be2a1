// The expansion's completion keys: the derived ids of world objects, and the room helpers that
// vanish, swap or record by their keys.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/expansion/activate_puzzle_object_trigger.hpp"
#include "game/expansion/complete_puzzle_on_enter.hpp"
#include "game/expansion/destroy_if_completed.hpp"
#include "game/expansion/destroy_if_not_completed.hpp"
#include "game/expansion/destroy_if_pencil_collected.hpp"
#include "game/expansion/destroy_one_child.hpp"
#include "game/expansion/dlc_set_spawn_point.hpp"
#include "game/world/puzzle_id.hpp"
#include "tests/game/expansion/expansion_rooms_fixture.hpp"

namespace expansion_test {
namespace {

using game::DrawingType;

std::string Stored() {
    std::string text;
    // Read has to call back before it returns, because the lambda writes into a local. If it does
    // not call back at all, the result is empty text.
    game::FileService::instance().Read("dlc001Data", [&](const std::string& t) { text = t; });
    return text;
}

size_t Count(const game::StringList& list, const std::string& key) {
    // List entries are optional strings, so the key is wrapped to compare like with like; an entry
    // that holds nothing equals no key.
    return static_cast<size_t>(std::count(list.begin(), list.end(), std::optional<std::string>(key)));
}

class CompletionKeys : public ExpansionRooms {
protected:
    // An object of the room being played; its start step comes with the next frame.
    template <class T, class Setup>
    T& Place(const char* name, Setup setup, Vector3 at = {}) {
        engine::SceneObject& o = world.CreateObject(name, world.scenes().GetActiveScene());
        // The position is set before the component is added, so whatever the component reads from
        // it while being added is the final place and not the origin.
        o.transform().SetPosition(at);
        return o.AddWith<T>(setup);
    }
    // Needs a player with a collider, so tests call Enter first.
    engine::Collider& PlayerCollider() { return *player()->GetComponent<engine::Collider>(); }
    engine::Collider& OtherCollider() { return world.CreateObject("Crate").Add<engine::BoxCollider>(); }
};

TEST_F(CompletionKeys, ADerivedIdIsTheRoomNameAndPositionLowerCasedAndEmptyOutside) {
    // Set before Enter, which takes the room to play from the save; the id below begins with that
    // room's name.
    save.skarrowData.lastRoom = "Room3";
    Enter();
    engine::SceneObject& rock = world.CreateObject("ChoppableRock");
    rock.transform().SetPosition({2, 0.5f, -3});
    // The parts are joined without separators: room3, then choppablerock, then the position with
    // one decimal for each axis.
    EXPECT_EQ(game::PuzzleIds::Of(rock), "room3choppablerock(2.0, 0.5, -3.0)");
    world.scenes().LoadScene("LevelSelect");
    // The rock is created without a scene, unlike what Place makes, and the same object is read
    // again after the change, so only the active scene differs between the two ids.
    world.StepFrames(2);
    EXPECT_EQ(game::PuzzleIds::Of(rock), "");
}

TEST_F(CompletionKeys, DestroyIfCompletedRecordsOnceAndRemovesItselfAtTheNextLoad) {
    Enter();
    auto& first = Place<game::DestroyIfCompleted>("Gate", [](auto& c) { c.key = "Room0Gate"; });
    first.Complete();
    // Calling it twice shows that the key goes into the list once and is not added again.
    first.Complete();
    EXPECT_EQ(Count(save.skarrowData.completedPuzzles, "Room0Gate"), 1u);
    EXPECT_TRUE(first._completed);
    EXPECT_NE(Stored().find("Room0Gate"), std::string::npos) << "saved at once";
    EXPECT_TRUE(first.AlreadyCompleted());

    // A second holder of the same key finds it done: it goes at its start and records nothing.
    bool gone = false;
    engine::SceneObject& o = world.CreateObject("Gate 2", world.scenes().GetActiveScene());
    // Held through a Ref because the component is about to be destroyed: the Ref then tests false,
    // where a plain reference would dangle.
    engine::Ref<game::DestroyIfCompleted> second(
        o.AddWith<game::DestroyIfCompleted>([](auto& c) { c.key = "Room0Gate"; }));
    // Called before the object's start step, so it is the key lookup inside Complete, and not the
    // removal, that keeps a second record out. _completed stays false since this holder completed
    // nothing.
    second->Complete();
    EXPECT_FALSE(second->_completed);
    world.StepFrames(2);
    gone = !second;
    EXPECT_TRUE(gone);
    EXPECT_EQ(Count(save.skarrowData.completedPuzzles, "Room0Gate"), 1u);
}

TEST_F(CompletionKeys, AnEmptyKeyIsNeverDoneAndNeverWritten) {
    Enter();
    save.skarrowData.completedPuzzles.emplace_back(std::string());  // a damaged record
    // Taken after the damaged record is added, so the later comparison sees only what the two
    // Complete calls might add.
    const size_t before = save.skarrowData.completedPuzzles.size();
    auto& gate = Place<game::DestroyIfCompleted>("Gate", [](auto&) {});
    engine::Ref<game::DestroyIfCompleted> kept(gate);
    world.StepFrames(2);
    ASSERT_TRUE(kept) << "\"\" matches nothing";
    kept->Complete();
    // DestroyOneChild is held to the same rule, and with neither of its forms assigned.
    Place<game::DestroyOneChild>("Puzzle", [](auto&) {}).Complete();
    EXPECT_EQ(save.skarrowData.completedPuzzles.size(), before);
    EXPECT_FALSE(kept->_completed);
}

TEST_F(CompletionKeys, DestroyIfNotCompletedAndPencilsDecideAtTheStart) {
    Enter();
    // The save is filled before anything is placed, because these components read it once, in
    // their start step, and stay or go by what they find.
    save.skarrowData.completedPuzzles.emplace_back(std::string("Done"));
    save.skarrowData.collectedPencils = {DrawingType::Leaf};
    struct Case {
        const char* what;
        // A function and not a finished object, so each component is created on its own turn in
        // the loop and gets its start step within that turn's frames.
        std::function<engine::Component&()> place;
        bool stays;
    };
    const Case cases[] = {
        {"not completed: gone",
         [&]() -> engine::Component& {
             return Place<game::DestroyIfNotCompleted>("A", [](auto& c) { c.key = "Open"; });
         },
         false},
        {"completed: stays",
         [&]() -> engine::Component& {
             return Place<game::DestroyIfNotCompleted>("B", [](auto& c) { c.key = "Done"; });
         },
         true},
        {"pencil collected: gone",
         [&]() -> engine::Component& {
             return Place<game::DestroyIfPencilCollected>("C",
                                                          [](auto& c) { c.drawingType = DrawingType::Leaf; });
         },
         false},
        {"pencil missing: stays",
         [&]() -> engine::Component& {
             return Place<game::DestroyIfPencilCollected>("D",
                                                          [](auto& c) { c.drawingType = DrawingType::Ice; });
         },
         true},
        {"if not collected, missing: gone",
         [&]() -> engine::Component& {
             // ifNotCollected turns the rule round: Ice is missing from the save, so this one
             // goes, while F asks for the collected Leaf and stays.
             return Place<game::DestroyIfPencilCollected>("E", [](auto& c) {
                 c.drawingType = DrawingType::Ice;
                 c.ifNotCollected = true;
             });
         },
         false},
        {"if not collected, collected: stays",
         [&]() -> engine::Component& {
             return Place<game::DestroyIfPencilCollected>("F", [](auto& c) {
                 c.drawingType = DrawingType::Leaf;
                 c.ifNotCollected = true;
             });
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The Ref goes false when the component is destroyed, so its truth value after two frames
        // is the answer itself.
        engine::Ref<engine::Component> placed(c.place());
        world.StepFrames(2);
        EXPECT_EQ(static_cast<bool>(placed), c.stays);
    }
}

TEST_F(CompletionKeys, DestroyOneChildSwapsItsFormsOnlyAtTheNextLoad) {
    Enter();
    // Each call stands for one loading of the room: it makes a fresh pair of forms and a new
    // puzzle, whose start step compares the key with the save as it is then.
    auto place = [&] {
        engine::Scene* room = world.scenes().GetActiveScene();
        engine::SceneObject& incomplete = world.CreateObject("Incomplete", room);
        engine::SceneObject& completed = world.CreateObject("Completed", room);
        // The solved form begins inactive, so finding it active later proves that the puzzle
        // switched it on.
        completed.SetActive(false);
        // Taken before the puzzle starts: its start may remove either form at once.
        engine::Ref<engine::SceneObject> incompleteRef(incomplete), completedRef(completed);
        engine::Ref<game::DestroyOneChild> puzzle(Place<game::DestroyOneChild>("Puzzle", [&](auto& c) {
            c.key = "Room0Puzzle";
            c.IncompleteVersion = &incomplete;
            c.CompletedVersion = &completed;
        }));
        world.StepFrames(2);
        return std::tuple{puzzle, incompleteRef, completedRef};
    };
    auto [puzzle, incomplete, completed] = place();
    EXPECT_TRUE(incomplete);
    EXPECT_FALSE(completed) << "unsolved: the solved form goes";
    engine::SceneObject& trigger = world.CreateObject("Trigger", world.scenes().GetActiveScene());
    engine::SceneObject& reward = world.CreateObject("Reward", world.scenes().GetActiveScene());
    reward.SetActive(false);
    engine::Ref<game::ActivatePuzzleObjectTrigger> activate(
        trigger.AddWith<game::ActivatePuzzleObjectTrigger>([&](auto& t) {
            t.objectToActivate = &reward;
            t.puzzle = puzzle.get();
        }));
    world.StepFrame();
    // Another object's collider must leave everything as it was. The player's then does three
    // things: it shows the reward, completes the puzzle under its key and removes the trigger.
    activate->OnTriggerEnter(OtherCollider());
    EXPECT_FALSE(reward.activeSelf());
    activate->OnTriggerEnter(PlayerCollider());
    world.StepFrames(2);
    EXPECT_TRUE(reward.activeSelf());
    EXPECT_FALSE(activate);
    EXPECT_EQ(Count(save.skarrowData.completedPuzzles, "Room0Puzzle"), 1u);
    EXPECT_TRUE(incomplete) << "the forms stay until the room loads again";

    // The key is now in the save, so this second pair goes the other way: the unsolved form is
    // removed and the solved one is kept and activated.
    auto [again, incompleteAgain, completedAgain] = place();
    EXPECT_FALSE(incompleteAgain);
    ASSERT_TRUE(completedAgain);
    EXPECT_TRUE(completedAgain->activeSelf());
}

TEST_F(CompletionKeys, CompletePuzzleOnEnterRecordsOnlyForTheLivingPlayer) {
    Enter();
    auto& volume = Place<game::CompletePuzzleOnEnter>("Volume", [](auto& c) { c.key = "Room0Ledge"; });
    // The player's own collider is used while isDead is set, so only that flag can be what stops
    // the record.
    player()->isDead = true;
    volume.OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(Count(save.skarrowData.completedPuzzles, "Room0Ledge"), 0u);
    player()->isDead = false;
    volume.OnTriggerEnter(OtherCollider());
    EXPECT_EQ(Count(save.skarrowData.completedPuzzles, "Room0Ledge"), 0u);
    volume.OnTriggerEnter(PlayerCollider());
    // Entering again must not add the key a second time; the count below stays 1.
    volume.OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(Count(save.skarrowData.completedPuzzles, "Room0Ledge"), 1u);
    EXPECT_NE(Stored().find("Room0Ledge"), std::string::npos);
    engine::Ref<game::CompletePuzzleOnEnter> next(
        Place<game::CompletePuzzleOnEnter>("Volume 2", [](auto& c) { c.key = "Room0Ledge"; }));
    world.StepFrames(2);
    EXPECT_FALSE(next) << "a done key removes the volume at its start";
}

TEST_F(CompletionKeys, ASpawnPointFiresOnceAndOnlyMarksTheRecord) {
    Enter();
    // Cleared after Enter, so that a true value later can come only from the spawn point.
    save.DLCneedsToSave = false;
    // The stored text is taken once the room is entered, as entering may itself write; the
    // comparison at the end then covers the spawn point alone.
    const std::string before = Stored();
    engine::Ref<game::DLCSetSpawnPoint> point(
        Place<game::DLCSetSpawnPoint>("Spawn", [](auto&) {}, {6, 4, 1}));
    point->OnTriggerEnter(OtherCollider());
    EXPECT_FALSE(save.DLCneedsToSave);
    // The first touch by the player marks the save and uses the point up, so it is gone two frames
    // later and cannot fire again.
    point->OnTriggerEnter(PlayerCollider());
    world.StepFrames(2);
    EXPECT_FALSE(point);
    EXPECT_TRUE(save.DLCneedsToSave);
    EXPECT_EQ(save.skarrowData.lastSpawn.x, 6.0f);
    EXPECT_EQ(save.skarrowData.lastSpawn.z, 1.0f);
    // Height is only compared between the manager and the save, not with the placed 4, while x and
    // z must be the point's own 6 and 1.
    EXPECT_EQ(manager->lastSpawn.y, save.skarrowData.lastSpawn.y);
    EXPECT_EQ(Stored(), before) << "written with the next room change or continue";
}

}  // namespace
}  // namespace expansion_test
