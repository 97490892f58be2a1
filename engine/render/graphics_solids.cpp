#include <algorithm>

#include "engine/render/graphics_impl.hpp"

namespace engine {

// Solid geometry: items of overlapping depths drawn together, triangle by triangle far to near.

namespace {

// A float's bits as an unsigned number that sorts the same way.
inline uint32_t SortableBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// Sorts keys by their depth field, least first and stable, in two passes of sixteen bits.
template <class Key>
void RadixSort(Key* keys, Key* scratch, size_t n, std::vector<uint32_t>& count) {
    if (n < 64) {
        std::stable_sort(keys, keys + n, [](const Key& a, const Key& b) { return a.depth < b.depth; });
        return;
    }
    Key* from = keys;
    Key* to = scratch;
    for (int shift = 0; shift < 32; shift += 16) {
        count.assign(65537, 0);
        for (size_t i = 0; i < n; ++i) ++count[((from[i].depth >> shift) & 0xffffu) + 1];
        for (size_t b = 0; b < 65536; ++b) count[b + 1] += count[b];
        for (size_t i = 0; i < n; ++i) to[count[(from[i].depth >> shift) & 0xffffu]++] = from[i];
        std::swap(from, to);
    }
    if (from != keys) std::copy(from, from + n, keys);
}

}  // namespace

void Graphics::GroupSolids(size_t count) {
    // Items come far to near by their centres; one whose depths overlap the group before it joins it,
    // and groups it then reaches merge too. Flat items at one depth only touch, and keep their order.
    auto& groups = _solid->groups;
    groups.clear();
    for (size_t i = 0; i < count; ++i) {
        const Item& it = _items[_order[i].index];
        Solid::Group g{
            it.depth - it.depthExtent, it.depth + it.depthExtent, i, i + 1, it.queue, it.sortingOrder};
        while (!groups.empty() && groups.back().queue == g.queue &&
               groups.back().sortingOrder == g.sortingOrder && groups.back().nearest < g.farthest &&
               g.nearest < groups.back().farthest) {
            const Solid::Group& back = groups.back();
            g.nearest = std::min(g.nearest, back.nearest);
            g.farthest = std::max(g.farthest, back.farthest);
            g.first = back.first;
            groups.pop_back();
        }
        groups.push_back(g);
    }
}

void Graphics::AddSolid(const Item& item, const Matrix4x4& vp, int width, int height) {
    const Kept& k = Projected(item, vp, width, height, true);
    const Texture* texture =
        item.material->shader()->shading == ShadingMode::Textured ? item.texture : nullptr;
    Batch& batch = BatchFor(item, texture, k.rect, true);
    Append(k, batch.vertices, batch.indices, &batch.depths);
}

void Graphics::AddSolidGroup(size_t first, size_t end, const Matrix4x4& vp, int width, int height) {
    Solid& s = *_solid;
    s.Clear();
    for (size_t i = first; i < end; ++i) {
        const uint32_t index = _order[i].index;
        Append(Projected(_items[index], vp, width, height, true), s.vertices, s.indices, &s.depths);
        s.triangleItem.resize(s.indices.size() / 3, index);
    }
    const size_t count = s.indices.size() / 3;
    if (count == 0) return;
    const int* idx = s.indices.data();
    const float* z = s.depths.data();
    const ScreenVertex* v = s.vertices.data();
    s.keys.resize(count);
    s.scratch.resize(count);
    for (size_t t = 0; t < count; ++t) {
        const float centre = (z[idx[3 * t]] + z[idx[3 * t + 1]] + z[idx[3 * t + 2]]) * (1.0f / 3.0f);
        s.keys[t] = {~SortableBits(centre), static_cast<uint32_t>(t)};
    }
    RadixSort(s.keys.data(), s.scratch.data(), count, s.histogram);

    // Solid triangles batch by texture and blend alone (their colour is in the vertices), joining an
    // earlier batch only past batches they do not overlap, so the far-to-near order holds on screen.
    s.placedBatch.assign(s.vertices.size(), -1);
    s.placedIndex.resize(s.vertices.size());
    // Runs of triangles for the newest batch skip the search; their extent is added when the run ends.
    int current = -1;
    const Texture* currentTexture = nullptr;
    BlendMode currentBlend = BlendMode::Opaque;
    float rx0 = 1e30f, ry0 = 1e30f, rx1 = -1e30f, ry1 = -1e30f;
    auto endRun = [&] {
        if (current < 0 || rx0 > rx1) return;
        Widen(current, Rect(rx0, ry0, rx1 - rx0 + 1.0f, ry1 - ry0 + 1.0f));
        rx0 = ry0 = 1e30f;
        rx1 = ry1 = -1e30f;
    };
    for (const Solid::Key& key : s.keys) {
        const Item& it = _items[s.triangleItem[key.triangle]];
        const int* tri = idx + 3 * static_cast<size_t>(key.triangle);
        const Vector2 &p0 = v[tri[0]].position, &p1 = v[tri[1]].position, &p2 = v[tri[2]].position;
        const float x0 = std::min({p0.x, p1.x, p2.x}), y0 = std::min({p0.y, p1.y, p2.y});
        const float x1 = std::max({p0.x, p1.x, p2.x}), y1 = std::max({p0.y, p1.y, p2.y});
        const Shader& shader = *it.material->shader();
        const Texture* texture = shader.shading == ShadingMode::Textured ? it.texture : nullptr;
        if (current != _batchUsed - 1 || current < 0 || texture != currentTexture ||
            shader.blend != currentBlend) {
            endRun();
            Batch& found = BatchFor(it, texture, Rect(x0, y0, x1 - x0 + 1.0f, y1 - y0 + 1.0f), true);
            current = static_cast<int>(&found - _batches.data());
            currentTexture = texture;
            currentBlend = shader.blend;
        } else {
            rx0 = std::min(rx0, x0);
            ry0 = std::min(ry0, y0);
            rx1 = std::max(rx1, x1);
            ry1 = std::max(ry1, y1);
        }
        Batch& batch = _batches[static_cast<size_t>(current)];
        int* out = batch.indices.Grow(3);
        for (int c = 0; c < 3; ++c) {
            const auto vi = static_cast<size_t>(tri[c]);
            if (s.placedBatch[vi] != current) {
                s.placedBatch[vi] = current;
                s.placedIndex[vi] = static_cast<int>(batch.vertices.size());
                batch.vertices.push_back(v[vi]);
                batch.depths.push_back(z[vi]);
            }
            out[c] = s.placedIndex[vi];
        }
    }
    endRun();
}

}  // namespace engine
