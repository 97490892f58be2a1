/*
 * Merges the strokes of a finished drawing into one mesh and reuses the result when the same saved
 * record is completed again. Get looks in a static map first; on a miss it builds from the
 * strokes, stores a separate copy and hands out the built mesh. Both constructors leave the mesh
 * complete and with a rest shape, which the update and warp of DrawingMesh need.
 */
#include "game/drawing/geometry/combined_mesh.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

CombinedMesh::CombinedMesh(const std::shared_ptr<engine::Shader>& lineShader,
                           const std::vector<std::shared_ptr<Line>>& lines, engine::Transform& transform) {
    material = std::make_shared<engine::Material>(lineShader);
    material->SetColor(engine::Color::white());
    // One rig bends the whole merged mesh, so the first stroke's rig stands for them all.
    if (!lines.empty()) distortion = lines.front()->distortion;
    SetOwner(transform);

    size_t vertexCount = 0, indexCount = 0;
    for (const auto& line : lines) {
        vertexCount += line->mesh->vertices().size();
        indexCount += line->mesh->triangles().size();
    }
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colors;
    std::vector<uint32_t> triangles;
    vertices.reserve(vertexCount);
    colors.reserve(vertexCount);
    triangles.reserve(indexCount);
    for (const auto& line : lines) {
        // A stroke's indices count from its own first vertex, so they are shifted by the vertices
        // merged before it: after a stroke of 4 vertices, index 2 of the next one becomes 6.
        const auto base = static_cast<uint32_t>(vertices.size());
        const auto& v = line->mesh->vertices();
        vertices.insert(vertices.end(), v.begin(), v.end());
        // Vertex colours are stored at 8 bits a channel, like any mesh colour.
        engine::Color c = engine::ToColor(engine::ToColor32(line->material->color()));
        colors.insert(colors.end(), v.size(), c);
        for (uint32_t i : line->mesh->triangles()) triangles.push_back(i + base);
    }
    mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetColors(std::move(colors));
    mesh->RecalculateBounds();
    originalVertices = mesh->vertices();
    newVertices.assign(originalVertices.size(), engine::Vector3(0.0f));
    complete = true;
}

CombinedMesh::CombinedMesh(const std::shared_ptr<engine::Shader>& lineShader, const CombinedMesh& source,
                           Drawing& drawing) {
    material = std::make_shared<engine::Material>(lineShader);
    material->SetColor(engine::Color::white());
    // The mesh is copied and the material is new, so a tint or a death on this drawing leaves the
    // source alone. The source's mesh must not be null; Get checks that before it copies a cached
    // entry.
    mesh = std::make_shared<engine::Mesh>(*source.mesh);
    // The rig comes from the receiving drawing, because the source may have been built under
    // another one.
    if (!drawing.lines.empty()) distortion = drawing.lines.front()->distortion;
    SetOwner(drawing.transform());
    originalVertices = mesh->vertices();
    newVertices.assign(originalVertices.size(), engine::Vector3(0.0f));
    complete = true;
}

std::map<CombinedMesh::DrawingKey, std::shared_ptr<CombinedMesh>>& CombinedMesh::Cache() {
    static std::map<DrawingKey, std::shared_ptr<CombinedMesh>> cache;
    return cache;
}

size_t CombinedMesh::cacheSize() { return Cache().size(); }

// Hands out the cache's own entry, not a copy, so changing its mesh would change what later hits
// receive. Null when the key was never merged.
std::shared_ptr<CombinedMesh> CombinedMesh::Cached(const DrawingKey& key) {
    auto it = Cache().find(key);
    return it == Cache().end() ? nullptr : it->second;
}

std::shared_ptr<CombinedMesh> CombinedMesh::Get(Drawing& drawing,
                                                const std::shared_ptr<engine::Shader>& lineShader,
                                                const std::vector<std::shared_ptr<Line>>& lines) {
    auto& cache = Cache();
    // A hit does not look at the strokes passed in, so changed strokes need a new lastModified or
    // the earlier shape comes back. A drawing without a time stamp is neither looked up nor
    // stored.
    if (drawing.lastModified) {
        DrawingKey key{drawing.drawingType, *drawing.lastModified};
        auto it = cache.find(key);
        if (it != cache.end() && it->second && it->second->mesh) {
            return std::make_shared<CombinedMesh>(lineShader, *it->second, drawing);
        }
    }
    auto built = std::make_shared<CombinedMesh>(lineShader, lines, drawing.transform());
    if (drawing.lastModified) {
        // The cache keeps a copy of its own, so what the caller does to its mesh never reaches it.
        cache[DrawingKey{drawing.drawingType, *drawing.lastModified}] =
            std::make_shared<CombinedMesh>(lineShader, *built, drawing);
    }
    return built;
}

void CombinedMesh::MakeEvil() {
    if (mesh) {
        std::vector<engine::Color> colors = mesh->colors();
        for (engine::Color& c : colors) {
            // The strokes' colours live in the vertices under a white material, so the tint goes
            // here and not into the material. Each call covers half of the way that is left: two
            // calls come about three quarters of the way to purple.
            c = engine::ToColor(engine::ToColor32(engine::Lerp(c, OlvexColors::Purple, 0.5f)));
        }
        mesh->SetColors(std::move(colors));
    }
    evil = true;
}

}  // namespace game
