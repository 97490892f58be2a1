/*
 * Builds a JsonValue tree from text by recursive descent: Read checks the size, then Build pulls
 * values from one JsonPull and nests them as they come. Build returns no status, so a failure
 * stays recorded in the JsonPull until Read looks at it, and a partly built tree is then
 * discarded.
 */
#include "game/core/json/json_value.hpp"

#include "game/core/json/json_pull.hpp"

namespace game {

// Searches from the back so the last duplicate wins: for {"a":1,"a":2} the result points at 2. The
// pointer refers into members and dangles once that vector reallocates or the object dies.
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

// Depth is bounded by the reader, so following it here is safe.
void Build(JsonPull& in, JsonValue& out) {
    switch (in.Next()) {
        case JsonValue::Kind::Object: {
            JsonObject object;
            for (std::string_view key; in.NextMember(key);) {
                // The key is copied before Build moves the reader on. The reference survives the
                // recursion because nested calls append only to their own local containers.
                JsonMember& member = object.members.emplace_back(JsonMember{std::string(key), JsonValue()});
                Build(in, member.value);
            }
            out = JsonValue(std::move(object));
            return;
        }
        case JsonValue::Kind::List: {
            JsonList list;
            while (in.NextItem()) Build(in, list.emplace_back());
            out = JsonValue(std::move(list));
            return;
        }
        case JsonValue::Kind::String:
            out = JsonValue(std::string(in.string()));
            return;
        case JsonValue::Kind::Bool:
            out = JsonValue(in.boolean());
            return;
        case JsonValue::Kind::Integer:
            out = JsonValue(in.integer());
            return;
        case JsonValue::Kind::Float:
            out = JsonValue(in.number());
            return;
        case JsonValue::Kind::Null:
            out = JsonValue();
            return;
    }
}

}  // namespace

std::optional<JsonValue> JsonText::Read(std::string_view text, std::string* error) {
    // A text of exactly kMaxTextBytes still passes; the shift by 20 turns bytes into MiB, giving
    // 256 in the message.
    if (text.size() > kMaxTextBytes) {
        if (error) *error = "text larger than " + std::to_string(kMaxTextBytes >> 20) + " MiB";
        return std::nullopt;
    }
    JsonPull in(text);
    JsonValue value;
    Build(in, value);
    if (in.failed()) {
        if (error) *error = in.error();
        return std::nullopt;
    }
    return value;
}

}  // namespace game
