#include "game/core/saving/file_service.hpp"

#include "engine/platform/device_info.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/platform/url_opener.hpp"
#include "game/core/saving/android_file_service.hpp"

namespace game {

namespace {
std::unique_ptr<FileService>& Slot() {
    static std::unique_ptr<FileService> service;
    return service;
}
}  // namespace

FileService& FileService::instance() {
    auto& service = Slot();
    if (!service) service = Create(engine::Platform::current().device.platform);
    return *service;
}

void FileService::ResetForTests() { Slot().reset(); }

std::unique_ptr<FileService> FileService::Create(engine::RuntimePlatform platform) {
    using engine::RuntimePlatform;
    switch (platform) {
        case RuntimePlatform::Android:
            return std::make_unique<AndroidFileService>();
        case RuntimePlatform::IPhone:
            return std::make_unique<iOSFileService>();
        case RuntimePlatform::WindowsStoreX86:
        case RuntimePlatform::WindowsStoreX64:
        case RuntimePlatform::WindowsStoreARM:
        case RuntimePlatform::WindowsPhone:
            return std::make_unique<WindowsFileService>();
        case RuntimePlatform::WindowsDesktop:
            return std::make_unique<SteamFileService>();
        default:
            return std::make_unique<FileService>();
    }
}

void FileService::Read(const std::string& key, const ReadCallback& callback) {
    callback(engine::PlayerPrefs::GetString(key));
}

void FileService::Write(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
    engine::PlayerPrefs::Save();
}

void FileService::Delete(const std::string& key) { engine::PlayerPrefs::DeleteKey(key); }

bool FileService::OpenUrl(const std::string& url) {
    // The opener refuses schemes it does not allow; the game goes on either way.
    engine::Platform::current().urls().OpenUrl(url);
    return true;
}

}  // namespace game
