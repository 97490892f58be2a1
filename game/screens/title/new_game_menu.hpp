#pragma once
// NewGameMenu: the sliding panel that confirms a new game of the main story or of the expansion (with
// the expansion's hardcore choice, kept while the title screen lives) and starts it. A new main game
// keeps the saved drawings and the earned achievements; a new expansion game leaves the main story's
// progress alone.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/interface/sliding_panel.hpp"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

namespace game {

class NewGameMenu : public engine::Component {
public:
    static void DescribeFields(engine::Fields<NewGameMenu> f);
    static constexpr const char* kExpansionLoadingScreen = "DLCLoadingScreen";

    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::UILabel> newGameWarning;
    engine::Ref<engine::SceneObject> hardCoreToggle, hardCoreToggleCheck;

    void OnCreate() override;
    void OnFrame() override;

    void Show(bool dlc);
    void Hide();
    void NewGame();
    void ToggleDLCHarcore();
    void TweenFinished();

    bool visible() const { return _visible; }
    bool hiding() const { return _panel.hiding(); }
    bool dlc() const { return _dlc; }
    bool dlcHardcore() const { return _dlcHardcoreToggle; }

    static void RegisterEntryPoints(engine::EntryPoints<NewGameMenu> e) {
        e.add("Show", &NewGameMenu::Show);
        e.add("Hide", &NewGameMenu::Hide);
        e.add("NewGame", &NewGameMenu::NewGame);
        e.add("ToggleDLCHarcore", &NewGameMenu::ToggleDLCHarcore);
        e.add("TweenFinished", &NewGameMenu::TweenFinished);
    }

private:
    SlidingPanel _panel;
    bool _visible = false;
    bool _dlc = false;
    bool _dlcHardcoreToggle = false;
};

}  // namespace game
