/*
 * Resolves paths against an absolute data folder and passes reads and writes on to the whole-file
 * functions. Both ways of setting the folder go through Absolute, so a later change of the working
 * folder does not move it. WriteText makes the parent folder, settles where a link leads and only
 * then writes, each step relying on the one before.
 */
#include "engine/platform/files.hpp"

#include <cstdlib>

#include "engine/object/log.hpp"

namespace engine {

namespace {
// A relative folder would be taken again against itself wherever a path under it is resolved.
std::filesystem::path Absolute(const std::filesystem::path& folder) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(folder, ec);
    // If the working folder cannot be found, the folder is kept as given.
    return ec ? folder : absolute.lexically_normal();
}
}  // namespace

Files::Files(const std::filesystem::path& dataFolder) : _dataFolder(Absolute(dataFolder)) {}

void Files::SetDataFolder(const std::filesystem::path& folder) { _dataFolder = Absolute(folder); }

std::filesystem::path Files::DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute value counts; a relative or empty one falls through to HOME.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "olvex";
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        (home && *home) ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / "olvex";
}

std::filesystem::path Files::Resolve(const std::filesystem::path& path) const {
    // An absolute path comes back unchanged, wherever it lies.
    return path.is_absolute() ? path : _dataFolder / path;
}

bool Files::FolderExists(const std::filesystem::path& folder) const {
    std::error_code ec;
    return std::filesystem::is_directory(Resolve(folder), ec);
}

bool Files::CreateFolder(const std::filesystem::path& folder) const {
    std::error_code ec;
    auto full = Resolve(folder);
    std::filesystem::create_directories(full, ec);
    // create_directories returns false for a folder that already existed, so the outcome is judged
    // by looking at the folder itself.
    if (std::filesystem::is_directory(full)) return true;
    Log::Error("Could not create folder " + full.string() + ": " + ec.message());
    return false;
}

bool Files::FileExists(const std::filesystem::path& file) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(Resolve(file), ec);
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& file) const {
    return ReadWholeFile(Resolve(file));
}

FileRead Files::Read(const std::filesystem::path& file) const { return ReadFile(Resolve(file)); }

bool Files::WriteText(const std::filesystem::path& file, std::string_view text, std::string* error) const {
    auto full = Resolve(file);
    std::error_code ec;
    std::filesystem::create_directories(full.parent_path(), ec);
    if (!std::filesystem::is_directory(full.parent_path())) {
        std::string line = "Could not create folder " + full.parent_path().string() + ": " +
                           (ec ? ec.message() : std::string("not a folder"));
        if (error)
            *error = std::move(line);
        else
            Log::Error(line);
        return false;
    }
    // A file that is a link is written where the link leads, inside the data folder only.
    std::string why;
    // Must come before the write, whose rename would replace the link itself with a plain file.
    auto target = WriteTarget(full, _dataFolder, why);
    if (!target) {
        std::string line = "Could not write " + full.string() + ": " + why;
        if (error)
            *error = std::move(line);
        else
            Log::Error(line);
        return false;
    }
    return WriteFileAtomically(*target, text, WriteStep::None, error);
}

bool Files::Delete(const std::filesystem::path& file) const {
    std::error_code ec;
    auto full = Resolve(file);
    std::filesystem::remove(full, ec);
    // Removing a missing file sets no error code, so it counts as success. For a link, the link
    // goes and its target stays.
    if (!ec) return true;
    Log::Error("Could not delete " + full.string() + ": " + ec.message());
    return false;
}

bool Files::IsSafeFileKey(std::string_view key) {
    if (key.empty()) return false;
    // The length 3 is given because the NUL would otherwise end the set after two characters.
    if (key.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    // Two dots in a row are refused anywhere, so "a..b" fails while "a.b" passes.
    return key != "." && key.find("..") == std::string_view::npos;
}

std::optional<std::filesystem::path> Files::FileForKey(const std::filesystem::path& folder,
                                                       std::string_view key) const {
    if (!IsSafeFileKey(key)) {
        Log::Error("Refused unsafe file key \"" + std::string(key) + "\"");
        return std::nullopt;
    }
    // The key holds no separator by now, so it adds exactly one name below the folder.
    return Resolve(folder) / std::string(key);
}

}  // namespace engine
