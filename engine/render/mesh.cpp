/*
 * Keeps a mesh's arrays together with the counters that caches compare. Each accepted change takes
 * a new version, and one that may disturb what is already stored restarts the lineage from it as
 * well. Triangle lists are checked against the present vertex count, so vertices have to go in
 * first. The standard quad and cube are built through the same setters.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/object/log.hpp"

namespace engine {

uint64_t Mesh::NextVersion() {
    // One count for every mesh, so a version also tells one mesh's contents from another's. Each
    // thread takes a block of the count at a time: the interface edits hundreds of meshes a frame,
    // and a shared atomic step for each edit costs more than the edit.
    constexpr uint64_t kBlock = uint64_t{1} << 16;
    // Starting at 1 keeps 0 out of use. The first block runs from 1 to 65536 and the next starts
    // at 65537, so versions taken on different threads do not show which change came later;
    // compare them for equality alone.
    static std::atomic<uint64_t> nextBlock{1};
    thread_local uint64_t next = 0, end = 0;
    if (next == end) {
        // Relaxed order is enough, since the count only hands out unique numbers and guards no
        // other data.
        next = nextBlock.fetch_add(kBlock, std::memory_order_relaxed);
        end = next + kBlock;
    }
    return next++;
}

// The triangles stay as they are, so after a shrink drawable() can be false until new ones are
// set.
void Mesh::SetVertices(std::vector<Vector3> v) {
    _vertices = std::move(v);
    _boundsDirty = true;
    _version = NextVersion();
    _lineage = _version;
}

// `v` must not point into this mesh's own vertices, which assign overwrites.
void Mesh::SetVertices(const Vector3* v, size_t count) {
    _vertices.assign(v, v + count);
    _boundsDirty = true;
    _version = NextVersion();
    _lineage = _version;
}

const Bounds& Mesh::bounds() const {
    // The first read after a vertex change writes to the mesh and takes a new version, so a cache
    // that stores version() has to call bounds() before it.
    if (_boundsDirty) const_cast<Mesh*>(this)->RecalculateBounds();
    return _bounds;
}

void Mesh::SetTriangles(std::vector<uint32_t> t) {
    if (t.size() % 3 != 0) {
        Log::Error("Mesh '" + name + "': triangle list of " + std::to_string(t.size()) +
                   " indices is not a multiple of 3; kept the old triangles");
        return;
    }
    auto n = static_cast<uint32_t>(_vertices.size());
    // With four vertices the highest index allowed is 3. The maximum is kept so that drawable()
    // needs one comparison instead of a pass over the list.
    uint32_t maxIndex = t.empty() ? 0 : *std::max_element(t.begin(), t.end());
    if (!t.empty() && maxIndex >= n) {
        Log::Error("Mesh '" + name + "': a triangle index is out of range (" + std::to_string(n) +
                   " vertices); kept the old triangles");
        return;
    }
    _triangles = std::move(t);
    _maxIndex = maxIndex;
    _version = NextVersion();
    _lineage = _version;
}

void Mesh::AppendTriangles(const uint32_t* t, size_t count) {
    if (count == 0) return;
    if (count % 3 != 0) {
        Log::Error("Mesh '" + name + "': " + std::to_string(count) +
                   " appended indices are not a multiple of 3; kept the old triangles");
        return;
    }
    uint32_t maxIndex = *std::max_element(t, t + count);
    if (maxIndex >= _vertices.size()) {
        Log::Error("Mesh '" + name + "': an appended triangle index is out of range (" +
                   std::to_string(_vertices.size()) + " vertices); kept the old triangles");
        return;
    }
    // The lineage stays, because the old triangles keep their places. `t` must not point into this
    // mesh's own list, which may move as it grows.
    _triangles.insert(_triangles.end(), t, t + count);
    _maxIndex = std::max(_maxIndex, maxIndex);
    _version = NextVersion();
}

void Mesh::SetColors(std::vector<Color> c) {
    _colors = std::move(c);
    _version = NextVersion();
    _lineage = _version;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    _uv = std::move(uv);
    _version = NextVersion();
    _lineage = _version;
}

void Mesh::SetNormals(std::vector<Vector3> n) {
    _normals = std::move(n);
    // Lineage makes no promise about normals, so it is left alone.
    _version = NextVersion();
}

void Mesh::Clear() {
    _vertices.clear();
    _triangles.clear();
    _colors.clear();
    _uv.clear();
    _normals.clear();
    _maxIndex = 0;
    _bounds = Bounds();
    // The empty box just stored is already right, so the next read has nothing to recompute.
    _boundsDirty = false;
    _version = NextVersion();
    _lineage = _version;
}

void Mesh::RecalculateBounds() {
    _boundsDirty = false;
    _version = NextVersion();  // the bounds may differ from ones set by hand
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    Vector3 mn = _vertices[0], mx = _vertices[0];
    for (const Vector3& v : _vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    _bounds.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(_vertices.size(), Vector3(0.0f));
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        uint32_t a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // large triangles pull a shared vertex's normal more than small ones. Indices are used
        // unchecked here, so drawable() must hold.
        Vector3 f = Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        n[a] += f;
        n[b] += f;
        n[c] += f;
    }
    for (auto& v : n) v = Normalized(v);
    _normals = std::move(n);
    _version = NextVersion();
}

namespace {

std::shared_ptr<Mesh> MakeQuad() {
    auto m = std::make_shared<Mesh>("Quad");
    m->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}});
    m->SetUV({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    m->SetNormals(std::vector<Vector3>(4, Vec::back));
    m->SetTriangles({0, 1, 2, 1, 0, 3});
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> MakeCube() {
    auto m = std::make_shared<Mesh>("Cube");
    const float h = 0.5f;
    // Four vertices per face so each face has its own UVs and normal.
    struct Face {
        Vector3 normal, u, v;
    };
    // In every row u x v points against the normal. The index order below (0, 2, 1) turns that
    // round, so the cross product of a triangle's edges points out of the cube.
    const Face faces[6] = {
        {Vec::back, Vec::right, Vec::up},    {Vec::forward, Vec::left, Vec::up},
        {Vec::up, Vec::right, Vec::forward}, {Vec::down, Vec::right, Vec::back},
        {Vec::left, Vec::back, Vec::up},     {Vec::right, Vec::forward, Vec::up},
    };
    std::vector<Vector3> verts, normals;
    std::vector<Vector2> uv;
    std::vector<uint32_t> tris;
    for (const Face& f : faces) {
        auto base = static_cast<uint32_t>(verts.size());
        Vector3 c = f.normal * h;
        verts.push_back(c - f.u * h - f.v * h);
        verts.push_back(c + f.u * h - f.v * h);
        verts.push_back(c - f.u * h + f.v * h);
        verts.push_back(c + f.u * h + f.v * h);
        uv.insert(uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        normals.insert(normals.end(), 4, f.normal);
        tris.insert(tris.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
    m->SetVertices(std::move(verts));
    m->SetUV(std::move(uv));
    m->SetNormals(std::move(normals));
    m->SetTriangles(std::move(tris));
    m->RecalculateBounds();
    return m;
}

}  // namespace

Bounds TransformBounds(const Bounds& b, const Matrix4x4& m) {
    Vector3 c = Vector3(m * Vector4(b.center, 1.0f));
    Vector3 e;
    for (int i = 0; i < 3; ++i) {
        // Absolute values give the farthest reach of the turned box on each world axis: extents
        // (2, 1, 0) turned 90 degrees about Z become (1, 2, 0).
        e[i] = std::fabs(m[0][i]) * b.extents.x + std::fabs(m[1][i]) * b.extents.y +
               std::fabs(m[2][i]) * b.extents.z;
    }
    Bounds out;
    out.center = c;
    out.extents = e;
    return out;
}

// Callers get the shared mesh itself, so an edit through the pointer shows on every object that
// uses it.
std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // Built once and shared: an object on a standard mesh owns no copy.
    static const std::shared_ptr<Mesh> quad = MakeQuad();
    static const std::shared_ptr<Mesh> cube = MakeCube();
    return type == PrimitiveType::Cube ? cube : quad;
}

}  // namespace engine
