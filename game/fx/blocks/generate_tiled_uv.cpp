#include "game/fx/blocks/generate_tiled_uv.hpp"

namespace game {

// The standard cube has four vertices per face, faces in the order back, front (both spanning x
// and y), top, bottom (x and z), left, right (z and y); within a face the vertices run
// (0, 0), (1, 0), (0, 1), (1, 1) over the face's two directions.
void GenerateTiledUV::WriteCoordinates(std::vector<engine::Vector2>& uv, const TiledUVFrame& f) const {
    struct Face {
        float across, up;
        engine::Vector2 offset;
    };
    const Face faces[6] = {{f.w, f.h, f.offXY}, {f.w, f.h, f.offXY}, {f.w, f.d, f.offXZ},
                           {f.w, f.d, f.offXZ}, {f.d, f.h, f.offZY}, {f.d, f.h, f.offZY}};
    const engine::Vector2 corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int face = 0; face < 6; ++face) {
        for (int corner = 0; corner < 4; ++corner) {
            const Face& fc = faces[face];
            uv[face * 4 + corner] =
                engine::Vector2(corners[corner].x * fc.across, corners[corner].y * fc.up) + fc.offset;
        }
    }
}

}  // namespace game
