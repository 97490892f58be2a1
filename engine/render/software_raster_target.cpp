// The software back end: triangles filled span by span into RGBA pixels. Shared edges follow one
// fill rule, so neighbouring triangles neither leave gaps nor blend a seam twice; a flat colour drawn
// without blending lands unchanged; textures wrap, mirror or clamp as they ask. Triangles given with
// depths are tested against a depth buffer, made on first use.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/object/log.hpp"
#include "engine/render/raster_target.hpp"
#include "engine/render/texel_sampler.hpp"
#include "engine/render/texture.hpp"

namespace engine {

namespace {

inline uint8_t Mul255(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }

inline void Blend(Color32& d, Color32 s, BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            d = s;
            return;
        case BlendMode::Alpha: {
            int a = s.a, ia = 255 - a;
            d.r = static_cast<uint8_t>((s.r * a + d.r * ia + 127) / 255);
            d.g = static_cast<uint8_t>((s.g * a + d.g * ia + 127) / 255);
            d.b = static_cast<uint8_t>((s.b * a + d.b * ia + 127) / 255);
            d.a = static_cast<uint8_t>(a + (d.a * ia + 127) / 255);
            return;
        }
        case BlendMode::Additive:
            d.r = static_cast<uint8_t>(std::min(255, d.r + Mul255(s.r, s.a)));
            d.g = static_cast<uint8_t>(std::min(255, d.g + Mul255(s.g, s.a)));
            d.b = static_cast<uint8_t>(std::min(255, d.b + Mul255(s.b, s.a)));
            return;
        case BlendMode::Multiply: {
            int ia = 255 - s.a;
            d.r = static_cast<uint8_t>(std::min(255, Mul255(s.r, d.r) + Mul255(d.r, ia)));
            d.g = static_cast<uint8_t>(std::min(255, Mul255(s.g, d.g) + Mul255(d.g, ia)));
            d.b = static_cast<uint8_t>(std::min(255, Mul255(s.b, d.b) + Mul255(d.b, ia)));
            return;
        }
    }
}

enum class Sampling { None, Point, Bilinear };

// What one row of a triangle needs: its attribute planes (r g b a u v z: dx, dy, base).
struct SpanInputs {
    float attr[7][3];
    Color32 flat;
    bool white;  // the flat colour is opaque white
    // The texture's sample cannot change along a row: an image one texel wide, its v the same all
    // along the row (and u finite, so that mixing equal texels gives them back).
    bool rowConstant;
    const TexelSampler* texels;
};

// The texels of `n` pixels of a row from `x`, their texture coordinates worked out four at a time
// through the same operations, in the same order, as one pixel's, so each texel is the one a pixel
// alone would sample.
template <Sampling kSampling>
void SampleRow(const SpanInputs& in, int x, int n, float yc, Color32* out) {
    const auto& attr = in.attr;
    const TexelSampler& s = *in.texels;
    int i = 0;
#if defined(__SSE2__)
    const float uy = attr[4][1] * yc, vy = attr[5][1] * yc;
    const __m128 udx = _mm_set1_ps(attr[4][0]), ubase = _mm_set1_ps(attr[4][2]), vuy = _mm_set1_ps(uy);
    const __m128 vdx = _mm_set1_ps(attr[5][0]), vbase = _mm_set1_ps(attr[5][2]), vvy = _mm_set1_ps(vy);
    const __m128 one = _mm_set1_ps(1.0f), half = _mm_set1_ps(0.5f), fw = _mm_set1_ps(s.fw),
                 fh = _mm_set1_ps(s.fh);
    const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3),
                  lowest = _mm_set1_epi32(std::numeric_limits<int>::min());
    // FloorToInt, four at a time.
    auto floorToInt = [&](__m128 f) {
        const __m128i t = _mm_cvttps_epi32(f);
        const __m128i below = _mm_castps_si128(_mm_cmplt_ps(f, _mm_cvtepi32_ps(t)));
        return _mm_add_epi32(t, _mm_andnot_si128(_mm_cmpeq_epi32(t, lowest), below));
    };
    alignas(16) int xs[4], ys[4];
    // Neighbouring pixels mostly mix the same four texels.
    TexelSampler::TexelQuad quad{};
    int quadX = 0, quadY = 0;
    bool haveQuad = false;
    alignas(16) float txs[4], tys[4];
    for (; i + 4 <= n; i += 4) {
        const __m128 xc = _mm_add_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x + i), lanes)), half);
        const __m128 u = _mm_add_ps(_mm_add_ps(ubase, _mm_mul_ps(udx, xc)), vuy);
        // Back-end v runs downward; our texel rows run upward.
        const __m128 v = _mm_sub_ps(one, _mm_add_ps(_mm_add_ps(vbase, _mm_mul_ps(vdx, xc)), vvy));
        if constexpr (kSampling == Sampling::Point) {
            _mm_store_si128(reinterpret_cast<__m128i*>(xs), floorToInt(_mm_mul_ps(u, fw)));
            _mm_store_si128(reinterpret_cast<__m128i*>(ys), floorToInt(_mm_mul_ps(v, fh)));
            for (int k = 0; k < 4; ++k) {
                out[i + k] = s.px[static_cast<size_t>(s.Wrap(ys[k], s.h)) * s.w + s.Wrap(xs[k], s.w)];
            }
        } else {
            const __m128 fx = _mm_sub_ps(_mm_mul_ps(u, fw), half), fy = _mm_sub_ps(_mm_mul_ps(v, fh), half);
            const __m128i x0 = floorToInt(fx), y0 = floorToInt(fy);
            _mm_store_si128(reinterpret_cast<__m128i*>(xs), x0);
            _mm_store_si128(reinterpret_cast<__m128i*>(ys), y0);
            _mm_store_ps(txs, _mm_sub_ps(fx, _mm_cvtepi32_ps(x0)));
            _mm_store_ps(tys, _mm_sub_ps(fy, _mm_cvtepi32_ps(y0)));
            for (int k = 0; k < 4; ++k) {
                if (!haveQuad || xs[k] != quadX || ys[k] != quadY) {
                    quad = s.Quad(xs[k], ys[k]);
                    quadX = xs[k];
                    quadY = ys[k];
                    haveQuad = true;
                }
                out[i + k] = TexelSampler::Mix(quad, txs[k], tys[k]);
            }
        }
    }
#endif
    for (; i < n; ++i) {
        const float xc = static_cast<float>(x + i) + 0.5f;
        const float u = attr[4][2] + attr[4][0] * xc + attr[4][1] * yc;
        const float v = attr[5][2] + attr[5][0] * xc + attr[5][1] * yc;
        out[i] = kSampling == Sampling::Point ? s.Point(u, 1.0f - v) : s.Bilinear(u, 1.0f - v);
    }
}

// A row of one colour, without depths.
void FillFlat(Color32* row, int xs, int xe, Color32 c, BlendMode blend) {
    if (blend == BlendMode::Opaque) {
        std::fill(row + xs, row + xe + 1, c);
    } else if (blend == BlendMode::Alpha) {
        // The source's share is the same for every pixel.
        const int a = c.a, ia = 255 - a;
        const int sr = c.r * a + 127, sg = c.g * a + 127, sb = c.b * a + 127;
        for (int x = xs; x <= xe; ++x) {
            Color32& d = row[x];
            d.r = static_cast<uint8_t>((sr + d.r * ia) / 255);
            d.g = static_cast<uint8_t>((sg + d.g * ia) / 255);
            d.b = static_cast<uint8_t>((sb + d.b * ia) / 255);
            d.a = static_cast<uint8_t>(a + (d.a * ia + 127) / 255);
        }
    } else {
        for (int x = xs; x <= xe; ++x) Blend(row[x], c, blend);
    }
}

// One row's pixels from xs to xe, the choices of the triangle made at compile time so the loop
// holds no switch. Each attribute is evaluated at the pixel's centre exactly as a plane, so a span
// gives the same pixels however it is reached.
template <bool kColors, Sampling kSampling, bool kDepth, BlendMode kBlend>
void FillSpan(Color32* row, float* depthRow, int xs, int xe, float yc, const SpanInputs& in) {
    const auto& attr = in.attr;
    if constexpr (!kColors && kSampling != Sampling::None) {
        if (in.rowConstant) {
            // The texel the row's first pixel samples is every pixel's.
            Color32 t;
            SampleRow<kSampling>(in, xs, 1, yc, &t);
            const Color32 f = in.flat;
            const Color32 c =
                in.white ? t
                         : Color32{Mul255(t.r, f.r), Mul255(t.g, f.g), Mul255(t.b, f.b), Mul255(t.a, f.a)};
            if constexpr (!kDepth) {
                FillFlat(row, xs, xe, c, kBlend);
            } else {
                for (int x = xs; x <= xe; ++x) {
                    const float d =
                        attr[6][2] + attr[6][0] * (static_cast<float>(x) + 0.5f) + attr[6][1] * yc;
                    if (d > depthRow[x]) continue;
                    depthRow[x] = d;
                    Blend(row[x], c, kBlend);
                }
            }
            return;
        }
    }
    constexpr int kChunk = 64;
    Color32 texels[kChunk];
    for (int start = xs; start <= xe; start += kChunk) {
        const int n = std::min(kChunk, xe - start + 1);
        if constexpr (kSampling != Sampling::None) SampleRow<kSampling>(in, start, n, yc, texels);
        // The colour of pixel i of the chunk, blended in.
        auto paint = [&](int i) {
            const int x = start + i;
            const float xc = static_cast<float>(x) + 0.5f;
            Color32 c = in.flat;
            if constexpr (kColors) {
                auto at = [&](int k) {
                    float f = attr[k][2] + attr[k][0] * xc + attr[k][1] * yc;
                    if (f <= 0) return uint8_t{0};
                    if (f >= 255) return uint8_t{255};
                    // f is positive here, so adding a half and cutting rounds it to nearest.
                    return static_cast<uint8_t>(f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
                };
                c = {at(0), at(1), at(2), at(3)};
            }
            if constexpr (kSampling != Sampling::None) {
                const Color32 t = texels[i];
                // Under white, the texel is its own product.
                if (kColors || !in.white) {
                    c = {Mul255(t.r, c.r), Mul255(t.g, c.g), Mul255(t.b, c.b), Mul255(t.a, c.a)};
                } else {
                    c = t;
                }
            }
            Blend(row[x], c, kBlend);
        };
        int i = 0;
        if constexpr (kDepth) {
            // Ties go to the later triangle, as they would without depths. Four depths at a time, each
            // worked out as one pixel's is.
#if defined(__SSE2__)
            const __m128 dx = _mm_set1_ps(attr[6][0]), base = _mm_set1_ps(attr[6][2]),
                         dyy = _mm_set1_ps(attr[6][1] * yc), half = _mm_set1_ps(0.5f);
            const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
            for (; i + 4 <= n; i += 4) {
                const int x = start + i;
                const __m128 xc = _mm_add_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x), lanes)), half);
                const __m128 d = _mm_add_ps(_mm_add_ps(base, _mm_mul_ps(dx, xc)), dyy);
                const __m128 held = _mm_loadu_ps(depthRow + x);
                const __m128 pass = _mm_cmpngt_ps(d, held);
                _mm_storeu_ps(depthRow + x, _mm_or_ps(_mm_and_ps(pass, d), _mm_andnot_ps(pass, held)));
                const int passed = _mm_movemask_ps(pass);
                if constexpr (!kColors && kSampling != Sampling::None && kBlend == BlendMode::Opaque) {
                    // Opaque texels under white land as they are, four at once.
                    if (passed == 0xF && in.white) {
                        std::memcpy(static_cast<void*>(row + x), texels + i, 4 * sizeof(Color32));
                        continue;
                    }
                }
                for (int k = 0; k < 4; ++k) {
                    if (passed & (1 << k)) paint(i + k);
                }
            }
#endif
            for (; i < n; ++i) {
                const int x = start + i;
                const float d = attr[6][2] + attr[6][0] * (static_cast<float>(x) + 0.5f) + attr[6][1] * yc;
                if (d > depthRow[x]) continue;
                depthRow[x] = d;
                paint(i);
            }
        } else {
            for (; i < n; ++i) paint(i);
        }
    }
}

using SpanFill = void (*)(Color32*, float*, int, int, float, const SpanInputs&);

template <bool kColors, Sampling kSampling, bool kDepth>
SpanFill PickBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque:
            return FillSpan<kColors, kSampling, kDepth, BlendMode::Opaque>;
        case BlendMode::Alpha:
            return FillSpan<kColors, kSampling, kDepth, BlendMode::Alpha>;
        case BlendMode::Additive:
            return FillSpan<kColors, kSampling, kDepth, BlendMode::Additive>;
        case BlendMode::Multiply:
            return FillSpan<kColors, kSampling, kDepth, BlendMode::Multiply>;
    }
    return FillSpan<kColors, kSampling, kDepth, BlendMode::Opaque>;
}
template <bool kColors, Sampling kSampling>
SpanFill PickDepth(bool depth, BlendMode blend) {
    return depth ? PickBlend<kColors, kSampling, true>(blend) : PickBlend<kColors, kSampling, false>(blend);
}
template <bool kColors>
SpanFill PickSampling(Sampling sampling, bool depth, BlendMode blend) {
    switch (sampling) {
        case Sampling::None:
            return PickDepth<kColors, Sampling::None>(depth, blend);
        case Sampling::Point:
            return PickDepth<kColors, Sampling::Point>(depth, blend);
        case Sampling::Bilinear:
            return PickDepth<kColors, Sampling::Bilinear>(depth, blend);
    }
    return PickDepth<kColors, Sampling::None>(depth, blend);
}
SpanFill PickSpan(bool colors, Sampling sampling, bool depth, BlendMode blend) {
    return colors ? PickSampling<true>(sampling, depth, blend) : PickSampling<false>(sampling, depth, blend);
}

// The edge function of (a, b) at p, computed from the lexicographically smaller end so that the two
// triangles sharing an edge get exactly opposite values.
struct Edge {
    float ax, ay, bx, by;
    bool flipped;
    float A, B;  // w(p) = A (p.x - ax) + B (p.y - ay), sign-corrected
    Edge(Vector2 a, Vector2 b) {
        flipped = (b.x < a.x) || (b.x == a.x && b.y < a.y);
        if (flipped) std::swap(a, b);
        ax = a.x;
        ay = a.y;
        bx = b.x;
        by = b.y;
        float s = flipped ? -1.0f : 1.0f;
        A = s * (ay - by);
        B = s * (bx - ax);
    }
    float operator()(float px, float py) const {
        float w = (ay - by) * (px - ax) + (bx - ax) * (py - ay);
        return flipped ? -w : w;
    }
    // On the edge itself, exactly one of the two triangles sharing it owns the pixel.
    bool Owns(float w) const { return w > 0 || (w == 0 && (A > 0 || (A == 0 && B > 0))); }
};

class SoftwareTarget final : public RasterTarget {
public:
    SoftwareTarget(int w, int h) : _w(w), _h(h), _px(static_cast<size_t>(w) * h) {}

    int width() const override { return _w; }
    int height() const override { return _h; }
    bool software() const override { return true; }
    // The clear is folded into each row's first write: a row an opaque span starts is cleared only
    // beside the span.
    void Clear(const Color32& c) override {
        _clearColor = c;
        _pendingRows.assign(static_cast<size_t>(_h), 1);
        _depthStale = true;
        ++_version;
    }
    void ClearDepth() override { _depthStale = true; }
    void ReadPixels(std::vector<Color32>& out) override {
        out.resize(_px.size());
        for (int y = 0; y < _h; ++y) {
            if (Pending(y)) {
                std::fill_n(&out[static_cast<size_t>(_h - 1 - y) * _w], _w, _clearColor);
                continue;
            }
            std::memcpy(&out[static_cast<size_t>(_h - 1 - y) * _w], &_px[static_cast<size_t>(y) * _w],
                        static_cast<size_t>(_w) * sizeof(Color32));
        }
    }
    Color32 PixelAt(int x, int yFromBottom) const override {
        if (x < 0 || yFromBottom < 0 || x >= _w || yFromBottom >= _h) return {0, 0, 0, 0};
        if (Pending(_h - 1 - yFromBottom)) return _clearColor;
        return _px[static_cast<size_t>(_h - 1 - yFromBottom) * _w + x];
    }
    uint64_t version() const override { return _version; }
    void EndFrame() override {}
    void Resize(int w, int h) override {
        _w = w;
        _h = h;
        _px.assign(static_cast<size_t>(w) * h, Color32{});
        _pendingRows.clear();
        _depth.clear();
        _depthStale = true;
    }

    void Draw(const ScreenVertex* v, int vertexCount, const int* indices, int indexCount,
              const Texture* texture, BlendMode blend, const float* depth) override {
        if (texture && (texture->width() <= 0 || texture->height() <= 0)) texture = nullptr;
        TexelSampler texels;
        Sampling sampling = Sampling::None;
        if (texture) {
            texels = TexelSampler(*texture, texture->pixelData());
            sampling = texture->filterMode == FilterMode::Point ? Sampling::Point : Sampling::Bilinear;
        }
        if (depth && _depthStale) {
            // Cleared only when depths are drawn, so frames without solid geometry pay nothing.
            _depth.assign(_px.size(), std::numeric_limits<float>::infinity());
            _depthStale = false;
        }
        for (int i = 0; i + 2 < indexCount; i += 3) {
            int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
            const float z[3] = {depth ? depth[a] : 0.0f, depth ? depth[b] : 0.0f, depth ? depth[c] : 0.0f};
            Triangle(v[a], v[b], v[c], depth ? z : nullptr, sampling, texels, blend);
        }
        ++_version;
    }

private:
    void Triangle(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, const float* z,
                  Sampling sampling, const TexelSampler& texels, BlendMode blend) {
        const bool tex = sampling != Sampling::None;
        const Vector2 p0 = v0.position, p1 = v1.position, p2 = v2.position;
        float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
        if (!(std::fabs(area) > 0.0f) || !std::isfinite(area)) return;
        // Inside is where all three edge functions are positive, whichever way the triangle winds.
        const ScreenVertex* V[3] = {&v0, &v1, &v2};
        float Z[3] = {z ? z[0] : 0.0f, z ? z[1] : 0.0f, z ? z[2] : 0.0f};
        if (area < 0) {
            std::swap(V[1], V[2]);
            std::swap(Z[1], Z[2]);
            area = -area;
        }
        const Edge e0(V[1]->position, V[2]->position), e1(V[2]->position, V[0]->position),
            e2(V[0]->position, V[1]->position);
        // The winding above makes each edge function positive inside; a flipped one is negated back.
        const Edge* edges[3] = {&e0, &e1, &e2};
        const float invA[3] = {e0.A != 0 ? 1.0f / e0.A : 0.0f, e1.A != 0 ? 1.0f / e1.A : 0.0f,
                               e2.A != 0 ? 1.0f / e2.A : 0.0f};
        float minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
        float minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
        int y0 = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
        int y1 = std::min(_h - 1, static_cast<int>(std::floor(maxY - 0.5f)));
        int xLo = std::max(0, static_cast<int>(std::ceil(minX - 0.5f)));
        int xHi = std::min(_w - 1, static_cast<int>(std::floor(maxX - 0.5f)));
        if (y0 > y1 || xLo > xHi) return;

        // Attributes as planes over the screen: a(x, y) = a0 + ax x + ay y.
        const Vector2 q0 = V[0]->position, q1 = V[1]->position, q2 = V[2]->position;
        const float inv = 1.0f / ((q1.x - q0.x) * (q2.y - q0.y) - (q2.x - q0.x) * (q1.y - q0.y));
        auto plane = [&](float a0, float a1, float a2, float& dx, float& dy, float& base) {
            dx = ((a1 - a0) * (q2.y - q0.y) - (a2 - a0) * (q1.y - q0.y)) * inv;
            dy = ((a2 - a0) * (q1.x - q0.x) - (a1 - a0) * (q2.x - q0.x)) * inv;
            base = a0 - dx * q0.x - dy * q0.y;
        };
        const Color32 c0 = V[0]->color, c1 = V[1]->color, c2 = V[2]->color;
        const bool flat = c0 == c1 && c1 == c2;
        SpanInputs in{};
        in.flat = c0;
        in.white = c0 == Color32{255, 255, 255, 255};
        in.texels = &texels;
        auto& attr = in.attr;
        if (!flat) {
            plane(c0.r, c1.r, c2.r, attr[0][0], attr[0][1], attr[0][2]);
            plane(c0.g, c1.g, c2.g, attr[1][0], attr[1][1], attr[1][2]);
            plane(c0.b, c1.b, c2.b, attr[2][0], attr[2][1], attr[2][2]);
            plane(c0.a, c1.a, c2.a, attr[3][0], attr[3][1], attr[3][2]);
        }
        if (tex) {
            plane(V[0]->uv.x, V[1]->uv.x, V[2]->uv.x, attr[4][0], attr[4][1], attr[4][2]);
            plane(V[0]->uv.y, V[1]->uv.y, V[2]->uv.y, attr[5][0], attr[5][1], attr[5][2]);
        }
        if (z) plane(Z[0], Z[1], Z[2], attr[6][0], attr[6][1], attr[6][2]);
        // Coordinates stay finite over the screen while the planes' factors are far from overflowing.
        auto modest = [](float f) { return std::fabs(f) < 1e30f; };
        in.rowConstant = tex && texels.w == 1 && attr[5][0] == 0.0f && modest(attr[4][0]) &&
                         modest(attr[4][1]) && modest(attr[4][2]);

        const SpanFill fill = PickSpan(!flat, sampling, z != nullptr, blend);
        for (int y = y0; y <= y1; ++y) {
            const float yc = static_cast<float>(y) + 0.5f;
            // The span where all three edges are positive, narrowed from the box by each edge.
            float lo = static_cast<float>(xLo), hi = static_cast<float>(xHi);
            for (int k = 0; k < 3; ++k) {
                const Edge& e = *edges[k];
                float w = e(0.5f, yc);  // value at the centre of pixel column 0
                if (e.A > 0) {
                    lo = std::max(lo, std::ceil(-w * invA[k]) - 1.0f);
                } else if (e.A < 0) {
                    hi = std::min(hi, std::floor(-w * invA[k]) + 1.0f);
                } else if (!e.Owns(w)) {
                    lo = 1.0f;
                    hi = 0.0f;
                }
            }
            lo = std::min(lo, static_cast<float>(xHi) + 1.0f);
            hi = std::max(hi, static_cast<float>(xLo) - 1.0f);
            int xs = std::max(xLo, static_cast<int>(lo)), xe = std::min(xHi, static_cast<int>(hi));
            auto inside = [&](int x) {
                float xc = static_cast<float>(x) + 0.5f;
                return e0.Owns(e0(xc, yc)) && e1.Owns(e1(xc, yc)) && e2.Owns(e2(xc, yc));
            };
            while (xs <= xe && !inside(xs)) ++xs;
            while (xe >= xs && !inside(xe)) --xe;
            if (xs > xe) continue;
            // An opaque span on a row still waiting for its clear covers every pixel it spans, depths
            // or not: nothing drew on the row since the clear, so its depths are all still far.
            Color32* row = Row(y, xs, xe, blend == BlendMode::Opaque);
            float* depthRow = z ? &_depth[static_cast<size_t>(y) * _w] : nullptr;
            if (flat && !tex && !z) {
                FillFlat(row, xs, xe, c0, blend);
                continue;
            }
            fill(row, depthRow, xs, xe, yc, in);
        }
    }

    bool Pending(int y) const { return !_pendingRows.empty() && _pendingRows[static_cast<size_t>(y)]; }
    // Row y ready to be drawn on from xs to xe: a row waiting for its clear gets it now, all of it or,
    // when the span will cover its part, only beside the span.
    Color32* Row(int y, int xs, int xe, bool spanCovers) {
        Color32* row = &_px[static_cast<size_t>(y) * _w];
        if (Pending(y)) {
            if (spanCovers) {
                std::fill(row, row + xs, _clearColor);
                std::fill(row + xe + 1, row + _w, _clearColor);
            } else {
                std::fill(row, row + _w, _clearColor);
            }
            _pendingRows[static_cast<size_t>(y)] = 0;
        }
        return row;
    }

    int _w, _h;
    std::vector<Color32> _px;           // top row first, as the back end's coordinates run
    std::vector<uint8_t> _pendingRows;  // rows cleared but not yet written: they hold _clearColor
    Color32 _clearColor{};
    std::vector<float> _depth;  // the same layout; empty until depths are first drawn
    bool _depthStale = true;
    uint64_t _version = 0;
};

}  // namespace

std::unique_ptr<RasterTarget> RasterTarget::CreateSoftware(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("A render target needs a positive size, not " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    return std::make_unique<SoftwareTarget>(width, height);
}

}  // namespace engine
