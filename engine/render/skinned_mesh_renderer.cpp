/*
 * Pairs the shared mesh with its object's current world matrix.
 */
#include "engine/render/skinned_mesh_renderer.hpp"

#include "engine/object/transform.hpp"

namespace engine {

// Null leaves `matrix` unwritten; otherwise the pointer is borrowed from sharedMesh.
const Mesh* SkinnedMeshRenderer::GetGeometry(const Camera*, Matrix4x4& matrix) {
    if (!sharedMesh) return nullptr;
    matrix = transform().localToWorldMatrix();
    return sharedMesh.get();
}

}  // namespace engine
