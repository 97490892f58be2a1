#pragma once
// Demos: the touches, keys and typed text of a run with the frame each arrived in, so the run can be
// played again exactly (attached to a bug report, checked in a test). The text form has one event a
// line, "FRAME KIND ARGS":
//
//   olvex-demo 1                 first line: the format and its version
//   0 screen 1280 720            the screen's size in pixels from this frame on
//   12 touch-began 0 640 360     finger, x and y in pixels from the bottom left
//   13 touch-moved 0 650 362
//   20 touch-ended 0 650 362
//   21 touch-canceled 0
//   30 key-down escape           escape, return, backspace, space, tab, left, right, up, down, f11
//   31 key-up escape
//   40 text héllo wörld          the rest of the line; \\ is a backslash, \n a line break
//   900 end                      the recorded run lasted 900 frames
//
// Blank lines and lines starting with # are skipped. Frames never go back.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.hpp"

namespace engine {

class World;

struct Demo {
    struct Entry {
        int frame = 0;
        enum class Kind { Input, Screen } kind = Kind::Input;
        InputEvent input{};
        int width = 0, height = 0;  // Screen
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    int frames = 0;  // how many frames the recorded run lasted

    std::string ToText() const;
    // The demo in `text`, or nothing with `error` saying which line is wrong and why.
    static std::optional<Demo> Parse(std::string_view text, std::string& error);
    static std::optional<Demo> Load(const std::filesystem::path& path, std::string& error);
    bool Save(const std::filesystem::path& path, std::string& error) const;
};

// Notes what the input queue holds before each frame's step, and the screen's size when it changes.
class DemoRecorder {
public:
    void Capture(int frame, World& world);
    void Finish(int frames) { _demo.frames = frames; }
    const Demo& demo() const { return _demo; }

private:
    Demo _demo;
    int _width = 0, _height = 0;
};

// Feeds a demo's events into the input queue, frame by frame.
class DemoPlayer {
public:
    explicit DemoPlayer(Demo demo) : _demo(std::move(demo)) {}
    // Queues the events of `frame`, and sets the screen's size where the demo changes it.
    void Feed(int frame, World& world);
    const Demo& demo() const { return _demo; }

private:
    Demo _demo;
    size_t _next = 0;
};

}  // namespace engine
