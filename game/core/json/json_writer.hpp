#pragma once
// Writes the compact JSON text of the saved formats straight into a string: no white space, members in
// the order written, floats in their shortest exact general form with a point, and every character
// outside printable ASCII as a lowercase \u escape of its UTF-16 units.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/records/date_time.hpp"

namespace game {

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginList();
    void EndList();
    void Key(std::string_view key);

    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void UInt(uint64_t value);
    // NaN and infinities have no JSON form and would spoil the whole record when read back, so they are
    // written as 0.0 with a warning.
    void Float(float value);
    void String(std::string_view value);
    void String(const std::optional<std::string>& value);  // null when absent
    void Date(const DateTime& value);

    const std::string& text() const { return _out; }
    std::string Take() { return std::move(_out); }

    // The pieces, for callers that build text themselves. AppendFloat returns false, writing nothing,
    // for a value that is not finite.
    static bool AppendFloat(std::string& out, float value);
    static void AppendString(std::string& out, std::string_view value);

private:
    void BeforeValue();
    std::string _out;
    bool _needComma = false;
};

}  // namespace game
