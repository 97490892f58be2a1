/*
 * Runs the share panel from the moment a text and link are offered until it is closed. Creation
 * publishes the canvas twice, as the static instance and as the world's SharePanel provider, then
 * switches its object off. Show fills and opens it, Success swaps the offer for the thanks, and
 * both ShareLink and Hide end with the spinner hidden and the object off.
 */
#include "game/screens/desktop/steam_share_canvas.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/screens/desktop/steam_user_button.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

engine::Ref<SteamShareCanvas> SteamShareCanvas::instance;

void SteamShareCanvas::DescribeFields(engine::Fields<SteamShareCanvas> f) {
    f.add("shareLink", &SteamShareCanvas::shareLink)
        .add("sharePanel", &SteamShareCanvas::sharePanel)
        .add("successPanel", &SteamShareCanvas::successPanel)
        .add("content", &SteamShareCanvas::content);
}

void SteamShareCanvas::OnCreate() {
    instance = this;
    world().providers().Offer<SharePanel>(*this);
    sceneObject().SetActive(false);
}

// The instance is cleared only while it still points here, so a canvas created later that has
// already replaced it stays reachable.
void SteamShareCanvas::OnDestroy() {
    world().providers().Withdraw<SharePanel>(*this);
    if (instance.get() == this) instance.reset();
}

// The link is kept aside for ShareLink, while the text is only displayed. Escaping depends on the
// label: one that does not read markup would show the escapes themselves. Both panels are set each
// time, because an earlier Success leaves the offer off.
void SteamShareCanvas::Show(const std::string& shareString, const std::string& shareUrl) {
    _shareUrl = shareUrl;
    // The text holds the drawing's name, which came from a player: never markup.
    if (shareLink)
        shareLink->text =
            shareLink->supportEncoding ? engine::UILabel::EscapeMarkup(shareString) : shareString;
    if (sharePanel) sharePanel->SetActive(true);
    if (successPanel) successPanel->SetActive(false);
    sceneObject().SetActive(true);
    Popuplate();
    StartRoutine(WaitShowSpinner());
}

// The list is cleared after its live objects are destroyed, so no references to them stay behind;
// empty references are skipped.
void SteamShareCanvas::Popuplate() {
    for (const auto& button : buttons)
        if (button) world().Destroy(&button->sceneObject());
    buttons.clear();
}

engine::Routine SteamShareCanvas::WaitShowSpinner() {
    co_await engine::EndOfFrame();
    if (GameScreen::instance) GameScreen::instance->ShowSpinner();
}

void SteamShareCanvas::Hide() {
    if (GameScreen::instance) GameScreen::instance->HideSpinner();
    sceneObject().SetActive(false);
}

void SteamShareCanvas::Success() {
    if (sharePanel) sharePanel->SetActive(false);
    if (successPanel) successPanel->SetActive(true);
}

// An empty link opens nothing, but the panel still closes.
void SteamShareCanvas::ShareLink() {
    if (!_shareUrl.empty()) FileService::instance().OpenUrl(_shareUrl);
    Hide();
}

}  // namespace game
