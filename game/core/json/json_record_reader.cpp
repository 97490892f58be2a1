// The readers of the saved records: the text is pulled member by member straight into the record, so
// reading costs little more than the record itself.
//
// What each member reads as (the value is the member of the record's object named for the field):
//
//   field                   missing key   null          other kind     right kind
//   boolean                 false         fails         fails          the boolean
//   string                  absent        absent        absent         the string
//   int/short/uint          0             fails         fails          the low 32/16/32 bits
//   float                   0             fails         fails          rounded to 32 bits
//   date                    random date   random date   random date    see ReadDateText
//   vector3/4               zeros         zeros         zeros          members as floats
//   list of strings         empty         empty         empty          strings; absent for other items
//   list of enums           empty         empty         empty          items must be integers
//   points                  absent        absent        absent         object items; others skipped
//   list of drawings        absent        absent        absent         object items; others skipped
//   strokes                 absent        absent        absent         items must be objects
//   set of drawings         absent        absent        absent         object members; others skipped
//
// An integer is a number written without a point and a float one written with it, so a float field
// holding 2 (not 2.0) fails, as does an int field holding 2.0. "Other kind" members that read as their
// default are noted (JsonReadNotes). Members of no field are skipped; a member named twice reads as its
// last value, and only that one's notes and failures count.
//
// Values kept other than stored are noted the same way, so that the text they came from is kept: a
// number that does not fit its field (read as 0 past the 64-bit or the double range, as its low bits
// past the field's integer range, as an infinity past the float range), a string with U+FFFD put in
// for bytes that are not UTF-8 or for a lone surrogate escape, and a slot named twice in one set
// (the later drawing is kept).
//
// The rules are those of a reader that looks each field up in a finished tree, in the order the
// fields are listed below: the first failure in that order is the one reported, and notes are given in
// that order, up to the failure. Reading in text order, each note and failure is kept with its place
// in that order (its path: field, item, field, ...) and they are sorted once the text is read.
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "engine/object/text.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/json/json_pull.hpp"

namespace game {

namespace {

using Kind = JsonValue::Kind;

// The innermost notes of this thread; reads of stored texts run on the main thread, gallery texts
// on others, so each thread keeps its own.
thread_local JsonReadNotes* tCurrentNotes = nullptr;

std::string ShouldBe(std::string_view key, const char* expected, Kind found) {
    return "\"" + std::string(key) + "\" should be " + expected + " but is " + ToString(found);
}

// A number's text for a log line; a long run of digits is cut.
std::string Shown(std::string_view number) {
    constexpr size_t kMax = 40;
    return number.size() <= kMax ? std::string(number) : std::string(number.substr(0, kMax)) + "...";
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

DateTime ReadDateText(const std::string& text) {
    if (text.find("Date") != std::string::npos) return ReadLegacyDate(text);
    // The lenient reading covers the written form and the round-trip form with its zone too.
    auto date = DateTime::TryParse(text);
    if (!date) throw JsonReadError("\"" + text + "\" is not a date");
    if (date->year() == 1) return JsonConvert::RandomDate();
    return *date;
}

// Decimal text of a 16-bit slot number, white space around it and a leading sign allowed; otherwise
// why it is none.
std::optional<int16_t> SlotNumber(std::string_view name, std::string& why) {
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
    auto fail = [&](const char* what) {
        why = "slot name \"" + std::string(name) + "\" " + what;
        return std::nullopt;
    };
    for (; p != end; ++p) {
        if (*p < '0' || *p > '9') return fail("is not a number");
        value = value * 10 + (*p - '0');
        any = true;
        if (value > 32768) return fail("is outside the 16-bit range");
    }
    if (!any) return fail("is not a number");
    if (negative) value = -value;
    if (value > 32767) return fail("is outside the 16-bit range");
    return static_cast<int16_t>(value);
}

class RecordReader;

// A field of a record: its member's name and how the member's value goes into the record.
template <class Record>
struct Field {
    std::string_view name;
    void (*read)(RecordReader& r, Record& record, std::string_view name);
};

// A record read from one text; see the top of the file.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : in(text) {}

    JsonPull in;

    // ---- notes and failures, kept with their place

    void Fail(std::string message) { Add(std::move(message), true); }
    void FailKind(std::string_view key, const char* expected, Kind found) {
        Add(ShouldBe(key, expected, found), true);
    }
    void Note(std::string_view key, const char* expected, Kind found) {
        Add(ShouldBe(key, expected, found), false);
    }
    void NoteText(std::string text) { Add(std::move(text), false); }

    // Gives the notes in order up to the first failure, which it throws.
    void GiveNotes() {
        std::vector<Event*> live;
        for (Event& e : _events)
            if (!e.dropped) live.push_back(&e);
        std::stable_sort(live.begin(), live.end(),
                         [](const Event* a, const Event* b) { return a->path < b->path; });
        for (Event* e : live) {
            if (e->failure) throw JsonReadError(e->text);
            JsonReadNotes::NoteLine(std::move(e->text));
        }
    }

    // One level of the path: the field or item being read.
    struct Frame {
        RecordReader& reader;
        Frame* parent;
        uint32_t index = 0;
        explicit Frame(RecordReader& r, uint32_t at = 0) : reader(r), parent(r._top), index(at) {
            r._top = this;
        }
        ~Frame() { reader._top = parent; }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
    };
    // Where members that are no field are read, on their object's level.
    static constexpr uint32_t kElsewhere = std::numeric_limits<uint32_t>::max();

    // The notes and failures raised between two moments.
    struct Span {
        uint32_t from = 0, to = 0;
    };
    uint32_t Mark() const { return static_cast<uint32_t>(_events.size()); }
    void Drop(Span span) {
        for (uint32_t i = span.from; i < span.to; ++i) _events[i].dropped = true;
    }
    // Drops every note and failure whose path begins with `first`.
    void DropAt(uint32_t first) {
        for (Event& e : _events)
            if (!e.path.empty() && e.path[0] == first) e.dropped = true;
    }
    // The notes and failures of a span counted again at another place: the first level of their
    // paths becomes `prefix`.
    void CopyTo(Span span, std::initializer_list<uint32_t> prefix) {
        for (uint32_t i = span.from; i < span.to; ++i) {
            if (_events[i].dropped) continue;
            Event copy = _events[i];
            copy.path.erase(copy.path.begin());
            copy.path.insert(copy.path.begin(), prefix);
            _events.push_back(std::move(copy));
        }
    }

    // ---- objects and lists

    // Reads the members of an object just begun into `record`: each member named by one of the
    // fields goes through that field, any other to other(name), which answers whether it read the
    // value (if not, it is skipped). A field named twice keeps its last value, which its reader sets
    // over the earlier one, and the earlier one's notes and failures are dropped. Returns the fields
    // met, one bit each. The table is a template argument so that each field's reader is called
    // directly: points, the bulk of a drawing, are read through here.
    template <const auto& kFields, class Record, class Other>
    uint64_t Members(Record& record, Other other) {
        constexpr size_t kCount = std::size(kFields);
        static_assert(kCount < 64);
        Frame frame(*this);
        std::array<Span, kCount> spans{};
        uint64_t seen = 0;
        for (std::string_view key; in.NextMember(key);) {
            size_t f = 0;
            while (f < kCount && kFields[f].name != key) ++f;
            if (f == kCount) {
                frame.index = kElsewhere;
                if (!other(key)) in.Skip();
                continue;
            }
            Drop(spans[f]);
            frame.index = static_cast<uint32_t>(f);
            uint32_t from = Mark();
            ReadField<kFields>(record, f, std::make_index_sequence<kCount>{});
            spans[f] = {from, Mark()};
            seen |= uint64_t{1} << f;
        }
        return seen;
    }
    template <const auto& kFields, class Record>
    uint64_t Members(Record& record) {
        return Members<kFields>(record, [](std::string_view) { return false; });
    }

    // Calls item() for each item of a list just begun, each at its own place.
    template <class Item>
    void Items(Item item) {
        Frame frame(*this);
        for (; in.NextItem(); ++frame.index) item();
    }

    // A container where one of `wanted` belongs, or false: the value is skipped, and noted unless null.
    bool Begin(Kind wanted, std::string_view key, const char* expected) {
        Kind kind = in.Next();
        if (kind == wanted) return true;
        in.SkipRest(kind);
        if (kind != Kind::Null) Note(key, expected, kind);
        return false;
    }

    // ---- values

    // The next value where a scalar belongs; a container is skipped whole.
    Kind NextScalar() {
        Kind kind = in.Next();
        if (kind == Kind::Object || kind == Kind::List) in.SkipRest(kind);
        return kind;
    }

    bool Bool(std::string_view key) {
        Kind kind = NextScalar();
        if (kind == Kind::Bool) return in.boolean();
        FailKind(key, "a boolean", kind);
        return false;
    }

    int64_t Integer(std::string_view key) {
        Kind kind = NextScalar();
        if (kind == Kind::Integer) {
            if (in.numberReplaced()) {
                NoteText("\"" + std::string(key) + "\" holds " + Shown(in.numberText()) +
                         ", which is no 64-bit integer: read as 0");
            }
            return in.integer();
        }
        FailKind(key, "an integer", kind);
        return 0;
    }
    // The integer in the field's type: the low bits of one past its range, which is noted.
    template <class T>
    T LowBits(std::string_view key, int64_t value, const char* range) {
        T kept = static_cast<T>(value);
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
            NoteText("\"" + std::string(key) + "\" holds " + std::to_string(value) + ", past the range of " +
                     range + ": read as its low bits, " + std::to_string(kept));
        }
        return kept;
    }
    int32_t Int(std::string_view key) { return LowBits<int32_t>(key, Integer(key), "a 32-bit integer"); }
    int16_t Short(std::string_view key) { return LowBits<int16_t>(key, Integer(key), "a 16-bit integer"); }
    uint32_t UInt(std::string_view key) {
        return LowBits<uint32_t>(key, Integer(key), "an unsigned 32-bit integer");
    }
    template <class E>
    E Enum(std::string_view key) {
        return static_cast<E>(Int(key));
    }

    float Float(std::string_view key) {
        Kind kind = NextScalar();
        if (kind == Kind::Float) {
            if (in.numberReplaced()) {
                NoteText("\"" + std::string(key) + "\" holds " + Shown(in.numberText()) +
                         ", past the range of a number: read as 0");
                return 0;
            }
            float f = ToFloat(in.number());
            if (std::isinf(f)) {
                NoteText("\"" + std::string(key) + "\" holds " + Shown(in.numberText()) +
                         ", past the range of a 32-bit float: read as " + (f > 0 ? "" : "-") + "infinity");
            }
            return f;
        }
        FailKind(key, "a float", kind);
        return 0;
    }

    // Marks a string read with U+FFFD put in for what had no character.
    void NoteRepaired(std::string_view key) {
        if (!in.stringRepaired()) return;
        NoteText(
            "\"" + std::string(key) +
            "\" holds bytes that are not UTF-8 or a lone surrogate escape: read with U+FFFD in their place");
    }

    std::optional<std::string> String(std::string_view key) {
        Kind kind = NextScalar();
        if (kind == Kind::String) {
            NoteRepaired(key);
            return std::string(in.string());
        }
        if (kind != Kind::Null) Note(key, "a string", kind);
        return std::nullopt;
    }

    DateTime Date(std::string_view key) {
        Kind kind = NextScalar();
        if (kind != Kind::String) {
            if (kind != Kind::Null) Note(key, "a date", kind);
            return JsonConvert::RandomDate();
        }
        if (in.string().empty()) return JsonConvert::RandomDate();
        try {
            return ReadDateText(std::string(in.string()));
        } catch (const JsonReadError& e) {
            Fail(e.what());
            return {};
        }
    }

    Vector3Data Vector3(std::string_view key) {
        Vector3Data v;
        if (Begin(Kind::Object, key, "an object")) Xyz(v);
        return v;
    }

    void Xyz(Vector3Data& v) {
        static constexpr Field<Vector3Data> kFields[] = {
            {"x", [](RecordReader& r, Vector3Data& v, std::string_view k) { v.x = r.Float(k); }},
            {"y", [](RecordReader& r, Vector3Data& v, std::string_view k) { v.y = r.Float(k); }},
            {"z", [](RecordReader& r, Vector3Data& v, std::string_view k) { v.z = r.Float(k); }},
        };
        Members<kFields>(v);
    }

    Vector4Data Vector4(std::string_view key) {
        static constexpr Field<Vector4Data> kFields[] = {
            {"w", [](RecordReader& r, Vector4Data& v, std::string_view k) { v.w = r.Float(k); }},
            {"x", [](RecordReader& r, Vector4Data& v, std::string_view k) { v.x = r.Float(k); }},
            {"y", [](RecordReader& r, Vector4Data& v, std::string_view k) { v.y = r.Float(k); }},
            {"z", [](RecordReader& r, Vector4Data& v, std::string_view k) { v.z = r.Float(k); }},
        };
        Vector4Data v;
        if (Begin(Kind::Object, key, "an object")) Members<kFields>(v);
        return v;
    }

    StringList Strings(std::string_view key) {
        StringList out;
        if (!Begin(Kind::List, key, "a list")) return out;
        Items([&] {
            Kind kind = NextScalar();
            if (kind == Kind::String) {
                NoteRepaired(key);
                out.emplace_back(std::string(in.string()));
            } else {
                if (kind != Kind::Null) Note(key, "a list of strings", kind);
                out.emplace_back(std::nullopt);
            }
        });
        return out;
    }

    template <class E>
    std::vector<E> Enums(std::string_view key) {
        std::vector<E> out;
        if (Begin(Kind::List, key, "a list")) Items([&] { out.push_back(Enum<E>(key)); });
        return out;
    }

    // A list whose object items are read by read(item), and whose other items are noted and skipped
    // or, when `strict`, fail the read.
    template <class T, class Read>
    std::optional<std::vector<T>> Objects(std::string_view key, bool strict, Read read) {
        if (!Begin(Kind::List, key, "a list")) return std::nullopt;
        std::vector<T> out;
        Items([&] {
            Kind kind = in.Next();
            if (kind == Kind::Object) {
                read(out.emplace_back());
                return;
            }
            in.SkipRest(kind);
            if (strict) {
                FailKind(key, "a list of objects", kind);
            } else {
                Note(key, "a list of objects", kind);
            }
        });
        return out;
    }

    std::optional<std::vector<Vector3Data>> Points(std::string_view key) {
        return Objects<Vector3Data>(key, false, [&](Vector3Data& v) { Xyz(v); });
    }

    void Line(LineData& line) {
        static constexpr Field<LineData> kFields[] = {
            {"thickness", [](RecordReader& r, LineData& l, std::string_view k) { l.thickness = r.Float(k); }},
            {"color", [](RecordReader& r, LineData& l, std::string_view k) { l.color = r.Vector4(k); }},
            {"points", [](RecordReader& r, LineData& l, std::string_view k) { l.points = r.Points(k); }},
            {"zIndex", [](RecordReader& r, LineData& l, std::string_view k) { l.zIndex = r.Int(k); }},
            {"simplified",
             [](RecordReader& r, LineData& l, std::string_view k) { l.simplified = r.Bool(k); }},
            {"fill", [](RecordReader& r, LineData& l, std::string_view k) { l.fill = r.Bool(k); }},
            {"taper", [](RecordReader& r, LineData& l, std::string_view k) { l.taper = r.Bool(k); }},
        };
        Members<kFields>(line);
    }

    // The members of a drawing object just begun.
    void Drawing(DrawingData& d) {
        static constexpr Field<DrawingData> kFields[] = {
            {"type",
             [](RecordReader& r, DrawingData& d, std::string_view k) { d.type = r.Enum<DrawingType>(k); }},
            {"lastModified",
             [](RecordReader& r, DrawingData& d, std::string_view k) { d.lastModified = r.Date(k); }},
            {"name", [](RecordReader& r, DrawingData& d, std::string_view k) { d.name = r.String(k); }},
            {"lines",
             [](RecordReader& r, DrawingData& d, std::string_view k) {
                 d.lines = r.Objects<LineData>(k, true, [&](LineData& line) { r.Line(line); });
             }},
        };
        if (!(Members<kFields>(d) & 2)) d.lastModified = JsonConvert::RandomDate();
    }

    std::optional<std::vector<DrawingData>> Drawings(std::string_view key) {
        return Objects<DrawingData>(key, false, [&](DrawingData& d) { Drawing(d); });
    }

    std::optional<DrawingSet> DrawingsBySlot(std::string_view key) {
        if (!Begin(Kind::Object, key, "an object")) return std::nullopt;
        DrawingSet set;
        // Every member counts, in text order; two naming the same number keep the later drawing, in
        // the first one's place.
        Frame frame(*this);
        std::string why;
        for (std::string_view name; in.NextMember(name); ++frame.index) {
            std::optional<int16_t> slot = SlotNumber(name, why);
            std::string member(name);
            Kind kind = in.Next();
            if (kind != Kind::Object) {
                in.SkipRest(kind);
                Note(std::string(key) + "." + member, "an object", kind);
                continue;
            }
            DrawingData drawing;
            Drawing(drawing);
            if (slot) {
                if (set.Contains(*slot)) {
                    NoteText("\"" + std::string(key) + "\" names slot " + std::to_string(*slot) +
                             " twice (the second time as \"" + member + "\"): the later drawing is kept");
                }
                set.Set(*slot, std::move(drawing));
            } else {
                // After the drawing's own notes: the drawing is read before its slot name.
                Frame after(*this, kElsewhere);
                Fail(why);
            }
        }
        return set;
    }

private:
    template <const auto& kFields, class Record, size_t... I>
    void ReadField(Record& record, size_t f, std::index_sequence<I...>) {
        ((f == I ? kFields[I].read(*this, record, kFields[I].name) : void()), ...);
    }

    struct Event {
        std::vector<uint32_t> path;
        std::string text;
        bool failure = false;
        bool dropped = false;
    };

    void Add(std::string text, bool failure) {
        Event e{{}, std::move(text), failure};
        for (const Frame* f = _top; f; f = f->parent) e.path.push_back(f->index);
        std::reverse(e.path.begin(), e.path.end());
        _events.push_back(std::move(e));
    }

    std::vector<Event> _events;
    Frame* _top = nullptr;
};

// The record of a text whose top is an object: read(reader, record) fills it from the object's
// members, then the notes are given and the first failure thrown. A text too large, malformed or
// holding no object gives nullopt and `why`, and is marked for the caller (JsonReadNotes).
template <class Record, class Read>
std::optional<Record> ReadRecord(std::string_view text, Record record, std::string& why, Read read) {
    if (text.size() > JsonText::kMaxTextBytes) {
        why = "text larger than " + std::to_string(JsonText::kMaxTextBytes >> 20) + " MiB";
        JsonReadNotes::NoteNoObject(why);
        return std::nullopt;
    }
    RecordReader r(text);
    Kind top = r.in.Next();
    if (top == Kind::Object) read(r, record);
    if (top != Kind::Object || r.in.failed()) {
        r.in.SkipRest(top);
        why = r.in.failed() ? r.in.error() : std::string("the text holds ") + ToString(top);
        JsonReadNotes::NoteNoObject(why);
        return std::nullopt;
    }
    r.GiveNotes();
    return record;
}

}  // namespace

// ---- notes of members read as their default

JsonReadNotes::JsonReadNotes() : _outer(tCurrentNotes) { tCurrentNotes = this; }

JsonReadNotes::~JsonReadNotes() { tCurrentNotes = _outer; }

void JsonReadNotes::Note(std::string_view key, const char* expected, JsonValue::Kind found) {
    NoteLine(ShouldBe(key, expected, found));
}

void JsonReadNotes::NoteLine(std::string line) {
    if (tCurrentNotes) {
        tCurrentNotes->_members.push_back(std::move(line));
    } else {
        engine::Log::Warning("JSON member not read as stored: " + line);
    }
}

void JsonReadNotes::NoteNoObject(std::string why) {
    if (!tCurrentNotes) return;
    tCurrentNotes->_noObject = true;
    tCurrentNotes->_why = std::move(why);
}

// ---- single values of a tree

namespace {
const JsonValue* Entry(const JsonObject* map, std::string_view key) {
    if (!map) throw JsonReadError("no object to read \"" + std::string(key) + "\" from");
    return map->Find(key);
}

int64_t IntegerOf(const JsonValue& v, std::string_view key) {
    if (const int64_t* i = v.AsInteger()) return *i;
    throw JsonReadError(ShouldBe(key, "an integer", v.kind()));
}
}  // namespace

bool JsonConvert::SafeGetBool(const JsonObject* map, std::string_view key) {
    const JsonValue* v = Entry(map, key);
    if (!v) return false;
    if (const bool* b = v->AsBool()) return *b;
    throw JsonReadError(ShouldBe(key, "a boolean", v->kind()));
}

std::optional<std::string> JsonConvert::SafeGetString(const JsonObject* map, std::string_view key) {
    const JsonValue* v = Entry(map, key);
    if (!v) return std::nullopt;
    if (const std::string* s = v->AsString()) return *s;
    if (!v->IsNull()) JsonReadNotes::Note(key, "a string", v->kind());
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
    throw JsonReadError(ShouldBe(key, "a float", v->kind()));
}

DateTime JsonConvert::SafeGetDate(const JsonObject* map, std::string_view key) {
    const JsonValue* v = Entry(map, key);
    const std::string* s = v ? v->AsString() : nullptr;
    if (v && !s && !v->IsNull()) JsonReadNotes::Note(key, "a date", v->kind());
    if (!s || s->empty()) return RandomDate();
    return ReadDateText(*s);
}

DateTime JsonConvert::RandomDate() {
    uint64_t bits = RandomSource() ? RandomSource()() : DefaultGenerator()();
    int64_t ms = static_cast<int64_t>(bits % 2147483647u);
    return *DateTime::UnixEpoch().AddMilliseconds(ms);
}

void JsonConvert::SetRandomSource(std::function<uint64_t()> source) { RandomSource() = std::move(source); }

// ---- record readers

DrawingData JsonConvert::DeserializeDrawingData(std::string_view text) {
    std::string why;
    auto d = ReadRecord(text, DrawingData{}, why, [](RecordReader& r, DrawingData& d) { r.Drawing(d); });
    return d ? std::move(*d) : DrawingData{};
}

SaveData JsonConvert::DeserializeSaveData(std::string_view text) {
    using F = Field<SaveData>;
    using R = RecordReader;
    using K = std::string_view;
    static constexpr F kFields[] = {
        {"collectedHuelings", [](R& r, SaveData& d, K k) { d.collectedHuelings = r.Enums<OlvexColor>(k); }},
        {"collectedDevStickmenLevels",
         [](R& r, SaveData& d, K k) { d.collectedDevStickmenLevels = r.Enums<LevelID>(k); }},
        {"collectedHeartCrystals",
         [](R& r, SaveData& d, K k) { d.collectedHeartCrystals = r.Enums<LevelID>(k); }},
        {"collectedPencils", [](R& r, SaveData& d, K k) { d.collectedPencils = r.Enums<DrawingType>(k); }},
        {"collectedPuzzlePieces",
         [](R& r, SaveData& d, K k) { d.collectedPuzzlePieces = r.Enums<PuzzlePieceID>(k); }},
        {"collectedAchievements",
         [](R& r, SaveData& d, K k) { d.collectedAchievements = r.Enums<GameAchievement>(k); }},
        {"collectedSecretStickmen", [](R& r, SaveData& d, K k) { d.collectedSecretStickmen = r.Strings(k); }},
        {"collectionsComplete", [](R& r, SaveData& d, K k) { d.collectionsComplete = r.Bool(k); }},
        {"cutscenesSeen", [](R& r, SaveData& d, K k) { d.cutscenesSeen = r.Strings(k); }},
        {"evilDefeated", [](R& r, SaveData& d, K k) { d.evilDefeated = r.Bool(k); }},
        {"friendSaved", [](R& r, SaveData& d, K k) { d.friendSaved = r.Bool(k); }},
        {"graphicsLevel", [](R& r, SaveData& d, K k) { d.graphicsLevel = r.Enum<GraphicsLevel>(k); }},
        {"introComplete", [](R& r, SaveData& d, K k) { d.introComplete = r.Bool(k); }},
        {"lastLevel", [](R& r, SaveData& d, K k) { d.lastLevel = r.Int(k); }},
        {"levelsUnlocked", [](R& r, SaveData& d, K k) { d.levelsUnlocked = r.Int(k); }},
        {"musicVolume", [](R& r, SaveData& d, K k) { d.musicVolume = r.Float(k); }},
        {"selectedFriend", [](R& r, SaveData& d, K k) { d.selectedFriend = r.Short(k); }},
        {"selectedKey", [](R& r, SaveData& d, K k) { d.selectedKey = r.Short(k); }},
        {"selectedPickaxe", [](R& r, SaveData& d, K k) { d.selectedPickaxe = r.Short(k); }},
        {"selectedSketchbookTab",
         [](R& r, SaveData& d, K k) { d.selectedSketchbookTab = r.Enum<DrawingType>(k); }},
        {"selectedStickman", [](R& r, SaveData& d, K k) { d.selectedStickman = r.Short(k); }},
        {"selectedSword", [](R& r, SaveData& d, K k) { d.selectedSword = r.Short(k); }},
        {"selectedTool", [](R& r, SaveData& d, K k) { d.selectedTool = r.Enum<ToolType>(k); }},
        {"sharingExplained", [](R& r, SaveData& d, K k) { d.sharingExplained = r.Bool(k); }},
        {"hasShared", [](R& r, SaveData& d, K k) { d.hasShared = r.Bool(k); }},
        {"sketchbookCollected", [](R& r, SaveData& d, K k) { d.sketchbookCollected = r.Bool(k); }},
        {"soundVolume", [](R& r, SaveData& d, K k) { d.soundVolume = r.Float(k); }},
        {"timesOpened", [](R& r, SaveData& d, K k) { d.timesOpened = r.Int(k); }},
        {"lastCheckedForAchievements",
         [](R& r, SaveData& d, K k) { d.lastCheckedForAchievements = r.Date(k); }},
        {"currentLanguage", [](R& r, SaveData& d, K k) { d.currentLanguage = r.Int(k); }},
    };
    constexpr int kDate = 28;
    // Every field takes its reader's default when its key is missing, not the constructor's.
    SaveData fresh;
    fresh.musicVolume = fresh.soundVolume = 0;
    fresh.lastLevel = 0;
    std::string why;
    auto d = ReadRecord(text, std::move(fresh), why, [](R& r, SaveData& d) {
        if (!(r.Members<kFields>(d) & (uint64_t{1} << kDate))) d.lastCheckedForAchievements = RandomDate();
    });
    return d ? std::move(*d) : SaveData{};
}

SkarrowData JsonConvert::DeserializeDLCData(std::string_view text) {
    // The room names are read into the record's place for them, then the rooms by those names.
    struct Read {
        SkarrowData d;
        StringList roomKeys;
        struct Room {
            std::string name;
            std::optional<std::vector<DrawingData>> drawings;
            RecordReader::Span span;
        };
        std::vector<Room> rooms;
    };
    using F = Field<Read>;
    using R = RecordReader;
    using K = std::string_view;
    static constexpr F kFields[] = {
        {"collectedHeartCrystals",
         [](R& r, Read& x, K k) { x.d.collectedHeartCrystals = r.Enums<LevelID>(k); }},
        {"collectedPencils", [](R& r, Read& x, K k) { x.d.collectedPencils = r.Enums<DrawingType>(k); }},
        {"completedPuzzles", [](R& r, Read& x, K k) { x.d.completedPuzzles = r.Strings(k); }},
        {"roomsVisited", [](R& r, Read& x, K k) { x.d.roomsVisited = r.Strings(k); }},
        {"lastRoom", [](R& r, Read& x, K k) { x.d.lastRoom = r.String(k); }},
        {"lastHealth", [](R& r, Read& x, K k) { x.d.lastHealth = r.Float(k); }},
        {"lastSpawn", [](R& r, Read& x, K k) { x.d.lastSpawn = r.Vector3(k); }},
        {"isHardcore", [](R& r, Read& x, K k) { x.d.isHardCore = r.Bool(k); }},
        {"gameTimeSeconds", [](R& r, Read& x, K k) { x.d.gameTimeSeconds = r.Float(k); }},
        {"roomDrawingKeys", [](R& r, Read& x, K k) { x.roomKeys = r.Strings(k); }},
    };
    constexpr uint32_t kRooms = std::size(kFields);
    constexpr std::string_view kRoomPrefix = "roomDrawings";
    Read fresh;
    fresh.d.roomsVisited.clear();
    std::string why;
    auto x = ReadRecord(text, std::move(fresh), why, [&](R& r, Read& x) {
        // Each room's list is read where it stands, kept with its notes.
        r.Members<kFields>(x, [&](std::string_view key) {
            if (key.substr(0, kRoomPrefix.size()) != kRoomPrefix) return false;
            std::string member(key);
            std::string name = member.substr(kRoomPrefix.size());
            auto room =
                std::find_if(x.rooms.begin(), x.rooms.end(), [&](const auto& y) { return y.name == name; });
            if (room == x.rooms.end()) room = x.rooms.insert(x.rooms.end(), {name, std::nullopt, {}});
            r.Drop(room->span);
            uint32_t from = r.Mark();
            room->drawings = r.Drawings(member);
            room->span = {from, r.Mark()};
            return true;
        });
        // Then taken up in the order of the names, once for each time a name is given; a list that
        // no name gives is not looked at.
        for (uint32_t k = 0; k < x.roomKeys.size(); ++k) {
            const std::optional<std::string>& name = x.roomKeys[k];
            if (!name) {
                R::Frame at(r, kRooms), item(r, k);
                r.Fail("\"roomDrawingKeys\" holds an item that is not a room name");
                break;
            }
            auto room =
                std::find_if(x.rooms.begin(), x.rooms.end(), [&](const auto& y) { return y.name == *name; });
            if (room == x.rooms.end()) {
                x.d.roomDrawings.Set(*name, std::nullopt);
                continue;
            }
            r.CopyTo(room->span, {kRooms, k});
            x.d.roomDrawings.Set(*name, room->drawings);
        }
        r.DropAt(R::kElsewhere);
    });
    return x ? std::move(x->d) : SkarrowData{};
}

DrawingSaveData JsonConvert::DeserializeDrawingSaveData(std::string_view text) {
    using F = Field<DrawingSaveData>;
    using R = RecordReader;
    using K = std::string_view;
    static constexpr F kFields[] = {
        {"friends", [](R& r, DrawingSaveData& d, K k) { d.friends = r.DrawingsBySlot(k); }},
        {"keys", [](R& r, DrawingSaveData& d, K k) { d.keys = r.DrawingsBySlot(k); }},
        {"pickaxes", [](R& r, DrawingSaveData& d, K k) { d.pickaxes = r.DrawingsBySlot(k); }},
        {"stickmen", [](R& r, DrawingSaveData& d, K k) { d.stickmen = r.DrawingsBySlot(k); }},
        {"swords", [](R& r, DrawingSaveData& d, K k) { d.swords = r.DrawingsBySlot(k); }},
    };
    DrawingSaveData fresh;
    fresh.friends = fresh.keys = fresh.pickaxes = fresh.stickmen = fresh.swords = std::nullopt;
    std::string why;
    auto d = ReadRecord(text, std::move(fresh), why, [](R& r, DrawingSaveData& d) { r.Members<kFields>(d); });
    if (!d) throw JsonReadError("the drawing record is not a JSON object: " + why);
    return std::move(*d);
}

AssetBundleInfo JsonConvert::DeserializeBundleInfo(std::string_view text) {
    using F = Field<AssetBundleInfo>;
    using R = RecordReader;
    using K = std::string_view;
    static constexpr F kFields[] = {
        {"version", [](R& r, AssetBundleInfo& d, K k) { d.version = r.String(k); }},
        {"url", [](R& r, AssetBundleInfo& d, K k) { d.url = r.String(k); }},
        {"crc", [](R& r, AssetBundleInfo& d, K k) { d.crc = r.UInt(k); }},
    };
    std::string why;
    auto d =
        ReadRecord(text, AssetBundleInfo{}, why, [](R& r, AssetBundleInfo& d) { r.Members<kFields>(d); });
    return d ? std::move(*d) : AssetBundleInfo{};
}

}  // namespace game
