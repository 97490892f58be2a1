/*
 * Takes in triangle meshes for a collider, checking them before they are kept, and measures the
 * box they fill under a given matrix.
 */
#include "engine/physics/mesh_collider.hpp"

#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
    bool bad = indices.size() % 3 != 0;
    for (uint32_t i : indices) {
        // One stray index refuses the whole mesh, so ShapeBounds can look up vertices unchecked.
        if (i >= vertices.size()) bad = true;
    }
    if (bad) {
        Log::Error("MeshCollider on '" + sceneObject().name + "': refused a mesh with " +
                   std::to_string(indices.size()) + " indices into " + std::to_string(vertices.size()) +
                   " vertices");
        vertices.clear();
        indices.clear();
    }
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    ShapeChanged();
}

Bounds MeshCollider::ShapeBounds(const Matrix4x4& m) const {
    if (_indices.empty()) return Bounds();
    // Starting from a used vertex keeps the origin out of the box; unindexed vertices do not
    // count.
    Vector3 first = Vector3(m * Vector4(_vertices[_indices[0]], 1.0f));
    Bounds b(first, Vector3(0.0f));
    for (uint32_t i : _indices) b.Encapsulate(Vector3(m * Vector4(_vertices[i], 1.0f)));
    return b;
}

}  // namespace engine
