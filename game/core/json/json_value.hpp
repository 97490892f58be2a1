#pragma once
// The plain-value tree that saved texts are read into: objects (members in text order; a key that
// occurs twice reads as its last value), lists, strings, booleans, null, and numbers, which are
// integers when their text holds no point and floats when it does. JsonText::Read turns text into it;
// the saved records are read without it (JsonPull), and it serves whoever needs a text whole.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class JsonValue;
struct JsonMember;

class JsonObject {
public:
    // Defined below JsonMember: the member type must be complete wherever these are made.
    JsonObject();
    ~JsonObject();
    JsonObject(const JsonObject&);
    JsonObject(JsonObject&&) noexcept;
    JsonObject& operator=(const JsonObject&);
    JsonObject& operator=(JsonObject&&) noexcept;

    std::vector<JsonMember> members;
    // The last member named `key`, or null.
    const JsonValue* Find(std::string_view key) const;
};

using JsonList = std::vector<JsonValue>;

class JsonValue {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Float, String, List, Object };

    JsonValue() = default;
    explicit JsonValue(bool b) : _v(b) {}
    explicit JsonValue(int64_t i) : _v(i) {}
    explicit JsonValue(double f) : _v(f) {}
    explicit JsonValue(std::string s) : _v(std::move(s)) {}
    explicit JsonValue(JsonList l) : _v(std::move(l)) {}
    explicit JsonValue(JsonObject o) : _v(std::move(o)) {}

    Kind kind() const { return static_cast<Kind>(_v.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    // Each accessor returns null when the value is of another kind.
    const bool* AsBool() const { return std::get_if<bool>(&_v); }
    const int64_t* AsInteger() const { return std::get_if<int64_t>(&_v); }
    const double* AsFloat() const { return std::get_if<double>(&_v); }
    const std::string* AsString() const { return std::get_if<std::string>(&_v); }
    const JsonList* AsList() const { return std::get_if<JsonList>(&_v); }
    const JsonObject* AsObject() const { return std::get_if<JsonObject>(&_v); }

private:
    std::variant<std::nullptr_t, bool, int64_t, double, std::string, JsonList, JsonObject> _v{nullptr};
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

inline JsonObject::JsonObject() = default;
inline JsonObject::~JsonObject() = default;
inline JsonObject::JsonObject(const JsonObject&) = default;
inline JsonObject::JsonObject(JsonObject&&) noexcept = default;
inline JsonObject& JsonObject::operator=(const JsonObject&) = default;
inline JsonObject& JsonObject::operator=(JsonObject&&) noexcept = default;

const char* ToString(JsonValue::Kind kind);

namespace JsonText {
// Texts from the gallery reach the reader too, so size and nesting are bounded: anything larger or
// deeper counts as malformed.
inline constexpr size_t kMaxTextBytes = size_t{256} * 1024 * 1024;
inline constexpr int kMaxDepth = 64;

// The first value of the text, or nullopt when the text is malformed (the reason goes to `error`).
std::optional<JsonValue> Read(std::string_view text, std::string* error = nullptr);
}  // namespace JsonText

}  // namespace game
