/*
 * Turns a field kind into the fixed word used for it in content; some words differ from the
 * enumerator, such as "enumeration" for Enum and "colour" for Color.
 */
#include "engine/object/fields.hpp"

namespace engine {

const char* ToString(FieldKind kind) {
    switch (kind) {
        case FieldKind::Number:
            return "number";
        case FieldKind::Integer:
            return "integer";
        case FieldKind::Boolean:
            return "boolean";
        case FieldKind::String:
            return "string";
        case FieldKind::Enum:
            return "enumeration";
        case FieldKind::Vector2:
            return "vector2";
        case FieldKind::Vector3:
            return "vector3";
        case FieldKind::Vector4:
            return "vector4";
        case FieldKind::Rotation:
            return "rotation";
        case FieldKind::Color:
            return "colour";
        case FieldKind::Reference:
            return "reference";
        case FieldKind::Asset:
            return "asset";
        case FieldKind::Events:
            return "events";
        case FieldKind::List:
            return "list";
        case FieldKind::Record:
            return "record";
    }
    // Reached only by a value that matches no case. With no default label in the switch, compilers
    // can warn when a new kind is left out.
    return "unknown";
}

}  // namespace engine
