#pragma once
// UIInput: a one-line text field. A press on it selects it (the device keyboard would open); while
// selected it takes the typed text, Backspace removes the last character and Return submits. The
// character limit counts characters, not bytes; typing past it is refused and setting a longer value
// keeps its start. Every change of the value, typed or set, runs `onChange`. The label shows the
// value with its markup escaped (it is the player's text), or `defaultText` while empty and not selected.
#include <string>
#include <string_view>

#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class UILabel;

class UIInput : public Component, public UIEventHandler {
public:
    Ref<UILabel> label;      // when not set, the first label on this object or below it
    int characterLimit = 0;  // 0: no limit
    std::string defaultText;
    EventList onChange;
    EventList onSubmit;

    static void DescribeFields(Fields<UIInput> f);

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnSelect(bool selected) override;

    const std::string& value() const { return _value; }
    void SetValue(std::string_view value);
    bool isSelected() const;
    void SetSelected(bool selected);
    void RemoveFocus() { SetSelected(false); }
    // Runs `onSubmit` and lets go of the keyboard.
    void Submit();

    static size_t CharacterCount(std::string_view utf8);

private:
    void UpdateLabel();
    void Changed();

    std::string _value;
    bool _selected = false;
};

}  // namespace engine
