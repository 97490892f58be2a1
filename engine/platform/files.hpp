#pragma once
// The data folder and the files in it. Relative paths are taken inside the data folder. Failures
// are logged and reported through the result; nothing here throws on bad input.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/atomic_file.hpp"

namespace engine {

class Files {
public:
    explicit Files(const std::filesystem::path& dataFolder);

    // `$XDG_DATA_HOME/olvex`, else `~/.local/share/olvex` (the program's default data folder).
    static std::filesystem::path DefaultDataFolder();

    const std::filesystem::path& dataFolder() const { return _dataFolder; }
    // A relative folder is made absolute against the working folder, once, here.
    void SetDataFolder(const std::filesystem::path& folder);
    // `path` made absolute against the data folder.
    std::filesystem::path Resolve(const std::filesystem::path& path) const;

    bool FolderExists(const std::filesystem::path& folder) const;
    // Creates the folder and any missing parents; true when it exists afterwards.
    bool CreateFolder(const std::filesystem::path& folder) const;
    bool FileExists(const std::filesystem::path& file) const;
    // The whole text, or nothing when the file is missing or unreadable (the latter is logged).
    std::optional<std::string> ReadText(const std::filesystem::path& file) const;
    // The whole text, or why there is none: missing, or there but unreadable (nothing logged).
    FileRead Read(const std::filesystem::path& file) const;
    // Replaces the file whole, atomically, creating its folder when missing. A failure is logged,
    // or described in `error` when given.
    bool WriteText(const std::filesystem::path& file, std::string_view text,
                   std::string* error = nullptr) const;
    // True when the file is gone afterwards (also when it never existed).
    bool Delete(const std::filesystem::path& file) const;

    // Whether a stored key can serve as a file name without reaching outside its folder: not
    // empty, not ".", no path separator, no "..", no NUL.
    static bool IsSafeFileKey(std::string_view key);
    // The file for `key` inside `folder`, or nothing (and an error line) for an unsafe key.
    std::optional<std::filesystem::path> FileForKey(const std::filesystem::path& folder,
                                                    std::string_view key) const;

private:
    std::filesystem::path _dataFolder;
};

}  // namespace engine
