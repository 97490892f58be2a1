/*
 * Keeps each key's text in a file of its own below one fixed folder, which the constructor works
 * out and the other methods reach through FileForKey. Read also sorts the keys: one whose file
 * cannot be read goes into _handsOff, which Write and Delete obey, and one whose file has no bytes
 * goes into _empty, which StoredEmpty answers from. Both sets live in memory, so a new service
 * starts without them.
 */
#include "game/core/saving/android_file_service.hpp"

#include <system_error>

#include "engine/object/log.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"

namespace game {

namespace {
engine::Files& DeviceFiles() { return engine::Platform::current().files(); }
}  // namespace

AndroidFileService::AndroidFileService(const std::filesystem::path& sharedFolder)
    : _directory(), _bundleIdentifier(kBundleIdentifier) {
    try {
        std::filesystem::path shared = sharedFolder.empty() ? DeviceFiles().dataFolder() : sharedFolder;
        // The parent is created before the folder inside it. A failed creation does not stop the
        // constructor, and _directory is still set, so a later Write can try again; after an
        // exception it stays empty.
        std::filesystem::path joined = shared / _bundleIdentifier;
        if (!DeviceFiles().FolderExists(shared)) CreateDirectory(shared);
        if (!DeviceFiles().FolderExists(joined)) CreateDirectory(joined);
        _directory = joined.string();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AndroidFileService: could not find the storage folder: ") + e.what());
    }
}

// The callback runs once and before the return, also for a refused key, a missing file or an
// unreadable one, which give "".
void AndroidFileService::Read(const std::string& key, const ReadCallback& callback) {
    std::string text;
    if (auto file = DeviceFiles().FileForKey(_directory, key)) {
        engine::FileRead read = DeviceFiles().Read(*file);
        if (read.unreadable()) {
            // No method takes a key out of this set, so a later read that succeeds does not open
            // the key to writes again.
            _handsOff.insert(key);
            engine::Log::Error("AndroidFileService: could not read " + Describe(key) + " (" + read.error +
                               "); it is left as it is, and nothing is saved over it this run");
        }
        text = std::move(read.text);
        if (read.state == engine::FileRead::State::Read && text.empty())
            _empty.insert(key);
        else
            _empty.erase(key);
    }
    callback(text);
}

bool AndroidFileService::Write(const std::string& key, const std::string& value, std::string* error) {
    // Returns false so that a failing branch can report and leave in one statement. With an error
    // string given nothing is logged here, which leaves the log line to the caller.
    auto report = [&](std::string line) {
        if (error)
            *error = std::move(line);
        else
            engine::Log::Error("AndroidFileService: " + line);
        return false;
    };
    if (_handsOff.contains(key))
        return report(Describe(key) + " could not be read at start and is left as it is");
    auto file = DeviceFiles().FileForKey(_directory, key);
    if (!file) return report("refused the unsafe key \"" + key + "\"");
    // The folder may have been removed since start-up: the write creates it again, and a failure
    // to do so is the write's failure, reported once by the caller.
    std::string why;
    if (!DeviceFiles().WriteText(*file, value, &why)) return report(why);
    return true;
}

void AndroidFileService::Delete(const std::string& key) {
    auto file = DeviceFiles().FileForKey(_directory, key);
    if (!file || !DeviceFiles().FileExists(*file)) return;
    if (_handsOff.contains(key)) {
        engine::Log::Error("AndroidFileService: did not delete " + Describe(key) + ": it could not be read");
        return;
    }
    if (!DeviceFiles().Delete(*file)) engine::Log::Error("AndroidFileService: could not delete " + key);
}

// symlink_status does not follow links, so a link whose target is gone still counts as existing
// and KeepAside does not pick its name.
bool AndroidFileService::Exists(const std::string& key) {
    auto file = DeviceFiles().FileForKey(_directory, key);
    std::error_code ec;
    return file && std::filesystem::exists(std::filesystem::symlink_status(*file, ec));
}

// Tells what the last Read of the key found; a key that was not read yet gives false.
bool AndroidFileService::StoredEmpty(const std::string& key) { return _empty.contains(key); }

std::string AndroidFileService::Describe(const std::string& key) const {
    return (std::filesystem::path(_directory) / key).string();
}

std::optional<std::string> AndroidFileService::KeepAside(const std::string& key, const std::string& text,
                                                         std::string* error) {
    // With saveData.damaged already there, the copy of saveData goes to saveData.damaged-2.
    std::string name = FreeAsideName(key, [this](const std::string& n) { return Exists(n); });
    if (!Write(name, text, error)) return std::nullopt;
    return Describe(name);
}

void AndroidFileService::CreateDirectory(const std::filesystem::path& path) {
    if (!DeviceFiles().CreateFolder(path)) {
        engine::Log::Error("AndroidFileService: could not create the folder " + path.string());
    }
}

}  // namespace game
