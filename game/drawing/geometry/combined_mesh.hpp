#pragma once
// CombinedMesh: the strokes of a completed drawing merged into one mesh whose vertex colours carry each
// stroke's colour, under one white material: one draw per drawing instead of one per stroke. The same
// saved drawing is completed many times in a run (the player's figure at every respawn), so merged
// meshes are cached by kind and record time stamp, and each caller gets its own copy.
#include <map>
#include <memory>
#include <vector>

#include "game/drawing/geometry/drawing_mesh.hpp"
#include "game/records/date_time.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class Shader;
class Transform;
}  // namespace engine

namespace game {

class Drawing;
class Line;

class CombinedMesh : public DrawingMesh {
public:
    struct DrawingKey {
        DrawingType drawingType = DrawingType::Stickman;
        DateTime lastModified;
        // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the defaulted operator's compare with 0
        auto operator<=>(const DrawingKey&) const = default;
    };

    // Built from strokes under `transform`.
    CombinedMesh(const std::shared_ptr<engine::Shader>& lineShader,
                 const std::vector<std::shared_ptr<Line>>& lines, engine::Transform& transform);
    // A copy of `source`'s mesh for `drawing`.
    CombinedMesh(const std::shared_ptr<engine::Shader>& lineShader, const CombinedMesh& source,
                 Drawing& drawing);

    // The merged mesh for `drawing` (which has at least one stroke): a copy of the cached one when its
    // record version was merged before, else freshly built (and cached when the drawing has a version).
    static std::shared_ptr<CombinedMesh> Get(Drawing& drawing,
                                             const std::shared_ptr<engine::Shader>& lineShader,
                                             const std::vector<std::shared_ptr<Line>>& lines);

    // Tints the vertex colours half-way to purple.
    void MakeEvil() override;

    // The run's cache (entries are never removed).
    static size_t cacheSize();
    static std::shared_ptr<CombinedMesh> Cached(const DrawingKey& key);

private:
    static std::map<DrawingKey, std::shared_ptr<CombinedMesh>>& Cache();
};

}  // namespace game
