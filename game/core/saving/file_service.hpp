#pragma once
// The game's storage of one text per key, and opening web links. One variant, chosen by the platform
// the build runs as, serves the whole run: Android keeps each key as a file in a shared folder of the
// device's external storage (so saves survive a reinstall); every other platform keeps each key as a
// string in the player-preference store. Every variant calls a read's callback before it returns.
//
// A stored text that is there but cannot be read is not an empty one: it is logged, read as "",
// and left alone for the rest of the run (writes and deletes of it fail), so the fresh record the
// game goes on with never replaces it.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
enum class RuntimePlatform;
}

namespace game {

class FileService {
public:
    using ReadCallback = std::function<void(const std::string&)>;

    virtual ~FileService() = default;

    // The running platform's variant, made on first use.
    static FileService& instance();
    // Drops the variant so that the next use makes a new one (tests switch platforms and data folders).
    static void ResetForTests();
    // The variant for a platform.
    static std::unique_ptr<FileService> Create(engine::RuntimePlatform platform);

    // The keys the game stores, and whether `name` is one of them or a damaged copy of one
    // ("<key>.damaged", "<key>.damaged-2", ...).
    static constexpr const char* kKeys[] = {"saveData", "drawingSaveData", "dlc001Data"};
    static bool IsStoredName(std::string_view name);
    // Removes the temporary files a stopped run left of the files the game writes, by their names,
    // where it writes them: the preference file and the damaged copies beside it in the data folder,
    // and the Android files of the keys in their folder. Anything else in the data folder, whatever
    // its name, and anything a link leads to, stays. For a program that holds the folder alone.
    static int RemoveStaleTemporaries(const std::filesystem::path& dataFolder);

    // Calls `callback` with the text stored under `key`, or with "" when there is none.
    virtual void Read(const std::string& key, const ReadCallback& callback);
    // Stores `value` under `key`, replacing any earlier value, and writes it to the device. False
    // when it did not reach the device; the reason is logged, or put in `error` when given.
    virtual bool Write(const std::string& key, const std::string& value, std::string* error = nullptr);
    // Removes `key`; a key never written is no error.
    virtual void Delete(const std::string& key);
    // Hands the link to the platform; true when the platform took it.
    virtual bool OpenUrl(const std::string& url);

    // Whether anything is stored under `key`, readable or not.
    virtual bool Exists(const std::string& key);
    // Whether `key` is stored and its text was read as empty: the game never writes an empty text,
    // so such an entry (a file of zero bytes) is damage, not a first start.
    virtual bool StoredEmpty(const std::string& key);
    // Where `key` is kept, for log lines: the entry and the file it lives in.
    virtual std::string Describe(const std::string& key) const;
    // Keeps a copy of a damaged text of `key` under the first free name of "<key>.damaged",
    // "<key>.damaged-2", ..., never over an earlier copy, and answers where it went; nothing (and
    // the reason in `error`) when it could not be kept.
    virtual std::optional<std::string> KeepAside(const std::string& key, const std::string& text,
                                                 std::string* error = nullptr);

protected:
    // The first name of the aside series for `key` that `taken` says is free.
    static std::string FreeAsideName(const std::string& key,
                                     const std::function<bool(const std::string&)>& taken);
};

// The other platforms store through the preference store exactly as the base does; they exist so that
// each platform has its own place for a body of its own.
class iOSFileService : public FileService {};
class WindowsFileService : public FileService {};
class SteamFileService : public FileService {};

}  // namespace game
