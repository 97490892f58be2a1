#pragma once
// One sample of a texture's texels at (u, v) across the image (v runs upward, as the rows do),
// following its wrap and filter modes; shared by the software back end and the mask baking.
#include <cmath>

#include "engine/render/texture.hpp"

namespace engine {

inline Color32 SampleTexels(const Texture& t, const Color32* texels, float u, float v) {
    float fx = u * t.width(), fy = v * t.height();
    const int W = t.width(), H = t.height();
    const TextureWrapMode mode = t.wrapMode;
    if (t.filterMode == FilterMode::Point) {
        return texels[static_cast<size_t>(WrapTexel(mode, static_cast<int>(std::floor(fy)), H)) * W +
                      WrapTexel(mode, static_cast<int>(std::floor(fx)), W)];
    }
    fx -= 0.5f;
    fy -= 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const int xa = WrapTexel(mode, x0, W), xb = WrapTexel(mode, x0 + 1, W), ya = WrapTexel(mode, y0, H),
              yb = WrapTexel(mode, y0 + 1, H);
    const Color32 &p00 = texels[static_cast<size_t>(ya) * W + xa],
                  &p10 = texels[static_cast<size_t>(ya) * W + xb];
    const Color32 &p01 = texels[static_cast<size_t>(yb) * W + xa],
                  &p11 = texels[static_cast<size_t>(yb) * W + xb];
    auto mix = [&](uint8_t q00, uint8_t q10, uint8_t q01, uint8_t q11) {
        float top = q00 + (q10 - q00) * tx, bottom = q01 + (q11 - q01) * tx;
        return static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
    };
    return {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g), mix(p00.b, p10.b, p01.b, p11.b),
            mix(p00.a, p10.a, p01.a, p11.a)};
}

}  // namespace engine
