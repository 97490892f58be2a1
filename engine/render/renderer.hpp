#pragma once
// Renderers put geometry into the frame: each frame every enabled renderer on an active object is
// asked, per camera, for a mesh and a matrix, and drawn with each of its materials.
#include <memory>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

class Camera;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
public:
    int sortingOrder = 0;  // within a render queue, lower draws first
    // Kept for the content that sets them; the drawing has no shadows.
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    Renderer() = default;
    // A copy (a cloned object) gets its own copies of the materials the original owned.
    Renderer(const Renderer& other);

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Material> sharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms);
    // This renderer's own copy of its first material, made on first use and named "<name> (Instance)";
    // from then on it is also the shared one.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    std::vector<std::shared_ptr<Material>> materials();

    // World-space bounds of what it draws.
    Bounds bounds();
    // Drawn by some camera in the last rendered frame.
    bool isVisible() const;

    // --- hooks for the drawing system --------------------------------------------------------------
    // The mesh to draw for `camera` this frame and the matrix that places it in the world; null to draw
    // nothing. `camera` is null when the bounds are asked for outside drawing.
    virtual const Mesh* GetGeometry(const Camera* camera, Matrix4x4& matrix) = 0;
    // A texture that replaces the material's main texture (a sprite's picture); null for none.
    virtual const Texture* textureOverride() const { return nullptr; }

    void MarkVisible(int frame) { _visibleFrame = frame; }

private:
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _instanced;
    int _visibleFrame = -1;
};

class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    MeshFilter() = default;
    // A copy owns a copy of a mesh the original owned; shared meshes stay shared.
    MeshFilter(const MeshFilter& other);
    // This object's own copy of the mesh, made on first use; from then on also the shared one.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> m) {
        sharedMesh = std::move(m);
        _own = false;
    }

private:
    bool _own = false;
};

class MeshRenderer final : public Renderer {
public:
    const Mesh* GetGeometry(const Camera* camera, Matrix4x4& matrix) override;

private:
    Ref<MeshFilter> _filter;
};

// A sprite as a quad in the object's X-Y plane, sized by the sprite's pixels per unit.
class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    void OnCreate() override;
    const Mesh* GetGeometry(const Camera* camera, Matrix4x4& matrix) override;
    const Texture* textureOverride() const override { return sprite ? sprite->texture.get() : nullptr; }

private:
    Mesh _quad;
};

// A scene object with a mesh filter and a mesh renderer on a standard mesh and a plain material.
SceneObject& CreatePrimitive(World& world, PrimitiveType type, std::string name = "");

}  // namespace engine
