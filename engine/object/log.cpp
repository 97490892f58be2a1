/*
 * Routes log lines through Write, which hands them to the installed sink or, when there is none,
 * prints them to standard error. The sink and console level are function-local statics, built on
 * first use.
 */
#include "engine/object/log.hpp"

#include <cstdio>
#include <utility>

namespace engine::Log {

namespace {
// The process's one log destination; all logging happens on the main thread.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
LogLevel& ConsoleLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug: ";
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        default:
            return "error: ";
    }
}
}  // namespace

void Write(LogLevel level, std::string_view line) {
    Sink& sink = CurrentSink();
    if (sink) {
        sink(level, std::string(line));
        return;
    }
    // Levels compare in declaration order: with the console level at Warning, Info is dropped and
    // Error printed. Debug is tested apart, so a console level of Debug still hides it.
    if (level == LogLevel::Debug || level < ConsoleLevel()) return;
    // A string_view need not end in a null, so its length goes in as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
void Info(std::string_view line) { Write(LogLevel::Info, line); }
void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Error(std::string_view line) { Write(LogLevel::Error, line); }

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void SetConsoleLevel(LogLevel level) { ConsoleLevel() = level; }

}  // namespace engine::Log
