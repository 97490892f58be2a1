/*
 * Implements the log capture and the hand-driven world used by the tests. LogCapture replaces the
 * global log sink while it lives; TestWorld advances its manual clock before each step, so a frame
 * sees its own time.
 */
#include "tests/support/test_world.hpp"

#include <cmath>

#include "engine/platform/platform.hpp"

namespace engine {

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay in place until the destructor puts the
    // previous sink back.
    _previous = Log::SetSink([this](LogLevel level, const std::string& text) {
        _lines.push_back({level, text});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Has(LogLevel level, std::string_view exact) const {
    for (auto& l : _lines) {
        if (l.level == level && l.text == exact) return true;
    }
    return false;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& l : _lines) {
        if (l.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

std::string LogCapture::Dump() const {
    std::string out;
    for (auto& l : _lines) out += l.text + "\n";
    return out;
}

TestWorld::TestWorld() : TestWorld(std::make_unique<ManualClock>()) {}

TestWorld::TestWorld(std::unique_ptr<ManualClock> clock) : World(std::move(clock)) {
    // The cast holds because both constructors pass in a ManualClock, which the world owns.
    _manual = static_cast<ManualClock*>(&this->clock());
    // Preferences, saves and analytics of a test go to a fresh folder that goes with the world.
    system<Platform>().UseTemporaryDataFolder();
}

TestWorld::~TestWorld() = default;

void TestWorld::StepFrame(float dt) {
    _manual->Advance(dt);
    Step();
}

void TestWorld::StepFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) StepFrame(dt);
}

void TestWorld::StepSeconds(float seconds, float dt) {
    // Rounds, since a float quotient such as 0.35 / 0.05 may land just under 7 and truncation
    // would lose a frame.
    int frames = static_cast<int>(std::lround(seconds / dt));
    StepFrames(frames, dt);
}

}  // namespace engine
