#pragma once
// UINameDropDown: asks for the name of the drawing in progress before it is completed. The name
// typed becomes the drawing's name as it is typed; an empty field gives the kind's name.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/drawing_data.hpp"

namespace game {

class UINameDropDown : public engine::Component {
public:
    static engine::Ref<UINameDropDown> instance;
    static constexpr size_t kMaxShownName = 24;  // characters of a name shown in a title

    bool visible = false;

    void OnCreate() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void SetName(const std::string& typed);
    void Done();
    void Back();

    // A drawing's name as the interface shows it: markup escaped, cut to a length that fits.
    static std::string ShownName(const std::string& name);

    static void RegisterEntryPoints(engine::EntryPoints<UINameDropDown> e) {
        e.add("Show", &UINameDropDown::Show);
        e.add("Hide", &UINameDropDown::Hide);
        e.add("Done", &UINameDropDown::Done);
        e.add("Back", &UINameDropDown::Back);
    }
};

}  // namespace game
