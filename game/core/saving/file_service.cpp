/*
 * Chooses one storage variant for the running platform and supplies the base behaviour, in which a
 * key is a string in the preference store. Texts go through the store's memory first and reach the
 * device with Save. Damaged texts are kept under a numbered series of names, which FreeAsideName
 * makes and IsStoredName recognises, so a change to the one needs the same change in the other.
 */
#include "game/core/saving/file_service.hpp"

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/platform/url_opener.hpp"
#include "game/core/json/json_value.hpp"
#include "game/core/saving/android_file_service.hpp"

namespace game {

namespace {
constexpr std::string_view kDamagedSuffix = ".damaged";

// A static inside a function is built at its first use, so the order in which other statics are
// initialised does not matter.
std::unique_ptr<FileService>& Slot() {
    static std::unique_ptr<FileService> service;
    return service;
}
}  // namespace

// The platform is looked at just when the slot is empty; a later change of platform has no effect
// until ResetForTests, which also leaves earlier references dangling.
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

bool FileService::IsStoredName(std::string_view name) {
    for (std::string_view key : kKeys) {
        if (!name.starts_with(key)) continue;
        std::string_view rest = name.substr(key.size());
        if (rest.empty() || rest == kDamagedSuffix) return true;
        // The two extra characters are the dash and at least one digit, so count[0] and count[1]
        // exist below. For "saveData.damaged-12" the rest is ".damaged-12" and the count "-12",
        // which passes; "saveData.damaged-" is too short and "saveData.damaged-02" fails on its
        // leading zero.
        if (!rest.starts_with(kDamagedSuffix) || rest.size() < kDamagedSuffix.size() + 2) continue;
        std::string_view count = rest.substr(kDamagedSuffix.size());
        if (count[0] == '-' && count[1] != '0' &&
            count.find_first_not_of("0123456789", 1) == std::string_view::npos)
            return true;
    }
    return false;
}

// The data folder may hold the preference file and the damaged copies, while the Android folder is
// matched against stored names alone. The result is the sum of both passes.
int FileService::RemoveStaleTemporaries(const std::filesystem::path& dataFolder) {
    int removed = engine::RemoveStaleTemporaries(dataFolder, [](std::string_view name) {
        return name == engine::Platform::kPreferencesFile || IsStoredName(name);
    });
    removed +=
        engine::RemoveStaleTemporaries(dataFolder / AndroidFileService::kBundleIdentifier, IsStoredName);
    return removed;
}

void FileService::Read(const std::string& key, const ReadCallback& callback) {
    callback(engine::PlayerPrefs::GetString(key));
}

bool FileService::Write(const std::string& key, const std::string& value, std::string* error) {
    // The value is in the store's memory even when Save fails, so false does not mean that the old
    // value is back.
    engine::PlayerPrefs::SetString(key, value);
    return engine::Platform::current().preferences().Save(error);
}

// No Save follows here, unlike in Write.
void FileService::Delete(const std::string& key) { engine::PlayerPrefs::DeleteKey(key); }

bool FileService::OpenUrl(const std::string& url) {
    // The opener's own answer: a caller with a fallback link (an app's scheme that may have no
    // handler) needs to know that the first one failed. Schemes it does not allow are refused.
    return engine::Platform::current().urls().OpenUrl(url);
}

bool FileService::Exists(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

bool FileService::StoredEmpty(const std::string& key) {
    // GetString gives "" for an absent key too, so HasKey has to tell the two cases apart.
    return engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::GetString(key).empty();
}

std::string FileService::Describe(const std::string& key) const {
    return key + " in " + engine::Platform::current().preferences().file().string();
}

std::string FileService::FreeAsideName(const std::string& key,
                                       const std::function<bool(const std::string&)>& taken) {
    // Ends only when taken answers false. With "saveData.damaged" and "saveData.damaged-2" taken,
    // the third round returns "saveData.damaged-3".
    for (int n = 1;; ++n) {
        std::string name = key + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (!taken(name)) return name;
    }
}

std::optional<std::string> FileService::KeepAside(const std::string& key, const std::string& text,
                                                  std::string* error) {
    engine::Files& files = engine::Platform::current().files();
    std::filesystem::path folder = engine::Platform::current().preferences().file().parent_path();
    // Copies may lie in the store or, when large, as files beside it. A name must be free in both
    // places, so that the two kinds share one numbering and neither hides the other.
    auto taken = [&](const std::string& name) {
        std::error_code ec;
        return Exists(name) || std::filesystem::exists(std::filesystem::symlink_status(folder / name, ec));
    };
    std::string name = FreeAsideName(key, taken);
    // A text past what the reader takes would otherwise ride along in the preference file on every
    // later save; it goes to a file of its own beside it, once.
    if (text.size() > JsonText::kMaxTextBytes) {
        auto file = files.FileForKey(folder, name);
        if (!file || !files.WriteText(*file, text, error)) return std::nullopt;
        return file->string();
    }
    if (!Write(name, text, error)) {
        // Still in the store's memory, it would reach the file with the next save of anything else.
        engine::PlayerPrefs::DeleteKey(name);
        return std::nullopt;
    }
    return Describe(name);
}

}  // namespace game
