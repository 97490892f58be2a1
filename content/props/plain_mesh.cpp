/*
 * Sets a primitive mesh and a newly made material on the object at creation, adding the filter or
 * renderer if absent; the fields are read only then, so later changes to them show nothing.
 */
#include "content/props/plain_mesh.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

namespace content {

void PlainMesh::OnCreate() {
    engine::MeshFilter* filter = sceneObject().Get<engine::MeshFilter>();
    if (!filter) filter = &sceneObject().Add<engine::MeshFilter>();
    engine::MeshRenderer* renderer = sceneObject().Get<engine::MeshRenderer>();
    if (!renderer) renderer = &sceneObject().Add<engine::MeshRenderer>();
    filter->SetMesh(engine::Mesh::Primitive(primitive));
    renderer->SetSharedMaterial(engine::Material::Create(shader, color));
}

}  // namespace content
