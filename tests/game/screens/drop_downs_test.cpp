/*
 * Takes the level's drop-down panels through show, hide, back key and removal, and checks what
 * that does to game time, the dimmer, sounds, the save and the next scene. A base fixture builds a
 * plain sliding panel, and two derived fixtures add what the chapter and reward panels need: a
 * loaded level with icon rows, or a finished collection. The world moves only when a test steps
 * it, so the expectations depend on the sum of the steps taken so far. Progress lives in the
 * SaveGameManager singleton and has to be filled in before the show or frame in which a panel
 * reads it.
 */
#include <gtest/gtest.h>

#include "engine/anim/tween_position.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/constants.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/screens/drop_downs/ui_chapter_complete_drop_down.hpp"
#include "game/screens/drop_downs/ui_drop_down.hpp"
#include "game/screens/drop_downs/ui_final_reward.hpp"
#include "game/screens/drop_downs/ui_first_collect_drop_down.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::CollectibleType;
using game::SaveGameManager;
using Played = std::vector<std::string>;

// Adds a panel factory to the screen fixture. Tests call Build first, because showing and hiding a
// panel also changes the screen's time scale, dimmer and interface.
class DropDownTest : public screen_test::ScreenFixture {
protected:
    // Makes an object with a slide of 200 units down in 0.25 s, then puts the panel on it. The
    // tween goes on before the panel so that it is already there when the panel starts. A step of
    // 0.3 s therefore sees a whole slide finished.
    template <class T = game::UIDropDown>
    T& Panel(const char* name = "Panel") {
        auto& object = world.CreateObject(name);
        object.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) {
            t.duration = 0.25f;
            t.to = engine::Vector3(0, -200, 0);
        });
        return object.Add<T>();
    }
};

TEST_F(DropDownTest, SoundsFollowTheSlideFactorAndTheHideSoundComesHalfASecondLateUnderStoppedTime) {
    Build();
    auto& sounds = ReadySounds();
    auto& panel = Panel();
    EXPECT_FALSE(panel.sceneObject().activeSelf());  // starts off

    panel.Show();
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_TRUE(dimmer->activeSelf());
    EXPECT_EQ(sounds.played(), (Played{"MenuShow"}));
    // Show has already set the time scale to 0, yet 0.3 s is enough for the 0.25 s slide to reach
    // factor 1. The slide has to run on unscaled time, or the panel would stay stuck at the top.
    world.StepSeconds(0.3f);
    ASSERT_FLOAT_EQ(panel.factor(), 1.0f);
    panel.Show();  // already in: silent
    EXPECT_EQ(sounds.played().size(), 1u);

    panel.Hide();
    panel.Hide();  // a second hide while hiding is ignored
    EXPECT_TRUE(panel.hiding());
    // 0.45 s covers the slide but not the half-second sound delay. The next 0.1 s brings the total
    // to 0.55 s, past the delay, and the count of one sound before it rules out an early play.
    world.StepSeconds(0.45f);
    EXPECT_EQ(sounds.played().size(), 1u);
    world.StepSeconds(0.1f);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow", "MenuHide"}));

    // The hide's end hands the level back to play.
    EXPECT_FALSE(panel.sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(dimmer->activeSelf());
    EXPECT_TRUE(screen->gameUIVisible);
}

// The sounds depend on where the slide stands at the call, with the border at half: 0.6 is too far
// in for a show sound, and 0.4 is too far out for a hide sound.
TEST_F(DropDownTest, APanelAlreadyMostlyInOrOutSlidesSilently) {
    Build();
    auto& sounds = ReadySounds();
    auto& panel = Panel();
    auto& tween = *panel.GetComponent<engine::TweenPosition>();
    // The factor is set by hand here, so the object is switched on by hand too, giving a panel
    // that is part-way in without an earlier Show.
    panel.sceneObject().SetActive(true);
    tween.SetFactor(0.6f);
    panel.Show();  // more than half in: no show sound
    tween.SetFactor(0.4f);
    panel.Hide();  // less than half in: no hide sound
    // From 0.4 the rest of the slide takes about 0.1 s. A full second also runs past the
    // half-second delay, so a hide sound queued by mistake would be heard by now.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(sounds.played().empty());
    EXPECT_FALSE(panel.sceneObject().activeSelf());
}

TEST_F(DropDownTest, AShowDuringAHideKeepsThePanelUp) {
    Build();
    auto& panel = Panel();
    panel.Show();
    world.StepSeconds(0.3f);
    panel.Hide();
    // 0.05 s is a fifth of the slide, so the hide is under way but far from its end when Show
    // turns it round.
    world.StepSeconds(0.05f);
    panel.Show();  // turned back while hiding: the reverse's end never comes
    // Long enough for a leftover end of the hide to do its work. That would switch the panel off
    // and set time back to 1, and the checks below catch both.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(panel.sceneObject().activeSelf());
    EXPECT_FALSE(panel.hiding());
    EXPECT_FLOAT_EQ(panel.factor(), 1.0f);
    EXPECT_FLOAT_EQ(scale(), 0.0f);  // the end of a show does not return to play
}

TEST_F(DropDownTest, BackKeyHidesAndAPanelOutsideTheLevelLeavesTimeAlone) {
    Build();
    auto& panel = Panel();
    // With this off, the end of the hide still switches the panel off but skips the return to
    // play, so the scale stays at the 0 that Show set.
    panel.showGameScreenOnHide = false;
    panel.Show();
    world.StepSeconds(0.3f);
    PressBack();
    world.StepSeconds(0.3f);
    EXPECT_FALSE(panel.sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(scale(), 0.0f);  // no return to play
}

// Runs four kinds of item through three situations, twelve rigs in all. A notice about a first
// find makes sense only while nothing of its kind is saved and the expansion is not running;
// otherwise it removes itself in its first frame.
TEST(FirstCollectDropDown, ExistsOnlyWhileNoItemOfItsKindIsSaved) {
    struct Case {
        CollectibleType type;
        // Puts one item of the case's kind into the save, which is enough to make the notice out
        // of date.
        std::function<void(game::SaveData&)> collectOne;
    };
    const Case cases[] = {
        {CollectibleType::Hueling,
         [](game::SaveData& s) { s.collectedHuelings.push_back(game::OlvexColor::Purple); }},
        {CollectibleType::HeartPiece,
         [](game::SaveData& s) { s.collectedHeartCrystals.push_back(game::LevelID::Level2); }},
        {CollectibleType::PuzzlePiece,
         [](game::SaveData& s) { s.collectedPuzzlePieces.push_back(game::PuzzlePieceID::Level1x1); }},
        {CollectibleType::Pencil,
         [](game::SaveData& s) { s.collectedPencils.push_back(game::DrawingType::Leaf); }},
    };
    // Gives the screen's own reference for a kind, so that one check serves the whole table.
    // Pencil has no label of its own and falls to the default.
    auto field = [](game::GameScreen& s, CollectibleType t) -> engine::Ref<game::UIDropDown>& {
        switch (t) {
            case CollectibleType::Hueling:
                return s.firstColorPopup;
            case CollectibleType::HeartPiece:
                return s.firstHeartPopup;
            case CollectibleType::PuzzlePiece:
                return s.firstPuzzlePopup;
            default:
                return s.firstPencilPopup;
        }
    };
    for (const Case& c : cases) {
        for (int situation = 0; situation < 3; ++situation) {  // none saved, one saved, in the expansion
            // The trace packs both loop values into one number: 21 means the kind with enum value
            // 2 in situation 1, one item saved.
            SCOPED_TRACE(static_cast<int>(c.type) * 10 + situation);
            screen_test::ScreenRig rig;
            rig.Build();
            auto& saves = SaveGameManager::instance();
            // The save and the expansion flag are set before the notice exists, because the notice
            // decides in the single frame stepped below.
            if (situation == 1) c.collectOne(saves.saveData);
            rig.expansion.running = situation == 2;
            auto& object = rig.world.CreateObject("Notice");
            // The reference turns empty when the object is destroyed, so it can be tested after
            // the frame, where a plain pointer could dangle.
            engine::Ref<engine::SceneObject> notice(&object);
            object.Add<engine::TweenPosition>();
            object.AddWith<game::UIFirstCollectDropDown>([&](auto& d) { d.type = c.type; });
            rig.world.StepFrame();
            const bool kept = situation == 0;
            EXPECT_EQ(static_cast<bool>(notice), kept);
            // Nothing in the test assigns this field. The notice has to enter itself on the screen
            // when it stays, and a removed notice must leave the field empty.
            EXPECT_EQ(static_cast<bool>(field(*rig.screen, c.type)), kept);
        }
    }
}

// Keeps pointers to three rows, an icon and a count each, so that tests can read what the panel
// wrote. The pointers stay null until InLevel has run.
class ChapterCompleteTest : public DropDownTest {
protected:
    game::UIChapterCompleteDropDown* panel = nullptr;
    engine::UISprite *heart = nullptr, *hueling = nullptr, *puzzle = nullptr;
    engine::UILabel *heartText = nullptr, *huelingText = nullptr, *puzzleText = nullptr;

    // Loads a scene under the level's name and gives it a frame to become current before Build, so
    // the screen and the panel start with that level already in place. The panel picks its chapter
    // from the level, so the name passed here decides which totals it shows.
    void InLevel(const std::string& level) {
        world.scenes().Register(level, 7, [](engine::Scene&) {});
        world.scenes().LoadScene(level);
        world.StepFrame();
        Build();
        auto sprite = [&](const char* n) { return &world.CreateObject(n).Add<engine::UISprite>(); };
        auto label = [&](const char* n) { return &world.CreateObject(n).Add<engine::UILabel>(); };
        heart = sprite("HeartIcon"), hueling = sprite("HuelingIcon"), puzzle = sprite("PuzzleIcon");
        heartText = label("HeartText"), huelingText = label("HuelingText"), puzzleText = label("PuzzleText");
        auto& object = world.CreateObject("ChapterComplete");
        object.Add<engine::TweenPosition>();
        // The rows are wired in the initializer, ahead of the frame below in which the panel
        // starts.
        panel = &object.AddWith<game::UIChapterCompleteDropDown>([&](game::UIChapterCompleteDropDown& d) {
            d.heartSprite = heart, d.huelingSprite = hueling, d.puzzleSprite = puzzle;
            d.heartLabel = heartText, d.huelingLabel = huelingText, d.puzzleLabel = puzzleText;
        });
        world.StepFrame();
    }
};

// The labels count saved items that belong to the current chapter, over the number the chapter
// holds. An incomplete row has the brown icon and a complete one the plain icon.
TEST_F(ChapterCompleteTest, CountsWhatTheChapterHolds) {
    InLevel("Level 2");
    auto& save = SaveGameManager::instance().saveData;
    save.collectedHuelings.push_back(game::Constants::GetHuelingFromID(game::HuelingID::Level2x2));
    // Makes the saved list two long while the chapter's own count stays at one. The label must
    // read 1/2; counting the whole list would give 2/2.
    save.collectedHuelings.push_back(
        game::Constants::GetHuelingFromID(game::HuelingID::Level3x1));  // another chapter's
    save.collectedPuzzlePieces = {game::PuzzlePieceID::Level2x1, game::PuzzlePieceID::Level2x2};
    panel->Show();
    EXPECT_EQ(heartText->text, "0/1");
    EXPECT_EQ(heart->spriteName, "icon_heart_brown");
    EXPECT_EQ(huelingText->text, "1/2");
    EXPECT_EQ(hueling->spriteName, "icon_hueling_brown");
    EXPECT_EQ(puzzleText->text, "2/2");
    EXPECT_EQ(puzzle->spriteName, "icon_puzzlepiece");

    save.collectedHeartCrystals.push_back(game::LevelID::Level2);
    save.collectedHuelings.push_back(game::Constants::GetHuelingFromID(game::HuelingID::Level2x1));
    // The panel is still up, so this checks that a repeated Show counts again. Three huelings are
    // now saved, two of them this chapter's, which gives 2/2 and the plain icon.
    panel->Show();
    EXPECT_EQ(heartText->text, "1/1");
    EXPECT_EQ(heart->spriteName, "icon_heart");
    EXPECT_EQ(huelingText->text, "2/2");
    EXPECT_EQ(hueling->spriteName, "icon_hueling");
}

// Level 8 has a heart but no huelings or puzzle pieces to count. Those rows are switched off
// rather than shown with a total of zero.
TEST_F(ChapterCompleteTest, TheLastChapterShowsOnlyItsHeartRow) {
    InLevel("Level 8");
    SaveGameManager::instance().saveData.collectedHeartCrystals.push_back(game::LevelID::Level8);
    panel->Show();
    EXPECT_EQ(heartText->text, "1/1");
    EXPECT_FALSE(hueling->sceneObject().activeSelf());
    EXPECT_FALSE(huelingText->sceneObject().activeSelf());
    EXPECT_FALSE(puzzle->sceneObject().activeSelf());
    EXPECT_TRUE(heart->sceneObject().activeSelf());
}

// Back on this panel goes on to a scene: LevelSelect once the sketchbook is collected,
// SketchbookLevel before that. The panel stays up and does not start to hide, so play cannot
// resume behind it.
TEST_F(ChapterCompleteTest, BackKeyLeavesForTheBookInsteadOfClosing) {
    for (bool sketchbook : {false, true}) {
        SCOPED_TRACE(sketchbook);
        // The level is built in the first pass only. Back does not close the panel, so the second
        // pass can use the same one.
        if (!panel) InLevel("Level 1");
        SaveGameManager::instance().saveData.sketchbookCollected = sketchbook;
        // Cleared so that the scene name left by the first pass cannot satisfy the check in the
        // second.
        game::SceneLoader::levelName.clear();
        panel->Show();
        world.StepSeconds(0.3f);
        PressBack();
        EXPECT_EQ(game::SceneLoader::levelName, sketchbook ? "LevelSelect" : "SketchbookLevel");
        EXPECT_FALSE(panel->hiding());
        EXPECT_TRUE(panel->sceneObject().activeSelf());
    }
    EXPECT_EQ(game::UIChapterCompleteDropDown::instance.get(), panel);
    // The static instance has to become empty along with the panel, or code that asks for it later
    // would reach a destroyed object. Destroy gets a frame to take effect before the check.
    world.Destroy(&panel->sceneObject());
    world.StepFrame();
    EXPECT_FALSE(game::UIChapterCompleteDropDown::instance);
}

// Adds a save that qualifies for the final reward, the reward panel with its four drawings, and a
// way to count stored drawings by name.
class FinalRewardTest : public DropDownTest {
protected:
    // Serializes a small drawing, one line from (0,0,0) to (1,1,0), in the form the reward panel
    // takes. The name matters most, since the tests find the stored drawing by it.
    static std::string Json(game::DrawingType type, const char* name) {
        game::DrawingData d;
        d.type = type;
        d.name = name;
        game::LineData line;
        line.thickness = 2;
        line.points = std::vector<game::Vector3Data>{{0, 0, 0}, {1, 1, 0}};
        d.lines = std::vector<game::LineData>{line};
        return game::JsonConvert::SerializeObject(d);
    }

    // Fills the save with what the reward asks for, but leaves collectionsComplete unset, since
    // the reward runs only while that record is missing. Huelings and puzzle pieces come from the
    // same table: the cast relies on a hueling and a puzzle piece of one place having the same
    // numeric id.
    void CompleteCollection() {
        auto& save = SaveGameManager::instance().saveData;
        for (const auto& [id, color] : game::Constants::LevelColors) {
            save.collectedHuelings.push_back(color);
            save.collectedPuzzlePieces.push_back(static_cast<game::PuzzlePieceID>(id));
        }
        // Hearts 1 to 7 are enough. Level 8's heart is left out, and the reward still has to
        // appear.
        for (int i = 1; i <= 7; ++i) save.collectedHeartCrystals.push_back(static_cast<game::LevelID>(i));
    }

    game::UIFinalReward& Reward() {
        auto& object = world.CreateObject("FinalReward");
        object.Add<engine::TweenPosition>().SetEnabled(false);  // the panel waits up, unmoved
        world.CreateObject("Title").transform().SetParent(&object.transform(), false);
        // Written in mixed case so that the change to capitals can be seen later.
        world.Find("Title")->Add<engine::UILabel>().text = "Collection complete";
        return object.AddWith<game::UIFinalReward>([](game::UIFinalReward& r) {
            r.stickman = Json(game::DrawingType::Stickman, "Reward Stickman");
            r.pickaxe = Json(game::DrawingType::Pickaxe, "Reward Pickaxe");
            r.sword = Json(game::DrawingType::Sword, "Reward Sword");
            r.key = Json(game::DrawingType::Key, "Reward Key");
        });
    }

    // Counts the drawings with this name, whatever slot they are in; each comparison adds 0 or 1.
    // The set must hold a value, because it is dereferenced without a check.
    static int Count(const std::optional<game::DrawingSet>& set, const std::string& name) {
        int n = 0;
        for (const auto& [slot, d] : *set) n += d.name == name;
        return n;
    }
};

TEST_F(FinalRewardTest, RemovesItselfUnlessTheCollectionWasJustCompleted) {
    Build();
    engine::Ref<game::UIFinalReward> reward(&Reward());
    world.StepFrame();
    // The first frame lets the panel look at the save, and the second gives its removal time to
    // finish.
    world.StepFrame();
    EXPECT_FALSE(reward);
}

TEST_F(FinalRewardTest, Timeline) {
    Build();
    CompleteCollection();
    auto& saves = SaveGameManager::instance();
    auto& reward = Reward();
    world.StepFrame();
    EXPECT_TRUE(reward.showing);
    // Stops just short of the three-second wait; the 0.15 s that follows crosses it.
    world.StepSeconds(2.9f);
    EXPECT_TRUE(screen->gameUIVisible);
    world.StepSeconds(0.15f);  // 3 s: the interface goes, the spinner comes
    EXPECT_FALSE(screen->gameUIVisible);
    EXPECT_TRUE(screen->spinner->activeSelf());
    // The spinner is up before anything is stored, so the player sees it while the storing holds
    // up the frames.
    EXPECT_EQ(Count(saves.pickaxes(), "Reward Pickaxe"), 0);
    world.StepSeconds(1.0f);  // one drawing a frame, then the records
    world.StepFrames(8);
    EXPECT_EQ(Count(saves.stickmen(), "Reward Stickman"), 1);
    EXPECT_EQ(Count(saves.pickaxes(), "Reward Pickaxe"), 1);
    EXPECT_EQ(Count(saves.swords(), "Reward Sword"), 1);
    EXPECT_EQ(Count(saves.keys(), "Reward Key"), 1);
    EXPECT_TRUE(saves.saveData.collectionsComplete);
    // The achievement and the collectionsComplete flag have to be in the save together once the
    // last drawing is stored.
    const auto& earned = saves.saveData.collectedAchievements;
    EXPECT_NE(std::find(earned.begin(), earned.end(), game::GameAchievement::CollectionComplete),
              earned.end());
    EXPECT_FALSE(screen->spinner->activeSelf());
    EXPECT_TRUE(dimmer->activeSelf());
    EXPECT_EQ(world.Find("Title")->Get<engine::UILabel>()->text, "COLLECTION COMPLETE");
    // Storing is over and the dimmer is on, but the slide has not begun. The tween was added
    // switched off, so the panel has to start it itself.
    EXPECT_FALSE(reward.factor() > 0);
    world.StepSeconds(1.1f);  // then it drops down
    EXPECT_GT(reward.factor(), 0.0f);
    EXPECT_FLOAT_EQ(scale(), 0.0f);

    reward.Hide();
    // The flag drops at the call, not at the end of the slide. The object and the time scale
    // follow once the panel is out.
    EXPECT_FALSE(reward.showing);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(reward.sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(dimmer->activeSelf());
}

TEST_F(FinalRewardTest, AnInterruptedRewardRunAgainStoresNoDrawingTwice) {
    Build();
    CompleteCollection();
    auto& saves = SaveGameManager::instance();
    // The last run stored the stickman and the pickaxe, and the game ended before the record was marked.
    saves.SaveDrawingToFirstAvailable(game::JsonConvert::DeserializeObject<game::DrawingData>(
                                          Json(game::DrawingType::Stickman, "Reward Stickman")),
                                      true);
    saves.SaveDrawingToFirstAvailable(game::JsonConvert::DeserializeObject<game::DrawingData>(
                                          Json(game::DrawingType::Pickaxe, "Reward Pickaxe")),
                                      true);
    Reward();
    // Covers the three-second wait and the pause under the spinner, and the eight frames after it
    // cover the storing at one drawing a frame.
    world.StepSeconds(4.2f);
    world.StepFrames(8);
    ASSERT_TRUE(saves.saveData.collectionsComplete);
    EXPECT_EQ(Count(saves.stickmen(), "Reward Stickman"), 1);
    EXPECT_EQ(Count(saves.pickaxes(), "Reward Pickaxe"), 1);
    // The sword was not stored beforehand. Its count of one shows that finding the first two
    // drawings present skips just those and does not end the run.
    EXPECT_EQ(Count(saves.swords(), "Reward Sword"), 1);
}

}  // namespace
