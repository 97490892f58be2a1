/*
 * Bends a drawing's mesh with its corner rig and plays its death. Die sets the timers and picks an
 * effect; Update then runs that effect once per call until the time is used up, and warps
 * afterwards. The effects rewrite originalVertices, the unbent rest shape, while the warp reads it
 * and writes only the shown vertices. Nothing moves until complete is set, and the deforming
 * methods do nothing without a mesh and a rest shape.
 */
#include "game/drawing/geometry/drawing_mesh.hpp"

#include <algorithm>

#include "engine/math/quaternion.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/geometry/drawing_utilities.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

using engine::Vector3;

namespace {

// Deaths run on real time so they play while the game is paused.
float RealDeltaTime() {
    engine::World* w = engine::World::current();
    // Without a current world no time passes, so a death stands still.
    return w ? w->time().unscaledDeltaTime() : 0.0f;
}

float U(float a, float b) { return engine::world().random().Range(a, b); }

}  // namespace

DrawingMesh::DrawingMesh() = default;
DrawingMesh::~DrawingMesh() = default;

void DrawingMesh::Update() {
    if (!complete) return;
    if (dying) {
        const float dt = RealDeltaTime();
        // One stage runs per call: the delay, then the effect, then the replay or the end. With a
        // death time of 1 and frames of 0.25, four calls run the effect and the fifth sets dead.
        if (_deathDelay > 0) {
            _deathDelay -= dt;
        } else if (_deathCounter > 0) {
            _deathCounter -= dt;
            if (useDeathColor && material) {
                // The ratio falls from 1 towards 0, so the colour goes from the original to the
                // death colour. A death time of 0 never gets into this branch, which keeps the
                // division off zero.
                material->SetColor(engine::Lerp(_deathColor, _originalColor, _deathCounter / _deathTime));
            }
            if (deathAction) (this->*deathAction)();
        } else if (loopDeath) {
            // Show the pre-death shape for two seconds, then play the same death again.
            if (material) material->SetColor(_originalColor);
            // The effects have overwritten the rest shape, so it must be put back or the next
            // round would start from the ruined one.
            originalVertices = preDeathVertices;
            if (mesh) {
                mesh->SetVertices(originalVertices);
                mesh->RecalculateBounds();
            }
            _deathDelay = 2;
            _deathCounter = _deathTime;
        } else {
            // Only the flag is raised here; the mesh keeps its last shape and colour until its
            // owner acts on it.
            dead = true;
            dying = false;
        }
    }
    // An evil mesh warps on every update because its jitter is drawn anew each time; any other
    // waits until the rig has moved.
    if (distortion && (distortion->needDistort || evil)) Warp();
}

void DrawingMesh::Warp() {
    if (!mesh) return;
    const Distortion& rig = *distortion;
    newVertices.resize(originalVertices.size());
    for (size_t i = 0; i < originalVertices.size(); ++i) {
        // Starting from the rest shape each time keeps successive warps from adding up.
        Vector3 p = rig.Distort(originalVertices[i]);
        if (evil) {
            // Every fourth vertex is shaken. The counter carries over between calls, so the shaken
            // ones can change: counting from 0 with 10 vertices, the first call shakes vertices 3
            // and 7, the next one 1, 5 and 9.
            if (evilCounter > 2) {
                evilCounter = 0;
                p.x += U(-0.15f, 0.15f);
                p.y += U(-0.15f, 0.15f);
            } else {
                evilCounter += 1;
            }
        }
        newVertices[i] = p;
    }
    // Written in place: the warp runs every frame a rig moves and must not allocate.
    auto& shown = mesh->editVertices();
    shown.assign(newVertices.begin(), newVertices.end());
    distortion->needDistort = false;
}

void DrawingMesh::SetOwner(engine::Transform& transform) {
    _parentTransform = engine::Ref<engine::Transform>(transform);
    // The effects check for a Drawing on this object and fall back to the transform or the mesh
    // bounds when there is none.
    _parentDrawing = engine::Ref<Drawing>(transform.sceneObject().Get<Drawing>());
}

// Takes the mesh as it is, without copying, so warps and deaths also change it for anyone else who
// holds it. It must not be null.
void DrawingMesh::SetMesh(std::shared_ptr<engine::Mesh> newMesh, engine::Transform& transform) {
    SetOwner(transform);
    mesh = std::move(newMesh);
    originalVertices = mesh->vertices();
    newVertices = mesh->vertices();
    mesh->RecalculateBounds();
    complete = true;
}

void DrawingMesh::RecalculateBounds2d() {
    if (!abstractPoints.empty()) {
        // Starting from the first point and not from zero keeps the origin out of the rectangle:
        // points (2, 3) and (5, 1) give x 2 to 5 and y 1 to 3.
        float x0 = abstractPoints[0].x, x1 = x0, y0 = abstractPoints[0].y, y1 = y0;
        for (const Vector3& p : abstractPoints) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        abstractBounds2d = engine::Rect::MinMaxRect(x0, y0, x1, y1);
    }
    if (mesh) {
        const engine::Bounds& b = mesh->bounds();
        meshBounds2d = engine::Rect::MinMaxRect(b.min().x, b.min().y, b.max().x, b.max().y);
    }
}

// Makes the given shape both the shown one and the new rest shape, so the next effect step carries
// on from it. Callers check CanDeform first, since the mesh is used unchecked.
void DrawingMesh::ShowAsRest(std::vector<Vector3> vertices) {
    mesh->SetVertices(std::move(vertices));
    mesh->RecalculateBounds();
    originalVertices = mesh->vertices();
}

bool DrawingMesh::CanDeform() const { return mesh && !originalVertices.empty(); }

void DrawingMesh::TransposeMesh(const Vector3& amount) {
    if (!CanDeform()) return;
    std::vector<Vector3> moved = originalVertices;
    for (Vector3& v : moved) v += amount;
    for (Vector3& p : abstractPoints) p += amount;
    ShowAsRest(std::move(moved));
    // Reads the mesh bounds, so it has to follow ShowAsRest, which refreshes them.
    RecalculateBounds2d();
}

// Bends the mesh at once, whether or not it is complete or the rig has moved. It adds no evil
// jitter and leaves needDistort as it was, so a pending warp still runs.
void DrawingMesh::ForceDistort() {
    if (!distortion || !CanDeform()) return;
    newVertices.resize(originalVertices.size());
    for (size_t i = 0; i < originalVertices.size(); ++i)
        newVertices[i] = distortion->Distort(originalVertices[i]);
    mesh->SetVertices(newVertices);
}

// Chooses effect, colour and length by the cause and returns the length, so the caller knows how
// long the death plays.
float DrawingMesh::SetDeath(DamageSource damageSource) {
    switch (damageSource) {
        case DamageSource::Generic:
            Die(LineDeaths::Jaggy, OlvexColors::DamageRed, 1, 1, std::nullopt);
            break;
        case DamageSource::Ink:
            Die(LineDeaths::Melt, OlvexColors::Purple, 1, 1, std::nullopt);
            break;
        case DamageSource::Drill:
            Die(LineDeaths::Spin, OlvexColors::DamageRed, 1, 1, std::nullopt);
            break;
        case DamageSource::Evil:
            MakeEvil();
            // Passing the current _deathTime keeps the length set before; the vertices stay put
            // and only the colour fades.
            Die(LineDeaths::None, OlvexColors::Purple, _deathTime, 1, std::nullopt);
            break;
        case DamageSource::GiantSnake:
            Die(LineDeaths::SuckTowardsPoint, OlvexColors::DarkRed, 1.5f, 1.03f, std::nullopt);
            break;
        default:
            Die(LineDeaths::None, OlvexColors::DamageRed, 1, 1, std::nullopt);
            break;
    }
    return _deathTime;
}

void DrawingMesh::Die(LineDeaths deathType, std::optional<engine::Color> deathColor, float deathTime,
                      float mod, std::optional<Vector3> deathPoint) {
    _deathMod = mod;
    // An empty colour or point leaves the one from an earlier call in force.
    if (deathColor) {
        useDeathColor = true;
        _deathColor = *deathColor;
    }
    if (deathPoint) _deathPoint = deathPoint;
    dying = true;
    _deathCounter = _deathTime = deathTime;
    // Must be taken before the first step, because Jaggify restarts from it and a looping death
    // returns to it. A call in the middle of a death takes the shape as deformed so far.
    preDeathVertices = originalVertices;
    switch (deathType) {
        case LineDeaths::None:
            deathAction = nullptr;
            break;
        case LineDeaths::Implode:
            deathAction = &DrawingMesh::Implode;
            break;
        case LineDeaths::Jaggy:
            deathAction = &DrawingMesh::Jaggify;
            break;
        case LineDeaths::Spin:
            deathAction = &DrawingMesh::Spin;
            break;
        case LineDeaths::Melt:
            deathAction = &DrawingMesh::Melt;
            break;
        case LineDeaths::SuckTowardsPoint:
            deathAction = &DrawingMesh::SuckTowardsPoint;
            break;
    }
}

// Each call blends half of the remaining way to purple, and the flag makes Warp run and jitter on
// every update from then on.
void DrawingMesh::MakeEvil() {
    if (material) material->SetColor(engine::Lerp(material->color(), OlvexColors::Purple, 0.5f));
    evil = true;
}

void DrawingMesh::MakeJaggy(float range) {
    if (!CanDeform()) return;
    // A private generator, seeded the same on every call, so one fixed jagged shape grows smoothly
    // without disturbing the shared random sequence other code relies on.
    engine::Random jag(0);
    std::vector<Vector3> v = originalVertices;
    for (Vector3& p : v) {
        p.x += jag.Range(-range, range);
        // Offsets stay in the plane the line lies in: x and z for XZ, x and y for XY, all three
        // axes for XYZ.
        if (_meshType == LineMeshType::XZ) {
            p.z += jag.Range(-range, range);
        } else {
            p.y += jag.Range(-range, range);
            if (_meshType == LineMeshType::XYZ) p.z += jag.Range(-range, range);
        }
    }
    ShowAsRest(std::move(v));
}

void DrawingMesh::Implode() {
    if (!CanDeform()) return;
    Vector3 target = _parentDrawing ? _parentDrawing->center
                                    : (_parentTransform ? _parentTransform->position() : Vector3(0.0f));
    std::vector<Vector3> v = originalVertices;
    for (Vector3& p : v) {
        // About half of the vertices move in each call, by up to 0.5, which averages 0.125 per
        // vertex. The step is not limited by the distance left, so a vertex close to the target
        // can pass it.
        if (U(0, 1) > 0.5f) p += engine::Normalized(target - p) * U(0, 0.5f);
    }
    ShowAsRest(std::move(v));
}

void DrawingMesh::Jaggify() {
    // Going back to the shape before the death keeps the offsets from piling up, so only the range
    // grows: with _deathMod 1, a death time of 1 and 0.25 left, it is 0.75.
    originalVertices = preDeathVertices;
    MakeJaggy(_deathMod * (_deathTime - _deathCounter) / _deathTime);
}

void DrawingMesh::Spin() {
    if (!CanDeform()) return;
    const bool flat = _meshType == LineMeshType::XY;
    Vector3 pivot(0.0f);
    float h = 0;
    if (_parentDrawing) {
        pivot = _parentDrawing->center;
        // The radius is measured in the plane of the turn: height for a flat XY mesh turning about
        // forward, depth for the others turning about up.
        h = flat ? _parentDrawing->height : _parentDrawing->depth;
    } else {
        if (_parentTransform) pivot = _parentTransform->position();
        h = flat ? mesh->bounds().size().y : mesh->bounds().size().z;
    }
    // A mesh with no extent along the spin's radius has nothing to scale the turn by: no spin.
    if (h == 0) return;
    const Vector3 axis = flat ? engine::Vec::forward : engine::Vec::up;
    std::vector<Vector3> v = originalVertices;
    for (Vector3& p : v) {
        // The turn is strongest at the pivot and fades to nothing at distance h; beyond h it
        // reverses. With _deathTime 1, h 2 and a distance of 1, b is 5 * (1 - 1/4) = 3.75, so the
        // angle is 18.75 and the outward push 0.0375.
        float b = (5 / _deathTime) * (1 - DrawingUtilities::DistanceSquared(pivot, p) / (h * h));
        Vector3 turned = DrawingUtilities::RotateAround(p, pivot, engine::Quat::AngleAxis(5 * b, axis));
        p = turned + engine::Normalized(turned - pivot) * (0.01f * b);
    }
    ShowAsRest(std::move(v));
}

void DrawingMesh::Melt() {
    if (!CanDeform()) return;
    const bool hasDrawing = static_cast<bool>(_parentDrawing);
    // The largest drop per call grows with the drawing's height and shrinks with a longer death:
    // height 6 over a time of 1 gives about 0.2.
    const float a = hasDrawing ? _parentDrawing->height / _deathTime * 0.033333335f : 0.5f;
    std::vector<Vector3> v = originalVertices;
    for (Vector3& p : v) {
        if (U(0, 1) <= 0.5f) continue;
        if (_meshType == LineMeshType::XY) {
            p.y += U(-a, 0);
            // Stops the drips at half the height below the local origin, so they gather along a
            // bottom line. Without a drawing there is no such floor.
            if (hasDrawing) p.y = std::max(p.y, -_parentDrawing->height / 2);
        } else {
            p.z += U(-a, 0);
            if (hasDrawing) p.z = std::max(p.z, _parentDrawing->zMin);
        }
    }
    ShowAsRest(std::move(v));
}

void DrawingMesh::SuckTowardsPoint() {
    if (!CanDeform()) return;
    Vector3 target(0.0f);
    float k = 10;
    if (_parentTransform) {
        if (_deathPoint) {
            // The death point is given in world space while the vertices are local, so it is
            // converted first.
            target = _parentTransform->InverseTransformPoint(*_deathPoint);
        } else if (_parentDrawing) {
            target = _parentDrawing->center;
        } else {
            target = _parentTransform->position();
        }
        k = std::clamp(engine::Distance(target, _parentTransform->position()), 10.0f, 100.0f);
    }
    // Scaled by real time, so the whole death covers about k units at any frame rate: k 30 over
    // 1.5 seconds is 20 units a second.
    const float step = k / _deathTime * RealDeltaTime();
    // The part of _deathMod above 1 is the shake on each axis: 1.03 gives up to 0.03 either way,
    // and exactly 1 gives a smooth pull.
    const float m = _deathMod - 1;
    std::vector<Vector3> v = originalVertices;
    for (Vector3& p : v) {
        p = engine::MoveTowards(p, target, step);
        if (_deathMod != 1) {
            p.x += U(-m, m);
            if (_meshType == LineMeshType::XZ) {
                p.z += U(-m, m);
            } else {
                p.y += U(-m, m);
                if (_meshType == LineMeshType::XYZ) p.z += U(-m, m);
            }
        }
    }
    ShowAsRest(std::move(v));
}

}  // namespace game
