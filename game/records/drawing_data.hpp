#pragma once
// The one persistent form of a drawing: kind, name, strokes as local point lists, and the moment the
// record was made. Meshes and rigs are never stored; they are rebuilt from the points on load.
// An absent name, stroke list or point list (std::nullopt) is not the same as an empty one: damaged or
// foreign texts can leave them absent, and they are written back as null.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/fields.hpp"
#include "game/records/date_time.hpp"
#include "game/records/vector_data.hpp"

namespace game {

enum class DrawingType : int32_t {
    Stickman = 0,
    Leaf = 1,
    Wire = 2,
    Egg = 3,
    Rain = 4,
    Ice = 5,
    Pickaxe = 6,
    Sword = 7,
    Key = 8,
    Friend = 9,
};
inline std::span<const engine::FieldEnumName> FieldEnumNames(DrawingType) {
    static constexpr engine::FieldEnumName names[] = {
        {"Stickman", 0}, {"Leaf", 1},    {"Wire", 2},  {"Egg", 3}, {"Rain", 4},
        {"Ice", 5},      {"Pickaxe", 6}, {"Sword", 7}, {"Key", 8}, {"Friend", 9}};
    return names;
}

std::string ToString(DrawingType value);

struct LineData {
    bool simplified = false;  // points already thinned
    Vector4Data color;        // red, green, blue, alpha in w, x, y, z
    float thickness = 0;
    std::optional<std::vector<Vector3Data>> points;
    int32_t zIndex = 0;  // colour layer, counted from 1
    // Written only when set, so records made before these existed read and write as they did: a
    // fill paints the inside of its closed outline instead of a stroke along it, and a tapered
    // stroke narrows towards both ends as a quick pen stroke does. The game's own drawings use
    // neither; the stand-in art painted from records does.
    bool fill = false;
    bool taper = false;

    bool operator==(const LineData&) const = default;
};

struct DrawingData {
    DrawingType type = DrawingType::Stickman;
    std::optional<std::string> name;
    std::optional<std::vector<LineData>> lines;
    DateTime lastModified;  // also the record's version

    // Kind name, name, stroke count and time, run together: a key for in-memory caches.
    std::string GetKey() const;

    bool operator==(const DrawingData&) const = default;
};

}  // namespace game
