#pragma once
// A line through a list of points, drawn as a band that faces the camera, with widths and colours
// blended from start to end and the texture stretched once along it or repeated per world unit.
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

enum class LineTextureMode { Stretch, Tile };
inline std::span<const FieldEnumName> FieldEnumNames(LineTextureMode) {
    static constexpr FieldEnumName names[] = {{"Stretch", 0}, {"Tile", 1}};
    return names;
}

class LineRenderer final : public Renderer {
public:
    bool useWorldSpace = true;  // points are world positions (else in this object's space)
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    LineTextureMode textureMode = LineTextureMode::Stretch;
    bool loop = false;

    void OnCreate() override;

    // The points are not among them: whoever draws the line sets them.
    static void DescribeFields(Fields<LineRenderer> f) {
        f.add("useWorldSpace", &LineRenderer::useWorldSpace).add("startWidth", &LineRenderer::startWidth);
        f.add("endWidth", &LineRenderer::endWidth).add("widthMultiplier", &LineRenderer::widthMultiplier);
        f.add("startColor", &LineRenderer::startColor).add("endColor", &LineRenderer::endColor);
        f.add("textureMode", &LineRenderer::textureMode).add("loop", &LineRenderer::loop);
    }

    int positionCount() const { return static_cast<int>(_points.size()); }
    // New points start at the origin; a negative count is taken as 0.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    // An index outside the line is ignored with a warning.
    void SetPosition(int index, const Vector3& p);
    void SetPositions(const std::vector<Vector3>& points);
    const std::vector<Vector3>& positions() const { return _points; }

    const Mesh* GetGeometry(const Camera* camera, Matrix4x4& matrix) override;
    // The band built for the last camera (for tests and tools).
    const Mesh& bandMesh() const { return _band; }

private:
    std::vector<Vector3> _points;
    Mesh _band{"Line"};
    // The band is rebuilt every frame into the same room: the points placed and their distances.
    std::vector<Vector3> _placed;
    std::vector<float> _along;
};

}  // namespace engine
