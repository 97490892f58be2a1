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

engine::SceneObject& MeshChild(engine::SceneObject& parent, const char* name,
                               std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material) {
    engine::SceneObject& child = parent.world().CreateObject(name, parent.scene());
    child.layer = parent.layer;
    child.transform().SetParent(&parent.transform(), false);
    child.Add<engine::MeshFilter>().SetMesh(std::move(mesh));
    child.Add<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return child;
}

}  // namespace

engine::SceneObject& AddInkStroke(engine::SceneObject& parent, const std::vector<Vector3>& points,
                                  const engine::Color& ink, float thickness) {
    // The game's own stroke builder gives the props the same round caps and band as drawn strokes.
    game::Line line(engine::Shader::Find("Shaders/BlackLine"), ink, thickness, game::LineMeshType::XY,
                    parent.transform());
    line.LoadVector3List(points);
    line.Complete();
    return MeshChild(parent, "Stroke", line.mesh, engine::Material::Create("Shaders/BlackLine", ink));
}

engine::SceneObject& AddInkFill(engine::SceneObject& parent, const std::vector<Vector3>& points,
                                const engine::Color& wash) {
    Vector3 c(0.0f);
    for (const Vector3& p : points) c += p;
    if (!points.empty()) c /= static_cast<float>(points.size());
    std::vector<Vector3> vertices{c + Vector3(0, 0, 0.02f)};
    std::vector<uint32_t> triangles;
    for (const Vector3& p : points) vertices.push_back(p + Vector3(0, 0, 0.02f));
    const auto n = static_cast<uint32_t>(points.size());
    for (uint32_t k = 1; k <= n; ++k) triangles.insert(triangles.end(), {0, k, k % n + 1});
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    auto material = engine::Material::Create("Engine/UnlitColor", wash);
    return MeshChild(parent, "Fill", mesh, material);
}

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
