#include "game/core/json/json_convert.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include "engine/object/text.hpp"
#include "game/core/json/json_writer.hpp"

namespace game {

// The single-value readers (the value is the map's entry for the key):
//
//   reader                  missing key   null          other kind     right kind
//   SafeGetBool             false         fails         fails          the boolean
//   SafeGetString           absent        absent        absent         the string
//   SafeGetInt/Short/UInt   0             fails         fails          the low 32/16/32 bits
//   SafeGetFloat            0             fails         fails          rounded to 32 bits
//   SafeGetDate             random date   random date   random date    see ReadDate
//   SafeGetVector3/4        zeros         zeros         zeros          members by SafeGetFloat
//   SafeGetListOfString     empty         empty         empty          strings; absent for other items
//   SafeGetListOfEnum       empty         empty         empty          items must be integers
//   SafeGetListOfInt        absent        absent        absent         items must be integers
//   SafeGetListOfVector3    absent        absent        absent         object items; others skipped
//   SafeGetListOfDrawingData absent       absent        absent         object items; others skipped
//   SafeGetLines            absent        absent        absent         items must be objects
//   SafeGetDictionary...    absent        absent        absent         object members; others skipped
//
// An integer is a number written without a point and a float one written with it, so a float field
// holding 2 (not 2.0) fails, as does an int field holding 2.0.

namespace {

// The innermost notes of this thread; reads of stored texts run on the main thread, gallery texts
// on others, so each thread keeps its own.
thread_local JsonReadNotes* tCurrentNotes = nullptr;

[[noreturn]] void Fail(std::string_view key, const char* expected, const JsonValue& found) {
    throw JsonReadError("\"" + std::string(key) + "\" should be " + expected + " but is " +
                        ToString(found.kind()));
}

const JsonValue* Entry(const JsonObject* map, std::string_view key) {
    if (!map) throw JsonReadError("no object to read \"" + std::string(key) + "\" from");
    return map->Find(key);
}

int64_t IntegerOf(const JsonValue& v, std::string_view key) {
    if (const int64_t* i = v.AsInteger()) return *i;
    Fail(key, "an integer", v);
}

// Rounds to the nearest float; beyond the float range the result is an infinity, as a plain cast
// would give on the platforms the saves come from (a C++ cast there is undefined).
float ToFloat(double d) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (d >= -kMax && d <= kMax) return static_cast<float>(d);
    // Round to nearest: up to half a step past the largest float still rounds to it.
    constexpr double kHalfStep = 0x1p103;
    float f = std::fabs(d) < kMax + kHalfStep ? std::numeric_limits<float>::max()
                                              : std::numeric_limits<float>::infinity();
    return d > 0 ? f : -f;
}

std::mt19937_64& DefaultGenerator() {
    static std::mt19937_64 generator(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

std::function<uint64_t()>& RandomSource() {
    static std::function<uint64_t()> source;
    return source;
}

// The legacy form "/Date(" milliseconds [zone] ")/": the zone is dropped, not applied.
DateTime ReadLegacyDate(std::string text) {
    for (std::string_view cut : {std::string_view("/Date("), std::string_view(")/")}) {
        for (size_t at; (at = text.find(cut)) != std::string::npos;) text.erase(at, cut.size());
    }
    size_t sign = text.find_first_of("+-");
    if (sign != std::string::npos) text.resize(sign);
    // Surrounding white space is allowed around the count.
    std::string_view count = engine::Trim(text);
    int64_t ms = 0;
    auto r = std::from_chars(count.data(), count.data() + count.size(), ms);
    if (count.empty() || r.ec != std::errc() || r.ptr != count.data() + count.size() || ms == 0)
        return JsonConvert::RandomDate();
    auto date = DateTime::UnixEpoch().AddMilliseconds(ms);
    if (!date) throw JsonReadError("date \"" + text + "\" is out of range");
    return *date;
}

DateTime ReadDate(const std::string& text) {
    if (text.find("Date") != std::string::npos) return ReadLegacyDate(text);
    // The lenient reading covers the written form and the round-trip form with its zone too.
    auto date = DateTime::TryParse(text);
    if (!date) throw JsonReadError("\"" + text + "\" is not a date");
    if (date->year() == 1) return JsonConvert::RandomDate();
    return *date;
}

// Decimal text of a 16-bit slot number, white space around it and a leading sign allowed.
int16_t SlotNumber(const std::string& name) {
    size_t b = 0, e = name.size();
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (b < e && space(name[b])) ++b;
    while (e > b && space(name[e - 1])) --e;
    const char* p = name.data() + b;
    const char* end = name.data() + e;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    int32_t value = 0;
    bool any = false;
    for (; p != end; ++p) {
        if (*p < '0' || *p > '9') throw JsonReadError("slot name \"" + name + "\" is not a number");
        value = value * 10 + (*p - '0');
        any = true;
        if (value > 32768) throw JsonReadError("slot name \"" + name + "\" is outside the 16-bit range");
    }
    if (!any) throw JsonReadError("slot name \"" + name + "\" is not a number");
    if (negative) value = -value;
    if (value > 32767) throw JsonReadError("slot name \"" + name + "\" is outside the 16-bit range");
    return static_cast<int16_t>(value);
}

DrawingData ReadDrawing(const JsonObject* map);

LineData ReadLine(const JsonObject* map) {
    LineData line;
    line.thickness = JsonConvert::SafeGetFloat(map, "thickness");
    line.color = JsonConvert::SafeGetVector4(map, "color");
    line.points = JsonConvert::SafeGetListOfVector3(map, "points");
    line.zIndex = JsonConvert::SafeGetInt(map, "zIndex");
    line.simplified = JsonConvert::SafeGetBool(map, "simplified");
    return line;
}

DrawingData ReadDrawing(const JsonObject* map) {
    DrawingData d;
    d.type = static_cast<DrawingType>(JsonConvert::SafeGetInt(map, "type"));
    d.lastModified = JsonConvert::SafeGetDate(map, "lastModified");
    d.name = JsonConvert::SafeGetString(map, "name");
    d.lines = JsonConvert::SafeGetLines(map, "lines");
    return d;
}

// The top of the text as an object, or null when it is malformed or something else.
struct TopObject {
    std::optional<JsonValue> value;
    std::string error;
    const JsonObject* object() const { return value ? value->AsObject() : nullptr; }
};

TopObject ReadTop(std::string_view text) {
    TopObject top;
    top.value = JsonText::Read(text, &top.error);
    if (top.value && !top.value->AsObject())
        top.error = std::string("the text holds ") + ToString(top.value->kind());
    return top;
}

template <class E>
void WriteEnumList(JsonWriter& w, std::string_view key, const std::vector<E>& list) {
    w.Key(key);
    w.BeginList();
    for (E e : list) w.Int(static_cast<int64_t>(e));
    w.EndList();
}

void WriteStringList(JsonWriter& w, std::string_view key, const StringList& list) {
    w.Key(key);
    w.BeginList();
    for (const auto& s : list) w.String(s);
    w.EndList();
}

void WriteVector3(JsonWriter& w, const Vector3Data& v) {
    w.BeginObject();
    w.Key("x");
    w.Float(v.x);
    w.Key("y");
    w.Float(v.y);
    w.Key("z");
    w.Float(v.z);
    w.EndObject();
}

void WriteLine(JsonWriter& w, const LineData& line) {
    w.BeginObject();
    w.Key("simplified");
    w.Bool(line.simplified);
    w.Key("color");
    w.BeginObject();
    w.Key("w");
    w.Float(line.color.w);
    w.Key("x");
    w.Float(line.color.x);
    w.Key("y");
    w.Float(line.color.y);
    w.Key("z");
    w.Float(line.color.z);
    w.EndObject();
    w.Key("thickness");
    w.Float(line.thickness);
    w.Key("points");
    if (line.points) {
        w.BeginList();
        for (const Vector3Data& p : *line.points) WriteVector3(w, p);
        w.EndList();
    } else {
        w.Null();
    }
    w.Key("zIndex");
    w.Int(line.zIndex);
    w.EndObject();
}

void WriteDrawingSet(JsonWriter& w, std::string_view key, const std::optional<DrawingSet>& set) {
    w.Key(key);
    if (!set) {
        w.Null();
        return;
    }
    w.BeginObject();
    char name[8];
    for (const auto& [slot, drawing] : *set) {
        auto r = std::to_chars(name, name + sizeof name, slot);
        w.Key(std::string_view(name, static_cast<size_t>(r.ptr - name)));
        JsonConvert::SerializeDrawing(w, drawing);
    }
    w.EndObject();
}

std::string Base64(const std::vector<uint8_t>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    if (i < bytes.size()) {
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (i + 1 < bytes.size()) n |= uint32_t{bytes[i + 1]} << 8;
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

// ---- notes of members read as their default

JsonReadNotes::JsonReadNotes() : _outer(tCurrentNotes) { tCurrentNotes = this; }

JsonReadNotes::~JsonReadNotes() { tCurrentNotes = _outer; }

void JsonReadNotes::Note(std::string_view key, const char* expected, const JsonValue& found) {
    std::string line =
        "\"" + std::string(key) + "\" should be " + expected + " but is " + ToString(found.kind());
    if (tCurrentNotes) {
        tCurrentNotes->_members.push_back(std::move(line));
    } else {
        engine::Log::Warning("JSON member read as its default: " + line);
    }
}

namespace {
// The value of a member whose reader wants `expected`: null (the written form of an absent value)
// and the right kind pass; anything else is noted.
template <class Accessor>
auto Expect(const JsonValue* v, std::string_view key, const char* expected, Accessor as) {
    auto* got = v ? as(*v) : nullptr;
    if (v && !got && !v->IsNull()) JsonReadNotes::Note(key, expected, *v);
    return got;
}
const JsonObject* ExpectObject(const JsonValue* v, std::string_view key) {
    return Expect(v, key, "an object", [](const JsonValue& x) { return x.AsObject(); });
}
const JsonList* ExpectList(const JsonValue* v, std::string_view key) {
    return Expect(v, key, "a list", [](const JsonValue& x) { return x.AsList(); });
}
}  // namespace

// ---- single-value readers

bool JsonConvert::SafeGetBool(const JsonObject* map, std::string_view key) {
    const JsonValue* v = Entry(map, key);
    if (!v) return false;
    if (const bool* b = v->AsBool()) return *b;
    Fail(key, "a boolean", *v);
}

std::optional<std::string> JsonConvert::SafeGetString(const JsonObject* map, std::string_view key) {
    const JsonValue* v = Entry(map, key);
    if (const std::string* s = Expect(v, key, "a string", [](const JsonValue& x) { return x.AsString(); }))
        return *s;
    return std::nullopt;
}

int32_t JsonConvert::SafeGetInt(const JsonObject* map, std::string_view key) {
    const JsonValue* v = Entry(map, key);
    return v ? static_cast<int32_t>(static_cast<uint32_t>(IntegerOf(*v, key))) : 0;
}

int16_t JsonConvert::SafeGetShort(const JsonObject* map, std::string_view key) {
    const JsonValue* v = Entry(map, key);
    return v ? static_cast<int16_t>(static_cast<uint16_t>(IntegerOf(*v, key))) : 0;
}

uint32_t JsonConvert::SafeGetUInt(const JsonObject* map, std::string_view key) {
    const JsonValue* v = Entry(map, key);
    return v ? static_cast<uint32_t>(IntegerOf(*v, key)) : 0;
}

float JsonConvert::SafeGetFloat(const JsonObject* map, std::string_view key) {
    const JsonValue* v = Entry(map, key);
    if (!v) return 0;
    if (const double* d = v->AsFloat()) return ToFloat(*d);
    Fail(key, "a float", *v);
}

DateTime JsonConvert::SafeGetDate(const JsonObject* map, std::string_view key) {
    const JsonValue* v = Entry(map, key);
    const std::string* s = Expect(v, key, "a date", [](const JsonValue& x) { return x.AsString(); });
    if (!s || s->empty()) return RandomDate();
    return ReadDate(*s);
}

Vector3Data JsonConvert::SafeGetVector3(const JsonObject* map, std::string_view key) {
    const JsonObject* o = ExpectObject(Entry(map, key), key);
    if (!o) return {};
    return {SafeGetFloat(o, "x"), SafeGetFloat(o, "y"), SafeGetFloat(o, "z")};
}

Vector4Data JsonConvert::SafeGetVector4(const JsonObject* map, std::string_view key) {
    const JsonObject* o = ExpectObject(Entry(map, key), key);
    if (!o) return {};
    return {SafeGetFloat(o, "w"), SafeGetFloat(o, "x"), SafeGetFloat(o, "y"), SafeGetFloat(o, "z")};
}

StringList JsonConvert::SafeGetListOfString(const JsonObject* map, std::string_view key) {
    const JsonList* list = ExpectList(Entry(map, key), key);
    StringList out;
    if (!list) return out;
    out.reserve(list->size());
    for (const JsonValue& item : *list) {
        if (const std::string* s = item.AsString()) {
            out.emplace_back(*s);
        } else {
            if (!item.IsNull()) JsonReadNotes::Note(key, "a list of strings", item);
            out.emplace_back(std::nullopt);
        }
    }
    return out;
}

std::vector<int32_t> JsonConvert::EnumNumbers(const JsonObject* map, std::string_view key) {
    const JsonList* list = ExpectList(Entry(map, key), key);
    std::vector<int32_t> out;
    if (!list) return out;
    out.reserve(list->size());
    for (const JsonValue& item : *list)
        out.push_back(static_cast<int32_t>(static_cast<uint32_t>(IntegerOf(item, key))));
    return out;
}

std::optional<std::vector<int32_t>> JsonConvert::SafeGetListOfInt(const JsonObject* map,
                                                                  std::string_view key) {
    const JsonValue* v = Entry(map, key);
    if (!v || !v->AsList()) {
        ExpectList(v, key);
        return std::nullopt;
    }
    return EnumNumbers(map, key);
}

std::optional<std::vector<Vector3Data>> JsonConvert::SafeGetListOfVector3(const JsonObject* map,
                                                                          std::string_view key) {
    const JsonList* list = ExpectList(Entry(map, key), key);
    if (!list) return std::nullopt;
    std::vector<Vector3Data> out;
    out.reserve(list->size());
    for (const JsonValue& item : *list) {
        if (const JsonObject* o = item.AsObject()) {
            out.emplace_back(SafeGetFloat(o, "x"), SafeGetFloat(o, "y"), SafeGetFloat(o, "z"));
        } else {
            JsonReadNotes::Note(key, "a list of objects", item);
        }
    }
    return out;
}

std::optional<std::vector<DrawingData>> JsonConvert::SafeGetListOfDrawingData(const JsonObject* map,
                                                                              std::string_view key) {
    const JsonList* list = ExpectList(Entry(map, key), key);
    if (!list) return std::nullopt;
    std::vector<DrawingData> out;
    out.reserve(list->size());
    for (const JsonValue& item : *list) {
        if (const JsonObject* o = item.AsObject()) {
            out.push_back(ReadDrawing(o));
        } else {
            JsonReadNotes::Note(key, "a list of objects", item);
        }
    }
    return out;
}

std::optional<DrawingSet> JsonConvert::SafeGetDictionaryOfDrawingData(const JsonObject* map,
                                                                      std::string_view key) {
    const JsonObject* o = ExpectObject(Entry(map, key), key);
    if (!o) return std::nullopt;
    DrawingSet set;
    // Two members naming the same number keep the later drawing, in the first one's place.
    for (const JsonMember& m : o->members) {
        if (const JsonObject* item = m.value.AsObject()) {
            set.Set(SlotNumber(m.key), ReadDrawing(item));
        } else {
            JsonReadNotes::Note(std::string(key) + "." + m.key, "an object", m.value);
        }
    }
    return set;
}

std::optional<std::vector<LineData>> JsonConvert::SafeGetLines(const JsonObject* map, std::string_view key) {
    const JsonList* list = ExpectList(Entry(map, key), key);
    if (!list) return std::nullopt;
    std::vector<LineData> out;
    out.reserve(list->size());
    for (const JsonValue& item : *list) {
        const JsonObject* o = item.AsObject();
        if (!o) Fail(key, "a list of objects", item);
        out.push_back(ReadLine(o));
    }
    return out;
}

DateTime JsonConvert::RandomDate() {
    uint64_t bits = RandomSource() ? RandomSource()() : DefaultGenerator()();
    int64_t ms = static_cast<int64_t>(bits % 2147483647u);
    return *DateTime::UnixEpoch().AddMilliseconds(ms);
}

void JsonConvert::SetRandomSource(std::function<uint64_t()> source) { RandomSource() = std::move(source); }

// ---- record readers

DrawingData JsonConvert::DeserializeDrawingData(std::string_view text) {
    TopObject top = ReadTop(text);
    if (!top.object()) return DrawingData{};
    return ReadDrawing(top.object());
}

SaveData JsonConvert::DeserializeSaveData(std::string_view text) {
    SaveData d;
    TopObject top = ReadTop(text);
    const JsonObject* m = top.object();
    if (!m) return d;
    // Every field takes its reader's default when its key is missing, not the constructor's.
    d.collectedHuelings = SafeGetListOfEnum<OlvexColor>(m, "collectedHuelings");
    d.collectedDevStickmenLevels = SafeGetListOfEnum<LevelID>(m, "collectedDevStickmenLevels");
    d.collectedHeartCrystals = SafeGetListOfEnum<LevelID>(m, "collectedHeartCrystals");
    d.collectedPencils = SafeGetListOfEnum<DrawingType>(m, "collectedPencils");
    d.collectedPuzzlePieces = SafeGetListOfEnum<PuzzlePieceID>(m, "collectedPuzzlePieces");
    d.collectedAchievements = SafeGetListOfEnum<GameAchievement>(m, "collectedAchievements");
    d.collectedSecretStickmen = SafeGetListOfString(m, "collectedSecretStickmen");
    d.collectionsComplete = SafeGetBool(m, "collectionsComplete");
    d.cutscenesSeen = SafeGetListOfString(m, "cutscenesSeen");
    d.evilDefeated = SafeGetBool(m, "evilDefeated");
    d.friendSaved = SafeGetBool(m, "friendSaved");
    d.graphicsLevel = static_cast<GraphicsLevel>(SafeGetInt(m, "graphicsLevel"));
    d.introComplete = SafeGetBool(m, "introComplete");
    d.lastLevel = SafeGetInt(m, "lastLevel");
    d.levelsUnlocked = SafeGetInt(m, "levelsUnlocked");
    d.musicVolume = SafeGetFloat(m, "musicVolume");
    d.selectedFriend = SafeGetShort(m, "selectedFriend");
    d.selectedKey = SafeGetShort(m, "selectedKey");
    d.selectedPickaxe = SafeGetShort(m, "selectedPickaxe");
    d.selectedSketchbookTab = static_cast<DrawingType>(SafeGetInt(m, "selectedSketchbookTab"));
    d.selectedStickman = SafeGetShort(m, "selectedStickman");
    d.selectedSword = SafeGetShort(m, "selectedSword");
    d.selectedTool = static_cast<ToolType>(SafeGetInt(m, "selectedTool"));
    d.sharingExplained = SafeGetBool(m, "sharingExplained");
    d.hasShared = SafeGetBool(m, "hasShared");
    d.sketchbookCollected = SafeGetBool(m, "sketchbookCollected");
    d.soundVolume = SafeGetFloat(m, "soundVolume");
    d.timesOpened = SafeGetInt(m, "timesOpened");
    d.lastCheckedForAchievements = SafeGetDate(m, "lastCheckedForAchievements");
    d.currentLanguage = SafeGetInt(m, "currentLanguage");
    return d;
}

SkarrowData JsonConvert::DeserializeDLCData(std::string_view text) {
    SkarrowData d;
    TopObject top = ReadTop(text);
    const JsonObject* m = top.object();
    if (!m) return d;
    d.collectedHeartCrystals = SafeGetListOfEnum<LevelID>(m, "collectedHeartCrystals");
    d.collectedPencils = SafeGetListOfEnum<DrawingType>(m, "collectedPencils");
    d.completedPuzzles = SafeGetListOfString(m, "completedPuzzles");
    d.roomsVisited = SafeGetListOfString(m, "roomsVisited");
    d.lastRoom = SafeGetString(m, "lastRoom");
    d.lastHealth = SafeGetFloat(m, "lastHealth");
    d.lastSpawn = SafeGetVector3(m, "lastSpawn");
    d.isHardCore = SafeGetBool(m, "isHardcore");
    d.gameTimeSeconds = SafeGetFloat(m, "gameTimeSeconds");
    d.roomDrawings = RoomDrawings{};
    for (const auto& room : SafeGetListOfString(m, "roomDrawingKeys")) {
        if (!room) throw JsonReadError("\"roomDrawingKeys\" holds an item that is not a room name");
        d.roomDrawings.Set(*room, SafeGetListOfDrawingData(m, "roomDrawings" + *room));
    }
    return d;
}

DrawingSaveData JsonConvert::DeserializeDrawingSaveData(std::string_view text) {
    TopObject top = ReadTop(text);
    const JsonObject* m = top.object();
    if (!m) throw JsonReadError("the drawing record is not a JSON object: " + top.error);
    DrawingSaveData d;
    d.friends = SafeGetDictionaryOfDrawingData(m, "friends");
    d.keys = SafeGetDictionaryOfDrawingData(m, "keys");
    d.pickaxes = SafeGetDictionaryOfDrawingData(m, "pickaxes");
    d.stickmen = SafeGetDictionaryOfDrawingData(m, "stickmen");
    d.swords = SafeGetDictionaryOfDrawingData(m, "swords");
    return d;
}

AssetBundleInfo JsonConvert::DeserializeBundleInfo(std::string_view text) {
    AssetBundleInfo d;
    TopObject top = ReadTop(text);
    const JsonObject* m = top.object();
    if (!m) return d;
    d.version = SafeGetString(m, "version");
    d.url = SafeGetString(m, "url");
    d.crc = SafeGetUInt(m, "crc");
    return d;
}

// ---- writers

void JsonConvert::SerializeDrawing(JsonWriter& w, const DrawingData& drawing) {
    w.BeginObject();
    w.Key("type");
    w.Int(static_cast<int64_t>(drawing.type));
    w.Key("name");
    w.String(drawing.name);
    w.Key("lines");
    if (drawing.lines) {
        w.BeginList();
        for (const LineData& line : *drawing.lines) WriteLine(w, line);
        w.EndList();
    } else {
        w.Null();
    }
    w.Key("lastModified");
    w.Date(drawing.lastModified);
    w.EndObject();
}

std::string JsonConvert::SerializeObject(const DrawingData& value) {
    JsonWriter w;
    SerializeDrawing(w, value);
    return w.Take();
}

std::string JsonConvert::SerializeObject(const SaveData& d) {
    JsonWriter w;
    w.BeginObject();
    WriteEnumList(w, "collectedPencils", d.collectedPencils);
    WriteEnumList(w, "collectedHeartCrystals", d.collectedHeartCrystals);
    WriteEnumList(w, "collectedPuzzlePieces", d.collectedPuzzlePieces);
    WriteEnumList(w, "collectedHuelings", d.collectedHuelings);
    WriteStringList(w, "cutscenesSeen", d.cutscenesSeen);
    WriteStringList(w, "collectedSecretStickmen", d.collectedSecretStickmen);
    WriteEnumList(w, "collectedDevStickmenLevels", d.collectedDevStickmenLevels);
    WriteEnumList(w, "collectedAchievements", d.collectedAchievements);
    w.Key("selectedSketchbookTab");
    w.Int(static_cast<int64_t>(d.selectedSketchbookTab));
    w.Key("selectedTool");
    w.Int(static_cast<int64_t>(d.selectedTool));
    w.Key("selectedKey");
    w.Int(d.selectedKey);
    w.Key("selectedPickaxe");
    w.Int(d.selectedPickaxe);
    w.Key("selectedStickman");
    w.Int(d.selectedStickman);
    w.Key("selectedFriend");
    w.Int(d.selectedFriend);
    w.Key("selectedSword");
    w.Int(d.selectedSword);
    w.Key("graphicsLevel");
    w.Int(static_cast<int64_t>(d.graphicsLevel));
    w.Key("musicVolume");
    w.Float(d.musicVolume);
    w.Key("soundVolume");
    w.Float(d.soundVolume);
    w.Key("lastLevel");
    w.Int(d.lastLevel);
    w.Key("levelsUnlocked");
    w.Int(d.levelsUnlocked);
    w.Key("timesOpened");
    w.Int(d.timesOpened);
    w.Key("introComplete");
    w.Bool(d.introComplete);
    w.Key("sharingExplained");
    w.Bool(d.sharingExplained);
    w.Key("hasShared");
    w.Bool(d.hasShared);
    w.Key("sketchbookCollected");
    w.Bool(d.sketchbookCollected);
    w.Key("friendSaved");
    w.Bool(d.friendSaved);
    w.Key("evilDefeated");
    w.Bool(d.evilDefeated);
    w.Key("collectionsComplete");
    w.Bool(d.collectionsComplete);
    w.Key("lastCheckedForAchievements");
    w.Date(d.lastCheckedForAchievements);
    w.Key("currentLanguage");
    w.Int(d.currentLanguage);
    w.EndObject();
    return w.Take();
}

std::string JsonConvert::SerializeObject(const SkarrowData& d) {
    JsonWriter w;
    w.BeginObject();
    WriteEnumList(w, "collectedPencils", d.collectedPencils);
    WriteEnumList(w, "collectedHeartCrystals", d.collectedHeartCrystals);
    WriteStringList(w, "completedPuzzles", d.completedPuzzles);
    WriteStringList(w, "roomsVisited", d.roomsVisited);
    w.Key("lastRoom");
    w.String(d.lastRoom);
    w.Key("lastHealth");
    w.Float(d.lastHealth);
    w.Key("lastSpawn");
    WriteVector3(w, d.lastSpawn);
    w.Key("isHardcore");
    w.Bool(d.isHardCore);
    w.Key("gameTimeSeconds");
    w.Float(d.gameTimeSeconds);
    w.Key("roomDrawingKeys");
    w.BeginList();
    for (const auto& [room, drawings] : d.roomDrawings) w.String(std::string_view(room));
    w.EndList();
    std::string key;
    for (const auto& [room, drawings] : d.roomDrawings) {
        key = "roomDrawings";
        key += room;
        w.Key(key);
        // A room whose list was lost to a damaged load is written as an empty list.
        w.BeginList();
        if (drawings)
            for (const DrawingData& drawing : *drawings) SerializeDrawing(w, drawing);
        w.EndList();
    }
    w.EndObject();
    return w.Take();
}

std::string JsonConvert::SerializeObject(const DrawingSaveData& d) {
    JsonWriter w;
    w.BeginObject();
    WriteDrawingSet(w, "stickmen", d.stickmen);
    WriteDrawingSet(w, "friends", d.friends);
    WriteDrawingSet(w, "pickaxes", d.pickaxes);
    WriteDrawingSet(w, "swords", d.swords);
    WriteDrawingSet(w, "keys", d.keys);
    w.EndObject();
    return w.Take();
}

std::string JsonConvert::SerializeObject(const AssetBundleInfo& d) {
    JsonWriter w;
    w.BeginObject();
    w.Key("url");
    w.String(d.url);
    w.Key("version");
    w.String(d.version);
    w.Key("crc");
    w.UInt(d.crc);
    w.Key("data");
    if (d.data) {
        w.String(std::string_view(Base64(*d.data)));
    } else {
        w.Null();
    }
    w.EndObject();
    return w.Take();
}

std::string JsonConvert::SerializeObject(std::string_view value) {
    JsonWriter w;
    w.String(value);
    return w.Take();
}

std::string JsonConvert::SerializeObject(int64_t value) {
    JsonWriter w;
    w.Int(value);
    return w.Take();
}

std::string JsonConvert::SerializeObject(float value) {
    JsonWriter w;
    w.Float(value);
    return w.Take();
}

std::string JsonConvert::SerializeObject(bool value) {
    JsonWriter w;
    w.Bool(value);
    return w.Take();
}

}  // namespace game
