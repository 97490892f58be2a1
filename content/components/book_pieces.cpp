/*
 * Builds meshes and materials from plain field values as each component is created, and puts them
 * on renderers. PaperPiece and WashBelow each make a mesh and a material in OnCreate and hand both
 * to Show, which picks the renderer that receives them. The fields are read only then, so changing
 * one later rebuilds nothing. BackToFront works on the finished materials of its siblings, so it
 * depends on being created after them, while LoadSavesFirst deals only with saved data.
 */
#include "content/components/book_pieces.hpp"

#include <memory>

#include "content/props/ink_prop.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace content {

using engine::Vector3;

namespace {

std::shared_ptr<engine::Mesh> Rectangle(float x0, float width, float height) {
    auto mesh = std::make_shared<engine::Mesh>("Sheet");
    const float h = height / 2, x1 = x0 + width;
    mesh->SetVertices({{x0, -h, 0}, {x1, -h, 0}, {x1, h, 0}, {x0, h, 0}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Both triangles run clockwise with x to the right and y up, the same way round as the strips
    // of WashBelow when its points go left to right.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> Disc(float radius) {
    std::vector<Vector3> points = WobblyLoop({0, 0, 0}, radius, radius, 18, 3);
    std::vector<Vector3> vertices{{0, 0, 0}};
    vertices.insert(vertices.end(), points.begin(), points.end());
    std::vector<uint32_t> triangles;
    const auto n = static_cast<uint32_t>(points.size());
    // A fan around vertex 0, the centre, so rim points are numbered from 1. The modulo closes the
    // rim: at k = n the neighbour is n % n + 1 = 1, the first rim point.
    for (uint32_t k = 1; k <= n; ++k) triangles.insert(triangles.end(), {0, k % n + 1, k});
    auto mesh = std::make_shared<engine::Mesh>("Bead");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

// The skinned renderer beside the piece takes the mesh itself; a plain one takes it from its filter.
void Show(engine::SceneObject& object, std::shared_ptr<engine::Mesh> mesh,
          std::shared_ptr<engine::Material> material) {
    // This test comes first and returns, so an object with a skinned renderer never gains a filter
    // and a plain renderer as well.
    if (auto* skinned = object.Get<engine::SkinnedMeshRenderer>()) {
        skinned->sharedMesh = std::move(mesh);
        skinned->SetSharedMaterial(std::move(material));
        return;
    }
    engine::MeshFilter* filter = object.Get<engine::MeshFilter>();
    if (!filter) filter = &object.Add<engine::MeshFilter>();
    engine::MeshRenderer* renderer = object.Get<engine::MeshRenderer>();
    if (!renderer) renderer = &object.Add<engine::MeshRenderer>();
    filter->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
}

}  // namespace

void PaperPiece::DescribeFields(engine::Fields<PaperPiece> f) {
    // The range of renderQueue starts at -1 to admit the value that OnCreate takes as "leave the
    // queue alone".
    f.add("shape", &PaperPiece::shape)
        .add("width", &PaperPiece::width, 0.0f, 10000.0f)
        .add("height", &PaperPiece::height, 0.0f, 10000.0f)
        .add("color", &PaperPiece::color)
        .add("texture", &PaperPiece::texture)
        .add("renderQueue", &PaperPiece::renderQueue, -1, 5000);
}

void PaperPiece::OnCreate() {
    std::shared_ptr<engine::Mesh> mesh;
    switch (shape) {
        case PaperShape::Sheet:
            mesh = Rectangle(0, width, height);
            break;
        case PaperShape::Card:
            // Starts half a width to the left: a width of 4 spans x from -2 to 2, where a Sheet
            // would span 0 to 4.
            mesh = Rectangle(-width / 2, width, height);
            break;
        case PaperShape::Bead:
            // The width is the diameter here, and height plays no part.
            mesh = Disc(width / 2);
            break;
    }
    std::shared_ptr<engine::Material> material;
    // A texture path wins over the colour, which is then not used at all.
    if (texture.empty()) {
        material = engine::Material::Create("Engine/UnlitColor", color);
    } else {
        material = engine::Material::Create("Engine/Textured");
        auto image = world().resources().Load<engine::Texture>(texture);
        // A missing picture only logs a warning; the piece still gets its mesh and material.
        if (!image)
            engine::Log::Warning("PaperPiece on '" + sceneObject().name + "': no texture '" + texture + "'");
        material->SetMainTexture(std::move(image));
    }
    if (renderQueue >= 0) material->SetRenderQueue(renderQueue);
    Show(sceneObject(), std::move(mesh), std::move(material));
}

void WashBelow::DescribeFields(engine::Fields<WashBelow> f) {
    f.add("points", &WashBelow::points).add("bottom", &WashBelow::bottom).add("color", &WashBelow::color);
}

void WashBelow::OnCreate() {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> triangles;
    for (const Vector3& p : points) {
        // Each point gives two vertices, the even index on the curve and the odd one straight
        // below it at bottom. The point's own z is dropped, so the wash lies flat at 0.02.
        vertices.emplace_back(p.x, p.y, 0.02f);
        vertices.emplace_back(p.x, bottom, 0.02f);
    }
    // Written as i + 1 < size because size - 1 would wrap round for an empty list. No points or a
    // single one give no triangles; three points give two strips, the second using vertices 2 to
    // 5.
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        const uint32_t a = 2 * i;
        triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    auto mesh = std::make_shared<engine::Mesh>("Ground");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    Show(sceneObject(), std::move(mesh), engine::Material::Create("Engine/UnlitColor", color));
}

void BackToFront::OnCreate() {
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    // This replaces any queue a PaperPiece set for itself. The materials are changed in place, so
    // a renderer elsewhere that shares one is affected too.
    for (engine::Renderer* renderer : parent->sceneObject().GetAllInChildren<engine::Renderer>(true))
        for (const auto& material : renderer->sharedMaterials()) material->SetRenderQueue(renderQueue);
}

void LoadSavesFirst::OnCreate() {
    auto& save = game::SaveGameManager::instance();
    // Both flags must be set for the load to be skipped; one alone still runs it.
    if (!save.triedToLoadSaveData || !save.triedToLoadDrawingData) save.LoadFromPlayerPrefs();
}

}  // namespace content
