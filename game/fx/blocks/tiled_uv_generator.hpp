#pragma once
// Level blocks are standard cubes and quads scaled in the content. Scaling would stretch the
// texture, so a tiled-UV component rewrites the block's texture coordinates from its scale: the
// texture repeats once per scaleMod units of size on every face, optionally shifted by the block's
// position so that neighbouring blocks continue one another's pattern. A scaled block owns its copy
// of the mesh; one at unit scale goes back to the shared standard mesh.
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/render/mesh.hpp"

namespace game {

// The block's sizes in texture units and the offsets of its three planes.
struct TiledUVFrame {
    float w = 0, h = 0, d = 0;
    engine::Vector2 offXY{0.0f}, offXZ{0.0f}, offZY{0.0f};
};

class TiledUVGenerator : public engine::Component {
public:
    float scaleMod = 5.0f;              // units of size per repetition of the texture
    bool offsetByLocalPosition = true;  // shift the coordinates by the position in the parent's space

    // Rewrites the coordinates when the scale, scaleMod or the offset flag changed since the last time.
    void Recalculate();

    engine::Vector3 currentScale() const { return _currentScale; }

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<TiledUVGenerator> f);

protected:
    // The standard mesh this kind tiles.
    virtual engine::PrimitiveType primitive() const = 0;
    // The name of the block's own mesh once tiled.
    virtual const char* instanceName() const = 0;
    // Writes every vertex's coordinates; `uv` has the standard mesh's vertex count.
    virtual void WriteCoordinates(std::vector<engine::Vector2>& uv, const TiledUVFrame& f) const = 0;

    void RecordApplied();

private:
    bool NeedsRecalculation() const;
    bool CheckContent(int vertexCount) const;
    TiledUVFrame Frame() const;

    engine::Vector3 _currentScale{0.0f};
    float _currentScaleMod = 0.0f;  // never written, so every call with a non-zero scaleMod recalculates
    bool _lastOffset = false;
};

}  // namespace game
