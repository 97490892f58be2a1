/*
 * Keeps the pending notifications in a vector and rewrites the whole JSON file when that changes;
 * the constructor reads it back once. Nothing here runs on a timer: the caller passes the current
 * time to ShowDue, which logs and then drops what has come due.
 */
#include "engine/platform/notifications.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/object/log.hpp"
#include "engine/platform/atomic_file.hpp"

namespace engine {

DesktopNotifications::DesktopNotifications(std::filesystem::path file) : _file(std::move(file)) { Load(); }

void DesktopNotifications::Load() {
    FileRead read = ReadFile(_file);
    if (read.state == FileRead::State::Missing) return;
    if (read.unreadable()) {
        Log::Warning("Notifications: cannot read " + _file.string() + ": " + read.error);
        return;
    }
    nlohmann::json j = nlohmann::json::parse(read.text, nullptr, false);
    // Text that is not JSON gives a discarded value, which is no array either, so both cases end
    // here.
    if (!j.is_array()) {
        Log::Warning("Notifications: " + _file.string() + " is damaged; nothing is scheduled");
        return;
    }
    for (const auto& item : j) {
        // A missing field becomes null and fails its type test, so the get calls below meet only
        // the types they expect. A bad entry costs only itself and is gone from the file at the
        // next Store.
        if (!item.is_object() || !item.value("id", nlohmann::json()).is_number_integer() ||
            !item.value("utcMilliseconds", nlohmann::json()).is_number_integer() ||
            !item.value("text", nlohmann::json()).is_string()) {
            Log::Warning("Notifications: a damaged entry in " + _file.string() + " is skipped");
            continue;
        }
        ScheduledNotification n{item["id"].get<int>(), item["utcMilliseconds"].get<int64_t>(),
                                item["text"].get<std::string>()};
        // Loaded ids 3 and 7 leave `_nextId` at 8, so a new id cannot match an entry still
        // scheduled.
        _nextId = std::max(_nextId, n.id + 1);
        _scheduled.push_back(std::move(n));
    }
}

void DesktopNotifications::Store() const {
    if (_file.empty()) return;
    nlohmann::json j = nlohmann::json::array();
    for (const auto& n : _scheduled)
        j.push_back({{"id", n.id}, {"utcMilliseconds", n.utcMilliseconds}, {"text", n.text}});
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    WriteFileAtomically(_file, j.dump(2));
}

int DesktopNotifications::Schedule(int64_t utcMilliseconds, const std::string& text) {
    int id = _nextId++;
    _scheduled.push_back({id, utcMilliseconds, text});
    Log::Info("Notification " + std::to_string(id) + " scheduled at " + std::to_string(utcMilliseconds) +
              ": " + text);
    Store();
    return id;
}

void DesktopNotifications::Cancel(int id) {
    // erase_if returns the number removed, so an unknown id causes no file write.
    if (std::erase_if(_scheduled, [id](const ScheduledNotification& n) { return n.id == id; })) Store();
}

void DesktopNotifications::CancelAll() {
    _scheduled.clear();
    Store();
}

void DesktopNotifications::ShowDue(int64_t utcMilliseconds) {
    auto due = [utcMilliseconds](const ScheduledNotification& n) {
        return n.utcMilliseconds <= utcMilliseconds;
    };
    // Platform::OnInput calls this every frame on Android; returning here avoids rewriting the
    // file when nothing is due.
    if (std::none_of(_scheduled.begin(), _scheduled.end(), due)) return;
    for (const auto& n : _scheduled)
        if (due(n)) Log::Info("Notification shown: " + n.text);
    // Removed only after the loop has logged them, with one write for the whole batch.
    std::erase_if(_scheduled, due);
    Store();
}

}  // namespace engine
