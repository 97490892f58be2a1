/*
 * Drives the chapter book through its real scene: which pages it has, where it opens, its beads,
 * its music layers, the merging of a newly unlocked page, and the ways out of it. A test first
 * fills in the save record, then opens the book, since the book takes its pages and opening page
 * from the record as it starts. After that it turns pages or calls the button handlers and steps
 * the world past the delays, reading results from the book, the music controller, the record and
 * the scene loader's level name. The last test covers the chapter title shown inside a level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/constants.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/level_manager.hpp"
#include "game/screens/level_title.hpp"
#include "tests/game/screens/screen_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::LevelManager;
using game::MusicQueue;
using game::SaveGameManager;

// The book as the game builds it, on a fresh record that the test fills in first.
struct BookRig : screen_test::ScreenRig {
    // Null until the book has been opened, so the bead helpers can be called only after that.
    LevelManager* book = nullptr;

    // The unlock flag and the level name are statics that outlive a rig. Clearing them here means
    // a test sets the flag after making the rig and before opening the book.
    BookRig() {
        LevelManager::justUnlocked = false;
        game::SceneLoader::levelName.clear();
        content::RegisterAll(world);
    }
    ~BookRig() { LevelManager::justUnlocked = false; }
    // Gives a reference to the live record, so it serves both to prepare the book and to read what
    // the book wrote.
    game::SaveData& save() { return SaveGameManager::instance().saveData; }

    // With the in-level screen loaded beside the book, as a level loads it.
    LevelManager& Open(bool withInLevelScreen = false) {
        world.scenes().LoadScene("LevelSelect");
        if (withInLevelScreen) world.scenes().LoadScene("GameScreen", engine::LoadSceneMode::Additive);
        // The book starts in this frame. Changes to the record that should decide the opening page
        // have to be made before it.
        world.StepFrame();
        book = world.Find<LevelManager>();
        return *book;
    }
    // The page whose music layer is queued; 0 for none, -1 for more than one.
    int QueuedPage() {
        // Relies on the level select queues following each other in the enum: the third one is 2
        // above the first, which gives page 3. Once two layers are found the result stays -1,
        // however many more follow.
        int page = 0;
        for (const auto& layer : game::MusicController::instance->layers()) {
            if (!layer->queued) continue;
            const int p = static_cast<int>(layer->queue) - static_cast<int>(MusicQueue::LevelSelect1) + 1;
            page = page == 0 ? p : -1;
        }
        return page;
    }
    bool Shown(size_t bead) { return book->bookmarkBeads[bead]->sceneObject().activeSelf(); }
    // Returns the shared material itself, so tests compare by identity and not by look.
    std::shared_ptr<engine::Material> Material(size_t bead) {
        return book->bookmarkBeads[bead]->sharedMaterial();
    }
};

// The last page is the number of unlocked chapters, at least 1 and at most 8, or 9 for the credits
// once the antagonist is defeated. An override replaces that number but is still held between 1
// and 9, so -2 gives 1 and 12 gives 9. The record's count is raised from 0 to 1 but not cut down:
// 12 stays 12 while the book shows 8 pages.
TEST(LevelSelectBook, TheLastPageFollowsTheUnlockedChaptersAndTheArrowsStayWithinIt) {
    struct Case {
        const char* what;
        int unlocked;
        bool evilDefeated;
        int overridePage;  // 0: computed
        int maxPage;
        int unlockedAfter;
    };
    const Case cases[] = {
        {"fresh record", 0, false, 0, 1, 0},          {"three chapters", 3, false, 0, 3, 3},
        {"more than there are", 12, false, 0, 8, 12}, {"the antagonist defeated", 4, true, 0, 9, 4},
        {"an override of 0", 5, false, -2, 1, 1},     {"an override past the credits", 5, false, 12, 9, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BookRig rig;
        rig.save().levelsUnlocked = c.unlocked;
        rig.save().evilDefeated = c.evilDefeated;
        if (c.overridePage != 0) {
            // Content that fixes the last page sets it before the book starts.
            rig.world.scenes().LoadScene("LevelSelect");
            // The scene is loaded but no frame has run, so the book exists and hasn't worked out
            // its last page yet.
            auto* book = rig.world.Find<LevelManager>();
            book->maxPageOverride = true;
            book->maxPage = c.overridePage;
            rig.world.StepFrame();
            rig.book = book;
        } else {
            rig.Open();
        }
        LevelManager& book = *rig.book;
        EXPECT_EQ(book.maxPage, c.maxPage);
        EXPECT_EQ(rig.save().levelsUnlocked, c.unlockedAfter);
        EXPECT_EQ(book.selectedPage, 1);
        EXPECT_FALSE(book.left->isEnabled());
        EXPECT_EQ(book.right->isEnabled(), c.maxPage > 1);
        EXPECT_TRUE(book.startButton->isEnabled());
        for (size_t i = 0; i < book.pages.size(); ++i)
            EXPECT_EQ(book.pages[i]->activeSelf(), static_cast<int>(i) < c.maxPage) << "page " << i + 1;

        // Twelve turns are more than the nine pages there can be, so the surplus ones have to stop
        // at the edge.
        for (int i = 0; i < 12; ++i) book.AdvancePage();
        EXPECT_EQ(book.selectedPage, c.maxPage);
        EXPECT_FALSE(book.right->isEnabled());
        EXPECT_EQ(book.left->isEnabled(), c.maxPage > 1);
        for (int i = 0; i < 12; ++i) book.RegressPage();
        EXPECT_EQ(book.selectedPage, 1);
    }
}

TEST(LevelSelectBook, EachPageHasItsOwnMusicLayerAndTheBookTurnsToIt) {
    BookRig rig;
    // Opens all nine pages, so the loop below can turn as far as the credits.
    rig.save().evilDefeated = true;
    rig.save().lastLevel = 2;  // opens where the player left it
    LevelManager& book = rig.Open();
    EXPECT_EQ(book.selectedPage, 2);
    EXPECT_EQ(rig.QueuedPage(), 2);
    for (int page = 3; page <= 9; ++page) {
        book.AdvancePage();
        // The layer and the animator's page number change at once with the turn. The animator's
        // state is checked after a second, when the turning has played out.
        EXPECT_EQ(rig.QueuedPage(), page);
        EXPECT_EQ(book.book()->GetInteger("Page"), page);
    }
    rig.world.StepSeconds(1.0f);
    EXPECT_EQ(book.book()->currentStateName(), "LevelSelect2_Page9");
    book.RegressPage();
    EXPECT_EQ(rig.QueuedPage(), 8);  // the eighth layer; the credits layer fades down
}

// The layers are meant to be faded against each other while all of them play, so their starts have
// to agree to the sample, not just roughly.
TEST(LevelSelectBook, EveryPagesLayerStartsOnOneSampleASecondAfterTheBookOpens) {
    BookRig rig;
    rig.Open();
    rig.world.StepSeconds(1.5f);
    std::vector<int64_t> starts;
    // Keeps the starts of looping level select clips and leaves out one-shots and stops; rfind
    // with position 0 tests for a prefix.
    for (const auto& r : rig.world.system<engine::AudioMixer>().history())
        if (!r.oneShot && !r.stop && r.clip.rfind("Music/LevelSelect", 0) == 0)
            starts.push_back(r.startSample);
    // The record is fresh and the book has one page, yet the layers of all nine are started.
    ASSERT_EQ(starts.size(), 9u);
    // Seconds times 48000 samples: an initial time of 0.5 would put every start at (0.5 + 1) *
    // 48000 = 72000.
    const int64_t first = std::llround((game::MusicController::instance->initialTime() + 1) * 48000);
    for (int64_t s : starts) EXPECT_EQ(s, first);
}

// Chapter 3 has two puzzle pieces, one heart and two huelings. The record holds the first piece,
// the heart and the second hueling, so a mix-up in order or in kind would show.
TEST(LevelSelectBook, BeadsShowTheChaptersCollectiblesPuzzlePiecesFirstAndTheFriendOnPageEight) {
    BookRig rig;
    rig.save().levelsUnlocked = 8;
    rig.save().lastLevel = 3;
    rig.save().collectedPuzzlePieces = {game::PuzzlePieceID::Level3x1};
    rig.save().collectedHeartCrystals = {game::LevelID::Level3};
    rig.save().collectedHuelings = {game::Constants::GetHuelingFromID(game::HuelingID::Level3x2)};
    LevelManager& book = rig.Open();
    using T = game::CollectibleType;
    // Each pair says whether the item is collected and what kind it is.
    const std::vector<std::pair<bool, T>> expected{{true, T::PuzzlePiece},
                                                   {false, T::PuzzlePiece},
                                                   {true, T::HeartPiece},
                                                   {false, T::Hueling},
                                                   {true, T::Hueling}};
    ASSERT_EQ(book.currentBeads.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(book.currentBeads[i].active, expected[i].first) << i;
        EXPECT_EQ(book.currentBeads[i].type, expected[i].second) << i;
        EXPECT_TRUE(rig.Shown(i));
    }
    EXPECT_EQ(rig.Material(0), book.puzzleActive);
    EXPECT_EQ(rig.Material(1), book.puzzleInactive);
    EXPECT_EQ(rig.Material(2), book.heartActive);
    EXPECT_EQ(rig.Material(3), book.huelingInactive);
    EXPECT_EQ(rig.Material(4), book.huelingActive);
    // The sixth bead belongs to the friend and stays hidden on an ordinary chapter's page.
    EXPECT_FALSE(rig.Shown(5));

    for (bool saved : {false, true}) {
        rig.save().friendSaved = saved;
        // The page is set directly, without a turn, so nothing but the trigger asks for the
        // redraw. The trigger clears itself once served.
        book.selectedPage = 8;
        book.updateBeadsTrigger = true;  // redrawn from the list read for page 3, as content asks
        rig.world.StepFrame();
        EXPECT_FALSE(book.updateBeadsTrigger);
        for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(rig.Shown(i)) << i;
        EXPECT_TRUE(rig.Shown(5));
        EXPECT_EQ(rig.Material(5), saved ? book.stickmanActive : book.stickmanInactive);
    }
    rig.save().evilDefeated = true;
    // The book worked out its last page as 8 before the antagonist was marked defeated. It is
    // raised by hand, or the turn to the credits would be refused.
    book.maxPage = 9;
    book.AdvancePage();
    rig.world.StepSeconds(0.6f);  // the beads are read again half a second after a turn
    EXPECT_TRUE(book.currentBeads.empty());
    for (size_t i = 0; i < 6; ++i) EXPECT_FALSE(rig.Shown(i)) << i;
}

// Follows the unlock along its timeline: the merge effect at 5 seconds, the new page at 7, the
// music from 8 on. The steps stop shortly before and after each moment, so a change to one of
// these delays has to be matched here.
TEST(LevelSelectBook, AJustUnlockedPageMergesInAndTheMusicFadesBack) {
    BookRig rig;
    rig.save().levelsUnlocked = 2;
    rig.save().musicVolume = 0.8f;
    // Set after the rig, whose constructor clears it, and before the book opens, which uses it up.
    LevelManager::justUnlocked = true;
    LevelManager& book = rig.Open(true);
    auto& music = *game::MusicController::instance;
    EXPECT_FALSE(LevelManager::justUnlocked);
    EXPECT_EQ(book.selectedPage, 1);
    // Two chapters are unlocked, but the book holds back the new page until it has merged in.
    EXPECT_EQ(book.maxPage, 1);
    EXPECT_FALSE(book.right->isEnabled());
    EXPECT_FLOAT_EQ(music.masterVolume(), 0);
    EXPECT_TRUE(book.pageMerge->activeSelf());
    EXPECT_FALSE(book.pages[1]->activeSelf());
    EXPECT_EQ(book.book()->currentStateName(), "LevelSelect2_Page1");  // the old last page is 1: no jump
    auto* camera = engine::Camera::main()->sceneObject().GetInParent<engine::Animator>();
    rig.world.StepFrame();
    EXPECT_EQ(camera->currentStateName(), LevelManager::kCameraDescend);
    ASSERT_TRUE(game::GameScreen::instance);
    // The in-level screen is hidden during the descent and comes back together with the new page.
    EXPECT_FALSE(game::GameScreen::instance->sceneObject().activeSelf());

    rig.world.StepSeconds(4.8f);
    EXPECT_FALSE(book.pageMergeParticles->activeSelf());
    rig.world.StepSeconds(0.3f);  // 5 s: the merge effect
    EXPECT_TRUE(book.pageMergeParticles->activeSelf());
    rig.world.StepSeconds(1.8f);
    EXPECT_EQ(book.selectedPage, 1);
    rig.world.StepSeconds(0.1f);  // 7 s: the new page is in the book and the book turns to it
    EXPECT_FALSE(book.pageMerge->activeSelf());
    EXPECT_TRUE(book.pages[1]->activeSelf());
    EXPECT_EQ(book.selectedPage, 2);
    EXPECT_EQ(book.maxPage, 2);
    EXPECT_TRUE(book.left->isEnabled());
    EXPECT_EQ(rig.QueuedPage(), 2);
    EXPECT_TRUE(game::GameScreen::instance->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(music.masterVolume(), 0);
    rig.world.StepSeconds(1.5f);  // from 8 s the music rises by a fifth of its level a second
    // At about 8.5 seconds the rise has run for half a second: 0.8 * 0.5 / 5 = 0.08.
    EXPECT_NEAR(music.masterVolume(), 0.8f * 0.5f / 5, 0.01f);
    // Reaches about 13.5 seconds, past the end of the five-second rise at 13, so the level has to
    // be exactly the saved one.
    rig.world.StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(music.masterVolume(), 0.8f);
    EXPECT_FALSE(book.unlocking());
}

// 3 and 5 lie on either side of the rule for the pictures: up to page 3 the merging page gets its
// own copy of the material with the texture turned, and after that it shares the page's material.
TEST(LevelSelectBook, AnUnlockPastPageTwoOpensTheBookAtTheOldLastPageWithTheNewOneMerging) {
    for (int unlocked : {3, 5}) {
        SCOPED_TRACE(unlocked);
        BookRig rig;
        rig.save().levelsUnlocked = unlocked;
        LevelManager::justUnlocked = true;
        LevelManager& book = rig.Open();
        EXPECT_EQ(book.selectedPage, unlocked - 1);
        EXPECT_EQ(book.book()->currentStateName(), "LevelSelect2_Page" + std::to_string(unlocked - 1));
        // Pages are counted from 1 and the vector from 0, so chapter 3 is at index 2.
        const auto& page = book.pages[static_cast<size_t>(unlocked - 1)]
                               ->Get<engine::SkinnedMeshRenderer>()
                               ->sharedMaterial();
        const auto& merging = book.pageMergeRenderer->sharedMaterial();
        // The first three pages' pictures are turned round on the merging copy, never on the page.
        EXPECT_EQ(merging->mainTextureScale(),
                  unlocked <= 3 ? engine::Vector2(-1, -1) : engine::Vector2(1, 1));
        EXPECT_EQ(page->mainTextureScale(), engine::Vector2(1, 1));
        // Compares pointers. The turned copy has to be a separate material, or the page in the
        // book would turn with it.
        EXPECT_EQ(merging == page, unlocked > 3);
    }
}

TEST(LevelSelectBook, StartLoadsTheOpenChapterAndBackTheTitleBothKeepingThePage) {
    struct Case {
        const char* what;
        int page;
        bool start;
        float delay;
        const char* scene;
    };
    const Case cases[] = {
        {"start chapter 1", 1, true, LevelManager::kStartDelay, "Level 1"},
        {"start chapter 3", 3, true, LevelManager::kStartDelay, "Level 3"},
        {"start the credits", 9, true, LevelManager::kStartDelay, "Credits"},
        {"back", 2, false, LevelManager::kBackDelay, "TitleScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BookRig rig;
        // Gives the book its nine pages, so each stored page in the table can be opened without an
        // unlocked count.
        rig.save().evilDefeated = true;
        rig.save().lastLevel = c.page;
        LevelManager& book = rig.Open();
        // Wiped after the book has read it, so the value found after the call must have been
        // written by the call.
        rig.save().lastLevel = 0;
        EXPECT_TRUE(c.start ? book.Call("StartGame") : book.Call("Back"));
        // The page is stored at once, before the delay runs, so it is kept however the scene
        // change goes on.
        EXPECT_EQ(rig.save().lastLevel, c.page);
        // Stops 0.05 seconds short of the delay, where the book must still be the active scene,
        // and then goes 0.05 past it.
        rig.world.StepSeconds(c.delay - 0.05f);
        EXPECT_EQ(rig.world.scenes().GetActiveScene()->name(), "LevelSelect");
        rig.world.StepSeconds(0.1f);
        EXPECT_EQ(game::SceneLoader::levelName, c.scene);
    }
}

// A stored page the book no longer has (none, past the unlocked chapters, past the credits) opens
// the nearest page it has, with that page's music, and Start loads only an unlocked chapter.
TEST(LevelSelectBook, TheBookOpensOnAPageItHasAndStartsOnlyAnUnlockedChapter) {
    struct Case {
        const char* what;
        int stored, unlocked;
        bool evilDefeated;
        int page;
        const char* scene;
    };
    const Case cases[] = {
        {"no page stored", 0, 3, false, 1, "Level 1"},
        {"a page below the first", -4, 0, false, 1, "Level 1"},
        {"a locked page", 6, 3, false, 3, "Level 3"},
        {"past the credits after the final victory", 12, 8, true, 9, "Credits"},
        {"an unlocked page", 2, 3, false, 2, "Level 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BookRig rig;
        rig.save().lastLevel = c.stored;
        rig.save().levelsUnlocked = c.unlocked;
        rig.save().evilDefeated = c.evilDefeated;
        LevelManager& book = rig.Open();
        EXPECT_EQ(book.selectedPage, c.page);
        EXPECT_EQ(rig.QueuedPage(), c.page);
        EXPECT_EQ(book.book()->GetInteger("Page"), c.page);
        EXPECT_EQ(book.right->isEnabled(), c.page < book.maxPage);
        // Content or a caller that moves the page past the last one still starts an unlocked chapter.
        const int last = book.maxPage;
        // The two cases that open on page 1 are also used for this. With 3 unlocked the page is
        // set to 6, and Start loads Level 3 and stores 3; with 1 it is set to 4 and Level 1 is
        // loaded.
        if (c.page == 1) book.selectedPage = last + 3;
        book.StartGame();  // the book goes with the scene it starts
        rig.world.StepSeconds(LevelManager::kStartDelay + 0.05f);
        EXPECT_EQ(game::SceneLoader::levelName, c.page == 1 ? "Level " + std::to_string(last) : c.scene);
        EXPECT_EQ(rig.save().lastLevel, c.page == 1 ? last : c.page);
    }
}

// On a fresh record there is no earlier page to open at: the first page merges in with the book
// open at it, and it stays there.
TEST(LevelSelectBook, AnUnlockOnAFreshRecordOpensAndKeepsPageOne) {
    // The record's unlocked count is left at its initial value, so there is no page before the
    // merging one.
    BookRig rig;
    LevelManager::justUnlocked = true;
    LevelManager& book = rig.Open(true);
    EXPECT_FALSE(LevelManager::justUnlocked);
    EXPECT_EQ(book.selectedPage, 1);
    EXPECT_EQ(book.maxPage, 1);
    EXPECT_TRUE(book.pageMerge->activeSelf());
    EXPECT_EQ(rig.QueuedPage(), 1);
    // Past the 7 seconds at which a merging page joins the book. The last page must not grow to 2
    // here.
    rig.world.StepSeconds(7.5f);
    EXPECT_FALSE(book.unlocking());
    EXPECT_EQ(book.selectedPage, 1);
    EXPECT_EQ(book.maxPage, 1);
    EXPECT_TRUE(book.pages[0]->activeSelf());
    EXPECT_FALSE(book.pages[1]->activeSelf());
    EXPECT_FALSE(book.left->isEnabled());
    EXPECT_FALSE(book.right->isEnabled());
    EXPECT_EQ(rig.QueuedPage(), 1);
    // Once the merge is over, Start has to work as it does on any other opening.
    book.StartGame();
    rig.world.StepSeconds(LevelManager::kStartDelay + 0.05f);
    EXPECT_EQ(game::SceneLoader::levelName, "Level 1");
}

TEST(LevelSelectBook, TheBackKeyLeavesForTheTitleOnlyWhileTimeRuns) {
    BookRig rig;
    LevelManager& book = rig.Open();
    rig.world.StepFrame();
    // A menu stops time, and the back key then belongs to the menu and not to the book under it.
    rig.world.time().timeScale = 0;  // a menu is open
    rig.PressBack();
    rig.world.StepFrames(3);
    (void)book;
    EXPECT_TRUE(game::SceneLoader::levelName.empty());
    rig.world.time().timeScale = 1;
    // Pressed anew once time runs; the 0.6 seconds leave room for the delay before the title
    // loads.
    rig.PressBack();
    rig.world.StepSeconds(0.6f);
    EXPECT_EQ(game::SceneLoader::levelName, "TitleScreen");
}

// The chapter is the number right after "Level " in the scene's name, and text behind it doesn't
// matter: "Level 3 Part" gives 3. "LevelSelect" has no space and "Level x" no number, so both give
// 0.
TEST(LevelTitle, NamesTheChapterOfALevelSceneAndNothingElsewhere) {
    const std::pair<const char*, int> cases[] = {
        {"Level 3", 3}, {"Level 3 Part", 3}, {"LevelSelect", 0}, {"Level x", 0}};
    for (auto [name, level] : cases) {
        SCOPED_TRACE(name);
        engine::TestWorld world;
        content::RegisterAll(world);
        // A bare scene under the wanted name is enough, since the title goes by the name and not
        // by what the scene holds.
        world.scenes().Register(name, 40, [](engine::Scene& s) { s.Create("Camera"); });
        world.scenes().LoadScene(name);
        world.StepFrame();
        auto& chapter = world.CreateObject("Chapter").Add<engine::UILabel>();
        auto& title = world.CreateObject("Title").Add<engine::UILabel>();
        // Old text in both labels shows that they are really emptied outside a level and not just
        // left alone.
        chapter.text = title.text = "old";
        auto& names = world.CreateObject("Names").AddWith<game::LevelTitle>([&](game::LevelTitle& t) {
            t.chapter = &chapter;
            t.title = &title;
        });
        EXPECT_EQ(names.level, level);
        // For level 0 the expected title is empty, so the chapter table isn't asked for a chapter
        // that doesn't exist.
        EXPECT_EQ(title.text, level ? game::Constants::GetChapterTitleFromLevel(level) : "");
        EXPECT_EQ(chapter.text.empty(), level == 0);
    }
}

}  // namespace
