// The sketchbook's tool buttons: new, edit, copy, delete, share and the gallery link.
#include <algorithm>
#include <memory>

#include "engine/anim/tween_scale.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/platform.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/screens/drop_downs/ui_confirm_delete_drop_down.hpp"
#include "game/screens/drop_downs/ui_drop_down.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/sketchbook/sketchbook_tabs.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "game/services/achievement_service.hpp"
#include "game/services/sharing_service.hpp"

namespace game {

namespace {

SaveGameManager& Saves() { return SaveGameManager::instance(); }

void SetObjectActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// --- new and edit -------------------------------------------------------------------------------------

// A new drawing never replaces a saved one: it goes into the selected slot when that is free, else
// into the first free slot, and that slot becomes the selection the finished drawing is saved to.
void UISketchbook::StartNewDrawing() {
    int16_t slot = _selectedEntry;
    const DrawingSet* set = Saves().SetOf(currentTab);
    if (set && set->Contains(slot)) slot = Saves().GetFirstEmptySlot(currentTab, 0);
    if (slot < 0) {
        PlayClip(deleteFail);  // the set is full
        return;
    }
    if (int16_t* selection = Saves().SelectedOf(currentTab)) *selection = slot;
    if (DrawingManager::instance) DrawingManager::instance->NewSketchbookDrawing(currentTab, slot, true);
}

// The edited drawing is saved back where it came from.
void UISketchbook::EditSelection() {
    if (int16_t* selection = Saves().SelectedOf(currentTab)) *selection = _selectedEntry;
    if (DrawingManager::instance) DrawingManager::instance->EditSketchbookDrawing(currentTab, _selectedEntry);
}

// --- copy -----------------------------------------------------------------------------------------------

void UISketchbook::CopyMode() {
    _copyMode = !_copyMode;
    PlayClip(_copyMode ? copyOn : copyOff);
    SetEntries();
}

// The saved selection stays, so the refresh moves the frame back to it when it lies on the page.
void UISketchbook::CopyTo(int index) {
    _copyMode = false;
    if (Saves().CopyDrawing(currentTab, _selectedEntry, static_cast<int16_t>(index))) {
        Saves().SaveDrawingData();
    } else {
        PlayClip(deleteFail);
    }
    _selectedEntry = static_cast<int16_t>(index);
    RefreshPage();
}

// --- delete ---------------------------------------------------------------------------------------------

void UISketchbook::ShowDeleteConfirm() {
    if (sketchbook_tabs::CountOf(currentTab) < 2) {
        PlayClip(deleteFail);  // the last drawing of a kind is never deleted
        return;
    }
    SetObjectActive(background, true);
    if (_confirmDeleteDropDown) _confirmDeleteDropDown->Show(Saves().GetData(currentTab, _selectedEntry));
}

void UISketchbook::DeleteCancel() {
    SetObjectActive(background, false);
    if (_confirmDeleteDropDown) _confirmDeleteDropDown->Hide();
}

void UISketchbook::DeleteConfirm() {
    DeleteSelection();
    DeleteCancel();
}

void UISketchbook::DeleteSelection() {
    if (!Saves().DeleteDrawing(currentTab, _selectedEntry)) {
        PlayClip(deleteFail);
        return;
    }
    const int selectedPage = Saves().GetIndexOfSelected(currentTab) / kPageSize;
    if (selectedPage != page) page = std::clamp(selectedPage, 0, 32767);
    RefreshPage();
    PlayClip(deleteSuccess);
}

// --- sharing --------------------------------------------------------------------------------------------

void UISketchbook::ShareClicked() {
    SetObjectActive(background, true);
    if (shareDropDown) shareDropDown->Show();
}

void UISketchbook::HideShareDropDown() {
    SetObjectActive(background, false);
    if (shareDropDown) shareDropDown->Hide();
}

void UISketchbook::ShareSelection() { StartShare("ShareSelection", false); }

void UISketchbook::ShareSelectionWithCommunity() { StartShare("ShareSelectionWithCommunity", true); }

// The achievement is earned when the share starts, whatever comes of it.
void UISketchbook::StartShare(const char* logLine, bool community) {
    engine::Log::Debug(logLine);  // a trace for developers; the player has nothing to do about it
    if (shareBounce) {
        shareBounce->transform().SetLocalScale(engine::Vector3(1.0f));
        shareBounce->SetEnabled(false);
    }
    engine::Component* owner =
        GameScreen::instance ? static_cast<engine::Component*>(GameScreen::instance.get()) : this;
    owner->StartRoutine(ShareRoutine(engine::Ref<UISketchbook>(this), community));
    AchievementService::instance().EarnAchievement(GameAchievement::ShareADrawing, true);
}

engine::Routine UISketchbook::ShareRoutine(engine::Ref<UISketchbook> book, bool community) {
    if (GameScreen::instance) GameScreen::instance->ShowSpinner();
    const DrawingData drawing = Saves().GetData(book->currentTab, book->_selectedEntry);
    auto failed = std::make_shared<bool>(false);
    auto onError = [book, failed](const std::string& error) {
        *failed = true;
        if (book) book->ShareException(error);
    };
    SharingService& sharing = SharingService::instance();
    engine::Routine share =
        community ? sharing.ShareCommunity(drawing, onError) : sharing.Share(drawing, onError);
    co_await share;
    if (GameScreen::instance) GameScreen::instance->HideSpinner();
    if (book) book->HideShareDropDown();
    // The first-share reward follows only a share that went through.
    const SaveData& data = Saves().saveData;
    if (!*failed && !data.hasShared && data.sharingExplained && GameScreen::instance)
        GameScreen::instance->StartRoutine(GameScreen::instance->FirstTimeShare());
}

void UISketchbook::ShareException(const std::string& /*error*/) {
    if (GameScreen::instance) GameScreen::instance->ShowErrorPopup();
}

// The query is a fixed kind name, so nothing the player typed reaches the address.
std::string UISketchbook::GalleryAddress(DrawingType tab) {
    const std::string gallery = engine::Platform::current().Setting(SharingService::kGallerySetting, "");
    if (!gallery.starts_with("https://")) return {};
    return gallery + "drawings?filter=" + ToString(tab);
}

void UISketchbook::VisitCommunity() {
    const std::string address = GalleryAddress(currentTab);
    if (address.empty()) {
        engine::Log::Warning("No gallery to visit: the gallery address is not an https address");
        return;
    }
    FileService::instance().OpenUrl(address);
}

}  // namespace game
