// The sketchbook: tabs and their lock, paging and the next-button rule, select, copy and delete with
// their refusals, sharing's error path, the tutorial rule, the back key and the ways out of the book.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "content/scenes/level_kit.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/drop_downs/ui_confirm_delete_drop_down.hpp"
#include "game/screens/drop_downs/ui_drop_down.hpp"
#include "game/screens/sketchbook/ui_sketch_book_entry.hpp"
#include "game/screens/sketchbook/ui_sketchbook_tab.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "game/services/http_client.hpp"
#include "game/services/sharing_service.hpp"
#include "tests/game/screens/screen_fixture.hpp"
#include "tests/support/local_server.hpp"

namespace {

using game::DrawingType;
using game::UISketchbook;
using game::UISketchBookEntry;
using game::UISketchbookTab;

// Hears the bus's "Flash" channel.
class FlashListener : public engine::Component {
public:
    int flashes = 0;
    void OnCreate() override {
        // The handler goes in when the component is created, so a flash sent before the listener
        // was added is not counted, and the messenger must already exist by then.
        game::Messenger::instance->Subscribe("Flash", game::MessageHandler(this, &FlashListener::Heard));
    }
    void Heard(const game::Message&) { ++flashes; }
};

// Builds a sketchbook with its tabs, entries, buttons and panels in a test world and keeps
// pointers to the parts. It serves as a base of the fixture below and also as a local object,
// which lets a table of cases build a new one per case.
struct BookRig : screen_test::ScreenRig {
    UISketchbook* book = nullptr;
    std::vector<UISketchBookEntry*> entries;
    std::map<DrawingType, UISketchbookTab*> tabs;
    engine::SceneObject *previous = nullptr, *next = nullptr, *done = nullptr, *background = nullptr;
    engine::SceneObject *realPage = nullptr, *tutorialPage = nullptr, *errorPopup = nullptr;
    std::vector<engine::SceneObject*> tools;
    game::UIConfirmDeleteDropDown* confirm = nullptr;
    game::UIDropDown* share = nullptr;
    engine::TweenScale* bounce = nullptr;

    // The sharing service is reached through a static instance that outlives the rig, so it is
    // reset at both ends: nothing from an earlier test leaks in, and nothing set here leaks out.
    BookRig() { game::SharingService::instance().ResetForTests(); }
    ~BookRig() { game::SharingService::instance().ResetForTests(); }

    engine::UISprite& Sprite(engine::SceneObject& parent, const char* name) {
        return Child(parent, name).Add<engine::UISprite>();
    }

    // The icon label hangs under the deselected sprite, because the lock test reads the fade
    // there. The map keeps one tab per kind, so a second call with the same kind would replace the
    // pointer to the first.
    UISketchbookTab& Tab(engine::SceneObject& bookObject, DrawingType kind) {
        auto& object = Child(bookObject, "Tab");
        auto& selected = Sprite(object, "Selected");
        auto& deselected = Sprite(object, "Deselected");
        Child(deselected.sceneObject(), "Icon").Add<engine::UILabel>();
        auto& tab = object.AddWith<UISketchbookTab>([&](UISketchbookTab& t) {
            t.selectedTab = &selected;
            t.deselectedTab = &deselected;
        });
        tabs[kind] = &tab;
        return tab;
    }

    // Frame, name and prompt are handed to the entry as fields. The preview is only added as a
    // child, and the tests reach it through the entry's own preview().
    UISketchBookEntry& Entry(engine::SceneObject& page) {
        auto& object = Child(page, "Entry");
        auto& frame = Sprite(object, "Frame");
        auto& name = Child(object, "Name").Add<engine::UILabel>();
        auto& prompt = Child(object, "New").Add<engine::UILabel>();
        Child(object, "Preview").Add<game::UIDrawing>();
        return object.AddWith<UISketchBookEntry>([&](UISketchBookEntry& e) {
            e.selected = &frame;
            e.drawingName = &name;
            e.newLabel = &prompt;
        });
    }

    // Call this once, before anything that uses the book. Build() has to come first because the
    // screen it sets up receives the error popup, and the parts must exist before the book is
    // added, since the book's setup copies their pointers. It ends with the book switched off and
    // play running.
    void BuildBook() {
        Build();
        world.CreateObject("Messenger").Add<game::Messenger>();
        errorPopup = &world.CreateObject("ErrorPopup");
        // Popup and dimmer start switched off, so a test that later finds one active knows the
        // code under test showed it.
        errorPopup->SetActive(false);
        screen->errorPopup = errorPopup;
        auto& root = world.CreateObject("UI Root");
        root.Add<engine::UIRoot>();
        background = &Child(root, "BookDimmer");
        background->SetActive(false);
        auto& shareObject = Child(root, "SharePanel");
        shareObject.Add<engine::TweenPosition>().duration = 0.2f;
        share = &shareObject.AddWith<game::UIDropDown>(
            [](game::UIDropDown& d) { d.showGameScreenOnHide = false; });

        auto& bookObject = Child(root, "Sketchbook");
        bookObject.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) {
            t.from = engine::Vector3(0, 800, 0);
            // The slide lasts 0.3 s and the two panels take 0.2 s. The waits of 0.4 s and 0.3 s in
            // the tests are chosen to outlast them, so a longer duration here needs longer waits
            // there.
            t.duration = 0.3f;
        });
        realPage = &Child(bookObject, "Page");
        tutorialPage = &Child(bookObject, "Tutorial");
        // The order matters: entries[k] stands for slot 8 * page + k. On page 0 position and slot
        // are the same number, while on page 2 entries[1] is slot 17.
        for (int k = 0; k < UISketchbook::kPageSize; ++k) entries.push_back(&Entry(*realPage));
        for (DrawingType kind : {DrawingType::Stickman, DrawingType::Friend, DrawingType::Pickaxe,
                                 DrawingType::Sword, DrawingType::Key})
            Tab(bookObject, kind);
        previous = &Child(bookObject, "Previous");
        next = &Child(bookObject, "Next");
        done = &Child(bookObject, "Done");
        // No handler is attached here. What a press on Done does comes from the book itself, and
        // the tests press it through onClick to cover that wiring.
        done->Add<engine::UIButton>();
        for (int k = 0; k < 5; ++k) tools.push_back(&Child(bookObject, "Tool"));
        auto& shareButton = Child(bookObject, "ShareButton");
        bounce = &shareButton.AddWith<engine::TweenScale>([](engine::TweenScale& t) {
            t.to = engine::Vector3(1.2f);
            t.style = engine::TweenStyle::PingPong;
        });
        auto& confirmObject = Child(bookObject, "ConfirmDelete");
        confirmObject.Add<engine::TweenPosition>().duration = 0.2f;
        confirm = &confirmObject.Add<game::UIConfirmDeleteDropDown>();

        book = &bookObject.AddWith<UISketchbook>([&](UISketchbook& b) {
            b.stickmanTab = tabs[DrawingType::Stickman];
            b.friendTab = tabs[DrawingType::Friend];
            b.pickaxeTab = tabs[DrawingType::Pickaxe];
            b.swordTab = tabs[DrawingType::Sword];
            b.keyTab = tabs[DrawingType::Key];
            b.previousButton = previous;
            b.nextButton = next;
            b.doneButton = done;
            for (auto* tool : tools) b.toolButtons.emplace_back(tool);
            b.shareDropDown = share;
            b.shareBounce = bounce;
            b.background = background;
            b.realUI.emplace_back(realPage);
            b.tutorialUI.emplace_back(tutorialPage);
            // The clip names are what Clips() reports and what the tests compare, so renaming one
            // here breaks those checks.
            b.deleteSuccess = engine::AudioClip::Tone("deleteSuccess", 600, 0.05f);
            b.deleteFail = engine::AudioClip::Tone("deleteFail", 200, 0.05f);
            b.copyOn = engine::AudioClip::Tone("copyOn", 800, 0.05f);
            b.copyOff = engine::AudioClip::Tone("copyOff", 400, 0.05f);
        });
        world.StepFrame();
        // The first return to play slides the book out and switches it off, as a level starts.
        screen->ShowGameUI();
        world.StepSeconds(0.1f);
    }

    game::SaveGameManager& saves() { return game::SaveGameManager::instance(); }

    // Writes straight to the save manager, past the book, so a book that is already open does not
    // show the record until it reads the drawings again. The name carries the slot number, which
    // lets a copy be traced: slot 1 copied to slot 5 is still called "Drawing 1".
    void Save(DrawingType kind, std::initializer_list<int> slots) {
        for (int slot : slots) {
            game::DrawingData record = content::FigureRecord();
            record.type = kind;
            record.name = "Drawing " + std::to_string(slot);
            saves().SaveDrawing(record, static_cast<int16_t>(slot));
        }
    }

    // Adds to the main game's pencils only. The expansion keeps its own list in skarrowData, which
    // the lock test fills by hand.
    void Collect(DrawingType pencil) { saves().saveData.collectedPencils.push_back(pencil); }

    // With the default of -1 the book turns to the page of the selected slot, and 0 does the same,
    // so only a page from 1 up is taken as given. The wait outlasts the 0.3 s slide.
    void Open(DrawingType tab, int page = -1) {
        book->Show(tab, page);
        world.StepSeconds(0.4f);
    }

    // The interface one-shots heard since the last ForgetClips, by clip name.
    std::vector<std::string> clips;
    std::vector<std::string> Clips() { return clips; }
    // Besides emptying the list this installs the recorder, so Clips() stays empty until it has
    // been called once. Calling it after Open keeps the sounds of the opening out of the result.
    // The recorder holds a pointer to this rig.
    void ForgetClips() {
        clips.clear();
        world.system<engine::UISystem>().soundPlayer =
            [this](const std::shared_ptr<const engine::AudioClip>& clip, float) {
                clips.push_back(clip->name);
            };
    }

    // The slots the entries stand for at the moment; they change as the book turns its pages.
    std::vector<int> Indices() {
        std::vector<int> out;
        for (auto* entry : entries) out.push_back(entry->index);
        return out;
    }

    // The entries whose selection frame shows.
    std::vector<int> Framed() {
        // Gives slot numbers, not positions on the page. The list is empty when the selected slot
        // lies on another page or when the tab is locked.
        std::vector<int> out;
        for (auto* entry : entries)
            if (entry->selected->sceneObject().activeSelf()) out.push_back(entry->index);
        return out;
    }

    // Meant for Sword and Stickman alone: a kind other than Sword is looked up among the stickmen.
    bool HasDrawing(DrawingType kind, int slot) {
        const game::DrawingSet* set = kind == DrawingType::Sword ? &*saves().swords() : &*saves().stickmen();
        return set->Contains(static_cast<int16_t>(slot));
    }
};

// A test gets a new rig, but the book is not built yet: the test calls BuildBook itself.
class Sketchbook : public ::testing::Test, public BookRig {};

TEST_F(Sketchbook, StartsSwitchedOffAndOpensOverStoppedTime) {
    BuildBook();
    EXPECT_FALSE(book->sceneObject().activeSelf());
    EXPECT_FALSE(book->visible());
    EXPECT_TRUE(book->hidden());
    Save(DrawingType::Stickman, {0});
    Open(DrawingType::Stickman);
    EXPECT_TRUE(book->visible());
    EXPECT_FALSE(book->hidden());
    // Opening the book stops game time, and the ways out must bring the scale back to 1.
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_EQ(saves().saveData.selectedSketchbookTab, DrawingType::Stickman);
    EXPECT_TRUE(tabs[DrawingType::Stickman]->selectedTab->sceneObject().activeSelf());
    EXPECT_FALSE(tabs[DrawingType::Friend]->selectedTab->sceneObject().activeSelf());
    EXPECT_EQ(entries[0]->drawingName->text, "Drawing 0");
    EXPECT_FALSE(entries[0]->preview()->lines.empty());
    // Slot 1 is empty, so its entry shows the prompt for a new drawing in place of a name.
    EXPECT_TRUE(entries[1]->newLabel->sceneObject().activeSelf());
    EXPECT_FALSE(entries[1]->drawingName->sceneObject().activeSelf());
}

// The next button shows when the page is full or when a drawing lies on a later page. With
// drawings in 0 and 20, slot 20 is on page 20 / 8 = 2, so the empty page 1 still leads on and page
// 2 does not. With 0 to 7 used, page 0 is full and leads to the empty page 1, where it ends.
TEST_F(Sketchbook, PagesGoOnePastTheLastFullPageAndNoFurther) {
    struct Case {
        const char* name;
        std::vector<int> used;
        int page;
        bool previousShown, nextShown;
    };
    const Case cases[] = {
        {"a full first page", {0, 1, 2, 3, 4, 5, 6, 7}, 0, false, true},
        {"the empty page after it", {0, 1, 2, 3, 4, 5, 6, 7}, 1, true, false},
        {"a page with a free slot", {0, 1, 2, 3}, 0, false, false},
        {"a drawing further on", {0, 20}, 0, false, true},
        {"the gap before it", {0, 20}, 1, true, true},
        {"the page of the last drawing", {0, 20}, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A rig of its own per case keeps the records apart. If slots 4 to 7 of the earlier cases
        // were still there, the third case would have a full page and would show the next button.
        BookRig rig;
        rig.BuildBook();
        for (int slot : c.used) rig.Save(DrawingType::Sword, {slot});
        // Sword is a tool kind, so its tab stays locked until the pencil is collected.
        rig.Collect(DrawingType::Sword);
        rig.Open(DrawingType::Sword, 0);
        // Later pages are reached by turning from page 0, as a player does, so the walk also
        // passes through the gap page in the last case.
        for (int k = 0; k < c.page; ++k) rig.book->NextPage();
        EXPECT_EQ(rig.book->page, c.page);
        EXPECT_EQ(rig.previous->activeSelf(), c.previousShown);
        EXPECT_EQ(rig.next->activeSelf(), c.nextShown);
        EXPECT_EQ(rig.Indices().front(), 8 * c.page);
        EXPECT_EQ(rig.Indices().back(), 8 * c.page + 7);
    }
}

TEST_F(Sketchbook, OpensAtTheSelectedSlotsPageUnlessAPageIsGiven) {
    BuildBook();
    Save(DrawingType::Stickman, {0, 9, 17});
    // Slot 17 is on page 17 / 8 = 2, which holds slots 16 to 23. It is set before opening because
    // the book picks its page as it opens.
    saves().saveData.selectedStickman = 17;
    Open(DrawingType::Stickman, 0);  // 0 turns to the selection, not to page 0
    EXPECT_EQ(book->page, 2);
    EXPECT_EQ(Framed(), std::vector<int>{17});
    EXPECT_EQ(book->selectedEntry(), 17);
    Open(DrawingType::Stickman, 1);
    EXPECT_EQ(book->page, 1);
    // The selection is still slot 17, which page 1 with its slots 8 to 15 does not hold, so no
    // entry has a frame.
    EXPECT_TRUE(Framed().empty());
    book->PreviousPage();
    book->PreviousPage();
    EXPECT_EQ(book->page, 0);  // never below the first page
}

TEST_F(Sketchbook, ATapSelectsTheSlotAndAnEmptySlotIsDrawnInto) {
    BuildBook();
    Save(DrawingType::Stickman, {0, 1});
    Open(DrawingType::Stickman);
    entries[1]->Clicked();
    EXPECT_EQ(saves().saveData.selectedStickman, 1);
    EXPECT_EQ(Framed(), std::vector<int>{1});
    // An empty slot is selected at once; the new drawing is then saved to the selection.
    entries[4]->Clicked();
    EXPECT_EQ(saves().saveData.selectedStickman, 4);
    EXPECT_EQ(book->selectedEntry(), 4);
    EXPECT_EQ(Framed(), std::vector<int>{4});
}

TEST_F(Sketchbook, ANewDrawingNeverReplacesASavedOne) {
    BuildBook();
    Save(DrawingType::Stickman, {0, 1, 3});
    Open(DrawingType::Stickman);
    entries[1]->Clicked();
    book->StartNewDrawing();  // the selected slot is used: the first free one is drawn into
    // Slots 0, 1 and 3 are used, so the first free one is the gap at 2 and not slot 4 after the
    // last drawing.
    EXPECT_EQ(saves().saveData.selectedStickman, 2);
    book->EditSelection();  // an edit goes back where it came from
    EXPECT_EQ(saves().saveData.selectedStickman, book->selectedEntry());
}

TEST_F(Sketchbook, CopyFillsAFreeSlotAndRefusesEveryOtherTarget) {
    BuildBook();
    Collect(DrawingType::Sword);
    Save(DrawingType::Sword, {0, 1});
    // The selection is the source of the copy, so it is set before the book opens and entry 1 gets
    // the frame.
    saves().saveData.selectedSword = 1;
    Open(DrawingType::Sword);
    ForgetClips();

    book->CopyMode();
    EXPECT_TRUE(book->copyMode());
    EXPECT_EQ(Clips(), std::vector<std::string>{"copyOn"});
    EXPECT_EQ(entries[1]->selected->color(), engine::Color(0.25f, 0.65f, 0.3f, 1.0f));  // green
    // In copy mode a tap names the target instead of selecting: slot 5 receives the drawing, and
    // the mode ends with that one tap.
    entries[5]->Clicked();
    EXPECT_FALSE(book->copyMode());
    ASSERT_TRUE(HasDrawing(DrawingType::Sword, 5));
    EXPECT_EQ(saves().swords()->TryGet(5)->name, "Drawing 1");
    EXPECT_EQ(saves().saveData.selectedSword, 1);  // the selection stays and the frame goes back
    EXPECT_EQ(Framed(), std::vector<int>{1});
    EXPECT_EQ(entries[5]->drawingName->text, "Drawing 1");

    struct Refusal {
        const char* name;
        int target;
    };
    for (const Refusal r : {Refusal{"a used slot", 0}, Refusal{"the source itself", 1}}) {
        SCOPED_TRACE(r.name);
        ForgetClips();
        book->CopyMode();
        entries[static_cast<size_t>(r.target)]->Clicked();
        // A refusal ends copy mode too, which is why the loop has to switch it on again for the
        // next target.
        EXPECT_FALSE(book->copyMode());
        // The refusal has no clip of its own: it plays the failure tone of the delete after the
        // tone that started the mode.
        EXPECT_EQ(Clips(), (std::vector<std::string>{"copyOn", "deleteFail"}));
        // Slots 0, 1 and 5 are in use after the copy above, so a count of 3 shows that the refused
        // copy added nothing.
        EXPECT_EQ(saves().swords()->size(), 3u);
        EXPECT_EQ(saves().swords()->TryGet(0)->name, "Drawing 0");
    }

    // A tab switch ends copy mode.
    book->CopyMode();
    book->SelectStickman();
    EXPECT_FALSE(book->copyMode());
}

TEST_F(Sketchbook, DeleteAsksFirstAndNeverTakesTheLastDrawing) {
    BuildBook();
    Save(DrawingType::Stickman, {0});
    Open(DrawingType::Stickman);
    ForgetClips();
    book->ShowDeleteConfirm();  // one drawing: refused, nothing opens
    // The refusal is heard only: neither the question nor the dimmer behind it appears.
    EXPECT_EQ(Clips(), std::vector<std::string>{"deleteFail"});
    EXPECT_FALSE(confirm->visible);
    EXPECT_FALSE(background->activeSelf());

    Save(DrawingType::Stickman, {3});
    // The delete acts on the selection, so slot 3 has to be tapped first. With a second drawing
    // saved the question may now open.
    entries[3]->Clicked();
    book->ShowDeleteConfirm();
    EXPECT_TRUE(confirm->visible);
    EXPECT_TRUE(background->activeSelf());
    book->DeleteCancel();
    EXPECT_FALSE(confirm->visible);
    EXPECT_FALSE(background->activeSelf());
    // Cancelling closes the question and the dimmer and leaves the record alone.
    EXPECT_TRUE(HasDrawing(DrawingType::Stickman, 3));

    ForgetClips();
    book->ShowDeleteConfirm();
    book->DeleteConfirm();
    EXPECT_FALSE(HasDrawing(DrawingType::Stickman, 3));
    EXPECT_EQ(Clips(), std::vector<std::string>{"deleteSuccess"});
    EXPECT_EQ(saves().saveData.selectedStickman, 0);  // the nearest remaining drawing
    EXPECT_EQ(Framed(), std::vector<int>{0});
    EXPECT_FALSE(confirm->visible);
    EXPECT_FALSE(background->activeSelf());
}

TEST_F(Sketchbook, DeletingTheSelectionTurnsToThePageOfTheNearestDrawing) {
    BuildBook();
    Save(DrawingType::Stickman, {0, 17});
    saves().saveData.selectedStickman = 17;
    Open(DrawingType::Stickman);
    ASSERT_EQ(book->page, 2);
    book->ShowDeleteConfirm();
    book->DeleteConfirm();
    // Only slot 0 is left, so the selection goes from 17 to 0 and the page from 2 to 0. Had the
    // page stayed, the frame would be on an entry nobody sees.
    EXPECT_EQ(book->page, 0);
    EXPECT_EQ(Framed(), std::vector<int>{0});
}

TEST_F(Sketchbook, AToolTabWaitsForItsPencil) {
    BuildBook();
    Save(DrawingType::Sword, {0, 1});
    Open(DrawingType::Sword);
    // Drawings saved, pencil not found (the expansion before its pencil): faded and untouchable.
    auto* sword = tabs[DrawingType::Sword];
    EXPECT_TRUE(sword->sceneObject().activeSelf());
    // The fade is checked on the tab, on its deselected sprite and on the icon label below it, so
    // that no part is left at full strength on a locked tab.
    EXPECT_FLOAT_EQ(sword->alpha(), UISketchbook::kLockedTabAlpha);
    EXPECT_FLOAT_EQ(sword->deselectedTab->alpha(), 0.45f);
    EXPECT_FLOAT_EQ(sword->deselectedTab->GetComponentInChildren<engine::UILabel>(true)->alpha(), 0.45f);
    EXPECT_TRUE(Framed().empty());
    // A locked tab still lists the drawings by name. What it takes away is the frame, the prompts
    // for new drawings and the tool buttons.
    EXPECT_EQ(entries[0]->drawingName->text, "Drawing 0");
    for (auto* entry : entries) EXPECT_FALSE(entry->newLabel->sceneObject().activeSelf());
    for (auto* tool : tools) EXPECT_FALSE(tool->activeSelf());
    // Slot 0 is already the selection, so this tap would change nothing even if it were obeyed.
    // The tap on slot 1 is the one that proves taps are ignored.
    entries[0]->Clicked();
    EXPECT_EQ(saves().saveData.selectedSword, 0);
    entries[1]->Clicked();
    EXPECT_EQ(saves().saveData.selectedSword, 0);  // ignored
    // No drawing and no pencil: no tab at all. The figure tabs always show.
    EXPECT_FALSE(tabs[DrawingType::Key]->sceneObject().activeSelf());
    EXPECT_FALSE(tabs[DrawingType::Pickaxe]->sceneObject().activeSelf());
    EXPECT_TRUE(tabs[DrawingType::Stickman]->sceneObject().activeSelf());
    EXPECT_TRUE(tabs[DrawingType::Friend]->sceneObject().activeSelf());

    // In the expansion its own pencils count.
    expansion.running = true;
    saves().skarrowData.collectedPencils.push_back(DrawingType::Key);
    // The lock is worked out again without reopening the book. The Key pencil is in the
    // expansion's list alone, so the tab appears only because that list is being read.
    book->RefreshTabs();
    EXPECT_TRUE(tabs[DrawingType::Key]->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(tabs[DrawingType::Key]->alpha(), 1.0f);
    // Back to the main game, so that the Sword pencil collected next, which goes into the main
    // list, is the one that counts.
    expansion.running = false;

    Collect(DrawingType::Sword);
    Open(DrawingType::Sword);
    EXPECT_FLOAT_EQ(sword->alpha(), 1.0f);
    for (auto* tool : tools) EXPECT_TRUE(tool->activeSelf());
    EXPECT_EQ(Framed(), std::vector<int>{0});
    entries[1]->Clicked();
    EXPECT_EQ(saves().saveData.selectedSword, 1);
}

TEST_F(Sketchbook, AFailedShareShowsTheErrorAndStillHidesTheSpinnerAndThePanel) {
    BuildBook();
    Save(DrawingType::Stickman, {0});
    saves().saveData.sharingExplained = true;
    Open(DrawingType::Stickman);
    EXPECT_TRUE(bounce->enabled());  // explained, never shared: the share button bounces
    book->ShareClicked();
    // Long enough for the panel's 0.2 s slide.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(background->activeSelf());
    EXPECT_TRUE(share->sceneObject().activeSelf());

    book->ShareSelection();  // no drawing service address is set: the share fails at once
    world.StepSeconds(0.5f);
    // A trace for developers, which the terminal of a normal run does not show.
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Debug, "ShareSelection"));
    EXPECT_TRUE(world.log().Contains("Error Sharing: "));
    EXPECT_TRUE(errorPopup->activeSelf());
    // The book is switched off while the notice shows, and closing the notice brings it back, as
    // the last lines check.
    EXPECT_FALSE(book->sceneObject().activeSelf());  // under the error notice
    EXPECT_FALSE(screen->spinner->activeSelf());
    EXPECT_FALSE(background->activeSelf());
    EXPECT_FALSE(share->sceneObject().activeSelf());
    EXPECT_FALSE(bounce->enabled());
    // The bounce swings the button between its normal size and 1.2. Stopping it midway would leave
    // the button at some size in between, so the scale has to be set back to 1.
    EXPECT_EQ(bounce->transform().localScale(), engine::Vector3(1.0f));
    const auto& earned = saves().saveData.collectedAchievements;
    // The achievement is earned by trying: it is there although the share failed. The first-share
    // reward is stricter and waits for a share that went through.
    EXPECT_NE(std::find(earned.begin(), earned.end(), game::GameAchievement::ShareADrawing), earned.end());
    screen->HideErrorPopup();
    EXPECT_TRUE(book->sceneObject().activeSelf());
}

// A share against the local server ends on its worker's time: frames are stepped until the spinner
// goes, for ten seconds at the most.
void StepWhileTheSpinnerShows(engine::TestWorld& world, const engine::SceneObject& spinner) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The limit is in real time because the worker runs in real time. On a timeout the loop just
    // ends, so callers must check the spinner themselves afterwards.
    while (spinner.activeSelf() && std::chrono::steady_clock::now() < deadline) {
        world.StepFrame();
        // A stepped frame takes hardly any real time, so the pause gives the worker and the local
        // server a chance to run.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_F(Sketchbook, AShareThatWentThroughGivesTheFirstShareRewardAndAFailedOneDoesNot) {
    BuildBook();
    Save(DrawingType::Stickman, {0});
    saves().saveData.sharingExplained = true;
    Open(DrawingType::Stickman);
    book->ShareSelection();  // fails: no drawing service address is set
    world.StepSeconds(5.0f);
    EXPECT_FALSE(saves().saveData.hasShared);
    // Closes the error notice, which brings the book back for the second share.
    screen->HideErrorPopup();

    engine::testing::LocalServer local;
    // One request per connection: the server closes it after the reply, so no idle connection
    // holds up its shutdown at the end of the test.
    local.server.set_keep_alive_max_count(1);
    local.server.Post("/api/drawings", [](const httplib::Request&, httplib::Response& res) {
        // The reply has no body. The link to the drawing is in the Location header alone.
        res.status = 201;
        res.set_header("Location", "https://olvex.test/d?id=Ab3_x");
    });
    // Set only now, since the first share needs the address to be missing in order to fail.
    engine::Platform::current().SetSetting(game::HttpClient::kBaseUrlSetting, local.url("/api/"));
    book->ShareSelection();
    StepWhileTheSpinnerShows(world, *screen->spinner);
    EXPECT_FALSE(screen->spinner->activeSelf());
    EXPECT_FALSE(world.system<engine::Input>().clipboardText().empty());  // the desktop's share
    EXPECT_FALSE(errorPopup->activeSelf());
    EXPECT_TRUE(saves().saveData.hasShared);  // the reward's routine has begun
    // Cleared while the server still runs, so nothing later is sent to an address where nobody
    // listens.
    engine::Platform::current().SetSetting(game::HttpClient::kBaseUrlSetting, "");
}

// The share runs on the in-level screen, so a book that goes away while the upload is under way
// leaves it to end: the spinner still goes, and nothing reaches for the book.
TEST_F(Sketchbook, ABookGoneDuringTheUploadLeavesTheShareToEnd) {
    BuildBook();
    Save(DrawingType::Stickman, {0});
    Open(DrawingType::Stickman);
    engine::testing::LocalServer local;
    local.server.set_keep_alive_max_count(1);
    local.server.Post("/api/drawings", [](const httplib::Request&, httplib::Response& res) {
        // The delay keeps the upload under way while the book is destroyed in the next lines.
        // Without it the reply could arrive first and the case would not be met.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        res.status = 201;
        res.set_header("Location", "https://olvex.test/d?id=Ab3_x");
    });
    engine::Platform::current().SetSetting(game::HttpClient::kBaseUrlSetting, local.url("/api/"));
    book->ShareSelection();
    world.Destroy(&book->sceneObject());
    // The frame lets the destruction finish, after which the static pointer to the book reads as
    // null.
    world.StepFrame();
    EXPECT_EQ(game::UISketchbook::instance.get(), nullptr);
    // The spinner belongs to the screen and not to the book, so it can still be watched here.
    StepWhileTheSpinnerShows(world, *screen->spinner);
    EXPECT_FALSE(screen->spinner->activeSelf());
    EXPECT_FALSE(world.system<engine::Input>().clipboardText().empty());  // the desktop's share
    engine::Platform::current().SetSetting(game::HttpClient::kBaseUrlSetting, "");
}

TEST_F(Sketchbook, TheGalleryOpensAtTheTabsKindOnlyUnderAnHttpsAddress) {
    BuildBook();
    Collect(DrawingType::Sword);
    Open(DrawingType::Sword);
    book->VisitCommunity();  // no address set
    EXPECT_TRUE(fakes.urls.opened.empty());
    EXPECT_TRUE(world.log().Contains("No gallery to visit"));
    // A well-formed address is not enough: under plain http nothing is opened, just as with no
    // address.
    engine::Platform::current().SetSetting(game::SharingService::kGallerySetting, "http://gallery.test/");
    book->VisitCommunity();
    EXPECT_TRUE(fakes.urls.opened.empty());
    engine::Platform::current().SetSetting(game::SharingService::kGallerySetting, "https://gallery.test/");
    book->VisitCommunity();
    // The path is joined to the address, and the filter takes the name of the open tab's kind,
    // here Sword.
    EXPECT_EQ(fakes.urls.opened, std::vector<std::string>{"https://gallery.test/drawings?filter=Sword"});
    engine::Platform::current().SetSetting(game::SharingService::kGallerySetting, "");
}

TEST_F(Sketchbook, TheBackKeyClosesTheDeleteQuestionFirstThenTheBook) {
    BuildBook();
    // Two drawings are needed, as the delete question is refused when only one is left.
    Save(DrawingType::Stickman, {0, 1});
    Open(DrawingType::Stickman);
    book->ShowDeleteConfirm();
    // The first press is used up by the question and its dimmer. The book stays open, and the
    // press counts as a cancel: the drawing is still there at the end.
    PressBack();
    EXPECT_FALSE(confirm->visible);
    EXPECT_FALSE(background->activeSelf());
    EXPECT_TRUE(book->visible());
    PressBack();
    world.StepSeconds(0.4f);
    EXPECT_FALSE(book->visible());
    EXPECT_FALSE(book->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_TRUE(HasDrawing(DrawingType::Stickman, 1));
}

TEST_F(Sketchbook, DoneReturnsToPlayAndTheBookSlidesOut) {
    BuildBook();
    Save(DrawingType::Stickman, {0});
    Open(DrawingType::Stickman);
    done->Get<engine::UIButton>()->onClick.Invoke();
    // Time runs again at once, before the book has finished sliding out.
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(dimmer->activeSelf());
    world.StepSeconds(0.4f);
    EXPECT_TRUE(book->hidden());
    EXPECT_FALSE(book->sceneObject().activeSelf());
    // Outside the sketchbook level, Done goes back to play and asks for no other scene.
    EXPECT_TRUE(game::SceneLoader::levelName.empty());
}

TEST(SketchbookLevel, DoneFlashesAndLeadsOnToTheLevelSelectBookASecondLater) {
    BookRig rig;
    // The scene's builder does nothing. Being in a scene of this name is what sets this case apart
    // from the plain Done above.
    rig.world.scenes().Register("SketchbookLevel", -1, [](engine::Scene&) {});
    rig.world.scenes().LoadScene("SketchbookLevel");
    rig.world.StepFrame();
    rig.BuildBook();
    // Added after BuildBook, because the listener subscribes through the messenger created there.
    auto& listener = rig.world.CreateObject("Listener").Add<FlashListener>();
    rig.Save(DrawingType::Stickman, {0});
    rig.Open(DrawingType::Stickman);
    // The name is static and may hold an earlier value. Cleared here, it can only be set by the
    // press on Done.
    game::SceneLoader::levelName.clear();
    rig.done->Get<engine::UIButton>()->onClick.Invoke();
    rig.world.StepSeconds(0.4f);  // slid out: the flash, and the book stays on for its wait
    EXPECT_EQ(listener.flashes, 1);
    EXPECT_TRUE(rig.book->sceneObject().activeSelf());
    EXPECT_TRUE(game::SceneLoader::levelName.empty());
    // The slide takes 0.3 s and the wait one second more, so the scene is asked for at about 1.3
    // s. The check at 0.4 s comes before that, and this one, at 1.4 s, after it.
    rig.world.StepSeconds(1.0f);
    EXPECT_EQ(game::SceneLoader::levelName, "LevelSelect");
    // Cleared again because the static outlives the rig, and other tests expect it to be empty.
    game::SceneLoader::levelName.clear();
}

TEST_F(Sketchbook, TheFirstOpeningEarlyInTheGameIsTheTutorial) {
    BuildBook();
    Save(DrawingType::Stickman, {0});
    auto& data = saves().saveData;
    // Opened through the screen, where Open calls the book's Show directly: the tutorial rule is
    // met on this path.
    screen->ShowSketchbook(0);
    world.StepSeconds(0.4f);
    EXPECT_TRUE(book->tutorial());
    // The flag is set as soon as the tutorial opens, not when it ends. The second opening below is
    // a tutorial all the same, so the flag alone does not decide.
    EXPECT_TRUE(data.sketchbookTutorialShown);
    EXPECT_TRUE(tutorialPage->activeSelf());
    EXPECT_FALSE(realPage->activeSelf());
    EXPECT_TRUE(dimmer->activeSelf());
    EXPECT_FLOAT_EQ(scale(), 0.0f);

    // Closed with the back key, it is still the tutorial the next time, until its end is pressed.
    PressBack();
    world.StepSeconds(0.4f);
    EXPECT_FALSE(book->visible());
    screen->ShowSketchbook(0);
    world.StepSeconds(0.4f);
    EXPECT_TRUE(book->tutorial());
    EXPECT_FALSE(realPage->activeSelf());
    book->EndTutorial();
    EXPECT_FALSE(book->tutorial());
    EXPECT_TRUE(realPage->activeSelf());
    EXPECT_FALSE(tutorialPage->activeSelf());
    // The real page comes up with its entries already filled in, without opening the book again.
    EXPECT_EQ(entries[0]->drawingName->text, "Drawing 0");
}

// Both cases skip the tutorial but differ in the flag. With two chapters unlocked it is marked as
// shown although nobody saw it, while the expansion leaves it unset.
TEST(SketchbookTutorialRule, LaterInTheGameAndInTheExpansionTheBookOpensAtOnce) {
    struct Case {
        const char* name;
        int levelsUnlocked;
        bool expansion;
        bool flagAfter;
    };
    for (const Case c :
         {Case{"two chapters unlocked", 2, false, true}, Case{"the expansion", 0, true, false}}) {
        SCOPED_TRACE(c.name);
        BookRig rig;
        rig.BuildBook();
        auto& data = rig.saves().saveData;
        data.levelsUnlocked = c.levelsUnlocked;
        rig.expansion.running = c.expansion;
        rig.screen->ShowSketchbook(0);
        rig.world.StepSeconds(0.4f);
        EXPECT_FALSE(rig.book->tutorial());
        EXPECT_TRUE(rig.book->visible());
        EXPECT_TRUE(rig.realPage->activeSelf());
        EXPECT_EQ(data.sketchbookTutorialShown, c.flagAfter);
    }
}

TEST_F(Sketchbook, AReturnFromTheBackgroundShowsTheDrawingsReadAgain) {
    BuildBook();
    Save(DrawingType::Stickman, {0});
    Open(DrawingType::Stickman);
    Save(DrawingType::Stickman, {2});  // as another copy of the record would hold
    // The open book does not notice a change in the saves by itself. Without this check the name
    // found below could have been there before the return.
    EXPECT_FALSE(entries[2]->drawingName->sceneObject().activeSelf());
    // False means the application comes back from its pause, and that is when the book reads the
    // drawings again.
    book->OnApplicationPause(false);
    EXPECT_EQ(entries[2]->drawingName->text, "Drawing 2");
}

}  // namespace
