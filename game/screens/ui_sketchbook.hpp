#pragma once
// UISketchbook: the book of the player's saved canvas drawings, shown over the in-level screen. One
// tab per kind kept in numbered slots (stickmen, friends, pickaxes, swords, keys), eight slots a page.
// From it the player picks the drawing the game uses, draws into an empty slot, edits, copies,
// deletes and shares a drawing, and opens the online gallery at that kind.
//
// The book owns no drawings: every read and write goes to the save manager's drawing record, and
// the selected slot of each kind and the open tab are fields of the progress record. Closing it hands
// over to the in-level screen, which puts the selections on the figures and returns to play; in
// "SketchbookLevel", where the book is found, closing it leads on to the level-select book.
//
// A tool tab whose pencil is not collected shows its drawings faded and untouchable. The book slides
// in and out on its position tween; `hidden` is true only once it is fully out of view.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class AudioClip;
class SceneObject;
class TweenPosition;
class TweenScale;
}  // namespace engine

namespace game {

class UIConfirmDeleteDropDown;
class UIDropDown;
class UISketchBookEntry;
class UISketchbookTab;

class UISketchbook : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UISketchbook> f);
    static engine::Ref<UISketchbook> instance;
    // Entries per page: every page computation uses it.
    static constexpr int kPageSize = 8;
    // The alpha of a tool tab whose pencil is not collected.
    static constexpr float kLockedTabAlpha = 0.45f;

    // --- content --------------------------------------------------------------------------------
    DrawingType currentTab = DrawingType::Stickman;
    int page = 0;
    engine::Ref<UISketchbookTab> stickmanTab, friendTab, pickaxeTab, swordTab, keyTab;
    engine::Ref<engine::SceneObject> previousButton, nextButton, doneButton;
    std::vector<engine::Ref<engine::SceneObject>> toolButtons;  // shown only on an unlocked tab
    engine::Ref<UIDropDown> shareDropDown;
    std::shared_ptr<const engine::AudioClip> deleteSuccess, deleteFail, copyOn, copyOff;
    engine::Ref<engine::TweenScale> shareBounce;
    std::vector<engine::Ref<engine::SceneObject>> realUI, tutorialUI;
    engine::Ref<engine::SceneObject> background;  // the dimmer behind the delete and share panels

    // --- run time -------------------------------------------------------------------------------
    std::vector<engine::Ref<UISketchBookEntry>> entries;  // gathered when the book first becomes active

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // --- opening and closing --------------------------------------------------------------------
    // Opens on `tab`, stored as the tab to open at; `openToPage` as below.
    void Show(DrawingType tab, int openToPage);
    // Opens on the stored tab: at `openToPage` when it is 1 or more, else at the selected slot's page.
    void Show(int openToPage);
    void ShowTutorial();
    void EndTutorial();
    void Hide(bool skipSound);
    void TweenFinished();

    // --- tabs, pages and slots ------------------------------------------------------------------
    void SelectStickman() { SelectTab(DrawingType::Stickman); }
    void SelectFriend() { SelectTab(DrawingType::Friend); }
    void SelectPickaxe() { SelectTab(DrawingType::Pickaxe); }
    void SelectSword() { SelectTab(DrawingType::Sword); }
    void SelectKey() { SelectTab(DrawingType::Key); }
    void NextPage() { TurnTo(page + 1); }
    void PreviousPage() { TurnTo(page - 1); }
    // A tap on the slot `index` of the open tab.
    void TrySelectEntry(int index);
    void RefreshTabs();
    void RefreshPage();
    void SetEntries();

    // --- the tool buttons -----------------------------------------------------------------------
    void StartNewDrawing();
    void EditSelection();
    void CopyMode();
    void ShowDeleteConfirm();
    void DeleteConfirm();
    void DeleteCancel();
    void ShareClicked();
    void HideShareDropDown();
    void ShareSelection();
    void ShareSelectionWithCommunity();
    void VisitCommunity();
    // A share that failed or was cancelled: the screen's error notice, over the book.
    void ShareException(const std::string& error);

    bool visible() const { return _visible; }
    // Fully slid out of view.
    bool hidden() const;
    bool tutorial() const { return _tutorial; }
    bool copyMode() const { return _copyMode; }
    int16_t selectedEntry() const { return _selectedEntry; }
    // The gallery's page of `tab`'s kind, under the gallery address of the sharing service's
    // setting; empty when no https gallery address is set.
    static std::string GalleryAddress(DrawingType tab);

    static void RegisterEntryPoints(engine::EntryPoints<UISketchbook> e) {
        e.add("SelectStickman", &UISketchbook::SelectStickman);
        e.add("SelectFriend", &UISketchbook::SelectFriend);
        e.add("SelectPickaxe", &UISketchbook::SelectPickaxe);
        e.add("SelectSword", &UISketchbook::SelectSword);
        e.add("SelectKey", &UISketchbook::SelectKey);
        e.add("NextPage", &UISketchbook::NextPage);
        e.add("PreviousPage", &UISketchbook::PreviousPage);
        e.add("StartNewDrawing", &UISketchbook::StartNewDrawing);
        e.add("EditSelection", &UISketchbook::EditSelection);
        e.add("CopyMode", &UISketchbook::CopyMode);
        e.add("ShowDeleteConfirm", &UISketchbook::ShowDeleteConfirm);
        e.add("DeleteConfirm", &UISketchbook::DeleteConfirm);
        e.add("DeleteCancel", &UISketchbook::DeleteCancel);
        e.add("ShareClicked", &UISketchbook::ShareClicked);
        e.add("HideShareDropDown", &UISketchbook::HideShareDropDown);
        e.add("ShareSelection", &UISketchbook::ShareSelection);
        e.add("ShareSelectionWithCommunity", &UISketchbook::ShareSelectionWithCommunity);
        e.add("VisitCommunity", &UISketchbook::VisitCommunity);
        e.add("EndTutorial", &UISketchbook::EndTutorial);
        e.add("TweenFinished", &UISketchbook::TweenFinished);
    }

private:
    void ReadCollectedPencils();
    void SetTabs();
    void SelectTab(DrawingType tab);
    void MatchPageToSelected();
    void TurnTo(int newPage);
    bool TabLocked(DrawingType tab) const;
    void ShowToolTabs();
    void UpdateShareBounce();
    void SlideIn(bool withSound);
    void SwitchTutorialPages(bool tutorialOn);
    void PlayClip(const std::shared_ptr<const engine::AudioClip>& clip);
    void SelectOnPage(int index);
    void CopyTo(int index);
    void DeleteSelection();
    void HookUpDoneButton();
    void GoToLevelSelectOnHide() { _levelSelectOnHide = true; }
    void StartShare(const char* logLine, bool community);
    // Steps the sharing service's routine to its end; runs on the in-level screen, which stays active
    // while the book's object is switched off under the error notice.
    static engine::Routine ShareRoutine(engine::Ref<UISketchbook> book, bool community);
    engine::Routine GoToLevelSelect();

    engine::Ref<engine::TweenPosition> _tweenPosition;
    engine::Ref<UIConfirmDeleteDropDown> _confirmDeleteDropDown;
    int16_t _selectedEntry = 0;
    bool _copyMode = false;
    bool _levelSelectOnHide = false;
    bool _tutorial = false;
    bool _hiding = false;
    // True from the start, so the first return to play runs a hide that switches the book off.
    bool _visible = true;
    // The frame the book last opened in: a back key that opened it (from the canvas) is not also
    // the one that closes it.
    int _openedFrame = -1;
    bool _pickaxeCollected = false, _swordCollected = false, _keyCollected = false;
};

}  // namespace game
