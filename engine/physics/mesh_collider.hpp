#pragma once
// A triangle mesh in the object's space, for static surfaces (terrain, walls, drawn ground).
// The mesh is a list of vertices and a list of indices, three per triangle.
#include <cstdint>
#include <vector>

#include "engine/physics/collider.hpp"

namespace engine {

class MeshCollider final : public Collider {
public:
    MeshCollider() : Collider(Kind::Mesh) {}

    // Replaces the mesh. A mesh whose index count is not a multiple of three, or whose indices point
    // past the vertices, is refused with an error and leaves the collider without a mesh.
    void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
    void ClearMesh() { SetMesh({}, {}); }
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return _indices; }
    int triangleCount() const { return static_cast<int>(_indices.size() / 3); }

protected:
    Bounds ShapeBounds(const Matrix4x4& localToWorld) const override;

private:
    std::vector<Vector3> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace engine
