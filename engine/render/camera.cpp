/*
 * Registers cameras with the Graphics system and converts points between world, viewport (0 to 1)
 * and screen (pixels) coordinates. The conversions meet in viewport space: the screen versions
 * only scale by the pixel size and pass on. In all of them z is the distance in front of the
 * camera in world units, not a depth-buffer value. The free functions at the end turn a
 * view-projection matrix into six planes and test boxes against them.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/math.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Camera::OnEnable() { world().system<Graphics>().Register(this); }
void Camera::OnDisable() {
    if (auto* g = world().findSystem<Graphics>()) g->Unregister(this);
}

// Gives the first camera with the tag in the order Graphics lists them, or null when there is no
// world, no Graphics system or no match.
Camera* Camera::main() {
    World* w = World::current();
    Graphics* g = w ? w->findSystem<Graphics>() : nullptr;
    if (!g) return nullptr;
    for (Camera* c : g->cameras()) {
        if (c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    World* w = World::current();
    Graphics* g = w ? w->findSystem<Graphics>() : nullptr;
    return g ? g->cameras() : std::vector<Camera*>{};
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }
// A height of 0 gives 1 instead of a division by zero.
float Camera::aspect() const {
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Placement without scale: a scaled camera object does not stretch what it sees.
    const Transform& t = transform();
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(m);
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic) {
        // orthographicSize is half the visible height: 5 with an aspect of 2 shows 10 units by 20.
        float h = orthographicSize, w = orthographicSize * a;
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    // The field of view is the vertical angle, in degrees until converted here. Both projections
    // map depth to -1..1, which CalculateFrustumPlanes relies on for its near plane.
    return glm::perspectiveLH_NO(fieldOfView * Mathf::Deg2Rad, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 cam = worldToCameraMatrix() * Vector4(world, 1.0f);
    Vector4 clip = projectionMatrix() * cam;
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, cam.z};
}

// Undoes the projection by hand, since v.z is already a camera distance. With a 90 degree field of
// view t is 1, so at aspect 1 and distance 10 a viewport x of 1 lands 10 units to the right, and
// 0.5 lands in the middle.
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    Vector3 cam;
    if (orthographic) {
        cam = {nx * orthographicSize * aspect(), ny * orthographicSize, v.z};
    } else {
        float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
        cam = {nx * v.z * t * aspect(), ny * v.z * t, v.z};
    }
    return Vector3(glm::inverse(worldToCameraMatrix()) * Vector4(cam, 1.0f));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Ray Camera::ViewportPointToRay(const Vector2& v) const {
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    // Orthographic rays are parallel, so only the origin depends on the point. In perspective, two
    // points one unit apart in depth give the direction.
    if (orthographic) return Ray(nearPoint, transform().forward());
    Vector3 farPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector2& s) const {
    Vector3 v = ScreenToViewportPoint({s.x, s.y, 0.0f});
    return ViewportPointToRay({v.x, v.y});
}

std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.viewProjectionMatrix());
}

std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& m) {
    // glm stores columns, so a row is gathered across all four of them.
    auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A point is inside while -w <= x, y, z <= w in clip space; each bound gives one plane, in the
    // order left, right, bottom, top, near, far, with normals pointing inwards.
    const Vector4 eq[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> out;
    for (int i = 0; i < 6; ++i) {
        Vector3 n(eq[i]);
        float len = Magnitude(n);
        // Normal and distance are divided by the same length, so the distance comes out in world
        // units and the plane does not move.
        out[i].normal = len > 0 ? n / len : n;
        out[i].distance = len > 0 ? eq[i].w / len : eq[i].w;
    }
    return out;
}

bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        // The box corner farthest along the plane's normal.
        Vector3 far = b.center + Vector3(p.normal.x >= 0 ? b.extents.x : -b.extents.x,
                                         p.normal.y >= 0 ? b.extents.y : -b.extents.y,
                                         p.normal.z >= 0 ? b.extents.z : -b.extents.z);
        // If even this corner is behind the plane, the whole box is. For normal (1, 0, 0) and
        // distance 0, a box at x = -3 with extent 2 reaches only -1 and is rejected. A box just
        // touching passes, and so can one outside near a frustum corner, so true means only
        // possibly visible.
        if (Dot(p.normal, far) + p.distance < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
