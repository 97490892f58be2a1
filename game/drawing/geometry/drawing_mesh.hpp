#pragma once
// DrawingMesh: the base of every drawn mesh (a stroke, a drawing's merged mesh, image and fill meshes).
// It keeps the mesh, its material and its rest vertices, and adds what the owner triggers by calling
// Update once a frame before drawing: the rig warp, the evil look and the death animations. Deaths run
// on real time so they still play while the game is paused or slowed.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace game {

class Distortion;
class Drawing;

// The plane of a stroke's caps and band; also picks the axes of jitter, melt and spin.
enum class LineMeshType : int32_t { XY = 0, XZ = 1, XYZ = 2 };

// The per-frame deformation of a death.
enum class LineDeaths : int32_t {
    None = 0,
    Implode = 1,
    Jaggy = 2,
    Spin = 3,
    Melt = 4,
    SuckTowardsPoint = 5
};

class DrawingMesh {
public:
    using DeathStep = void (DrawingMesh::*)();

    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;     // its colour is the shown colour
    std::vector<engine::Vector3> originalVertices;  // rest vertices, before the warp
    std::vector<engine::Vector3> abstractPoints;    // a stroke's sample points
    std::vector<engine::Vector3> preDeathVertices;
    bool dead = false;
    bool dying = false;
    DeathStep deathAction = nullptr;
    engine::Rect meshBounds2d;
    engine::Rect abstractBounds2d;
    engine::Ref<Distortion> distortion;
    bool evil = false;
    int evilCounter = 0;
    bool loopDeath = false;
    bool complete = false;

    DrawingMesh();
    virtual ~DrawingMesh();

    const engine::Color& originalColor() const { return _originalColor; }
    LineMeshType meshType() const { return _meshType; }
    const std::vector<engine::Vector3>& warpedVertices() const { return newVertices; }
    // The drawing this mesh belongs to (its deaths centre on it); null for a mesh without one.
    Drawing* parentDrawing() const { return _parentDrawing.get(); }

    // Once a frame, before the owner draws the mesh: death progress, then the rig warp.
    void Update();
    // Adopts a mesh built elsewhere and marks this complete.
    void SetMesh(std::shared_ptr<engine::Mesh> newMesh, engine::Transform& transform);
    // Moves every rest vertex and sample point by `amount`.
    void TransposeMesh(const engine::Vector3& amount);
    // Warps the rest vertices through the rig at once, without jitter and leaving the rig's flag alone.
    void ForceDistort();
    // Starts the death that belongs to `damageSource`; returns its length in seconds.
    float SetDeath(DamageSource damageSource);
    void Die(LineDeaths deathType, std::optional<engine::Color> deathColor, float deathTime, float mod,
             std::optional<engine::Vector3> deathPoint);
    // Offsets every rest vertex within `range` on the mesh's axes; the same vertices and range always
    // give the same shape.
    void MakeJaggy(float range);
    virtual void MakeEvil();
    // Points the mesh at the drawing on `transform` (a stroke moved into a split piece).
    void SetOwner(engine::Transform& transform);

protected:
    engine::Ref<Drawing> _parentDrawing;
    engine::Ref<engine::Transform> _parentTransform;
    LineMeshType _meshType = LineMeshType::XY;
    engine::Color _originalColor;
    std::vector<engine::Vector3> newVertices;  // output of the warp
    float _deathCounter = 0;
    float _deathTime = 0;
    engine::Color _deathColor;
    bool useDeathColor = false;

    void RecalculateBounds2d();
    // Takes the shown vertices as the new rest vertices after a death step changed them.
    void ShowAsRest(std::vector<engine::Vector3> vertices);
    void Implode();
    void Jaggify();
    void Spin();
    void Melt();
    void SuckTowardsPoint();

private:
    float _deathDelay = 0;
    float _deathMod = 0;
    std::optional<engine::Vector3> _deathPoint;

    bool CanDeform() const;
    void Warp();
};

}  // namespace game
