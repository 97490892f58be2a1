#pragma once
// UILabel: text in a widget's rectangle. With `supportEncoding`, the text may carry markup: a colour
// "[rrggbb]" or "[rrggbbaa]" until "[-]", "[b]" "[i]" "[u]" "[s]" and their closing forms, and "[["
// for a literal "[". Text that comes from a player goes through EscapeMarkup first, so a typed name
// shows as typed. Overflow decides what happens when the text does not fit: shrink the font, cut
// the lines that do not fit, or resize the widget (both ways, or the height only).
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_widget.hpp"

namespace engine {

enum class UILabelAlignment { Automatic, Left, Center, Right };
enum class UILabelOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
inline std::span<const FieldEnumName> FieldEnumNames(UILabelAlignment) {
    static constexpr FieldEnumName names[] = {{"Automatic", 0}, {"Left", 1}, {"Center", 2}, {"Right", 3}};
    return names;
}
inline std::span<const FieldEnumName> FieldEnumNames(UILabelOverflow) {
    static constexpr FieldEnumName names[] = {
        {"ShrinkContent", 0}, {"ClampContent", 1}, {"ResizeFreely", 2}, {"ResizeHeight", 3}};
    return names;
}

struct UITextRun {
    std::string text;
    Color color = Color::white();
    bool bold = false, italic = false, underline = false, strikethrough = false;
    float width = 0.0f;  // measured with the layout, so drawing does not measure again
};
struct UITextLine {
    std::vector<UITextRun> runs;
    float width = 0.0f;  // virtual pixels at the final font size
};

class UILabel : public UIWidget {
public:
    std::string text;
    std::string font;  // the renderer's font name; empty is its default
    int fontSize = 16;
    UILabelAlignment alignment = UILabelAlignment::Automatic;
    UILabelOverflow overflow = UILabelOverflow::ShrinkContent;
    bool supportEncoding = true;
    int spacingY = 0;      // extra pixels between lines
    int maxLineCount = 0;  // 0: no limit

    static void DescribeFields(Fields<UILabel> f) {
        UIWidget::DescribeFields(f);
        f.add("text", &UILabel::text)
            .add("font", &UILabel::font)
            .add("fontSize", &UILabel::fontSize, 1, 1000)
            .add("alignment", &UILabel::alignment)
            .add("overflow", &UILabel::overflow)
            .add("supportEncoding", &UILabel::supportEncoding)
            .add("spacingY", &UILabel::spacingY)
            .add("maxLineCount", &UILabel::maxLineCount, 0, 100000);
    }

    // Makes `raw` show literally even when markup is on.
    static std::string EscapeMarkup(std::string_view raw);

    // The layout of the current text (processed on demand).
    const std::vector<UITextLine>& lines() const;
    // The text as printed: markup applied and removed, lines joined by "\n".
    std::string printedText() const;
    int finalFontSize() const;
    Vector2 printedSize() const;

    void UpdateContent() override;
    void Collect(UIDrawList& out) const override;

private:
    struct Key {
        std::string text;
        int fontSize = -1, width = -1, height = -1, spacingY = 0, maxLineCount = 0;
        UILabelOverflow overflow = UILabelOverflow::ShrinkContent;
        bool supportEncoding = true;
    };
    Key CurrentKey() const;
    bool KeyCurrent() const;
    void Process() const;

    mutable Key _key;
    mutable std::vector<UITextLine> _lines;
    mutable int _finalFontSize = 0;
    mutable Vector2 _printedSize{0.0f};
};

}  // namespace engine
