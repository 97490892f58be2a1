/*
 * Keeps typed values in one map and converts them to and from JSON text with a section per type.
 * Construction reads the file through Load(), which decides for the whole run whether Save() may
 * replace it: a non-empty _handsOff blocks saving, whatever is set later. FromText() swaps in new
 * values once the whole text has been accepted, and ToText() is its reverse. _dirty follows
 * changes in memory and is cleared by a successful read or write.
 */
#include "engine/platform/preference_store.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/object/log.hpp"
#include "engine/platform/atomic_file.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;

// JSON has no NaN or infinity; they are stored as text so they survive a round trip.
Json FloatToJson(float v) {
    // Left as a number, a NaN or infinity would be dumped as null, which FloatFromJson refuses,
    // and that single value would make the whole file read as damaged.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // Widening to double is exact, so the narrowing in FloatFromJson gives back the same float.
    return v;
}

// Leaves `out` untouched when it returns false. Whole numbers are accepted too: a 3 in the floats
// section reads as 3.0f.
bool FloatFromJson(const Json& j, float& out) {
    if (j.is_number()) {
        // Only what a float can hold; a larger number was never written by this store.
        double d = j.get<double>();
        // Checked before the cast, since converting a double outside the float range is undefined.
        // 1e39 is refused here, as the largest float is about 3.4e38.
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (!j.is_string()) return false;
    const auto& s = j.get_ref<const std::string&>();
    if (s == "nan")
        out = std::nanf("");
    else if (s == "inf")
        out = INFINITY;
    else if (s == "-inf")
        out = -INFINITY;
    else
        return false;
    return true;
}

// A free name beside `file` for keeping a damaged copy: "<name>.damaged", then ".damaged-2", ...
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::error_code ec;
    for (int i = 1;; ++i) {
        std::filesystem::path p = file;
        // += extends the file name itself, where /= would name something inside a folder: "prefs"
        // becomes "prefs.damaged", then "prefs.damaged-2".
        p += i == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(i);
        // A link that leads nowhere is something there too: a rename would replace it.
        if (!std::filesystem::exists(std::filesystem::symlink_status(p, ec))) return p;
    }
}

}  // namespace

// Load() runs in the body, after all members have their initial values, because it may set
// _handsOff, _keptAside and _newerFormat.
PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }

// Does not save: changes made since the last Save() are gone with the store.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Load() {
    FileRead read = ReadFile(_file);
    if (read.unreadable()) {
        _handsOff = "it could not be read at start (" + read.error + ")";
        Log::Error("Player preferences in " + _file.string() + " cannot be read (" + read.error +
                   "); starting empty, and the file is left as it is: nothing is saved over it this run");
        return;
    }
    if (read.state == FileRead::State::Missing) return;
    // FromText sets _newerFormat before it looks at the sections, so the check below works even
    // when the text was not understood.
    bool understood = FromText(read.text);
    if (_newerFormat > kFormat) {
        // Another version's file: what this one knows of it is read (when it can be), and the file
        // is never replaced by this version's format, which would drop what it does not know.
        if (!understood) _values.clear();
        _handsOff =
            "it was written by a newer version of the game (format " + std::to_string(_newerFormat) + ")";
        Log::Error("Player preferences in " + _file.string() +
                   " were written by a newer version of the game (format " + std::to_string(_newerFormat) +
                   "); " + (understood ? "read what this version knows" : "starting empty") +
                   ", and nothing is saved over the file this run");
        // Returning here keeps a newer file that could not be understood from being renamed as
        // damaged below.
        return;
    }
    if (understood) return;
    _values.clear();
    std::error_code ec;
    auto aside = AsideName(_file);
    std::filesystem::rename(_file, aside, ec);
    if (ec) {
        _handsOff = "it is damaged and could not be kept aside (" + ec.message() + ")";
        Log::Error("Player preferences in " + _file.string() + " are damaged and could not be kept aside (" +
                   ec.message() + "); starting empty, and nothing is saved over the file this run");
    } else {
        // _handsOff stays empty on this path: the damaged file has left its place, so the next
        // Save() may write a new one there.
        _keptAside = aside;
        Log::Error("Player preferences in " + _file.string() + " are damaged; kept as " + aside.string() +
                   "; starting empty");
    }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    // The map's std::less<> comparator lets find() take the string_view without building a
    // std::string.
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    // get_if gives null for another type and nothing is converted: after SetFloat("n", 2.0f),
    // GetInt("n", 7) answers 7.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
    // Marked dirty even when the new value equals the old one.
    _dirty = true;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    _values.insert_or_assign(std::string(key), value);
    _dirty = true;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
    _dirty = true;
}

// True for a value of any type, so a getter of another type can still answer its fallback for this
// key.
bool PreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // Deleting a missing key changes nothing, so it must not mark the store dirty.
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

// Does not look at _dirty: an unchanged store is written as well.
bool PreferenceStore::Save(std::string* error) {
    if (!_handsOff.empty()) {
        std::string line = "Player preferences not saved to " + _file.string() + ": " + _handsOff;
        if (error)
            *error = std::move(line);
        else
            Log::Error(line);
        return false;
    }
    std::error_code ec;
    // A bare file name has no parent folder to create. The result in `ec` is not examined;
    // WriteTarget and the write below decide whether the save succeeds.
    if (!_file.parent_path().empty()) std::filesystem::create_directories(_file.parent_path(), ec);
    // A preference file that is a link is written where it leads, inside its folder only.
    std::string why;
    auto target = WriteTarget(_file, _file.parent_path(), why);
    if (!target) {
        std::string line = "Player preferences not saved to " + _file.string() + ": " + why;
        if (error)
            *error = std::move(line);
        else
            Log::Error(line);
        return false;
    }
    if (!WriteFileAtomically(*target, ToText(), WriteStep::None, error)) return false;
    // Reached after a successful write only, so a failed save keeps the changes marked as unsaved.
    _dirty = false;
    return true;
}

// Splitting by type lets a reader tell the int 1 from the float 1. A key lands in one section
// only, because the map holds one value per key.
std::string PreferenceStore::ToText() const {
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (const auto& [key, value] : _values) {
        if (auto* i = std::get_if<int>(&value))
            ints[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            floats[key] = FloatToJson(*f);
        else
            strings[key] = std::get<std::string>(value);
    }
    Json root = {{"format", kFormat}, {"ints", ints}, {"floats", floats}, {"strings", strings}};
    // Invalid UTF-8 in a stored string is replaced rather than failing the whole save.
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

// On failure _values and _dirty keep their state, but _newerFormat has already been reset and
// perhaps set again.
bool PreferenceStore::FromText(std::string_view text) {
    _newerFormat = 0;
    // With exceptions turned off, a syntax error yields a discarded value instead of a throw.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    if (auto format = root.find("format"); format != root.end() && format->is_number_integer()) {
        // A format past the int range is newer too; the log line says the largest int then.
        int64_t n = format->is_number_unsigned()
                        ? static_cast<int64_t>(std::min<uint64_t>(format->get<uint64_t>(), INT64_MAX))
                        : format->get<int64_t>();
        // A missing format, or one up to kFormat, leaves _newerFormat at 0. A format of 5000000000
        // is clamped to 2147483647 rather than wrapping in the cast.
        if (n > kFormat)
            _newerFormat = static_cast<int>(std::min<int64_t>(n, std::numeric_limits<int>::max()));
    }
    auto section = [&](const char* name) -> const Json* {
        auto it = root.find(name);
        if (it == root.end()) return nullptr;
        return &*it;
    };
    const Json* ints = section("ints");
    const Json* floats = section("floats");
    const Json* strings = section("strings");
    // All three sections must be present, even when empty; without one the text counts as damaged.
    if (!ints || !floats || !strings || !ints->is_object() || !floats->is_object() || !strings->is_object())
        return false;
    // Collected apart from _values, so a bad entry halfway through cannot leave a mix of old and
    // new.
    std::map<std::string, Value, std::less<>> values;
    for (auto& [key, v] : ints->items()) {
        if (!v.is_number_integer()) return false;
        // The parser stores non-negative integers as unsigned, and those are compared as such:
        // 18446744073709551615 taken as int64_t would turn into -1 and pass. 3000000000 is refused
        // because it exceeds 2147483647.
        if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                   : (v.get<int64_t>() < std::numeric_limits<int>::min() ||
                                      v.get<int64_t>() > std::numeric_limits<int>::max()))
            return false;
        values.insert_or_assign(key, v.get<int>());
    }
    for (auto& [key, v] : floats->items()) {
        float f = 0;
        if (!FloatFromJson(v, f)) return false;
        values.insert_or_assign(key, f);
    }
    for (auto& [key, v] : strings->items()) {
        if (!v.is_string()) return false;
        // If a key appears in more than one section, the later section wins, in the order ints,
        // floats, strings.
        values.insert_or_assign(key, v.get<std::string>());
    }
    _values = std::move(values);
    _dirty = false;
    return true;
}

}  // namespace engine
