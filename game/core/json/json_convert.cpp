/*
 * Turns the saved records and plain values into JSON text. Each SerializeObject makes its own
 * JsonWriter, writes one value through it and hands the text over with Take, so calls share no
 * state. The helpers write the repeated shapes (number lists, points, lines, drawing sets) into
 * the writer they are given. DrawingTextPast measures a drawing by the same layout without writing
 * its points, so a change to what SerializeDrawing, WriteLine or WriteVector3 write has to be
 * carried over there.
 */
#include "game/core/json/json_convert.hpp"

#include <charconv>

#include "game/core/json/json_writer.hpp"

namespace game {

namespace {

// Enumerators are stored as their numbers, so renumbering one changes what existing saves mean.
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

// Writes the value alone; inside an object the caller writes the key first. kPointFrame in
// DrawingTextPast counts these braces, names and commas.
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
    // Absent points become null and an empty list becomes [], so the two stay apart in the text.
    if (line.points) {
        w.BeginList();
        for (const Vector3Data& p : *line.points) WriteVector3(w, p);
        w.EndList();
    } else {
        w.Null();
    }
    w.Key("zIndex");
    w.Int(line.zIndex);
    // A false fill or taper leaves no key at all, which keeps the text of an ordinary line short.
    if (line.fill) {
        w.Key("fill");
        w.Bool(true);
    }
    if (line.taper) {
        w.Key("taper");
        w.Bool(true);
    }
    w.EndObject();
}

void WriteDrawingSet(JsonWriter& w, std::string_view key, const std::optional<DrawingSet>& set) {
    w.Key(key);
    // An absent set is written as null, a set without drawings as {}.
    if (!set) {
        w.Null();
        return;
    }
    w.BeginObject();
    char name[8];
    for (const auto& [slot, drawing] : *set) {
        // to_chars adds no terminator, so the key's length is taken from r.ptr: slot 12 fills two
        // characters. The buffer takes eight, a sign included.
        auto r = std::to_chars(name, name + sizeof name, slot);
        w.Key(std::string_view(name, static_cast<size_t>(r.ptr - name)));
        JsonConvert::SerializeDrawing(w, drawing);
    }
    w.EndObject();
}

// Base64 with the + and / alphabet and = padding; no bytes give an empty string.
std::string Base64(const std::vector<uint8_t>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Testing i + 2 rather than size() - 2 avoids unsigned wrap-around for lists shorter than two
    // bytes. The bytes 77, 97, 110 make n = 0x4D616E, whose six-bit parts 19, 22, 5, 46 give TWFu.
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One or two bytes are left. The missing ones count as zero bits and the output is padded to
    // four characters: 77 alone gives TQ==, 77 and 97 give TWE=.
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

std::optional<size_t> JsonConvert::DrawingTextPast(const DrawingData& drawing, size_t limit) {
    // The drawing without its points is written whole; the points, nearly all of a large drawing, are
    // only counted, and only when the longest text each could take would not fit.
    constexpr size_t kLongestFloat = 16;  // "-1.23456789E-38" and a spare byte
    constexpr size_t kPointFrame = sizeof("{\"x\":,\"y\":,\"z\":},") - 1;  // with the comma after it
    // The shell needs each member that SerializeDrawing and WriteLine write, apart from the
    // points; one left out makes the count too small. Optional lists are copied as present or
    // absent, since [] and null differ in length.
    DrawingData shell;
    shell.type = drawing.type;
    shell.name = drawing.name;
    shell.lastModified = drawing.lastModified;
    size_t points = 0;
    if (drawing.lines) {
        shell.lines.emplace();
        shell.lines->reserve(drawing.lines->size());
        for (const LineData& line : *drawing.lines) {
            LineData& l = shell.lines->emplace_back();
            l.simplified = line.simplified;
            l.color = line.color;
            l.thickness = line.thickness;
            l.zIndex = line.zIndex;
            l.fill = line.fill;
            l.taper = line.taper;
            if (line.points) {
                l.points.emplace();
                points += line.points->size();
            }
        }
    }
    // Exact length of the text with each present points list written as [].
    size_t size = SerializeObject(shell).size();
    // Upper bound, at 17 characters of frame and 3 * 16 of numbers per point: a shell of 200 with
    // 1000 points takes at most 65200. When that fits the limit, no float has to be formatted.
    if (size + points * (kPointFrame + 3 * kLongestFloat) <= limit) return std::nullopt;
    // Without lines the shell is the whole text, so its size is already exact.
    if (!drawing.lines) return size > limit ? std::optional<size_t>(size) : std::nullopt;
    std::string number;
    for (const LineData& line : *drawing.lines) {
        // Absent or empty points are fully counted in the shell, and have no comma to take off.
        if (!line.points || line.points->empty()) continue;
        size -= 1;  // the last point of a line has no comma after it
        for (const Vector3Data& p : *line.points) {
            // The string is reused for each point, so its storage is not allocated anew. A float
            // that AppendFloat turns down counts as the three characters of 0.0.
            number.clear();
            for (float f : {p.x, p.y, p.z})
                if (!JsonWriter::AppendFloat(number, f)) number += "0.0";
            size += kPointFrame + number.size();
        }
        // Stopping early is sound because a later line with points adds far more than the one
        // comma it takes off, so the total cannot fall back under the limit. The size returned
        // here may therefore be less than the full length.
        if (size > limit) return size;
    }
    return size > limit ? std::optional<size_t>(size) : std::nullopt;
}

std::string JsonConvert::SerializeObject(const DrawingData& value) {
    JsonWriter w;
    SerializeDrawing(w, value);
    return w.Take();
}

// The key strings are the save format, independent of the field names. A renamed key is not found
// in older saves, and its field then reads as the default.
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
    // The room names are listed first because the drawings lie under keys built from them, which
    // cannot be known beforehand.
    w.BeginList();
    for (const auto& [room, drawings] : d.roomDrawings) w.String(std::string_view(room));
    w.EndList();
    std::string key;
    for (const auto& [room, drawings] : d.roomDrawings) {
        // Assigning the prefix anew drops the previous room's name: room A1 gives roomDrawingsA1,
        // then B2 gives roomDrawingsB2.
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
    // Absent data is null, while present but empty data is an empty string.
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

// A double argument converts equally well to the float, integer and bool overloads and does not
// compile, so a caller holding one must cast it.
std::string JsonConvert::SerializeObject(float value) {
    JsonWriter w;
    w.Float(value);
    return w.Take();
}

// Text literals rely on the const char* overload: without it a pointer would convert to bool ahead
// of string_view, and the text would be written as a boolean.
std::string JsonConvert::SerializeObject(bool value) {
    JsonWriter w;
    w.Bool(value);
    return w.Take();
}

}  // namespace game
