/*
 * Edits a UTF-8 string from the frame's typed text while selected and mirrors it into a label.
 * Typing and SetValue both store the new value first and then call Changed, which refreshes the
 * label before the listeners run. The selection is held here and in the UI system: SetSelected
 * tells the system, and OnSelect takes over what it reports.
 */
#include "engine/ui/ui_input.hpp"

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

namespace {
// Length of a UTF-8 sequence judged by its first byte: 0xC3 >> 5 is 6, so 2 bytes. A stray byte
// counts as 1, so loops that step by this always move on.
size_t CodePointBytes(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// The first `count` characters of `s`.
std::string_view Prefix(std::string_view s, size_t count) {
    size_t i = 0;
    while (i < s.size() && count > 0) {
        i += CodePointBytes(static_cast<unsigned char>(s[i]));
        --count;
    }
    // A sequence cut short at the end of the text can carry `i` past it, hence the clamp.
    return s.substr(0, std::min(i, s.size()));
}

// Steps back over continuation bytes (10xxxxxx) to the first byte of the character, so no partial
// sequence is left behind.
void PopCharacter(std::string& s) {
    if (s.empty()) return;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}
}  // namespace

size_t UIInput::CharacterCount(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) {
        // Counts the bytes that begin a character: 0xC3 0xA9 is one character, as 0xA9 is a
        // continuation byte.
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

void UIInput::OnCreate() {
    _selected = false;  // a copy of a selected field does not hold the keyboard
    if (!label) label = Ref<UILabel>(GetComponentInChildren<UILabel>(true));
    UpdateLabel();
}

void UIInput::OnDisable() {
    if (_selected) RemoveFocus();
}

bool UIInput::isSelected() const { return _selected; }

void UIInput::SetSelected(bool selected) {
    UISystem& ui = UISystem::Of(world());
    if (selected) {
        ui.SetSelected(&sceneObject());
    } else if (ui.selectedObject() == &sceneObject()) {
        ui.SetSelected(nullptr);
    }
    _selected = selected;  // also when the system's selection was elsewhere already
    UpdateLabel();
}

void UIInput::OnSelect(bool selected) {
    _selected = selected;
    UpdateLabel();
}

void UIInput::SetValue(std::string_view value) {
    if (characterLimit > 0 && CharacterCount(value) > static_cast<size_t>(characterLimit)) {
        value = Prefix(value, static_cast<size_t>(characterLimit));
    }
    // An equal value stops here, so a listener of onChange can set the current value again without
    // starting a loop.
    if (value == _value) return;
    _value = std::string(value);
    Changed();
}

void UIInput::Submit() {
    // Listeners run while the field is still selected; the focus goes afterwards.
    onSubmit.Invoke();
    RemoveFocus();
}

void UIInput::OnFrame() {
    if (!_selected) return;
    const Input& in = world().system<Input>();
    // Edits are made on a copy, so Backspace and several typed characters in one frame cause a
    // single Changed, and none if the text ends up the same.
    std::string next = _value;
    if (in.GetKeyDown(Key::Backspace)) PopCharacter(next);
    std::string_view typed = in.inputString();
    size_t count = CharacterCount(next);
    for (size_t i = 0; i < typed.size();) {
        size_t n = std::min(CodePointBytes(static_cast<unsigned char>(typed[i])), typed.size() - i);
        unsigned char c = static_cast<unsigned char>(typed[i]);
        // Control characters are skipped without counting towards the limit.
        bool control = n == 1 && (c < 0x20 || c == 0x7F);
        if (!control) {
            if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;  // refused
            next.append(typed.substr(i, n));
            ++count;
        }
        i += n;
    }
    if (next != _value) {
        _value = std::move(next);
        Changed();
    }
    // Comes after the new value is stored, so onSubmit listeners also see what was typed in this
    // frame.
    if (in.GetKeyDown(Key::Return)) Submit();
}

void UIInput::Changed() {
    UpdateLabel();
    onChange.Invoke();
}

void UIInput::UpdateLabel() {
    UILabel* l = label.get();
    if (!l) return;
    if (_value.empty() && !_selected) {
        l->text = defaultText;
    } else {
        // Escaping is only for a label that reads markup; otherwise the doubled brackets would be
        // visible.
        l->text = l->supportEncoding ? UILabel::EscapeMarkup(_value) : _value;
    }
}

void UIInput::DescribeFields(Fields<UIInput> f) {
    f.add("label", &UIInput::label)
        .add("characterLimit", &UIInput::characterLimit, 0, 1000000)
        .add("defaultText", &UIInput::defaultText)
        .add("onChange", &UIInput::onChange)
        .add("onSubmit", &UIInput::onSubmit);
}

}  // namespace engine
