#pragma once
// UIInventoryBar: the three round buttons of the drawn tools. A button shows once its pencil is
// collected (the expansion's pencils while it runs), the equipped tool's button is red and marked,
// and a tap equips or puts away that tool through the drawing manager. It holds no state of its
// own: it shows the save data whenever it is refreshed.
#include <array>
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class UIButton;
class UISprite;
}  // namespace engine

namespace game {

class UIInventoryBar : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIInventoryBar> f);
    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::UIButton> pickAxeButton, swordButton, keyButton;
    engine::Ref<engine::UISprite> pickAxeSelected, swordSelected, keySelected;  // the marks
    std::string _deselected = "ui_button_circle_tan";  // a button's normal sprite, tool put away
    std::string _selected = "ui_button_circle_red";    // and the equipped tool's

    void OnStart() override;

    // Shows the buttons of the collected pencils and marks the equipped tool; only with a player.
    void RefreshButtons();

    static void RegisterEntryPoints(engine::EntryPoints<UIInventoryBar> e) {
        e.add("RefreshButtons", &UIInventoryBar::RefreshButtons);
    }

private:
    struct Tool;
    std::array<Tool, 3> Tools() const;
};

}  // namespace game
