/*
 * Appends each analytics event to a local file as one line of JSON, stamped with the system clock
 * in milliseconds, and logs a warning when writing fails.
 */
#include "engine/platform/analytics.hpp"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/object/log.hpp"

namespace engine {

std::string DesktopAnalytics::ToJsonLine(const std::string& name, const AnalyticsParameters& parameters,
                                         int64_t utcMilliseconds) {
    // Parameters keep their order, so an ordered JSON object.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // A repeated name keeps its first place but takes the last value.
        std::visit([&](const auto& v) { params[parameter.first] = v; }, parameter.second);
    }
    nlohmann::ordered_json line = {{"time", utcMilliseconds}, {"event", name}, {"parameters", params}};
    // Indent -1 keeps the event on one line, and invalid UTF-8 is replaced instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void DesktopAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    std::error_code ec;
    // A bare file name has no parent to create. Errors land in ec without throwing; the stream
    // check below catches the result.
    if (!_file.parent_path().empty()) std::filesystem::create_directories(_file.parent_path(), ec);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << ToJsonLine(name, parameters, now) << '\n';
    out.flush();
    // Said once: a data folder that cannot be written would otherwise repeat this on every event.
    if (!out && !_appendFailed) Log::Warning("Analytics: could not append to " + _file.string());
    // A successful write resets the flag, so a later failure warns again.
    _appendFailed = !out;
}

}  // namespace engine
