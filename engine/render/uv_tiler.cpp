#include "engine/render/uv_tiler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/log.hpp"

namespace engine {

namespace {

// Slivers thinner than this past a whole-number line are rounding, not another copy of the texture.
constexpr float kEdge = 1e-4f;
// More copies than this across one triangle are drawn clamped instead, so one huge triangle cannot
// turn into millions of pieces.
constexpr int kMaxTiles = 4096;

ScreenVertex Mix(const ScreenVertex& a, const ScreenVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

bool Inside(const Vector2& uv) {
    return uv.x >= -kEdge && uv.x <= 1 + kEdge && uv.y >= -kEdge && uv.y <= 1 + kEdge;
}

// The pieces of one axis: whole-number cells for wrapping modes; below 0, 0..1 and above 1 for clamping.
struct Cell {
    float lo, hi;
    int index;  // the copy's number: -1 below, 0 inside and 1 above when clamping
};

void Cells(float lo, float hi, TextureWrapMode mode, std::vector<Cell>& out) {
    out.clear();
    if (mode == TextureWrapMode::Clamp) {
        if (lo < -kEdge) out.push_back({-1e30f, 0.0f, -1});
        if (hi > kEdge && lo < 1 - kEdge) out.push_back({0.0f, 1.0f, 0});
        if (hi > 1 + kEdge) out.push_back({1.0f, 1e30f, 1});
        return;
    }
    const int first = static_cast<int>(std::floor(lo + kEdge)),
              last = static_cast<int>(std::ceil(hi - kEdge));
    for (int k = first; k < std::max(last, first + 1); ++k) {
        out.push_back({static_cast<float>(k), static_cast<float>(k + 1), k});
    }
}

// `span` is the triangle's extent along the axis and `texels` the texture's size along it.
float InCell(float t, const Cell& cell, TextureWrapMode mode, float lo, float hi, int texels) {
    if (mode == TextureWrapMode::Clamp) {
        if (cell.index == 0) return std::clamp(t, 0.0f, 1.0f);
        // Outside, the edge texel: coordinates still vary a little inside it, as SDL's software
        // renderer draws nothing for a triangle whose coordinates are all the same.
        const float edge = 1.0f / static_cast<float>(std::max(1, texels));
        const float f =
            cell.index < 0 ? (t - lo) / std::max(1e-6f, -lo) : (t - 1.0f) / std::max(1e-6f, hi - 1.0f);
        const float inside = edge * (0.25f + 0.5f * std::clamp(f, 0.0f, 1.0f));
        return cell.index < 0 ? inside : 1.0f - edge + inside;
    }
    float f = std::clamp(t - static_cast<float>(cell.index), 0.0f, 1.0f);
    // Odd copies of a mirrored texture run backwards.
    return mode == TextureWrapMode::Mirror && (cell.index & 1) ? 1.0f - f : f;
}

// Keeps the part of `poly` where uv[axis] lies between lo and hi.
void ClipToSlab(const std::vector<ScreenVertex>& poly, int axis, float lo, float hi,
                std::vector<ScreenVertex>& out) {
    std::vector<ScreenVertex> half;
    auto clip = [axis](const std::vector<ScreenVertex>& in, float bound, bool keepAbove,
                       std::vector<ScreenVertex>& result) {
        result.clear();
        for (size_t i = 0; i < in.size(); ++i) {
            const ScreenVertex& a = in[i];
            const ScreenVertex& b = in[(i + 1) % in.size()];
            const float da = keepAbove ? a.uv[axis] - bound : bound - a.uv[axis];
            const float db = keepAbove ? b.uv[axis] - bound : bound - b.uv[axis];
            if (da >= 0) result.push_back(a);
            if ((da >= 0) != (db >= 0)) result.push_back(Mix(a, b, da / (da - db)));
        }
    };
    clip(poly, lo, true, half);
    clip(half, hi, false, out);
}

// Cuts through a corner leave repeated points; the zero-area triangles they make would confuse SDL's
// software renderer, which reads neighbouring triangles as rectangles where it can.
void DropRepeats(std::vector<ScreenVertex>& poly) {
    auto same = [](const ScreenVertex& a, const ScreenVertex& b) {
        return std::fabs(a.position.x - b.position.x) < 1e-3f &&
               std::fabs(a.position.y - b.position.y) < 1e-3f;
    };
    std::vector<ScreenVertex> kept;
    for (const ScreenVertex& p : poly) {
        if (kept.empty() || !same(kept.back(), p)) kept.push_back(p);
    }
    while (kept.size() > 1 && same(kept.front(), kept.back())) kept.pop_back();
    poly.swap(kept);
}

}  // namespace

bool UvTiler::Split(const ScreenVertex* v, int vertexCount, const int* idx, int indexCount,
                    TextureWrapMode mode, int width, int height) {
    bool outside = false;
    for (int i = 0; i < vertexCount && !outside; ++i) outside = !Inside(v[i].uv);
    if (!outside) return false;
    // SDL refuses a whole list if any vertex in it lies outside, used or not: only the vertices of
    // triangles inside are carried over.
    vertices.clear();
    indices.clear();
    _carried.assign(static_cast<size_t>(vertexCount), -1);
    auto carry = [&](int i) {
        int& to = _carried[static_cast<size_t>(i)];
        if (to < 0) {
            to = static_cast<int>(vertices.size());
            ScreenVertex p = v[i];
            p.uv = glm::clamp(p.uv, Vector2(0.0f), Vector2(1.0f));
            vertices.push_back(p);
        }
        indices.push_back(to);
    };
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        if (Inside(v[a].uv) && Inside(v[b].uv) && Inside(v[c].uv)) {
            carry(a);
            carry(b);
            carry(c);
        } else {
            SplitTriangle(v[a], v[b], v[c], mode, width, height);
        }
    }
    return true;
}

void UvTiler::SplitTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                            TextureWrapMode mode, int width, int height) {
    const float u0 = std::min({a.uv.x, b.uv.x, c.uv.x}), u1 = std::max({a.uv.x, b.uv.x, c.uv.x});
    const float v0 = std::min({a.uv.y, b.uv.y, c.uv.y}), v1 = std::max({a.uv.y, b.uv.y, c.uv.y});
    std::vector<Cell> columns, rows;
    Cells(u0, u1, mode, columns);
    Cells(v0, v1, mode, rows);
    if (!std::isfinite(u0 + u1 + v0 + v1) || columns.size() * rows.size() > static_cast<size_t>(kMaxTiles)) {
        if (!_warned) {
            Log::Warning("A triangle repeats its texture too many times; drawn with clamped coordinates");
            _warned = true;
        }
        columns.assign(1, {-1e30f, 1e30f, 0});
        rows.assign(1, {-1e30f, 1e30f, 0});
        mode = TextureWrapMode::Clamp;
    }
    const std::vector<ScreenVertex> triangle{a, b, c};
    std::vector<ScreenVertex> strip, piece;
    for (const Cell& col : columns) {
        ClipToSlab(triangle, 0, col.lo, col.hi, strip);
        if (strip.size() < 3) continue;
        for (const Cell& row : rows) {
            ClipToSlab(strip, 1, row.lo, row.hi, piece);
            DropRepeats(piece);
            if (piece.size() < 3) continue;
            const int first = static_cast<int>(vertices.size());
            for (ScreenVertex p : piece) {
                p.uv = {InCell(p.uv.x, col, mode, u0, u1, width), InCell(p.uv.y, row, mode, v0, v1, height)};
                vertices.push_back(p);
            }
            for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k) {
                indices.insert(indices.end(), {first, first + k, first + k + 1});
            }
        }
    }
}

}  // namespace engine
