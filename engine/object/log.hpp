#pragma once
// Plain-text log lines. Many behaviours are defined by their exact log lines, so a sink can be
// installed (tests capture it); without one, lines go to standard error.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Debug lines are for a developer following a behaviour step by step: a sink receives them, the
// console never shows them.
enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {
using Sink = std::function<void(LogLevel, const std::string&)>;
void Debug(std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Write(LogLevel level, std::string_view line);
// Replaces the sink and returns the previous one (an empty sink means standard error).
Sink SetSink(Sink sink);
// Lines below this level are dropped when no sink is installed (the program's --quiet).
void SetConsoleLevel(LogLevel level);
}  // namespace Log

}  // namespace engine
