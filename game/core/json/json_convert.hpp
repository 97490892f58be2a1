#pragma once
// The game's mapping of its saved records to JSON text and back. Every key is named here and read by a
// tolerant reader with a fixed default for a missing key; a number or boolean of the wrong kind makes
// the whole read fail (JsonReadError), and Parse then falls back to a fresh record. The readers pull
// the text straight into the records (json_record_reader.cpp has the table of what each field reads).
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/log.hpp"
#include "game/core/json/json_value.hpp"
#include "game/records/asset_bundle_info.hpp"
#include "game/records/date_time.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/drawing_save_data.hpp"
#include "game/records/save_data.hpp"
#include "game/records/skarrow_data.hpp"
#include "game/records/string_list.hpp"
#include "game/records/vector_data.hpp"

namespace game {

class JsonWriter;

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Members that are there but of a kind the tolerant readers turn into their default (a drawing set
// stored as a list, strokes as an object, a list of the wrong items, a date or a vector of the wrong
// shape), or whose value is kept other than stored (a number that does not fit its field, a string
// with U+FFFD put in, a slot named twice). The read goes on as before; while one of these is alive on the
// thread, each such member is noted here for the caller, who knows which entry the text came from and keeps
// that text aside. Without one the reader logs the member itself.
class JsonReadNotes {
public:
    JsonReadNotes();
    ~JsonReadNotes();
    JsonReadNotes(const JsonReadNotes&) = delete;
    JsonReadNotes& operator=(const JsonReadNotes&) = delete;

    // One line per member: "\"key\" should be ... but is ...".
    const std::vector<std::string>& members() const { return _members; }
    // The text was malformed or held no object, so the record read is a fresh one; why() says how.
    bool noObject() const { return _noObject; }
    const std::string& why() const { return _why; }

    static void Note(std::string_view key, const char* expected, JsonValue::Kind found);
    static void NoteLine(std::string line);
    static void NoteNoObject(std::string why);

private:
    std::vector<std::string> _members;
    bool _noObject = false;
    std::string _why;
    JsonReadNotes* _outer;
};

template <class T>
inline constexpr bool kIsJsonRecord =
    std::is_same_v<T, SaveData> || std::is_same_v<T, SkarrowData> || std::is_same_v<T, DrawingSaveData> ||
    std::is_same_v<T, DrawingData> || std::is_same_v<T, AssetBundleInfo>;

class JsonConvert {
public:
    // Writing.
    static std::string SerializeObject(const SaveData& value);
    static std::string SerializeObject(const SkarrowData& value);
    static std::string SerializeObject(const DrawingSaveData& value);
    static std::string SerializeObject(const DrawingData& value);
    static std::string SerializeObject(const AssetBundleInfo& value);
    static std::string SerializeObject(std::nullptr_t) { return "null"; }
    // Plain values go to the text writer as they are.
    static std::string SerializeObject(std::string_view value);
    static std::string SerializeObject(const char* value) { return SerializeObject(std::string_view(value)); }
    static std::string SerializeObject(int64_t value);
    static std::string SerializeObject(int32_t value) { return SerializeObject(int64_t{value}); }
    static std::string SerializeObject(float value);
    static std::string SerializeObject(bool value);
    // The drawing object, also used inside the drawing-record and expansion objects.
    static void SerializeDrawing(JsonWriter& writer, const DrawingData& drawing);
    // The length of SerializeObject(drawing) when it is more than `limit` (counted at least until it
    // passes it), else nothing; the text itself is not made.
    static std::optional<size_t> DrawingTextPast(const DrawingData& drawing, size_t limit);

    // Reading; each throws JsonReadError when the text holds a value of the wrong kind.
    static DrawingData DeserializeDrawingData(std::string_view text);
    static SaveData DeserializeSaveData(std::string_view text);
    static SkarrowData DeserializeDLCData(std::string_view text);
    static DrawingSaveData DeserializeDrawingSaveData(std::string_view text);
    static AssetBundleInfo DeserializeBundleInfo(std::string_view text);

    template <class T>
    static T DeserializeObject(std::string_view text) {
        static_assert(kIsJsonRecord<T>, "no JSON reader for this type");
        if constexpr (std::is_same_v<T, DrawingData>) return DeserializeDrawingData(text);
        if constexpr (std::is_same_v<T, SaveData>) return DeserializeSaveData(text);
        if constexpr (std::is_same_v<T, SkarrowData>) return DeserializeDLCData(text);
        if constexpr (std::is_same_v<T, DrawingSaveData>) return DeserializeDrawingSaveData(text);
        if constexpr (std::is_same_v<T, AssetBundleInfo>) return DeserializeBundleInfo(text);
    }

    // The tolerant load every saved text goes through: an empty text gives a fresh record; a failed read
    // is logged as "Error parsing json: " and the reason, and gives a fresh record too.
    template <class T>
    static T Parse(std::string_view text) {
        if (text.empty()) return T{};
        try {
            return DeserializeObject<T>(text);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Error parsing json: ") + e.what());
            return T{};
        }
    }

    // Single values of a key in an object already read into a tree, by the rules of the record
    // readers. Each throws JsonReadError when given no object.
    static bool SafeGetBool(const JsonObject* map, std::string_view key);
    static std::optional<std::string> SafeGetString(const JsonObject* map, std::string_view key);
    static int32_t SafeGetInt(const JsonObject* map, std::string_view key);
    static int16_t SafeGetShort(const JsonObject* map, std::string_view key);
    static uint32_t SafeGetUInt(const JsonObject* map, std::string_view key);
    static float SafeGetFloat(const JsonObject* map, std::string_view key);
    static DateTime SafeGetDate(const JsonObject* map, std::string_view key);

    // 1970-01-01 plus a whole number of milliseconds drawn uniformly from 0 to 2147483646: a missing
    // date reads as one long past, and two missing dates almost never read alike.
    static DateTime RandomDate();
    // Replaces the generator behind RandomDate (each call gives 64 random bits); an empty function
    // restores the default, seeded from the clock on first use.
    static void SetRandomSource(std::function<uint64_t()> source);
};

}  // namespace game
