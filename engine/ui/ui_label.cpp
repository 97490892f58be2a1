/*
 * Turns marked-up text into styled lines and then into draw items. Process parses the text into
 * glyphs, wraps them, fits the lines to the box by the overflow mode and caches the lines, the
 * final font size and the printed size. Readers go through lines(), which runs Process again when
 * a field of the cached key has changed. UpdateContent writes the printed size back to the label
 * in the resizing modes, and Collect places the cached lines on screen.
 */
#include "engine/ui/ui_label.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

namespace {

struct Style {
    Color color = Color::white();
    bool bold = false, italic = false, underline = false, strikethrough = false;
    bool operator==(const Style& o) const {
        return color == o.color && bold == o.bold && italic == o.italic && underline == o.underline &&
               strikethrough == o.strikethrough;
    }
};

struct Glyph {
    std::string cp;  // one UTF-8 code point
    // Index into the style list that Parse fills; a change of index between neighbours starts a
    // new run in Process.
    size_t style;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads six or eight hex digits as red, green, blue and optional alpha. The digits are preset to
// 15, so six of them give alpha 255 / 255 = 1: "ff8000" becomes 1, 128 / 255, 0, 1. On failure
// `out` is left as it was.
bool ParseHexColor(std::string_view s, Color& out) {
    if (s.size() != 6 && s.size() != 8) return false;
    int v[8] = {15, 15, 15, 15, 15, 15, 15, 15};
    for (size_t i = 0; i < s.size(); ++i) {
        v[i] = HexDigit(s[i]);
        if (v[i] < 0) return false;
    }
    auto byte = [&](int i) { return static_cast<float>(v[i] * 16 + v[i + 1]) / 255.0f; };
    out = Color(byte(0), byte(2), byte(4), byte(6));
    return true;
}

size_t CodePointLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts alone
}

// Turns marked-up text into glyphs with styles; paragraphs are split at "\n".
std::vector<std::vector<Glyph>> Parse(std::string_view text, bool encoding, std::vector<Style>& styles) {
    std::vector<std::vector<Glyph>> paragraphs(1);
    // Stack of open colours. White at the bottom is never popped, so surplus "[-]" tags are
    // harmless and back() has an element.
    std::vector<Color> colors{Color::white()};
    Style cur;
    styles.assign(1, cur);
    // Called only when a glyph is added, so tags with no text between them leave no style. It
    // compares with the last entry alone: going back to an earlier style adds a new entry.
    auto styleIndex = [&] {
        if (!(styles.back() == cur)) styles.push_back(cur);
        return styles.size() - 1;
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            // Styles and open colours carry on into the next paragraph. A trailing newline leaves
            // an empty paragraph, which becomes an empty line.
            paragraphs.emplace_back();
            ++i;
            continue;
        }
        if (encoding && c == '[') {
            // Undoes EscapeMarkup: "a[b]" is escaped to "a[[b]" and comes out as "a[b]" instead of
            // switching to bold.
            if (i + 1 < text.size() && text[i + 1] == '[') {
                paragraphs.back().push_back({"[", styleIndex()});
                i += 2;
                continue;
            }
            size_t close = text.find(']', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                Color col;
                if (tag == "-") {
                    if (colors.size() > 1) colors.pop_back();
                    cur.color = colors.back();
                } else if (tag == "b")
                    cur.bold = true;
                else if (tag == "/b")
                    cur.bold = false;
                else if (tag == "i")
                    cur.italic = true;
                else if (tag == "/i")
                    cur.italic = false;
                else if (tag == "u")
                    cur.underline = true;
                else if (tag == "/u")
                    cur.underline = false;
                else if (tag == "s")
                    cur.strikethrough = true;
                else if (tag == "/s")
                    cur.strikethrough = false;
                else if (ParseHexColor(tag, col)) {
                    colors.push_back(col);
                    cur.color = col;
                } else {
                    // Only the "[" is then added as a glyph below; the rest of the tag is read as
                    // ordinary text. A "[" with no "]" after it ends up there too.
                    known = false;  // not markup: shown as written
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        size_t n = std::min(CodePointLength(static_cast<unsigned char>(c)), text.size() - i);
        paragraphs.back().push_back({std::string(text.substr(i, n)), styleIndex()});
        i += n;
    }
    return paragraphs;
}

std::string Plain(const std::vector<Glyph>& glyphs, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) s += glyphs[i].cp;
    return s;
}

// Greedy word wrap of one paragraph into lines of glyph ranges; maxWidth <= 0 means no wrapping.
std::vector<std::pair<size_t, size_t>> Wrap(const std::vector<Glyph>& g, float maxWidth, int fontSize,
                                            const UISystem& ui) {
    std::vector<std::pair<size_t, size_t>> lines;
    if (maxWidth <= 0.0f || g.empty()) {
        // An empty paragraph still yields one empty line, so blank lines take up height.
        lines.emplace_back(0, g.size());
        return lines;
    }
    size_t start = 0;
    while (start < g.size()) {
        // If 7 characters of equal width fit, "one two three" is accepted up to "one two", fails
        // with "three" added, and "three" starts the next line.
        size_t end = start;  // last accepted end
        size_t i = start;
        while (i < g.size()) {
            // The next word ends before the next space (or at the end).
            size_t wordEnd = i;
            while (wordEnd < g.size() && g[wordEnd].cp != " ") ++wordEnd;
            if (ui.MeasureText(Plain(g, start, wordEnd), fontSize) <= maxWidth) {
                end = wordEnd;
                i = wordEnd < g.size() ? wordEnd + 1 : wordEnd;
                continue;
            }
            if (end == start) {
                // One word wider than the line: break it between characters.
                size_t k = start + 1;
                while (k < wordEnd && ui.MeasureText(Plain(g, start, k + 1), fontSize) <= maxWidth) ++k;
                // At least one character is taken even when it is wider than the line; without
                // that `start` would not advance and the loop would not end.
                end = k;
            }
            break;
        }
        lines.emplace_back(start, end);
        start = end;
        while (start < g.size() && g[start].cp == " ") ++start;  // a break eats the spaces there
    }
    return lines;
}

}  // namespace

std::string UILabel::EscapeMarkup(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (char c : raw) {
        out += c;
        if (c == '[') out += '[';
    }
    return out;
}

// Holds the label fields that Process reads. A new field that affects the layout must be added
// here and in KeyCurrent, or the cached lines go stale. Pivot, alignment and colour are left out
// because Collect reads them on each call.
UILabel::Key UILabel::CurrentKey() const {
    return {text, fontSize, width, height, spacingY, maxLineCount, overflow, supportEncoding};
}

bool UILabel::KeyCurrent() const {
    // Compared field by field: this runs for every label every frame, so it must not copy the text.
    return _key.fontSize == fontSize && _key.width == width && _key.height == height &&
           _key.spacingY == spacingY && _key.maxLineCount == maxLineCount && _key.overflow == overflow &&
           _key.supportEncoding == supportEncoding && _key.text == text;
}

void UILabel::Process() const {
    _key = CurrentKey();
    _lines.clear();
    const UISystem& ui = this->ui();
    std::vector<Style> styles;
    auto paragraphs = Parse(text, supportEncoding, styles);
    bool wraps = overflow != UILabelOverflow::ResizeFreely;
    float maxW = wraps ? static_cast<float>(width) : 0.0f;

    // Rebuilds the lines at one font size from paragraphs parsed once, so ShrinkContent can repeat
    // it without parsing again.
    auto layout = [&](int size, std::vector<UITextLine>& out) {
        out.clear();
        for (auto& p : paragraphs) {
            for (auto [from, to] : Wrap(p, maxW, size, ui)) {
                UITextLine line;
                for (size_t k = from; k < to; ++k) {
                    const Style& st = styles[p[k].style];
                    // "a[b]b[/b]" gives two runs, as the style index changes at the second glyph.
                    if (line.runs.empty() || k == from || p[k].style != p[k - 1].style) {
                        UITextRun run;
                        run.color = st.color;
                        run.bold = st.bold;
                        run.italic = st.italic;
                        run.underline = st.underline;
                        run.strikethrough = st.strikethrough;
                        line.runs.push_back(run);
                    }
                    line.runs.back().text += p[k].cp;
                }
                line.width = ui.MeasureText(Plain(p, from, to), size);
                for (UITextRun& run : line.runs) run.width = ui.MeasureText(run.text, size);
                out.push_back(std::move(line));
            }
        }
        // The line limit is applied before the fitting below, so ShrinkContent only shrinks for
        // the lines that are kept.
        if (maxLineCount > 0 && static_cast<int>(out.size()) > maxLineCount)
            out.resize(static_cast<size_t>(maxLineCount));
    };
    // Spacing lies between lines, not after the last: 3 lines of size 20 with spacing 4 make 3 *
    // 24 - 4 = 68.
    auto blockHeight = [&](size_t count, int size) {
        return count == 0 ? 0.0f
                          : static_cast<float>(count) * static_cast<float>(size + spacingY) -
                                static_cast<float>(spacingY);
    };

    int size = std::max(1, fontSize);
    layout(size, _lines);
    // Goes down one size at a time and wraps anew at each, since smaller text may need fewer
    // lines. It stops at size 1 even if the text still does not fit. The width test matters for a
    // single character wider than the box.
    if (overflow == UILabelOverflow::ShrinkContent) {
        auto fits = [&] {
            if (blockHeight(_lines.size(), size) > static_cast<float>(height)) return false;
            return std::all_of(_lines.begin(), _lines.end(),
                               [&](const UITextLine& l) { return l.width <= static_cast<float>(width); });
        };
        while (size > 1 && !fits()) layout(--size, _lines);
    } else if (overflow == UILabelOverflow::ClampContent) {
        // Keeps whole lines only: with height 50, size 20 and spacing 4, two lines take 44 and a
        // third would take 68, so two stay.
        size_t keep = 0;
        while (keep < _lines.size() && blockHeight(keep + 1, size) <= static_cast<float>(height)) ++keep;
        _lines.resize(keep);
    }
    _finalFontSize = size;
    float w = 0.0f;
    for (auto& l : _lines) w = std::max(w, l.width);
    _printedSize = {w, blockHeight(_lines.size(), size)};
}

// The sizes written here don't alter the layout in their own mode: ResizeFreely does not wrap at
// the width, and ResizeHeight does not fit to the height. That is why the key can be updated
// without running Process again.
void UILabel::UpdateContent() {
    if (!KeyCurrent()) Process();
    // There are no lines only when ClampContent had no room for the first one, and that mode keeps
    // its size. Empty text still has one line.
    if (_lines.empty()) return;
    if (overflow == UILabelOverflow::ResizeFreely) {
        // Rounded up so the box is not smaller than the text: 41.2 becomes 42.
        width = static_cast<int>(std::ceil(_printedSize.x));
        height = static_cast<int>(std::ceil(_printedSize.y));
    } else if (overflow == UILabelOverflow::ResizeHeight) {
        height = static_cast<int>(std::ceil(_printedSize.y));
    }
    // The new size is part of the layout's key; record it so the same text is not laid out again.
    _key.width = width;
    _key.height = height;
}

const std::vector<UITextLine>& UILabel::lines() const {
    if (!KeyCurrent()) Process();
    return _lines;
}

std::string UILabel::printedText() const {
    std::string out;
    const auto& ls = lines();
    for (size_t i = 0; i < ls.size(); ++i) {
        if (i) out += '\n';
        for (auto& r : ls[i].runs) out += r.text;
    }
    return out;
}

int UILabel::finalFontSize() const {
    // Called for its effect: it refreshes the cached size if a key field has changed.
    lines();
    return _finalFontSize;
}

Vector2 UILabel::printedSize() const {
    lines();
    return _printedSize;
}

void UILabel::Collect(UIDrawList& out) const {
    const auto& ls = lines();
    if (ls.empty()) return;
    Rect r = localRect();
    Vector2 piv = PivotOffset(pivot);
    int size = _finalFontSize;
    float lineH = static_cast<float>(size + spacingY);
    // The block sits at the top, the bottom or the middle of the rectangle, after the pivot.
    float blockH = _printedSize.y;
    // Top edge of the block, with y pointing up. For a rectangle from 0 to 100 and a block of 40,
    // it is 100 for a top pivot, 40 for a bottom one and 70 for the middle.
    float top = piv.y > 0.75f ? r.yMax() : piv.y < 0.25f ? r.yMin() + blockH : r.center().y + blockH * 0.5f;
    UILabelAlignment align = alignment;
    if (align == UILabelAlignment::Automatic) {
        // Automatic alignment follows the pivot's column, so the text stays at the side the label
        // is anchored by.
        align = piv.x < 0.25f   ? UILabelAlignment::Left
                : piv.x > 0.75f ? UILabelAlignment::Right
                                : UILabelAlignment::Center;
    }
    const Matrix4x4& m = transform().localToWorldMatrix();
    auto toScreen = [&](float x, float y) { return ScreenPoint(m, x, y); };
    Vector2 o = toScreen(0, 0), up = toScreen(0, 1);
    // Screen length of one local unit along y, so the font follows the transform's scale: size 20
    // at 1.5 pixels per unit is drawn at 30.
    float pixelsPerUnit = Distance(o, up);
    for (size_t i = 0; i < ls.size(); ++i) {
        const UITextLine& line = ls[i];
        float x = align == UILabelAlignment::Left    ? r.xMin()
                  : align == UILabelAlignment::Right ? r.xMax() - line.width
                                                     : r.center().x - line.width * 0.5f;
        float yTop = top - static_cast<float>(i) * lineH;
        for (const UITextRun& run : line.runs) {
            float w = run.width;
            // A run's box is one font size high, measured down from the top of its line; the
            // spacing is left outside it.
            Vector2 a = toScreen(x, yTop - static_cast<float>(size)), b = toScreen(x + w, yTop);
            UIDrawItem& item = out.Add();
            item.kind = UIDrawItem::Kind::Text;
            // The corners are sorted because the mapping to the screen can swap them, for example
            // under a negative scale.
            item.rect = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                         std::max(a.y, b.y));
            // Text without a colour tag has a white style, so it shows the label's own colour; a
            // tag's colour is tinted by it.
            item.color = run.color * color();
            item.text = run.text;
            item.fontSize =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit)));
            item.bold = run.bold;
            item.italic = run.italic;
            item.underline = run.underline;
            item.strikethrough = run.strikethrough;
            x += w;
        }
    }
}

}  // namespace engine
