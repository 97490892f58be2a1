#pragma once
// Layers and layer masks. Every scene object sits on one of 32 layers (its `layer` field); a mask is
// a bit set of layers, bit n standing for layer n, so content and game code can pass plain ints.
#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;
// The layer that queries skip unless a mask names it.
inline constexpr int kIgnoreRaycastLayer = 2;

struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    // Implicit on purpose: masks are written as ints (1 << layer) all over content and game code.
    constexpr LayerMask(int bits) : value(static_cast<uint32_t>(bits)) {}
    constexpr LayerMask(uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(~0u); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // Every layer but "Ignore Raycast": what a query tests when no mask is given.
    static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1u << kIgnoreRaycastLayer)); }
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < kLayerCount ? LayerMask(1u << layer) : LayerMask(0u);
    }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value & (1u << layer)) != 0;
    }
    constexpr int bits() const { return static_cast<int>(value); }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a.value | b.value); }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return LayerMask(a.value & b.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
