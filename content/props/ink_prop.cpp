/*
 * Turns point lists into meshes shown through a mesh filter and a shared material. AddInkStroke
 * and AddInkFill make a child object with a filter and renderer, then add the component and fill
 * its fields. The component's OnCreate reads those fields, builds the mesh and hands it to Show.
 * The points are read only at that moment, so changing them afterwards leaves the mesh as it was.
 */
#include "content/props/ink_prop.hpp"

#include <cmath>
#include <memory>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "engine/scene/world.hpp"
#include "game/drawing/geometry/line.hpp"

namespace content {

using engine::Vector3;

namespace {

// The filter and renderer the look is shown by: the file's own, or added when it has none.
void Show(engine::SceneObject& object, std::shared_ptr<engine::Mesh> mesh,
          std::shared_ptr<engine::Material> material) {
    engine::MeshFilter* filter = object.Get<engine::MeshFilter>();
    if (!filter) filter = &object.Add<engine::MeshFilter>();
    engine::MeshRenderer* renderer = object.Get<engine::MeshRenderer>();
    if (!renderer) renderer = &object.Add<engine::MeshRenderer>();
    filter->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
}

// The filter and renderer are added here, ahead of the look, so Show finds them and adds no second
// pair.
engine::SceneObject& PropChild(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& child = parent.world().CreateObject(name, parent.scene());
    child.layer = parent.layer;
    child.transform().SetParent(&parent.transform(), false);
    child.Add<engine::MeshFilter>();
    child.Add<engine::MeshRenderer>();
    return child;
}

}  // namespace

void InkLine::OnCreate() {
    // The game's own stroke builder gives the props the same round caps and band as drawn strokes.
    engine::Transform* owner = transform().parent();
    game::Line line(engine::Shader::Find("Shaders/BlackLine"), color, thickness, game::LineMeshType::XY,
                    owner ? *owner : transform());
    line.LoadVector3List(points);
    line.Complete();
    // `line` ends with this method, but its mesh is held by a shared pointer and lives on in the
    // filter.
    Show(sceneObject(), line.mesh, engine::Material::Create("Shaders/BlackLine", color));
}

void InkWash::OnCreate() {
    Vector3 c(0.0f);
    for (const Vector3& p : points) c += p;
    // An empty outline skips the division by zero and ends as a mesh of one vertex and no
    // triangles.
    if (!points.empty()) c /= static_cast<float>(points.size());
    std::vector<Vector3> vertices{c + Vector3(0, 0, 0.02f)};
    std::vector<uint32_t> triangles;
    for (const Vector3& p : points) vertices.push_back(p + Vector3(0, 0, 0.02f));
    const auto n = static_cast<uint32_t>(points.size());
    // Vertex 0 is the centre and 1 to n are the outline. The remainder wraps the last triangle
    // back to vertex 1: four points give 0 1 2, 0 2 3, 0 3 4 and 0 4 1. Each outline point should
    // be in plain view of the average point, or triangles spill outside the shape.
    for (uint32_t k = 1; k <= n; ++k) triangles.insert(triangles.end(), {0, k, k % n + 1});
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    auto material = engine::Material::Create("Engine/UnlitColor", color);
    if (renderQueue >= 0) material->SetRenderQueue(renderQueue);
    Show(sceneObject(), mesh, material);
}

engine::SceneObject& AddInkStroke(engine::SceneObject& parent, const std::vector<Vector3>& points,
                                  const engine::Color& ink, float thickness) {
    engine::SceneObject& child = PropChild(parent, "Stroke");
    child.AddWith<InkLine>([&](InkLine& s) {
        s.points = points;
        s.color = ink;
        s.thickness = thickness;
    });
    return child;
}

engine::SceneObject& AddInkFill(engine::SceneObject& parent, const std::vector<Vector3>& points,
                                const engine::Color& wash, int renderQueue) {
    engine::SceneObject& child = PropChild(parent, "Fill");
    child.AddWith<InkWash>([&](InkWash& f) {
        f.points = points;
        f.color = wash;
        f.renderQueue = renderQueue;
    });
    return child;
}

// Points go once round the ellipse, each pushed in or out by a factor between 0.87 and 1.13 that
// depends only on its index and the seed, so equal arguments give equal loops. With seed 0 the
// first factor is 1.05. The first point is not repeated at the end: a fill closes itself, but a
// stroke needs it added. A count of zero gives an empty list.
std::vector<Vector3> WobblyLoop(Vector3 center, float rx, float ry, int count, int seed) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const float wobble = 1 + 0.08f * std::sin(static_cast<float>(3 * i + seed)) +
                             0.05f * std::cos(static_cast<float>(5 * i + 2 * seed));
        points.push_back(center + Vector3(rx * wobble * std::cos(a), ry * wobble * std::sin(a), 0));
    }
    return points;
}

}  // namespace content
