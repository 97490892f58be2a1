/*
 * Rewrites a block's texture coordinates from its scale. Recalculate drives the work: it looks for
 * a change, checks the settings and the mesh, records the scale, and then either restores the
 * shared standard mesh or lets the subclass fill in coordinates from the sizes and offsets that
 * Frame computes. The standard mesh, the instance name and the vertex layout come from the
 * subclass.
 */
#include "game/fx/blocks/tiled_uv_generator.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/renderer.hpp"

namespace game {

void TiledUVGenerator::RecordApplied() {
    _currentScale = transform().localScale();
    _lastOffset = offsetByLocalPosition;
}

bool TiledUVGenerator::NeedsRecalculation() const {
    return transform().localScale() != _currentScale || scaleMod != _currentScaleMod ||
           offsetByLocalPosition != _lastOffset;
}

// A scaleMod of zero or less would give infinite coordinates, and a mesh of another vertex count
// would be written past its arrays: both are content errors, and the block is left as it is.
bool TiledUVGenerator::CheckContent(int vertexCount) const {
    const int expected = engine::Mesh::Primitive(primitive())->vertexCount();
    if (scaleMod <= 0) {
        engine::Log::Error(typeName() + " on \"" + name() + "\": scaleMod " + std::to_string(scaleMod) +
                           " must be above 0; coordinates left as they are");
        return false;
    }
    if (vertexCount != expected) {
        engine::Log::Error(typeName() + " on \"" + name() + "\": the mesh has " +
                           std::to_string(vertexCount) + " vertices, not the standard " +
                           std::to_string(expected) + "; coordinates left as they are");
        return false;
    }
    return true;
}

TiledUVFrame TiledUVGenerator::Frame() const {
    const engine::Vector3 s = transform().localScale();
    TiledUVFrame f;
    f.w = s.x / scaleMod;
    f.h = s.y / scaleMod;
    f.d = s.z / scaleMod;
    if (offsetByLocalPosition) {
        const engine::Vector3 p = transform().localPosition() / scaleMod;
        // With width 10, scaleMod 5 and local x 10, f.w is 2 and p.x is 2, so x is -2 - 1 - 0.5 =
        // -3.5 texture units.
        const float x = -p.x - f.w / 2 - 0.5f;
        const float y = -p.y - f.h / 2 - 0.5f;
        const float z = -p.z - f.d / 2 - 0.5f;
        f.offXY = {x, y};
        f.offXZ = {x, z};
        f.offZY = {z, y};
    }
    return f;
}

void TiledUVGenerator::Recalculate() {
    if (!NeedsRecalculation()) return;
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) {
        engine::Log::Error(typeName() + " on \"" + name() + "\": no mesh to tile");
        return;
    }
    if (!CheckContent(filter->sharedMesh->vertexCount())) return;
    // Recorded only once the checks have passed, so a refused block keeps its earlier record.
    RecordApplied();
    // Unit scale returns before any coordinates are written, so neither scaleMod nor the offset
    // shows on such a block.
    if (transform().localScale() == engine::Vector3(1.0f)) {
        filter->SetMesh(engine::Mesh::Primitive(primitive()));
        return;
    }
    auto mesh = filter->mesh();
    std::vector<engine::Vector2> uv = mesh->uv();
    // WriteCoordinates writes by index, so there must be one entry per vertex even if the mesh
    // came with fewer coordinates.
    uv.resize(mesh->vertexCount());
    WriteCoordinates(uv, Frame());
    mesh->SetUV(std::move(uv));
    mesh->name = instanceName();

    auto* renderer = GetComponent<engine::Renderer>();
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    // Tiled coordinates run past 1 and need a repeating texture. The mode is set on the texture
    // itself, so other materials using that texture repeat as well.
    if (material && material->mainTexture() &&
        material->mainTexture()->wrapMode != engine::TextureWrapMode::Repeat)
        material->mainTexture()->wrapMode = engine::TextureWrapMode::Repeat;
}

void TiledUVGenerator::DescribeFields(engine::Fields<TiledUVGenerator> f) {
    f.add("scaleMod", &TiledUVGenerator::scaleMod);
    f.add("offsetByLocalPosition", &TiledUVGenerator::offsetByLocalPosition);
}

}  // namespace game
