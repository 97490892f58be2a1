#pragma once
// A pull reader over JSON text: the caller asks for the next value, member or item and puts it
// straight into its own records, so no tree of the values is ever built. What the caller does not
// want it skips, checking it all the same, so a text is malformed for every caller exactly when it is
// malformed as a whole. After the first fault each call ends what it reads at once (no more members or
// items, null values); failed() then tells the caller to drop what it has read. Text after the first
// value is not looked at.
//
// Numbers take their kind from their own text: without a point an integer (0 when it is not one, as
// 1e5 or one past the 64-bit range), with a point a float (0 when out of the double range). Such a
// number, and a string whose bad bytes or lone surrogate escapes were read as U+FFFD, are marked, so
// that the caller can say that the value it keeps is not the one stored.
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "game/core/json/json_value.hpp"
#include "game/core/json/utf8.hpp"

namespace game {

class JsonPull {
public:
    using Kind = JsonValue::Kind;

    explicit JsonPull(std::string_view text)
        : _begin(text.data()), _p(text.data()), _end(text.data() + text.size()) {}

    // Reads the next value: a scalar whole (see the accessors), a list or object up to its opening
    // (then NextItem or NextMember until they answer false). Null after a fault.
    Kind Next() {
        if (_p == _end || Space(*_p)) {
            SkipSpace();
            if (_p == _end) return Fail("unexpected end of text"), Kind::Null;
        }
        switch (*_p) {
            case '{':
                return Open(Kind::Object);
            case '[':
                return Open(Kind::List);
            case '"':
                return ReadString(_string) ? Kind::String : Kind::Null;
            case 't':
                return Literal("true") ? (_bool = true, Kind::Bool) : Kind::Null;
            case 'f':
                return Literal("false") ? (_bool = false, Kind::Bool) : Kind::Null;
            case 'n':
                Literal("null");
                return Kind::Null;
            default:
                return ReadNumber();
        }
    }

    // The scalar Next read last; a string is valid until the next call.
    bool boolean() const { return _bool; }
    int64_t integer() const { return _integer; }
    double number() const { return _number; }
    std::string_view string() const { return _string; }
    // Whether the number read last was replaced by 0 (see the top), and its text as written.
    bool numberReplaced() const { return _numberReplaced; }
    std::string_view numberText() const { return _numberText; }
    // Whether the string read last (a value or a member name) had U+FFFD put in for what had no
    // character: bytes that are not UTF-8, or a surrogate escape without its pair.
    bool stringRepaired() const { return _stringRepaired; }

    // In an object: the next member's name (valid until the next call), or false at the object's end.
    bool NextMember(std::string_view& key) {
        if (!Continue('}', "expected ',' or '}'")) return false;
        if (!At('"')) return Fail("expected a member name");
        if (!ReadString(key)) return false;
        if (!At(':')) return Fail("expected ':'");
        ++_p;
        return true;
    }

    // In a list: true when another item follows (read it with Next or Skip), false at the list's end.
    bool NextItem() { return Continue(']', "expected ',' or ']'"); }

    // Skips the next value whole, checking it as if it were read.
    void Skip() { SkipRest(Next()); }
    // Skips the rest of a value Next has just begun: the members or items of a container, nothing
    // of a scalar.
    void SkipRest(Kind begun) {
        if (begun == Kind::Object) {
            for (std::string_view key; NextMember(key);) Skip();
        } else if (begun == Kind::List) {
            while (NextItem()) Skip();
        }
    }

    bool failed() const { return !_error.empty(); }
    // The first fault and where it was, as "reason at offset N".
    std::string error() const { return _error + " at offset " + std::to_string(_errorAt - _begin); }

private:
    bool Fail(const char* what) {
        if (_error.empty()) {
            _error = what;
            _errorAt = _p;
        }
        // Nothing more is read: every later call meets the end of the text.
        _p = _end;
        return false;
    }

    static bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // Whether `c` comes next, white space skipped. Saved texts have none, so the first test mostly
    // decides.
    bool At(char c) {
        if (_p != _end && *_p == c) return true;
        SkipSpace();
        return _p != _end && *_p == c;
    }

    void SkipSpace() {
        while (_p != _end && Space(*_p)) ++_p;
    }

    Kind Open(Kind kind) {
        if (_depth >= JsonText::kMaxDepth) return Fail("nesting deeper than 64"), Kind::Null;
        ++_depth;
        ++_p;
        _opened = true;
        return kind;
    }

    // Before a member or item: the closing character, or the comma after the one before. The first
    // one needs no comma; whatever stands there is read as it.
    bool Continue(char close, const char* expected) {
        bool first = _opened;
        _opened = false;
        if (!first && _p != _end && *_p == ',') {
            ++_p;
            return true;
        }
        SkipSpace();
        if (_p != _end && *_p == close) {
            ++_p;
            --_depth;
            return false;
        }
        if (first) return !failed();
        if (_p != _end && *_p == ',') {
            ++_p;
            return true;
        }
        return Fail(expected);
    }

    bool Literal(std::string_view word) {
        if (static_cast<size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word)
            return Fail("unexpected character");
        _p += word.size();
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

    static bool Plain(char c) {
        auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    }

    // A string without escapes or bytes past ASCII is seen where it lies; any other is decoded into
    // the reader's own buffer.
    bool ReadString(std::string_view& out) {
        _stringRepaired = false;
        ++_p;  // opening quote
        const char* run = _p;
        while (_p != _end && Plain(*_p)) ++_p;
        if (_p != _end && *_p == '"') {
            out = std::string_view(run, static_cast<size_t>(_p - run));
            ++_p;
            return true;
        }
        return ReadDecoded(run, out);
    }

    // Kept out of line, so that the plain case above stays small enough to sit in every caller.
    [[gnu::noinline]] bool ReadDecoded(const char* run, std::string_view& out) {
        _decoded.assign(run, static_cast<size_t>(_p - run));
        if (!Decode(_decoded)) return false;
        out = _decoded;
        return true;
    }

    bool Decode(std::string& out) {
        for (;;) {
            const char* run = _p;
            while (_p != _end && Plain(*_p)) ++_p;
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
                if (cp == Utf8::kReplacement && !Utf8::IsReplacementText(_p, used)) _stringRepaired = true;
                Utf8::Append(out, cp);
                _p += used;
                continue;
            }
            ++_p;  // backslash
            if (_p == _end) return Fail("unterminated string");
            char e = *_p++;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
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
                    if (cp >= 0xD800 && cp <= 0xDFFF) {
                        cp = Utf8::kReplacement;
                        _stringRepaired = true;
                    }
                    Utf8::Append(out, cp);
                    break;
                }
                default:
                    return Fail("bad escape");
            }
        }
    }

    // The run of decimal digits that begins the 8 bytes at `p`: how many there are (0 to 8), and
    // their value, found without a branch per digit (the lengths vary from number to number).
    static int DigitRun(const char* p, uint64_t& value) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
        uint64_t x = v ^ 0x3030303030303030;  // a digit byte becomes its value
        uint64_t other = (((x & 0x7F7F7F7F7F7F7F7F) + 0x7676767676767676) | x) & 0x8080808080808080;
        int n = other ? __builtin_ctzll(other) >> 3 : 8;
        if (n == 0) {
            value = 0;
            return 0;
        }
        // The run's digits at the top, zeros before them, then all eight combined at once.
        uint64_t d = x << (8 * (8 - n));
        d = (d * 10) + (d >> 8);
        d = (((d & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
             (((d >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >>
            32;
        value = d;
        return n;
    }

    // The common number, with room after it in the text: an optional sign, up to 7 digits, and
    // optionally a point and up to 15 more, no exponent. Read without testing for the text's end; then
    // the digits as an integer and one exact power of ten give the correctly rounded double in one
    // step, as the full conversion would. Anything else is left to ReadNumber.
    bool ReadShortNumber(Kind& kind) {
        static constexpr uint64_t kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
        static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const char* q = _p;
        bool negative = *q == '-';
        q += negative;
        uint64_t mantissa;
        int n;
        if (*q >= '0' && *q <= '9' && q[1] == '.') {  // one digit before the point, the most common
            mantissa = static_cast<uint64_t>(*q - '0');
            n = 1;
        } else {
            n = DigitRun(q, mantissa);
            if (n == 0 || n == 8 || (n > 1 && *q == '0')) return false;
        }
        q += n;
        if (*q == '.') {
            ++q;
            uint64_t run;
            int fraction = DigitRun(q, run);
            if (fraction == 0) return false;
            mantissa = mantissa * kScale[fraction] + run;
            q += fraction;
            if (fraction == 8) {
                int more = DigitRun(q, run);
                // More digits still, or too many for the mantissa: the full reading.
                if (more == 8 || n + 8 + more > 19) return false;
                mantissa = mantissa * kScale[more] + run;
                q += more;
                fraction += more;
            }
            // Past 2^53 the integer is not exact as a double, nor then the quotient.
            if (*q == 'e' || *q == 'E' || mantissa > (uint64_t{1} << 53)) return false;
            _number = static_cast<double>(mantissa) / kPowers[fraction];
            if (negative) _number = -_number;
            kind = Kind::Float;
        } else {
            if (*q == 'e' || *q == 'E') return false;
            _integer = negative ? -static_cast<int64_t>(mantissa) : static_cast<int64_t>(mantissa);
            kind = Kind::Integer;
        }
        _numberText = std::string_view(_p, static_cast<size_t>(q - _p));
        _p = q;
        return true;
    }

    Kind ReadNumber() {
        Kind kind;
        _numberReplaced = false;
        if (_end - _p >= 32 && ReadShortNumber(kind)) return kind;
        const char* start = _p;
        const char* q = _p;
        if (q != _end && *q == '-') ++q;
        auto digits = [&] {
            const char* d = q;
            while (q != _end && *q >= '0' && *q <= '9') ++q;
            return q - d;
        };
        if (q == _end || *q < '0' || *q > '9') return Fail("unexpected character"), Kind::Null;
        if (*q == '0') {
            ++q;
        } else {
            digits();
        }
        bool point = false;
        if (q != _end && *q == '.') {
            ++q;
            point = true;
            if (digits() == 0) return Fail("bad number"), Kind::Null;
        }
        if (q != _end && (*q == 'e' || *q == 'E')) {
            ++q;
            if (q != _end && (*q == '+' || *q == '-')) ++q;
            if (digits() == 0) return Fail("bad number"), Kind::Null;
        }
        _p = q;
        _numberText = std::string_view(start, static_cast<size_t>(q - start));
        if (point) {
            auto r = std::from_chars(start, q, _number);
            if (r.ec != std::errc() || r.ptr != q) _number = 0, _numberReplaced = true;
            return Kind::Float;
        }
        auto r = std::from_chars(start, q, _integer);
        if (r.ec != std::errc() || r.ptr != q) _integer = 0, _numberReplaced = true;
        return Kind::Integer;
    }

    const char* _begin;
    const char* _p;
    const char* _end;
    int _depth = 0;
    bool _opened = false;  // a container was just opened: no comma before its first member or item
    bool _bool = false;
    int64_t _integer = 0;
    double _number = 0;
    std::string_view _string;
    std::string_view _numberText;
    bool _numberReplaced = false;
    bool _stringRepaired = false;
    std::string _decoded;
    std::string _error;
    const char* _errorAt = nullptr;
};

}  // namespace game
