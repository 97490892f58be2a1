/*
 * Holds the sign-in flag and the best percent per achievement in memory and mirrors both to a JSON
 * file. The constructor loads the file once, and a change of sign-in or an accepted report
 * rewrites it whole through Store. Callbacks run before the call that took them returns.
 */
#include "engine/platform/game_services.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/object/log.hpp"
#include "engine/platform/atomic_file.hpp"

namespace engine {

DesktopGameServices::DesktopGameServices(std::filesystem::path file) : _file(std::move(file)) { Load(); }

void DesktopGameServices::Load() {
    FileRead read = ReadFile(_file);
    if (read.state == FileRead::State::Missing) return;
    if (read.unreadable()) {
        Log::Warning("Game services: cannot read " + _file.string() + ": " + read.error);
        return;
    }
    nlohmann::json j = nlohmann::json::parse(read.text, nullptr, false);
    // With exceptions off, bad JSON parses to a discarded value, which is no object, so it lands
    // here too. Missing keys pass through their defaults; a wrong type must be caught now, because
    // the typed value() below would throw on it.
    if (!j.is_object() || !j.value("signedIn", nlohmann::json(false)).is_boolean() ||
        !j.value("progress", nlohmann::json::object()).is_object()) {
        Log::Warning("Game services: " + _file.string() + " is damaged; starting signed out");
        return;
    }
    _signedIn = j.value("signedIn", false);
    // Named because items() only refers to the object it walks; a temporary could be gone before
    // the loop runs.
    const nlohmann::json progress = j.value("progress", nlohmann::json::object());
    for (const auto& [id, percent] : progress.items()) {
        if (percent.is_number()) _progress[id] = percent.get<double>();
    }
}

void DesktopGameServices::Store() const {
    if (_file.empty()) return;
    nlohmann::json progress = nlohmann::json::object();
    for (const auto& [id, percent] : _progress) progress[id] = percent;
    nlohmann::json j = {{"signedIn", _signedIn}, {"progress", progress}};
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    WriteFileAtomically(_file, j.dump(2));
}

void DesktopGameServices::Authenticate(std::function<void(bool)> onResult) {
    _signedIn = true;
    Log::Info("Game services: signed in");
    Store();
    if (onResult) onResult(true);
}

void DesktopGameServices::SignOut() {
    _signedIn = false;
    Log::Info("Game services: signed out");
    Store();
}

void DesktopGameServices::ReportProgress(const std::string& achievementId, double percent,
                                         std::function<void(bool)> onResult) {
    bool ok = _signedIn && !achievementId.empty();
    if (ok) {
        // operator[] starts a new id at 0 and max keeps the best report: 40 followed by 25 stays
        // 40.
        _progress[achievementId] = std::max(_progress[achievementId], percent);
        Store();
    }
    if (onResult) onResult(ok);
}

void DesktopGameServices::ShowAchievements() {
    std::string line =
        "Game services: achievements screen (" + std::to_string(_progress.size()) + " reported)";
    // The cast cuts the fraction off, so 99.9 is listed as 99%.
    for (const auto& [id, percent] : _progress)
        line += "\n  " + id + " " + std::to_string(static_cast<int>(percent)) + "%";
    Log::Info(line);
}

}  // namespace engine
