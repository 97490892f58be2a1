#pragma once
// The player-preference store: integers, floats and strings by key, kept in one file of the data
// folder. Changes live in memory until Save(), which replaces the file atomically, so a crash
// during a save leaves the old or the new preferences. A damaged file is logged, kept aside under
// another name for inspection, and read as an empty store. A file that is there but cannot be read
// (or a damaged one that cannot be moved aside) is logged and left alone: the store starts empty and
// refuses to save over it for the rest of the run. So is a file of a newer format than this version
// writes: what this version knows of it is read, and nothing is saved over it.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    // Reads `file` now (a missing file is an empty store).
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A getter answers `fallback` when the key is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // A setter replaces whatever the key held, whatever its type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the store to its file; false when it could not, with an error line, or with the reason
    // in `error` when given.
    bool Save(std::string* error = nullptr);
    // Why the file is left alone this run; empty when saves may replace it.
    const std::string& handsOff() const { return _handsOff; }
    // Where a damaged file found at start was kept; empty when none was.
    const std::filesystem::path& keptAside() const { return _keptAside; }
    // Changes not yet saved.
    bool dirty() const { return _dirty; }
    const std::filesystem::path& file() const { return _file; }

    // The file's text for the current values, and the reverse (false for damaged text).
    std::string ToText() const;
    bool FromText(std::string_view text);
    // The format this version writes, and the newer one the last FromText met (0 when none).
    static constexpr int kFormat = 1;
    int newerFormat() const { return _newerFormat; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
    std::string _handsOff;
    std::filesystem::path _keptAside;
    int _newerFormat = 0;
};

}  // namespace engine
