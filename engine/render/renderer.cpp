/*
 * Turns components into a mesh and a placing matrix for the Graphics system, which renderers join
 * when enabled and leave when disabled. Materials and meshes stay shared until someone asks for an
 * own copy; a flag then marks it as owned, so later calls return the same copy and cloning
 * duplicates just what is owned. _materials and _instanced run in parallel and must keep equal
 * lengths.
 */
#include "engine/render/renderer.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      shadowCastingMode(other.shadowCastingMode),
      receiveShadows(other.receiveShadows),
      _materials(other._materials),
      _instanced(other._instanced) {
    // The flags came over with the pointers, so without this loop both renderers would count one
    // material as their own and a change through one would show on the other.
    for (size_t i = 0; i < _materials.size(); ++i) {
        if (_instanced[i] && _materials[i]) _materials[i] = std::make_shared<Material>(*_materials[i]);
    }
}

MeshFilter::MeshFilter(const MeshFilter& other)
    : Component(other), sharedMesh(other.sharedMesh), _own(other._own) {
    if (_own && sharedMesh) sharedMesh = std::make_shared<Mesh>(*sharedMesh);
}

void Renderer::OnEnable() { world().system<Graphics>().Register(this); }
void Renderer::OnDisable() {
    if (auto* g = world().findSystem<Graphics>()) g->Unregister(this);
}

// Replaces slot 0 only; further slots stay. Clearing the flag makes the next material() call copy
// the new material instead of editing the shared one.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (_materials.empty()) {
        _materials.push_back(std::move(m));
        _instanced.push_back(false);
    } else {
        _materials[0] = std::move(m);
        _instanced[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    _materials = std::move(ms);
    _instanced.assign(_materials.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (_materials.empty()) SetSharedMaterial(std::make_shared<Material>());
    if (!_instanced[0]) {
        auto copy = std::make_shared<Material>(*_materials[0]);
        copy->name += " (Instance)";
        _materials[0] = std::move(copy);
        _instanced[0] = true;
    }
    return _materials[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < _materials.size(); ++i) {
        if (!_instanced[i] && _materials[i]) {
            auto copy = std::make_shared<Material>(*_materials[i]);
            copy->name += " (Instance)";
            _materials[i] = std::move(copy);
            _instanced[i] = true;
        }
    }
    return _materials;
}

// With frameCount() at 10, a mark from frame 9 or 10 counts and one from 8 does not. The first
// test matters at frame 0, where the unmarked value -1 would otherwise pass.
bool Renderer::isVisible() const {
    return _visibleFrame >= 0 && _visibleFrame >= world().time().frameCount() - 1;
}

Bounds Renderer::bounds() {
    Matrix4x4 m(1.0f);
    const Mesh* mesh = GetGeometry(Camera::main(), m);
    if (!mesh) return Bounds(transform().position(), Vector3(0.0f));
    return TransformBounds(mesh->bounds(), m);
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!sharedMesh) {
        sharedMesh = std::make_shared<Mesh>("Mesh");
        _own = true;
    }
    if (!_own) {
        auto copy = std::make_shared<Mesh>(*sharedMesh);
        copy->name = sharedMesh->name + " Instance";
        sharedMesh = std::move(copy);
        _own = true;
    }
    return sharedMesh;
}

const Mesh* MeshRenderer::GetGeometry(const Camera*, Matrix4x4& matrix) {
    if (!_filter) _filter = GetComponent<MeshFilter>();
    if (!_filter || !_filter->sharedMesh) return nullptr;
    matrix = transform().localToWorldMatrix();
    return _filter->sharedMesh.get();
}

void SpriteRenderer::OnCreate() {
    if (sharedMaterials().empty()) SetSharedMaterial(Material::Create("Engine/Sprite"));
}

const Mesh* SpriteRenderer::GetGeometry(const Camera*, Matrix4x4& matrix) {
    if (!sprite || !sprite->texture) return nullptr;
    const Sprite& s = *sprite;
    // A 64x32 pixel rect at 32 pixels per unit becomes 2x1 units; a pivot of (0.5, 0.5) then puts
    // the lower left corner at (-1, -0.5), so the pivot lands on the object's origin.
    float w = s.rect.width / s.pixelsPerUnit, h = s.rect.height / s.pixelsPerUnit;
    float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
    float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    float u0 = s.rect.xMin() / tw, u1 = s.rect.xMax() / tw, v0 = s.rect.yMin() / th, v1 = s.rect.yMax() / th;
    // Flipping swaps texture coordinates, not corners, so the outline, the pivot and the winding
    // stay as they were.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Corners run lower left, lower right, upper left, upper right; the two triangles share the
    // edge 1-2. The topology is set once, while the code below rewrites the rest on each call, so
    // the returned pointer shows the latest call's values.
    if (_quad.vertexCount() != 4) {
        _quad.name = "Sprite";
        _quad.SetVertices(std::vector<Vector3>(4));
        _quad.SetTriangles({0, 1, 2, 2, 1, 3});
    }
    auto& v = _quad.editVertices();
    v[0] = {x0, y0, 0};
    v[1] = {x0 + w, y0, 0};
    v[2] = {x0, y0 + h, 0};
    v[3] = {x0 + w, y0 + h, 0};
    _quad.SetUV({{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}});
    _quad.SetColors(std::vector<Color>(4, color));
    _quad.RecalculateBounds();
    matrix = transform().localToWorldMatrix();
    return &_quad;
}

SceneObject& CreatePrimitive(World& world, PrimitiveType type, std::string name) {
    if (name.empty()) name = type == PrimitiveType::Cube ? "Cube" : "Quad";
    SceneObject& o = world.CreateObject(std::move(name));
    o.Add<MeshFilter>().sharedMesh = Mesh::Primitive(type);
    o.Add<MeshRenderer>().SetSharedMaterial(Material::Create("Engine/UnlitColor"));
    return o;
}

}  // namespace engine
