/*
 * Records input by frame, turns it into line-based text and back, and feeds it to a world again.
 * DemoRecorder copies the input queue and screen size changes into a Demo; ToText and Save write
 * it out. Load hands the file's bytes to Parse, which stops at the first bad line and names it.
 * DemoPlayer then walks the entries once, in order. Writer and parser share the name tables and
 * the escape rules, so a change to the format has to be made on both sides.
 */
#include "engine/input/demo.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/render/graphics.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

constexpr std::string_view kMagic = "olvex-demo";
constexpr int kVersion = 1;

// Indexed by the value of Key: ToText looks a name up by key, and the parser casts the index of a
// matching name back to Key. The order must therefore follow the enum.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "escape", "return", "backspace", "space", "tab", "left", "right", "up", "down", "f11"};

struct KindName {
    InputEvent::Kind kind;
    std::string_view name;
};
// Read in both directions, from kind to word by NameOf and from word to kind by ParseArguments. A
// kind without a row would be written as "?", which does not parse.
constexpr std::array<KindName, 7> kKindNames = {{{InputEvent::Kind::TouchBegan, "touch-began"},
                                                 {InputEvent::Kind::TouchMoved, "touch-moved"},
                                                 {InputEvent::Kind::TouchEnded, "touch-ended"},
                                                 {InputEvent::Kind::TouchCanceled, "touch-canceled"},
                                                 {InputEvent::Kind::KeyDown, "key-down"},
                                                 {InputEvent::Kind::KeyUp, "key-up"},
                                                 {InputEvent::Kind::Text, "text"}}};

std::string_view NameOf(InputEvent::Kind kind) {
    for (auto& k : kKindNames) {
        if (k.kind == kind) return k.name;
    }
    return "?";
}

// Shortest text that reads back as the same float.
std::string Number(float v) {
    char buf[32];
    // Nine significant digits are enough for any finite float, and fewer are tried first to keep
    // the text short. 0.1f stops at six digits as "0.1"; a third needs eight, "0.33333334".
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

// A raw line break would end the event's line, so it is written as a backslash and an n. The
// backslash itself is doubled, so that a typed backslash followed by n does not come back as a
// line break.
std::string EscapeText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Appends to `out` without clearing it, and may leave part of the text there when it fails.
bool UnescapeText(std::string_view text, std::string& out) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has none and
        // is refused.
        if (++i >= text.size()) return false;
        if (text[i] == '\\') {
            out += '\\';
        } else if (text[i] == 'n') {
            out += '\n';
        } else {
            return false;
        }
    }
    return true;
}

// Splits one line into words; after the first `restAfter` words and the one space that follows them,
// `rest` keeps the line as it is (typed text keeps its spaces).
std::vector<std::string_view> Words(std::string_view line, size_t restAfter, std::string_view& rest) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        words.push_back(line.substr(start, i - start));
        if (words.size() == restAfter) {
            // Skips exactly one separator. "40 text  hi" with two spaces before "hi" gives the
            // words "40" and "text", and a rest of " hi" that still has the second space.
            rest = i < line.size() ? line.substr(i + 1) : std::string_view{};
            break;
        }
    }
    return words;
}

// Accepts the word only if all of it is a number within low and high, both included: "12x" fails
// because parsing stops at the x. `out` is left alone on failure.
bool ParseInt(std::string_view word, int low, int high, int& out) {
    std::string s(word);
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || errno == ERANGE || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseFloat(std::string_view word, float& out) {
    std::string s(word);
    char* end = nullptr;
    errno = 0;
    out = std::strtof(s.c_str(), &end);
    // strtof also accepts words such as "inf" and "nan"; isfinite turns them away. Unlike
    // ParseInt, `out` has already been written when this returns false.
    return !s.empty() && *end == '\0' && errno != ERANGE && std::isfinite(out);
}

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Reads the words after "FRAME KIND" into `entry`; an empty result is success, else what is wrong.
std::string ParseArguments(std::string_view kind, const std::vector<std::string_view>& w,
                           std::string_view rest, Demo::Entry& entry) {
    // The word list still holds the frame and the kind, hence the 2: "12 touch-began 0 640 360"
    // has five words and passes count(3).
    auto count = [&](size_t n) { return w.size() == n + 2; };
    if (kind == "screen") {
        entry.kind = Demo::Entry::Kind::Screen;
        if (!count(2) || !ParseInt(w[2], 1, 100000, entry.width) || !ParseInt(w[3], 1, 100000, entry.height))
            return "screen takes a width and a height in pixels";
        return {};
    }
    const KindName* found = nullptr;
    for (auto& k : kKindNames) {
        if (k.name == kind) found = &k;
    }
    if (!found) return "unknown event '" + std::string(kind) + "'";
    InputEvent& e = entry.input;
    e.kind = found->kind;
    switch (e.kind) {
        case InputEvent::Kind::TouchBegan:
        case InputEvent::Kind::TouchMoved:
        case InputEvent::Kind::TouchEnded:
            if (!count(3) || !ParseInt(w[2], 0, 1000, e.fingerId) || !ParseFloat(w[3], e.position.x) ||
                !ParseFloat(w[4], e.position.y))
                return std::string(kind) + " takes a finger and a position (x y)";
            return {};
        case InputEvent::Kind::TouchCanceled:
            if (!count(1) || !ParseInt(w[2], 0, 1000, e.fingerId)) return "touch-canceled takes a finger";
            return {};
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp: {
            if (!count(1)) return std::string(kind) + " takes a key name";
            for (size_t k = 0; k < kKeyNames.size(); ++k) {
                if (kKeyNames[k] == w[2]) {
                    e.key = static_cast<Key>(k);
                    return {};
                }
            }
            return "unknown key '" + std::string(w[2]) + "'";
        }
        case InputEvent::Kind::Text:
            // Decodes the untouched rest of the line, because splitting into words would lose the
            // spacing of the typed text.
            if (rest.empty() || !UnescapeText(rest, e.text))
                return "text takes the typed text (\\\\ and \\n are the only escapes)";
            return {};
    }
    return "unknown event";
}

}  // namespace

// Writes the entries in stored order without sorting. For Parse to accept the result, their frames
// must not decrease and `frames` must not be below the last of them.
std::string Demo::ToText() const {
    std::ostringstream out;
    out << kMagic << ' ' << kVersion << '\n';
    for (const Entry& entry : entries) {
        out << entry.frame << ' ';
        if (entry.kind == Entry::Kind::Screen) {
            out << "screen " << entry.width << ' ' << entry.height << '\n';
            continue;
        }
        const InputEvent& e = entry.input;
        out << NameOf(e.kind);
        switch (e.kind) {
            case InputEvent::Kind::TouchBegan:
            case InputEvent::Kind::TouchMoved:
            case InputEvent::Kind::TouchEnded:
                out << ' ' << e.fingerId << ' ' << Number(e.position.x) << ' ' << Number(e.position.y);
                break;
            case InputEvent::Kind::TouchCanceled:
                out << ' ' << e.fingerId;
                break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::KeyUp:
                // The key must be a real one, below Key::Count, as it indexes the table directly.
                out << ' ' << kKeyNames[static_cast<size_t>(e.key)];
                break;
            case InputEvent::Kind::Text:
                out << ' ' << EscapeText(e.text);
                break;
        }
        out << '\n';
    }
    out << frames << " end\n";
    return out.str();
}

// Goes through three stages, tracked by `header` and `ended`: the format line, the events, then
// the end line. Comments and blank lines are allowed in each stage, even after the end, but still
// count towards the line number.
std::optional<Demo> Demo::Parse(std::string_view text, std::string& error) {
    Demo demo;
    bool header = false, ended = false;
    int lineNumber = 0, lastFrame = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (!text.empty()) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // The last line may lack a line break; the text then becomes empty and the loop ends after
        // this pass.
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        ++lineNumber;
        // Accepts files whose lines end in a carriage return and a line feed.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view rest;
        // Stops after two words, so `rest` still has the original spacing if this turns out to be
        // a text event.
        auto w = Words(line, 2, rest);
        if (w.empty() || w[0].front() == '#') continue;
        if (!header) {
            int version = 0;
            if (w.size() != 2 || !rest.empty() || w[0] != kMagic || !ParseInt(w[1], 0, kMaxInt, version))
                return fail("not a demo (the first line is \"olvex-demo 1\")");
            if (version != kVersion) return fail("demo version " + std::string(w[1]) + " is not known");
            header = true;
            continue;
        }
        if (ended) return fail("nothing may follow the end line");
        if (w.size() < 2) return fail("an event line is \"FRAME EVENT ...\"");
        Entry entry;
        if (!ParseInt(w[0], 0, kMaxInt, entry.frame))
            return fail("'" + std::string(w[0]) + "' is not a frame");
        // Equal frames are fine, since several events can arrive in one frame.
        if (entry.frame < lastFrame) return fail("frame " + std::string(w[0]) + " goes back in time");
        lastFrame = entry.frame;
        if (w[1] == "end") {
            if (w.size() != 2 || !rest.empty()) return fail("end takes nothing after it");
            demo.frames = entry.frame;
            ended = true;
            continue;
        }
        // Text keeps its spaces; every other event is plain words.
        std::vector<std::string_view> all = w;
        // Splits the rest for the other kinds. "13 touch-moved 0 650 362" has two words in `w` and
        // five in `all`, the number that count expects.
        if (w[1] != "text" && !rest.empty()) {
            std::string_view none;
            auto more = Words(rest, std::numeric_limits<size_t>::max(), none);
            all.insert(all.end(), more.begin(), more.end());
        }
        if (std::string why = ParseArguments(w[1], all, rest, entry); !why.empty()) return fail(why);
        demo.entries.push_back(std::move(entry));
    }
    if (!header) {
        lineNumber = std::max(lineNumber, 1);
        return fail("not a demo (the file is empty)");
    }
    // The end line carries the length of the run and also shows that the text is complete.
    if (!ended) return fail("the demo has no end line (was it cut short?)");
    return demo;
}

std::optional<Demo> Demo::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::stringstream buffer;
    // An empty file puts no characters in and marks `buffer` as failed, but str() still returns an
    // empty string, which Parse reports as an empty file.
    buffer << in.rdbuf();
    return Parse(buffer.str(), error);
}

bool Demo::Save(const std::filesystem::path& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToText();
    // Pushes buffered bytes out before the check, so a failed write shows up there, as does a file
    // that could not be opened.
    out.flush();
    if (!out) {
        error = "cannot be written";
        return false;
    }
    return true;
}

void DemoRecorder::Capture(int frame, World& world) {
    Graphics& graphics = world.system<Graphics>();
    // The stored size starts at 0 by 0, so the first capture of a screen with a real size records
    // it. The screen entry goes in before the frame's events, and playback sets the size before it
    // injects them.
    if (graphics.screenWidth() != _width || graphics.screenHeight() != _height) {
        _width = graphics.screenWidth();
        _height = graphics.screenHeight();
        Demo::Entry screen;
        screen.frame = frame;
        screen.kind = Demo::Entry::Kind::Screen;
        screen.width = _width;
        screen.height = _height;
        _demo.entries.push_back(screen);
    }
    for (const InputEvent& e : world.system<Input>().queued()) {
        Demo::Entry entry;
        entry.frame = frame;
        entry.input = e;
        _demo.entries.push_back(std::move(entry));
    }
}

void DemoPlayer::Feed(int frame, World& world) {
    // `_next` only moves forward, so an entry is fed once. With entries at frames 12, 12 and 13,
    // Feed(12) queues two and leaves the third. Entries from frames that were passed over are
    // caught up on, so calls should come with rising frame numbers.
    while (_next < _demo.entries.size() && _demo.entries[_next].frame <= frame) {
        const Demo::Entry& entry = _demo.entries[_next++];
        if (entry.kind == Demo::Entry::Kind::Screen) {
            world.system<Graphics>().SetScreenSize(entry.width, entry.height);
        } else {
            world.system<Input>().Inject(entry.input);
        }
    }
}

}  // namespace engine
