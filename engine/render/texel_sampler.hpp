#pragma once
// One sample of a texture's texels at (u, v) across the image (v runs upward, as the rows do),
// following its wrap and filter modes; shared by the software back end and the mask baking.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/texture.hpp"

namespace engine {

// floor() as an integer, without the library call: the same value wherever floor's fits an int, and
// the same (the lowest int) for NaN and for values below the range, as the conversion gives them.
inline int FloorToInt(float f) {
    const int i = static_cast<int>(f);
    return (f < static_cast<float>(i) && i != std::numeric_limits<int>::min()) ? i - 1 : i;
}

// std::lround for the small values of a texel mix, without the library call: halves away from zero,
// exact because a float plus a half is exact in double.
inline int RoundHalfAway(float f) {
    const double d = f;
    return static_cast<int>(f >= 0 ? d + 0.5 : d - 0.5);
}

// A texture's facts read once per draw rather than once per sample.
struct TexelSampler {
    const Color32* px = nullptr;
    int w = 0, h = 0;
    float fw = 0, fh = 0;
    TextureWrapMode mode = TextureWrapMode::Clamp;

    TexelSampler() = default;
    TexelSampler(const Texture& t, const Color32* texels)
        : px(texels),
          w(t.width()),
          h(t.height()),
          fw(static_cast<float>(t.width())),
          fh(static_cast<float>(t.height())),
          mode(t.wrapMode),
          repeatMask(mode == TextureWrapMode::Repeat && w > 0 && h > 0 && (w & (w - 1)) == 0 &&
                     (h & (h - 1)) == 0) {}

    // Repeating images of a power-of-two size wrap by masking, which is what the division gives them.
    bool repeatMask = false;

    // WrapTexel, skipping its division for the coordinates inside the image (nearly all of them).
    int Wrap(int i, int n) const {
        if (repeatMask) return i & (n - 1);
        return static_cast<unsigned>(i) < static_cast<unsigned>(n) ? i : WrapTexel(mode, i, n);
    }
    Color32 Point(float u, float v) const {
        const float fx = u * fw, fy = v * fh;
        return px[static_cast<size_t>(Wrap(FloorToInt(fy), h)) * w + Wrap(FloorToInt(fx), w)];
    }
    Color32 Bilinear(float u, float v) const {
        const float fx = u * fw - 0.5f, fy = v * fh - 0.5f;
        const int x0 = FloorToInt(fx), y0 = FloorToInt(fy);
        return BilinearAt(x0, y0, fx - static_cast<float>(x0), fy - static_cast<float>(y0));
    }
    // The mix of the four texels from (x0, y0), `tx` and `ty` of the way to the next ones.
    Color32 BilinearAt(int x0, int y0, float tx, float ty) const {
#if defined(__SSE2__)
        return Mix(Quad(x0, y0), tx, ty);
#else
        const int xa = Wrap(x0, w), xb = Wrap(x0 + 1, w), ya = Wrap(y0, h), yb = Wrap(y0 + 1, h);
        const Color32 &p00 = px[static_cast<size_t>(ya) * w + xa],
                      &p10 = px[static_cast<size_t>(ya) * w + xb];
        const Color32 &p01 = px[static_cast<size_t>(yb) * w + xa],
                      &p11 = px[static_cast<size_t>(yb) * w + xb];
        auto mix = [&](uint8_t q00, uint8_t q10, uint8_t q01, uint8_t q11) {
            const float top = q00 + (q10 - q00) * tx, bottom = q01 + (q11 - q01) * tx;
            return static_cast<uint8_t>(RoundHalfAway(top + (bottom - top) * ty));
        };
        return {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
                mix(p00.b, p10.b, p01.b, p11.b), mix(p00.a, p10.a, p01.a, p11.a)};
#endif
    }

#if defined(__SSE2__)
    // The four texels of a mix with their four channels side by side, taken once for the many pixels
    // a magnified texel covers: the top left and bottom left ones and the steps to their right.
    // The steps are differences of bytes, exact in floats, so the mix below goes through the very
    // operations the scalar one does and the texels come out the same.
    struct TexelQuad {
        __m128 top, topStep, bottom, bottomStep;
    };
    TexelQuad Quad(int x0, int y0) const {
        const int xa = Wrap(x0, w), xb = Wrap(x0 + 1, w), ya = Wrap(y0, h), yb = Wrap(y0 + 1, h);
        const __m128i zero = _mm_setzero_si128();
        auto load = [&](int x, int y) {
            const Color32& c = px[static_cast<size_t>(y) * w + x];
            const int bits = c.r | c.g << 8 | c.b << 16 | c.a << 24;
            return _mm_cvtepi32_ps(
                _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bits), zero), zero));
        };
        const __m128 q00 = load(xa, ya), q01 = load(xa, yb);
        return {q00, _mm_sub_ps(load(xb, ya), q00), q01, _mm_sub_ps(load(xb, yb), q01)};
    }
    static Color32 Mix(const TexelQuad& q, float tx, float ty) {
        const __m128 vtx = _mm_set1_ps(tx), vty = _mm_set1_ps(ty);
        const __m128 top = _mm_add_ps(q.top, _mm_mul_ps(q.topStep, vtx));
        const __m128 bottom = _mm_add_ps(q.bottom, _mm_mul_ps(q.bottomStep, vtx));
        const __m128 mixed = _mm_add_ps(top, _mm_mul_ps(_mm_sub_ps(bottom, top), vty));
        const __m128 zero = _mm_setzero_ps();
        if (_mm_movemask_ps(
                _mm_and_ps(_mm_cmpge_ps(mixed, zero), _mm_cmplt_ps(mixed, _mm_set1_ps(255.5f)))) != 0xF) {
            // Only texture coordinates far outside any image get here: each channel as the scalar
            // mix rounds and cuts it.
            alignas(16) float v[4];
            _mm_store_ps(v, mixed);
            return {static_cast<uint8_t>(RoundHalfAway(v[0])), static_cast<uint8_t>(RoundHalfAway(v[1])),
                    static_cast<uint8_t>(RoundHalfAway(v[2])), static_cast<uint8_t>(RoundHalfAway(v[3]))};
        }
        // Nearest, with halves taken up (away from zero, as RoundHalfAway does) where the conversion
        // took them to the even side; the difference to the nearest is exact here.
        const __m128i nearest = _mm_cvtps_epi32(mixed);
        const __m128 rest = _mm_sub_ps(mixed, _mm_cvtepi32_ps(nearest));
        const __m128i ints = _mm_sub_epi32(nearest, _mm_castps_si128(_mm_cmpeq_ps(rest, _mm_set1_ps(0.5f))));
        // 0..255 here, where packing with saturation is the same as cutting to a byte.
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(ints, ints), _mm_setzero_si128());
        // The bytes are r, g, b, a in memory order, as a Color32 holds them.
        static_assert(sizeof(Color32) == 4, "a Color32 is its four bytes");
        const int packed = _mm_cvtsi128_si32(bytes);
        Color32 out;
        std::memcpy(static_cast<void*>(&out), &packed, sizeof out);
        return out;
    }
#endif
};

inline Color32 SampleTexels(const Texture& t, const Color32* texels, float u, float v) {
    const TexelSampler s(t, texels);
    return t.filterMode == FilterMode::Point ? s.Point(u, v) : s.Bilinear(u, v);
}

}  // namespace engine
