#pragma once
// Plain value records for positions and colours inside the saved formats, kept apart from the engine's
// vector types so the stored layout never follows a math-library change.

namespace game {

struct Vector3Data {
    float x = 0, y = 0, z = 0;
    constexpr Vector3Data() = default;
    constexpr Vector3Data(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    bool operator==(const Vector3Data&) const = default;
};

// A stroke colour keeps red, green, blue and alpha in w, x, y, z, in that order.
struct Vector4Data {
    float w = 0, x = 0, y = 0, z = 0;
    constexpr Vector4Data() = default;
    constexpr Vector4Data(float w_, float x_, float y_, float z_) : w(w_), x(x_), y(y_), z(z_) {}
    bool operator==(const Vector4Data&) const = default;
};

}  // namespace game
