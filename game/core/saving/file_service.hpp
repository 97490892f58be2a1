#pragma once
// The game's storage of one text per key, and opening web links. One variant, chosen by the platform
// the build runs as, serves the whole run: Android keeps each key as a file in a shared folder of the
// device's external storage (so saves survive a reinstall); every other platform keeps each key as a
// string in the player-preference store. Every variant calls a read's callback before it returns.
#include <functional>
#include <memory>
#include <string>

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

    // Calls `callback` with the text stored under `key`, or with "" when there is none.
    virtual void Read(const std::string& key, const ReadCallback& callback);
    // Stores `value` under `key`, replacing any earlier value, and writes it to the device.
    virtual void Write(const std::string& key, const std::string& value);
    // Removes `key`; a key never written is no error.
    virtual void Delete(const std::string& key);
    // Hands the link to the platform; true whatever the platform makes of it.
    virtual bool OpenUrl(const std::string& url);
};

// The other platforms store through the preference store exactly as the base does; they exist so that
// each platform has its own place for a body of its own.
class iOSFileService : public FileService {};
class WindowsFileService : public FileService {};
class SteamFileService : public FileService {};

}  // namespace game
