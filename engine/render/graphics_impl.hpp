#pragma once
// Private to engine/render: what the rooms of the drawing system share (the camera pass, batching,
// projection and lighting, solid sorting, the screen overlay). Only Graphics' own .cpp files include it.
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/graphics.hpp"

namespace engine {

struct Graphics::Item {
    const Mesh* mesh;
    Matrix4x4 matrix;
    Bounds bounds;  // in the world
    const Material* material;
    const Texture* texture;
    bool baked;  // `texture` is the material's masked bake, drawn with the mesh's own coordinates
    int queue;
    int sortingOrder;
    float depth;
    float depthExtent;  // half the depth its box spans
    int layer;
    uint32_t seq;
    Renderer* renderer;  // null for direct draws
    const char* source;
    uint32_t kept;  // its record in the camera's CameraKept
};

// Bit for bit, as the records below are compared: a -0 is not taken for a 0, nor a NaN missed.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(uint32_t) == 0, "compared as whole words");
    std::array<uint32_t, sizeof(T) / sizeof(uint32_t)> x, y;
    std::memcpy(x.data(), &a, sizeof(T));
    std::memcpy(y.data(), &b, sizeof(T));
    return x == y;
}

// What one draw came to for one camera, kept for the next frame. Its place (box, depth, whether
// the camera sees it) holds while the mesh, by its version, the matrix and the camera stay the
// same; its screen triangles hold while, besides, the settings that reach its vertices stay the same.
struct Graphics::Kept {
    const Mesh* mesh = nullptr;  // compared, never followed: the version tells contents apart
    uint64_t meshVersion = 0;
    uint64_t cameraVersion = 0;
    Matrix4x4 matrix{0.0f};
    bool visible = false;
    Bounds bounds;  // in the world
    float depth = 0, depthExtent = 0;
    // What its screen triangles were made from: the mesh's lineage and sizes, and whether they took
    // the mesh's colours and uvs. A mesh that has only grown since (`grown`) adds its new tail.
    uint64_t lineage = 0;
    size_t madeVertices = 0, madeIndices = 0;
    bool madeColors = false, madeUVs = false;
    bool grown = false;

    // The material's colour and texture window, the texture, the light tint and the modes, packed
    // without gaps so that one comparison of bytes tells them apart.
    struct Look {
        Color color;
        Vector2 uvScale, uvOffset;
        Vector3 tint;
        uint32_t modes;  // shading, culling, baked texture and depths wanted
        const Texture* texture;
        bool operator==(const Look& o) const { return SameBits(*this, o); }
    };
    // What reusing the record reads, from here on together in three cache lines.
    alignas(64) Look look{};
    bool projected = false;
    bool onScreen = false;  // else its box reaches behind the near plane and it was cut there
    Rect rect;              // the pixels its box covers
    FrameBuffer<ScreenVertex> vertices;
    FrameBuffer<int> indices;  // into `vertices`
    FrameBuffer<float> depths;
    static_assert(sizeof(Look) == 56, "a Look has no padding to compare");

    // Reusing records in draw order visits them out of their memory order, so each is fetched
    // ahead of its turn: first the record, then (once that has come) its triangles.
    static void FetchRecord(const Kept& k) {
        const char* at = reinterpret_cast<const char*>(&k.look);
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
        __builtin_prefetch(at + 128);
    }
    static void FetchTriangles(const Kept& k) {
        __builtin_prefetch(k.vertices.data());
        __builtin_prefetch(k.indices.data());
    }
};

// What a camera last drew into its render texture: the clear, each batch's texture (by id, version
// and sampling) and blend, and its triangles. A picture that would come out the same from the same
// textures over the same clear is not drawn again.
struct Graphics::Picture {
    const RasterTarget* target = nullptr;
    // The target's version right after the drawing, so a drawing by anyone else shows. A target made
    // anew (a texture released and used again) is cleared once, which a kept picture (cleared and then
    // drawn) is always past.
    uint64_t targetVersion = 0;
    Color32 clear{0, 0, 0, 0};
    struct Part {
        uint64_t texture, textureVersion;
        int sampling;  // the texture's wrap and filter modes
        BlendMode blend;
        size_t vertices, indices, depths;
    };
    std::vector<Part> parts;
    std::vector<ScreenVertex> vertices;
    std::vector<int> indices;
    std::vector<float> depths;

    // True when `batches` would draw what was drawn last over the same target, untouched since.
    bool Same(const RasterTarget& t, const Color32& c, const std::vector<Batch>& batches, int used) const;
    void Keep(const RasterTarget& t, const Color32& c, const std::vector<Batch>& batches, int used);
};

// One camera's records, in the order its draws are gathered, and its last sort.
struct Graphics::CameraKept {
    const Camera* camera = nullptr;
    Matrix4x4 viewProjection{0.0f}, view{0.0f};
    int width = 0, height = 0;
    uint64_t version = 1;  // moves on whenever the four above change
    std::vector<Kept> draws;
    std::vector<SortKey> unsorted, sorted;
    Picture picture;  // for a camera drawing into a render texture
};

// The solid geometry of one camera, gathered before it is sorted triangle by triangle.
struct Graphics::Solid {
    FrameBuffer<ScreenVertex> vertices;
    FrameBuffer<float> depths;
    FrameBuffer<int> indices;
    std::vector<uint32_t> triangleItem;  // the item of each triangle
    // Items of one render queue and sorting order whose depths overlap: a run of the camera's order.
    struct Group {
        float nearest, farthest;
        size_t first, end;
        int queue, sortingOrder;
    };
    std::vector<Group> groups;
    std::vector<uint32_t> histogram;
    struct Key {
        uint32_t depth;  // far first
        uint32_t triangle;
    };
    std::vector<Key> keys, scratch;
    std::vector<int> placedBatch, placedIndex;  // where each vertex went last

    void Clear() {
        vertices.clear();
        depths.clear();
        indices.clear();
        triangleItem.clear();
    }
};

// The newest batch of each kind in the frame being prepared, so a draw finds the batch it may join
// without searching back through the others. Open addressing over a table twice the kinds' number.
struct Graphics::BatchKinds {
    struct Entry {
        const Material* material;  // null for solid geometry
        const Texture* texture;
        int blend;  // solid geometry's; -1 for the others, which batch by material
        int batch;  // -1: a free entry
    };
    std::vector<Entry> table = std::vector<Entry>(64, Entry{nullptr, nullptr, 0, -1});
    size_t used = 0;

    void Clear() {
        if (used == 0) return;
        for (Entry& e : table) e.batch = -1;
        used = 0;
    }
    // The entry of a kind, its batch -1 when the kind has none yet; good until the next Find.
    Entry& Find(const Material* material, const Texture* texture, int blend) {
        if (2 * (used + 1) > table.size()) Grow();
        const size_t mask = table.size() - 1;
        size_t i = Hash(material, texture, blend) & mask;
        while (table[i].batch >= 0 &&
               (table[i].material != material || table[i].texture != texture || table[i].blend != blend)) {
            i = (i + 1) & mask;
        }
        if (table[i].batch < 0) {
            table[i] = {material, texture, blend, -1};
        }
        return table[i];
    }
    void Set(Entry& e, int batch) {
        if (e.batch < 0) ++used;
        e.batch = batch;
    }

private:
    static size_t Hash(const Material* m, const Texture* t, int blend) {
        uint64_t h = reinterpret_cast<uintptr_t>(m) * 0x9E3779B97F4A7C15ull;
        h ^= reinterpret_cast<uintptr_t>(t) * 0xC2B2AE3D27D4EB4Full;
        h ^= static_cast<uint64_t>(blend + 1) * 0x165667B19E3779F9ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
    void Grow() {
        std::vector<Entry> old(table.size() * 2, Entry{nullptr, nullptr, 0, -1});
        old.swap(table);
        used = 0;
        for (const Entry& e : old) {
            if (e.batch >= 0) Set(Find(e.material, e.texture, e.blend), e.batch);
        }
    }
};

inline uint8_t ToByte(float v) {
    if (v <= 0.0f) return 0;
    if (v >= 1.0f) return 255;
    // v is positive here, so adding a half and cutting rounds it to nearest.
    return static_cast<uint8_t>(v * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}
inline Color32 ToBytes(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Render queues up to this one hold solid geometry: sorted per triangle and depth-tested.
inline constexpr int kLastSolidQueue = 2500;

// Kept screen triangles appended to a batch's (or the solid geometry's) arrays.
template <class Record>
void Append(const Record& k, FrameBuffer<ScreenVertex>& vertices, FrameBuffer<int>& indices,
            FrameBuffer<float>* depths) {
    const size_t n = k.vertices.size(), m = k.indices.size();
    const int base = static_cast<int>(vertices.size());
    if (n > 0) std::memcpy(vertices.Grow(n), k.vertices.data(), n * sizeof(ScreenVertex));
    if (depths && n > 0) std::memcpy(depths->Grow(n), k.depths.data(), n * sizeof(float));
    if (m == 0) return;
    int* out = indices.Grow(m);
    const int* in = k.indices.data();
    for (size_t i = 0; i < m; ++i) out[i] = in[i] + base;
}

}  // namespace engine
