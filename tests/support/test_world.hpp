#pragma once
// Test fixtures: a headless world on a manual clock with a captured log and a fresh temporary
// data folder (the platform's; removed with the world).
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Captures every log line while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    bool Contains(std::string_view text) const;              // a line that holds `text`
    bool Has(LogLevel level, std::string_view exact) const;  // a line that is exactly `exact`
    int Count(std::string_view text) const;
    void Clear() { _lines.clear(); }
    std::string Dump() const;

private:
    std::vector<Line> _lines;
    Log::Sink _previous;
};

class TestWorld : public World {
public:
    TestWorld();
    ~TestWorld() override;

    ManualClock& manualClock() { return *_manual; }
    LogCapture& log() { return _log; }

    // Advances the clock by `dt` and runs one frame.
    void StepFrame(float dt = 1.0f / 60.0f);
    void StepFrames(int count, float dt = 1.0f / 60.0f);
    // Runs frames of `dt` until `seconds` of real time have passed.
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);

    using World::Find;
    template <class T>
    T* Find(bool includeInactive = false) const {
        return FindObjectOfType<T>(includeInactive);
    }

private:
    explicit TestWorld(std::unique_ptr<ManualClock> clock);
    ManualClock* _manual;
    LogCapture _log;
};

}  // namespace engine
