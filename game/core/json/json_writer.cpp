/*
 * Appends JSON text to one string as calls arrive, with a single flag, _needComma, deciding where
 * commas go. No stack of open containers is kept and nesting is not checked, so callers must pair
 * Begin with End and call Key before each object member's value. The static AppendFloat and
 * AppendString do the formatting and touch no writer state, which lets them work on any string.
 */
#include "game/core/json/json_writer.hpp"

#include <charconv>
#include <cmath>

#include "engine/object/log.hpp"
#include "game/core/json/utf8.hpp"

namespace game {

// Must run once before each value. For {"a":1,"b":2}, BeginObject and Key clear the flag, so 1
// gets no comma; writing 1 sets it, so the Key for b puts the comma first.
void JsonWriter::BeforeValue() {
    if (_needComma) _out += ',';
    _needComma = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    _out += '{';
    _needComma = false;
}

void JsonWriter::EndObject() {
    _out += '}';
    // Needed for an empty object, where the flag is still false from BeginObject; without it
    // [{},1] would lose its comma.
    _needComma = true;
}

void JsonWriter::BeginList() {
    BeforeValue();
    _out += '[';
    _needComma = false;
}

void JsonWriter::EndList() {
    _out += ']';
    _needComma = true;
}

void JsonWriter::Key(std::string_view key) {
    if (_needComma) _out += ',';
    AppendString(_out, key);
    _out += ':';
    // The value belongs directly after the colon, so its BeforeValue must not add a comma.
    _needComma = false;
}

void JsonWriter::Null() {
    BeforeValue();
    _out += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    _out += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
    BeforeValue();
    // The longest int64_t text takes 20 characters, sign included. to_chars adds no terminator,
    // hence the append up to r.ptr.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    _out.append(buf, r.ptr);
}

void JsonWriter::UInt(uint64_t value) {
    BeforeValue();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    _out.append(buf, r.ptr);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    if (!AppendFloat(_out, value)) {
        engine::Log::Warning("A float that is not a finite number was written as 0.0");
        // BeforeValue has already run and AppendFloat has added nothing, so a value must still be
        // written here to keep the text well formed.
        _out += "0.0";
    }
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendString(_out, value);
}

void JsonWriter::String(const std::optional<std::string>& value) {
    if (value) {
        // The explicit view selects the other overload; a plain std::string converts equally well
        // to either parameter type and the call would be ambiguous.
        String(std::string_view(*value));
    } else {
        Null();
    }
}

void JsonWriter::Date(const DateTime& value) {
    BeforeValue();
    _out += '"';
    value.AppendJsonText(_out);
    _out += '"';
}

bool JsonWriter::AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) return false;
    // Seven significant digits when they read back as the same float, else nine, which always do.
    char buf[32];
    // The precision chosen here also sets where exponent form begins. 1e7f survives seven digits
    // and becomes 1.0E+07, while 16777216 needs nine and stays 16777216.0.
    int precision = 7;
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
    float back = 0;
    std::from_chars(buf, r.ptr, back);
    if (back != value) {
        precision = 9;
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 8);
    }
    // buf holds [-]d.dddddde[+-]xx; take the digits and the exponent apart.
    const char* p = buf;
    bool negative = *p == '-';
    if (negative) ++p;
    char digits[16];
    int count = 0;
    while (*p != 'e') {
        if (*p != '.') digits[count++] = *p;
        ++p;
    }
    int exponent = 0;
    // from_chars accepts a minus but not a leading plus, so a plus is stepped over.
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exponent);
    while (count > 1 && digits[count - 1] == '0') --count;

    if (negative) out += '-';
    if (exponent < -4 || exponent >= precision) {  // below 0.0001, or too many digits
        // Exponent form, with a point in the mantissa so the text reads back as a float.
        out += digits[0];
        out += '.';
        if (count > 1) {
            out.append(digits + 1, static_cast<size_t>(count - 1));
        } else {
            out += '0';
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        int e = exponent < 0 ? -exponent : exponent;
        // Pads the exponent to at least two digits, as in 1.0E+07.
        if (e < 10) out += '0';
        out += std::to_string(e);
    } else if (exponent < 0) {
        out += "0.";
        // For 0.00012 the digits are 12 and the exponent is -4, so three zeros follow the point.
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits, static_cast<size_t>(count));
    } else {
        // Digits that run out before the point are filled with zeros: 1500 has digits 15 and whole
        // 4, giving 1500.0, while 12.5 has digits 125 and whole 2.
        int whole = exponent + 1;
        for (int i = 0; i < whole; ++i) out += i < count ? digits[i] : '0';
        out += '.';
        if (count > whole) {
            out.append(digits + whole, static_cast<size_t>(count - whole));
        } else {
            out += '0';
        }
    }
    return true;
}

void JsonWriter::AppendString(std::string& out, std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    auto unit = [&](uint32_t u) {
        char esc[6] = {'\\',        'u', kHex[(u >> 12) & 15], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15],
                       kHex[u & 15]};
        out.append(esc, 6);
    };
    out += '"';
    const char* p = value.data();
    const char* end = p + value.size();
    while (p != end) {
        // Printable ASCII is copied in whole runs; only the character that stops a run needs
        // escaping.
        const char* run = p;
        while (p != end && static_cast<unsigned char>(*p) >= 32 && static_cast<unsigned char>(*p) <= 126 &&
               *p != '"' && *p != '\\')
            ++p;
        out.append(run, static_cast<size_t>(p - run));
        if (p == end) break;
        unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
            case '"':
                out += "\\\"";
                ++p;
                continue;
            case '\\':
                out += "\\\\";
                ++p;
                continue;
            case '\b':
                out += "\\b";
                ++p;
                continue;
            case '\f':
                out += "\\f";
                ++p;
                continue;
            case '\n':
                out += "\\n";
                ++p;
                continue;
            case '\r':
                out += "\\r";
                ++p;
                continue;
            case '\t':
                out += "\\t";
                ++p;
                continue;
            default:
                break;
        }
        // Control characters without a short escape, byte 127 and non-ASCII bytes arrive here. The
        // loop advances by what Decode reports in used, so that must be at least 1 for it to end.
        size_t used = 0;
        char32_t cp = Utf8::Decode(p, static_cast<size_t>(end - p), used);
        p += used;
        // Code points beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600, whose upper
        // bits give d83d and lower ten give de00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    out += '"';
}

}  // namespace game
