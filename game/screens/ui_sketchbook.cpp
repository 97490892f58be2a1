/*
 * Shows one page of one kind's slots from the save manager's drawing sets. Opening takes the tab
 * from the progress record, reads the pencils again and slides the book in; closing plays the same
 * slide backwards and finishes in TweenFinished. currentTab and page decide what is in view: code
 * that changes either goes on to RefreshPage, which renumbers the entries and has SetEntries fill
 * them. The pencil flags are a cached copy, read before anything that asks TabLocked. In the
 * tutorial the real pages are off, and EndTutorial does the filling that ShowTutorial leaves out.
 */
#include "game/screens/ui_sketchbook.hpp"

#include <algorithm>

#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_sound.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/interface/ui_sound_controller.hpp"
#include "game/screens/drop_downs/ui_confirm_delete_drop_down.hpp"
#include "game/screens/drop_downs/ui_drop_down.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/sketchbook/sketchbook_tabs.hpp"
#include "game/screens/sketchbook/ui_sketch_book_entry.hpp"
#include "game/screens/sketchbook/ui_sketchbook_tab.hpp"
#include "game/services/analytics_service.hpp"

namespace game {

engine::Ref<UISketchbook> UISketchbook::instance;

namespace {

const engine::Color kSelectedFrame{0.85f, 0.2f, 0.2f, 1.0f};
const engine::Color kCopyFrame{0.25f, 0.65f, 0.3f, 1.0f};
constexpr int kLastPage = 32767;

SaveGameManager& Saves() { return SaveGameManager::instance(); }

bool Holds(const std::vector<DrawingType>& pencils, DrawingType pencil) {
    return std::find(pencils.begin(), pencils.end(), pencil) != pencils.end();
}

// Content references may be unset; such an object is passed over.
void SetObjectActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// --- life -------------------------------------------------------------------------------------------

void UISketchbook::OnCreate() {
    instance = this;
    _tweenPosition = GetComponent<engine::TweenPosition>();
    if (_tweenPosition) {
        // Factor 0 is fully slid out, 1 fully in; the tween rests there until SlideIn plays it.
        _tweenPosition->SetFactor(0);
        _tweenPosition->SetEnabled(false);
        _tweenPosition->onFinished.AddListener(engine::Delegate<>(this, &UISketchbook::TweenFinished));
    }
    _confirmDeleteDropDown = GetComponentInChildren<UIConfirmDeleteDropDown>(true);
}

void UISketchbook::OnStart() {
    HookUpDoneButton();
    // An entry's place in this list decides its slot on the page. A Show that ran before this
    // found no entries to fill, so the page is refreshed once they are gathered.
    entries.clear();
    for (auto* entry : GetComponentsInChildren<UISketchBookEntry>(true)) entries.emplace_back(entry);
    RefreshPage();
}

void UISketchbook::OnDestroy() {
    // If another book has registered since, its reference is left alone.
    if (instance.get() == this) instance.reset();
}

// Done returns to play through the in-level screen of this moment; in the room where the book is
// found, it also leads on to the level-select book once the book has slid out.
void UISketchbook::HookUpDoneButton() {
    auto* button = doneButton ? doneButton->Get<engine::UIButton>() : nullptr;
    if (!button) return;
    if (GameScreen::instance)
        button->onClick.calls.push_back(
            {GameScreen::instance.get(), "HideSketchbook", engine::Ref<engine::Object>(doneButton.get())});
    const engine::Scene* active = world().scenes().GetActiveScene();
    if (active && active->name() == "SketchbookLevel")
        button->onClick.AddListener(engine::Delegate<>(this, &UISketchbook::GoToLevelSelectOnHide));
}

// Only a book in view takes the back key: its object is also switched on, slid out, when the
// in-level screen first reveals its display.
void UISketchbook::OnFrame() {
    if (!_visible || _openedFrame == time().frameCount() || !world().system<engine::Input>().backPressed())
        return;
    // An open delete question takes the back key first, and the book stays open behind it.
    if (_confirmDeleteDropDown && _confirmDeleteDropDown->visible) {
        DeleteCancel();
    } else if (GameScreen::instance) {
        // Goes through the in-level screen, as the done button does, rather than straight to Hide,
        // so that the screen can do its part of the return to play.
        GameScreen::instance->HideSketchbook(&sceneObject());
    }
}

// The drawing record has just been read again.
void UISketchbook::OnApplicationPause(bool paused) {
    // In the tutorial the real pages are switched off; EndTutorial fills them from the record
    // later.
    if (paused || !_visible || _tutorial) return;
    RefreshTabs();
    SetEntries();
}

// --- opening and closing ------------------------------------------------------------------------------

void UISketchbook::Show(DrawingType tab, int openToPage) {
    // Stored before the call because the other Show reads currentTab from here. SetTabs then finds
    // no difference and writes no save of its own.
    Saves().saveData.selectedSketchbookTab = tab;
    Show(openToPage);
}

void UISketchbook::Show(int openToPage) {
    if (GameScreen::instance) GameScreen::instance->SetTimeScale(0);
    currentTab = Saves().saveData.selectedSketchbookTab;
    ReadCollectedPencils();
    _visible = true;
    _openedFrame = time().frameCount();
    // Cancels a hide under way: otherwise the end of the slide in would pass for the end of that
    // hide and switch the book off.
    _hiding = false;
    sceneObject().SetActive(true);
    SetTabs();
    SetEntries();
    SlideIn(true);
    // Pages count from 0, so 1 means slots 8 to 15. A value of 0 or less asks for no page in
    // particular and opens at the selection.
    if (openToPage >= 1) {
        page = openToPage;
        RefreshPage();
    } else {
        MatchPageToSelected();
    }
    ShowToolTabs();
    UpdateShareBounce();
}

void UISketchbook::ShowTutorial() {
    if (GameScreen::instance) GameScreen::instance->SetTimeScale(0);
    SaveData& data = Saves().saveData;
    // Marked and saved at the first showing, before the player ends the tutorial; later showings
    // write nothing.
    if (!data.sketchbookTutorialShown) {
        data.sketchbookTutorialShown = true;
        Saves().SaveGameData();
    }
    _tutorial = true;
    _visible = true;
    _openedFrame = time().frameCount();
    _hiding = false;
    sceneObject().SetActive(true);
    SlideIn(false);
    SwitchTutorialPages(true);
}

void UISketchbook::EndTutorial() {
    _tutorial = false;
    SwitchTutorialPages(false);
    // Reads the pencils first, because SetEntries below asks TabLocked whether to fade the
    // drawings.
    RefreshTabs();
    SetTabs();
    SetEntries();
    MatchPageToSelected();
    UpdateShareBounce();
}

void UISketchbook::SwitchTutorialPages(bool tutorialOn) {
    for (const auto& object : tutorialUI) SetObjectActive(object, tutorialOn);
    for (const auto& object : realUI) SetObjectActive(object, !tutorialOn);
}

void UISketchbook::SlideIn(bool withSound) {
    const float factor = _tweenPosition ? _tweenPosition->factor() : 1.0f;
    // A book reopened while more than half in view, say at factor 0.7, comes back without a second
    // show sound.
    if (withSound && factor < 0.5f && UISoundController::instance)
        UISoundController::instance->PlayMenuShowSound(0);
    if (_tweenPosition) _tweenPosition->PlayForward();
}

void UISketchbook::Hide(bool skipSound) {
    // Keeps a repeated call from playing the sound again or restarting the slide.
    if (_hiding) return;
    _hiding = true;
    const float factor = _tweenPosition ? _tweenPosition->factor() : 0.0f;
    if (!skipSound && factor > 0.5f && UISoundController::instance)
        UISoundController::instance->PlayMenuHideSound(0);
    if (_tweenPosition) {
        _tweenPosition->PlayReverse();
    } else {
        TweenFinished();  // without a slide there is no end to wait for
    }
}

void UISketchbook::TweenFinished() {
    // The tween reports the end of the slide in here too; only a hide has work to do at its end.
    if (!_hiding) return;
    _visible = false;
    _hiding = false;
    if (_levelSelectOnHide) {
        // The object stays on in this branch, since the routine that loads the next scene is
        // started on this component.
        StartRoutine(GoToLevelSelect());
    } else {
        sceneObject().SetActive(false);
    }
}

// Compared with exactly 0, so a book that is still sliding, however little of it shows, does not
// count as hidden.
bool UISketchbook::hidden() const { return _tweenPosition ? _tweenPosition->factor() == 0.0f : !_visible; }

engine::Routine UISketchbook::GoToLevelSelect() {
    AnalyticsService::instance().TrackLevelCompleted();
    if (Messenger::instance) Messenger::instance->Publish("Flash", Message(this, ""));
    co_await engine::Seconds(1.0f);
    SceneLoader::Load("LevelSelect");
}

// --- tabs ---------------------------------------------------------------------------------------------

void UISketchbook::ReadCollectedPencils() {
    // TabLocked answers from these flags until the next read, so a pencil collected meanwhile
    // counts after Show or RefreshTabs.
    const std::vector<DrawingType> pencils = Saves().collectedPencils();
    _pickaxeCollected = Holds(pencils, DrawingType::Pickaxe);
    _swordCollected = Holds(pencils, DrawingType::Sword);
    _keyCollected = Holds(pencils, DrawingType::Key);
}

bool UISketchbook::TabLocked(DrawingType tab) const {
    switch (tab) {
        case DrawingType::Pickaxe:
            return !_pickaxeCollected;
        case DrawingType::Sword:
            return !_swordCollected;
        case DrawingType::Key:
            return !_keyCollected;
        // Stickmen and friends need no pencil.
        default:
            return false;
    }
}

void UISketchbook::RefreshTabs() {
    ReadCollectedPencils();
    ShowToolTabs();
}

// A tool tab shows once it holds a drawing or its pencil is found, faded until the pencil is found.
void UISketchbook::ShowToolTabs() {
    const std::pair<UISketchbookTab*, DrawingType> tools[] = {{keyTab.get(), DrawingType::Key},
                                                              {swordTab.get(), DrawingType::Sword},
                                                              {pickaxeTab.get(), DrawingType::Pickaxe}};
    for (const auto& [tab, kind] : tools) {
        if (!tab) continue;
        const bool collected = !TabLocked(kind);
        // A sword drawing stored before the sword pencil is found gives a count of 1, which shows
        // the tab at kLockedTabAlpha; with a count of 0 it stays off.
        const bool shown = sketchbook_tabs::CountOf(kind) > 0 || collected;
        tab->sceneObject().SetActive(shown);
        if (shown) tab->SetAlpha(collected ? 1.0f : kLockedTabAlpha);
    }
    for (const auto& tab : {stickmanTab, friendTab}) {
        if (tab) tab->sceneObject().SetActive(true);
    }
}

void UISketchbook::SetTabs() {
    const std::pair<UISketchbookTab*, DrawingType> tabs[] = {{stickmanTab.get(), DrawingType::Stickman},
                                                             {friendTab.get(), DrawingType::Friend},
                                                             {pickaxeTab.get(), DrawingType::Pickaxe},
                                                             {swordTab.get(), DrawingType::Sword},
                                                             {keyTab.get(), DrawingType::Key}};
    for (const auto& [tab, kind] : tabs) {
        if (tab) tab->ToggleSelected(kind == currentTab);
    }
    SaveData& data = Saves().saveData;
    // Saves on a change of tab alone, so opening the book on the stored tab costs no write.
    if (data.selectedSketchbookTab != currentTab) {
        data.selectedSketchbookTab = currentTab;
        Saves().SaveGameData();
    }
}

void UISketchbook::SelectTab(DrawingType tab) {
    // Copy mode does not carry over to another kind. It is cleared before the refresh, which
    // colours the frame by it.
    _copyMode = false;
    currentTab = tab;
    SetTabs();
    MatchPageToSelected();
}

// --- pages and slots ------------------------------------------------------------------------------------

void UISketchbook::MatchPageToSelected() {
    // Whole-number division: selected slot 19 gives page 2, which holds slots 16 to 23.
    page = Saves().GetIndexOfSelected(currentTab) / kPageSize;
    RefreshPage();
}

void UISketchbook::TurnTo(int newPage) {
    // The lower bound turns a step back from page 0 into page 0 again, so no slot number falls
    // below 0.
    page = std::clamp(newPage, 0, kLastPage);
    RefreshPage();
}

// The player may page one past the last full page (where the first free slot is) and no further.
void UISketchbook::RefreshPage() {
    SetObjectActive(previousButton, page != 0);
    // The first slot of the next page. With slots 0 to 7 full, page 0 gives 8 and the first free
    // slot is 8, so the next button shows; page 1 gives 16, which neither slot 7 nor slot 8
    // reaches, so paging ends there. The highest filled slot is tested as well, for a drawing that
    // lies beyond a gap.
    const int pageEnd = kPageSize * page + kPageSize;
    const bool more = Saves().GetMaxNonEmptySlot(currentTab) >= pageEnd ||
                      Saves().GetFirstEmptySlot(currentTab, 0) >= pageEnd;
    SetObjectActive(nextButton, more);
    for (size_t k = 0; k < entries.size(); ++k) {
        if (entries[k]) entries[k]->index = static_cast<int16_t>(kPageSize * page + static_cast<int>(k));
    }
    SetEntries();
}

void UISketchbook::SetEntries() {
    const bool locked = TabLocked(currentTab);
    for (const auto& button : toolButtons) SetObjectActive(button, !locked);
    const DrawingSet* set = Saves().SetOf(currentTab);
    const int16_t* selection = Saves().SelectedOf(currentTab);
    for (size_t k = 0; k < entries.size(); ++k) {
        UISketchBookEntry* entry = entries[k].get();
        if (!entry) continue;
        // The same numbering as in RefreshPage; the two must change together.
        const auto slot = static_cast<int16_t>(kPageSize * page + static_cast<int>(k));
        const bool framed = !locked && selection && slot == *selection;
        if (entry->selected) {
            entry->selected->sceneObject().SetActive(framed);
            entry->selected->SetColor(_copyMode ? kCopyFrame : kSelectedFrame);
        }
        // Follows the saved selection when its slot is on this page. After paging away, or on a
        // locked tab, it keeps its earlier value.
        if (framed) _selectedEntry = slot;
        const DrawingData* drawing = set ? set->TryGet(slot) : nullptr;
        if (drawing) {
            entry->LoadDrawingData(*drawing, locked);
        } else {
            entry->ClearDrawing(locked);
        }
    }
}

void UISketchbook::TrySelectEntry(int index) {
    // In copy mode the tapped slot is the target of the copy, and the selection is not moved here.
    if (_copyMode) {
        CopyTo(index);
        return;
    }
    // Selects first, so that the test below and the new drawing both use the tapped slot: a tap on
    // empty slot 5 selects 5, then starts a drawing for it.
    SelectOnPage(index);
    const DrawingSet* set = Saves().SetOf(currentTab);
    if ((!set || !set->Contains(_selectedEntry)) && DrawingManager::instance)
        DrawingManager::instance->NewSketchbookDrawing(currentTab, _selectedEntry, true);
}

// The saved selection follows at once; it reaches the device with the next save of the progress.
void UISketchbook::SelectOnPage(int index) {
    _selectedEntry = static_cast<int16_t>(index);
    if (int16_t* selection = Saves().SelectedOf(currentTab)) *selection = _selectedEntry;
    for (const auto& entry : entries) {
        if (!entry || !entry->selected) continue;
        // Moves the frame by the numbers RefreshPage gave the entries, without loading the page's
        // drawings again.
        entry->selected->sceneObject().SetActive(entry->index == _selectedEntry);
        entry->selected->SetColor(kSelectedFrame);
    }
}

void UISketchbook::PlayClip(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (clip) engine::UISound::Play(world(), clip);
}

void UISketchbook::UpdateShareBounce() {
    if (!shareBounce) return;
    const SaveData& data = Saves().saveData;
    // Bounces from the moment sharing has been explained until the first share.
    const bool bounce = data.sharingExplained && !data.hasShared;
    // A tween stopped midway would leave the button at an in-between size, so it is put back to
    // full scale.
    if (!bounce) shareBounce->transform().SetLocalScale(engine::Vector3(1.0f));
    shareBounce->SetEnabled(bounce);
}

void UISketchbook::DescribeFields(engine::Fields<UISketchbook> f) {
    f.add("stickmanTab", &UISketchbook::stickmanTab)
        .add("friendTab", &UISketchbook::friendTab)
        .add("pickaxeTab", &UISketchbook::pickaxeTab)
        .add("swordTab", &UISketchbook::swordTab)
        .add("keyTab", &UISketchbook::keyTab)
        .add("previousButton", &UISketchbook::previousButton)
        .add("nextButton", &UISketchbook::nextButton)
        .add("doneButton", &UISketchbook::doneButton)
        .add("toolButtons", &UISketchbook::toolButtons)
        .add("shareDropDown", &UISketchbook::shareDropDown)
        .add("deleteSuccess", &UISketchbook::deleteSuccess)
        .add("deleteFail", &UISketchbook::deleteFail)
        .add("copyOn", &UISketchbook::copyOn)
        .add("copyOff", &UISketchbook::copyOff)
        .add("shareBounce", &UISketchbook::shareBounce)
        .add("realUI", &UISketchbook::realUI)
        .add("tutorialUI", &UISketchbook::tutorialUI)
        .add("background", &UISketchbook::background);
}

}  // namespace game
