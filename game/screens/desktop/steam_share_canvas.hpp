#pragma once
// SteamShareCanvas: the desktop's share sheet. A phone hands a shared drawing's text to the system's
// share sheet; the desktop has none, so this panel shows the text (already on the clipboard) with a
// button that opens the link in the browser, and a close button. It answers the sharing service's
// SharePanel while its screen lives. The list of friends to share with stays empty: no store client
// is linked.
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/services/sharing_service.hpp"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

namespace game {

class SteamUserButton;

class SteamShareCanvas : public engine::Component, public SharePanel {
public:
    static void DescribeFields(engine::Fields<SteamShareCanvas> f);
    static engine::Ref<SteamShareCanvas> instance;

    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::UILabel> shareLink;         // the share text with its link
    engine::Ref<engine::SceneObject> sharePanel;    // the offer
    engine::Ref<engine::SceneObject> successPanel;  // shown once the share went out
    engine::Ref<engine::SceneObject> content;       // where user buttons would be listed
    std::vector<engine::Ref<SteamUserButton>> buttons;

    void OnCreate() override;
    void OnDestroy() override;

    void Show(const std::string& shareString, const std::string& shareUrl);
    void ShowShare(const std::string& text, const std::string& url) override { Show(text, url); }
    void Hide();
    void Success();
    // Opens the link with the platform's opener, then closes.
    void ShareLink();
    // Empties the list of user buttons.
    void Popuplate();

    const std::string& shareUrl() const { return _shareUrl; }

    static void RegisterEntryPoints(engine::EntryPoints<SteamShareCanvas> e) {
        e.add("Hide", &SteamShareCanvas::Hide);
        e.add("Success", &SteamShareCanvas::Success);
        e.add("ShareLink", &SteamShareCanvas::ShareLink);
    }

private:
    engine::Routine WaitShowSpinner();

    std::string _shareUrl;
};

}  // namespace game
