#pragma once
// Android storage: one file per key, named exactly as the key, in a folder of fixed name that lies in
// the device's shared folder of per-application external data, beside the application's own folder.
// Files are replaced atomically, so a kill during a save leaves the old or the new text.
#include <filesystem>
#include <set>
#include <string>

#include "game/core/saving/file_service.hpp"

namespace game {

class AndroidFileService : public FileService {
public:
    // Finds the shared folder and creates ours in it. `sharedFolder` stands for the device's folder of
    // per-application external data; empty means the platform's data folder.
    explicit AndroidFileService(const std::filesystem::path& sharedFolder = {});

    void Read(const std::string& key, const ReadCallback& callback) override;
    bool Write(const std::string& key, const std::string& value, std::string* error = nullptr) override;
    void Delete(const std::string& key) override;
    bool Exists(const std::string& key) override;
    bool StoredEmpty(const std::string& key) override;
    std::string Describe(const std::string& key) const override;
    std::optional<std::string> KeepAside(const std::string& key, const std::string& text,
                                         std::string* error = nullptr) override;

    // Creates `path` and any missing parents; a failure is logged and ignored.
    void CreateDirectory(const std::filesystem::path& path);

    const std::string& directory() const { return _directory; }

    static constexpr const char* kBundleIdentifier = "org.olvex.game.saves";

private:
    std::string _directory;         // the folder holding the stored files; empty until found
    std::string _bundleIdentifier;  // the fixed name of that folder
    // Keys whose file was there but could not be read: left alone for the rest of the run.
    std::set<std::string, std::less<>> _handsOff;
    // Keys whose file was read and held no byte at all.
    std::set<std::string, std::less<>> _empty;
};

}  // namespace game
