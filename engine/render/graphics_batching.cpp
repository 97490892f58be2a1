/*
 * Gathers draws into batches so that the back end gets fewer calls, without changing which draw
 * covers which. AddToBatches takes an item's kept screen triangles and asks BatchFor for a batch,
 * which is an earlier one of the same kind or a new one from NewBatch. A batch borrows the
 * triangles of its first draw and copies them once another joins. Entries of `_batches` from
 * `_batchUsed` on are leftovers, kept for their storage.
 */
#include <algorithm>
#include <cstring>

#include "engine/render/graphics_impl.hpp"

namespace engine {

namespace {

// How far back a draw may join an earlier batch of its material, past batches it does not overlap.
constexpr int kBatchSearch = 64;

Rect Union(const Rect& a, const Rect& b) {
    // An empty `a` must not count, or a new batch's rectangle would stretch to the origin.
    if (a.width <= 0 && a.height <= 0) return b;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// The returned reference holds only until the next new batch, which may move the whole vector.
Graphics::Batch& Graphics::BatchFor(const Item& item, const Texture* texture, const Rect& rect, bool solid) {
    const int blend = solid ? static_cast<int>(item.material->shader()->blend) : -1;
    BatchKinds::Entry& kind = _kinds->Find(solid ? nullptr : item.material, texture, blend);
    int found = kind.batch;
    // With 100 batches in use, batch 36 is the oldest that can still be joined.
    if (found >= 0 && found >= _batchUsed - kBatchSearch) {
        // Joined only past batches it does not overlap, so the order of overlapping draws holds.
        const float x1 = rect.x + rect.width, negX0 = -rect.x, y1 = rect.y + rect.height, negY0 = -rect.y;
        const Edges* edges = _batchEdges.data();
        for (int j = _batchUsed - 1; j > found; --j) {
            const Edges& e = edges[j];
            // With the far edges negated, `negX1 < negX0` means the batch ends right of where the
            // rectangle starts. Rectangles that merely touch do not overlap.
            if ((e.x0 < x1) & (e.negX1 < negX0) & (e.y0 < y1) & (e.negY1 < negY0)) {
                found = -1;
                break;
            }
        }
    } else {
        found = -1;
    }
    if (found < 0) {
        NewBatch(item);
        found = _batchUsed - 1;
        _kinds->Set(kind, found);
    }
    Widen(found, rect);
    return _batches[static_cast<size_t>(found)];
}

void Graphics::Widen(int batch, const Rect& rect) {
    Batch& b = _batches[static_cast<size_t>(batch)];
    // The union also covers gaps between draws, so a later draw may get a new batch needlessly,
    // but overlapping draws keep their order.
    b.screen = Union(b.screen, rect);
    _batchEdges[static_cast<size_t>(batch)] = {b.screen.x, -(b.screen.x + b.screen.width), b.screen.y,
                                               -(b.screen.y + b.screen.height)};
}

Graphics::Batch& Graphics::NewBatch(const Item& item) {
    if (_batchUsed == static_cast<int>(_batches.size())) _batches.emplace_back();
    Batch& b = _batches[static_cast<size_t>(_batchUsed++)];
    b.material = item.material;
    b.texture = item.material->shader()->shading == ShadingMode::Textured ? item.texture : nullptr;
    b.blend = item.material->shader()->blend;
    b.vertices.clear();
    b.indices.clear();
    b.depths.clear();
    // A reused entry would otherwise go on drawing the arrays lent to it before.
    b.lentVertices = nullptr;
    b.lentIndices = nullptr;
    b.screen = Rect();
    if (_batchEdges.size() < static_cast<size_t>(_batchUsed)) _batchEdges.resize(_batches.size());
    _batchEdges[static_cast<size_t>(_batchUsed - 1)] = {0, -0.0f, 0, -0.0f};
    return b;
}

void Graphics::OwnArrays(Batch& b) {
    if (!b.lentVertices) return;
    b.vertices.clear();
    b.indices.clear();
    const size_t n = b.lentVertices->size(), m = b.lentIndices->size();
    // An empty array may have no storage, and memcpy must not be given a null pointer.
    if (n > 0) std::memcpy(b.vertices.Grow(n), b.lentVertices->data(), n * sizeof(ScreenVertex));
    if (m > 0) std::memcpy(b.indices.Grow(m), b.lentIndices->data(), m * sizeof(int));
    b.lentVertices = nullptr;
    b.lentIndices = nullptr;
}

void Graphics::AddToBatches(const Item& item, const Matrix4x4& vp, int width, int height) {
    const Kept& k = Projected(item, vp, width, height, false);
    const Texture* texture =
        item.material->shader()->shading == ShadingMode::Textured ? item.texture : nullptr;
    const int before = _batchUsed;
    Batch& batch = BatchFor(item, texture, k.rect, false);
    // A raised count is how a new batch shows, since BatchFor returns a batch either way.
    if (_batchUsed != before) {
        // Its first draw: the kept triangles are the batch's as they stand (their indices start at 0).
        batch.lentVertices = &k.vertices;
        batch.lentIndices = &k.indices;
        return;
    }
    // Must come before the append: while arrays are lent, the batch draws those and would leave
    // out anything added to its own.
    OwnArrays(batch);
    Append(k, batch.vertices, batch.indices, nullptr);
}

}  // namespace engine
