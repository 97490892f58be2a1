#pragma once
// Camera: looks along its object's local +Z with +Y up and draws the renderers of the layers in its
// culling mask, into the screen or into a render texture. Screen points are pixels from the bottom
// left with z = distance in front of the camera; viewport points run 0..1.
#include <array>
#include <memory>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"
#include "engine/object/component.hpp"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2 };
enum class TransparencySortMode { Default, Perspective, Orthographic };
enum class OpaqueSortMode { Default, FrontToBack, NoDistanceSort };
inline std::span<const FieldEnumName> FieldEnumNames(CameraClearFlags) {
    static constexpr FieldEnumName names[] = {{"SolidColor", 0}, {"DepthOnly", 1}, {"Nothing", 2}};
    return names;
}

class Camera final : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int cullingMask = ~0;  // bit per layer
    float depth = 0.0f;    // cameras draw in increasing depth
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Kept for the content that sets them: no pass reads a depth texture, and the drawing keeps its
    // own order (queues, then depth).
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;
    OpaqueSortMode opaqueSortMode = OpaqueSortMode::Default;
    std::shared_ptr<RenderTexture> targetTexture;

    static void DescribeFields(Fields<Camera> f) {
        f.add("orthographic", &Camera::orthographic)
            .add("fieldOfView", &Camera::fieldOfView, 0.01f, 179.0f)
            .add("orthographicSize", &Camera::orthographicSize)
            .add("nearClipPlane", &Camera::nearClipPlane)
            .add("farClipPlane", &Camera::farClipPlane)
            .add("cullingMask", &Camera::cullingMask)
            .add("depth", &Camera::depth)
            .add("backgroundColor", &Camera::backgroundColor)
            .add("clearFlags", &Camera::clearFlags);
    }

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;  // camera space: +Z forward
    Matrix4x4 projectionMatrix() const;     // maps camera space to clip space
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Rays from the near plane through a screen or viewport point.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;
};

// The six planes bounding what `camera` sees, normals pointing inward: left, right, bottom, top, near, far.
std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& viewProjection);
// True when the box lies at least partly inside every plane (a conservative test: a box near a
// corner may pass while outside).
bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);

}  // namespace engine
