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
        std::filesystem::path joined = shared / _bundleIdentifier;
        if (!DeviceFiles().FolderExists(shared)) CreateDirectory(shared);
        if (!DeviceFiles().FolderExists(joined)) CreateDirectory(joined);
        _directory = joined.string();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AndroidFileService: could not find the storage folder: ") + e.what());
    }
}

void AndroidFileService::Read(const std::string& key, const ReadCallback& callback) {
    std::string text;
    if (auto file = DeviceFiles().FileForKey(_directory, key); file && DeviceFiles().FileExists(*file)) {
        text = DeviceFiles().ReadText(*file).value_or(std::string());
    }
    callback(text);
}

void AndroidFileService::Write(const std::string& key, const std::string& value) {
    auto file = DeviceFiles().FileForKey(_directory, key);
    if (!file) return;  // an unsafe key is refused (and logged) by the file check
    // The folder may have been removed since start-up.
    if (!DeviceFiles().FolderExists(_directory)) CreateDirectory(_directory);
    if (!DeviceFiles().WriteText(*file, value)) {
        engine::Log::Error("AndroidFileService: could not write " + key);
    }
}

void AndroidFileService::Delete(const std::string& key) {
    auto file = DeviceFiles().FileForKey(_directory, key);
    if (!file || !DeviceFiles().FileExists(*file)) return;
    if (!DeviceFiles().Delete(*file)) engine::Log::Error("AndroidFileService: could not delete " + key);
}

void AndroidFileService::CreateDirectory(const std::filesystem::path& path) {
    if (!DeviceFiles().CreateFolder(path)) {
        engine::Log::Error("AndroidFileService: could not create the folder " + path.string());
    }
}

}  // namespace game
