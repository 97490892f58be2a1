#include "game/core/json/json_value.hpp"

#include <charconv>

#include "game/core/json/utf8.hpp"

namespace game {

const JsonValue* JsonObject::Find(std::string_view key) const {
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->key == key) return &it->value;
    return nullptr;
}

const char* ToString(JsonValue::Kind kind) {
    switch (kind) {
        case JsonValue::Kind::Null:
            return "null";
        case JsonValue::Kind::Bool:
            return "a boolean";
        case JsonValue::Kind::Integer:
            return "an integer";
        case JsonValue::Kind::Float:
            return "a float";
        case JsonValue::Kind::String:
            return "a string";
        case JsonValue::Kind::List:
            return "a list";
        case JsonValue::Kind::Object:
            return "an object";
    }
    return "?";
}

namespace {

// Recursive descent over the text. Children of a container are gathered on shared stacks and moved
// into a vector of the exact size when the container closes, so each container costs one allocation.
class Reader {
public:
    explicit Reader(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    bool ReadValue(JsonValue& out, int depth) {
        SkipSpace();
        if (_p == _end) return Fail("unexpected end of text");
        switch (*_p) {
            case '{':
                return ReadObject(out, depth + 1);
            case '[':
                return ReadList(out, depth + 1);
            case '"': {
                std::string s;
                if (!ReadString(s)) return false;
                out = JsonValue(std::move(s));
                return true;
            }
            case 't':
                return ReadLiteral("true", out, JsonValue(true));
            case 'f':
                return ReadLiteral("false", out, JsonValue(false));
            case 'n':
                return ReadLiteral("null", out, JsonValue());
            default:
                return ReadNumber(out);
        }
    }

    std::string error;
    size_t Offset(const char* begin) const { return static_cast<size_t>(_p - begin); }

private:
    bool Fail(const char* what) {
        if (error.empty()) error = what;
        return false;
    }

    void SkipSpace() {
        while (_p != _end && (*_p == ' ' || *_p == '\t' || *_p == '\n' || *_p == '\r')) ++_p;
    }

    bool ReadLiteral(std::string_view word, JsonValue& out, JsonValue value) {
        if (static_cast<size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word)
            return Fail("unexpected character");
        _p += word.size();
        out = std::move(value);
        return true;
    }

    bool ReadObject(JsonValue& out, int depth) {
        if (depth > JsonText::kMaxDepth) return Fail("nesting deeper than 64");
        ++_p;  // {
        size_t base = _members.size();
        SkipSpace();
        if (_p != _end && *_p == '}') {
            ++_p;
        } else {
            for (;;) {
                SkipSpace();
                if (_p == _end || *_p != '"') return Fail("expected a member name");
                std::string key;
                if (!ReadString(key)) return false;
                SkipSpace();
                if (_p == _end || *_p != ':') return Fail("expected ':'");
                ++_p;
                JsonValue value;
                // A nested container gathers its own children above `base` and clears them again.
                if (!ReadValue(value, depth)) return false;
                _members.push_back(JsonMember{std::move(key), std::move(value)});
                SkipSpace();
                if (_p != _end && *_p == ',') {
                    ++_p;
                    continue;
                }
                if (_p != _end && *_p == '}') {
                    ++_p;
                    break;
                }
                return Fail("expected ',' or '}'");
            }
        }
        JsonObject object;
        object.members.assign(std::make_move_iterator(_members.begin() + static_cast<std::ptrdiff_t>(base)),
                              std::make_move_iterator(_members.end()));
        _members.resize(base);
        out = JsonValue(std::move(object));
        return true;
    }

    bool ReadList(JsonValue& out, int depth) {
        if (depth > JsonText::kMaxDepth) return Fail("nesting deeper than 64");
        ++_p;  // [
        size_t base = _items.size();
        SkipSpace();
        if (_p != _end && *_p == ']') {
            ++_p;
        } else {
            for (;;) {
                JsonValue value;
                if (!ReadValue(value, depth)) return false;
                _items.push_back(std::move(value));
                SkipSpace();
                if (_p != _end && *_p == ',') {
                    ++_p;
                    continue;
                }
                if (_p != _end && *_p == ']') {
                    ++_p;
                    break;
                }
                return Fail("expected ',' or ']'");
            }
        }
        JsonList list(std::make_move_iterator(_items.begin() + static_cast<std::ptrdiff_t>(base)),
                      std::make_move_iterator(_items.end()));
        _items.resize(base);
        out = JsonValue(std::move(list));
        return true;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Four hex digits after "\u"; -1 when they are not.
    int ReadUnit() {
        if (_end - _p < 4) return -1;
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            int h = Hex(_p[i]);
            if (h < 0) return -1;
            v = v * 16 + h;
        }
        _p += 4;
        return v;
    }

    bool ReadString(std::string& out) {
        ++_p;  // opening quote
        for (;;) {
            const char* run = _p;
            while (_p != _end && *_p != '"' && *_p != '\\' && static_cast<unsigned char>(*_p) >= 0x20 &&
                   static_cast<unsigned char>(*_p) < 0x80)
                ++_p;
            out.append(run, static_cast<size_t>(_p - run));
            if (_p == _end) return Fail("unterminated string");
            unsigned char c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                ++_p;
                return true;
            }
            if (c < 0x20) return Fail("control character in string");
            if (c >= 0x80) {
                // Text that is not valid UTF-8 reads as the replacement character, one per bad byte.
                size_t used = 0;
                char32_t cp = Utf8::Decode(_p, static_cast<size_t>(_end - _p), used);
                Utf8::Append(out, cp);
                _p += used;
                continue;
            }
            ++_p;  // backslash
            if (_p == _end) return Fail("unterminated string");
            char e = *_p++;
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    int unit = ReadUnit();
                    if (unit < 0) return Fail("bad \\u escape");
                    char32_t cp = static_cast<char32_t>(unit);
                    if (unit >= 0xD800 && unit <= 0xDBFF && _end - _p >= 6 && _p[0] == '\\' && _p[1] == 'u') {
                        const char* back = _p;
                        _p += 2;
                        int low = ReadUnit();
                        if (low >= 0xDC00 && low <= 0xDFFF) {
                            cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                 (static_cast<char32_t>(low) - 0xDC00);
                        } else {
                            _p = back;  // not a pair: the next escape stands on its own
                        }
                    }
                    // A surrogate left unpaired has no UTF-8 form.
                    if (cp >= 0xD800 && cp <= 0xDFFF) cp = Utf8::kReplacement;
                    Utf8::Append(out, cp);
                    break;
                }
                default:
                    return Fail("bad escape");
            }
        }
    }

    // The number's own text decides its kind: no point, an integer (0 when it is not one, as 1e5 or
    // one past the 64-bit range); a point, a float (0 when out of the float range).
    bool ReadNumber(JsonValue& out) {
        const char* start = _p;
        const char* q = _p;
        if (q != _end && *q == '-') ++q;
        auto digits = [&] {
            const char* d = q;
            while (q != _end && *q >= '0' && *q <= '9') ++q;
            return q - d;
        };
        if (q == _end || *q < '0' || *q > '9') return Fail("unexpected character");
        if (*q == '0') {
            ++q;
        } else {
            digits();
        }
        bool point = false;
        if (q != _end && *q == '.') {
            ++q;
            point = true;
            if (digits() == 0) return Fail("bad number");
        }
        if (q != _end && (*q == 'e' || *q == 'E')) {
            ++q;
            if (q != _end && (*q == '+' || *q == '-')) ++q;
            if (digits() == 0) return Fail("bad number");
        }
        _p = q;
        if (point) {
            double d = 0;
            auto r = std::from_chars(start, q, d);
            if (r.ec != std::errc() || r.ptr != q) d = 0;
            out = JsonValue(d);
        } else {
            int64_t i = 0;
            auto r = std::from_chars(start, q, i);
            if (r.ec != std::errc() || r.ptr != q) i = 0;
            out = JsonValue(i);
        }
        return true;
    }

    const char* _p;
    const char* _end;
    std::vector<JsonMember> _members;
    std::vector<JsonValue> _items;
};

}  // namespace

std::optional<JsonValue> JsonText::Read(std::string_view text, std::string* error) {
    if (text.size() > kMaxTextBytes) {
        if (error) *error = "text larger than 16 MiB";
        return std::nullopt;
    }
    Reader reader(text);
    JsonValue value;
    if (!reader.ReadValue(value, 0)) {
        if (error) *error = reader.error + " at offset " + std::to_string(reader.Offset(text.data()));
        return std::nullopt;
    }
    return value;
}

}  // namespace game
