#pragma once
// Mesh: triangles built at run time. Strokes rebuild theirs every frame, so the arrays are plain
// vectors that callers may swap in or edit in place; bounds are recomputed only when asked for.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/fields.hpp"

namespace engine {

enum class PrimitiveType { Cube, Quad };
inline std::span<const FieldEnumName> FieldEnumNames(PrimitiveType) {
    static constexpr FieldEnumName names[] = {{"Cube", 0}, {"Quad", 1}};
    return names;
}

class Mesh {
public:
    std::string name;

    Mesh() = default;
    explicit Mesh(std::string n) : name(std::move(n)) {}

    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& triangles() const { return _triangles; }
    const std::vector<Color>& colors() const { return _colors; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<Vector3>& normals() const { return _normals; }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    // False while the triangles point past the vertices (vertices shrunk before new triangles came);
    // such a mesh is not drawn.
    bool drawable() const { return _triangles.empty() || _maxIndex < _vertices.size(); }

    // Setting vertices marks the bounds stale; they are recomputed when next read.
    void SetVertices(std::vector<Vector3> v);
    void SetVertices(const Vector3* v, size_t count);
    // Indices that point past the vertices are refused with an error and the old triangles kept.
    void SetTriangles(std::vector<uint32_t> t);
    // Adds triangles after the present ones, checking only the new indices, so a mesh that grows a
    // little each frame costs what it grows by. Refused like SetTriangles when they do not fit.
    void AppendTriangles(const uint32_t* t, size_t count);
    void SetColors(std::vector<Color> c);
    void SetUV(std::vector<Vector2> uv);
    void SetNormals(std::vector<Vector3> n);
    // Direct access for per-frame edits; the caller keeps the arrays consistent.
    std::vector<Vector3>& editVertices() {
        _version = NextVersion();
        _lineage = _version;
        _boundsDirty = true;
        return _vertices;
    }
    std::vector<Vector2>& editUV() {
        _version = NextVersion();
        _lineage = _version;
        return _uv;
    }
    std::vector<Color>& editColors() {
        _version = NextVersion();
        _lineage = _version;
        return _colors;
    }
    // For adding vertices at the end only: what is there stays as it is. A stroke being drawn grows
    // this way every frame, and what its mesh came to on the screen is kept for all but the new tail.
    std::vector<Vector3>& growVertices() {
        _version = NextVersion();
        _boundsDirty = true;
        return _vertices;
    }

    void Clear();
    void RecalculateBounds();
    void RecalculateNormals();
    // Recomputed here when the vertices changed since the last computation.
    const Bounds& bounds() const;
    void SetBounds(const Bounds& b) {
        _bounds = b;
        _boundsDirty = false;
        _version = NextVersion();
    }
    // New with every change (bounds set by hand too) and never the same for two meshes but a copy
    // and its original, so caches of what a mesh came to know when to refresh.
    uint64_t version() const { return _version; }
    // The same for as long as every change was an addition at the end (growVertices, AppendTriangles,
    // new bounds): the vertices, triangles, colours and uvs held under one lineage keep their places
    // and values, so a cache of them need only take in what came after.
    uint64_t lineage() const { return _lineage; }

    // The shared standard meshes: a unit cube of 24 vertices (four per face) and a unit quad of four
    // vertices in the X-Y plane facing -Z, both centred on the origin with UVs spanning 0..1.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);

private:
    std::vector<Vector3> _vertices;
    std::vector<uint32_t> _triangles;
    std::vector<Color> _colors;
    std::vector<Vector2> _uv;
    std::vector<Vector3> _normals;
    uint32_t _maxIndex = 0;
    mutable Bounds _bounds;
    mutable bool _boundsDirty = false;
    uint64_t _version = NextVersion();
    uint64_t _lineage = _version;

    static uint64_t NextVersion();
};

// The axis-aligned box around `b` placed by `m`.
Bounds TransformBounds(const Bounds& b, const Matrix4x4& m);

}  // namespace engine
