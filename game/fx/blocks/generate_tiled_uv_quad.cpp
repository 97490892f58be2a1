#include "game/fx/blocks/generate_tiled_uv_quad.hpp"

namespace game {

void GenerateTiledUVQuad::OnStart() {
    RecordApplied();
    reCalcQuadTexture();
}

// The standard quad's vertices are bottom left, top right, bottom right, top left; the tiled
// pattern runs from right to left across it.
void GenerateTiledUVQuad::WriteCoordinates(std::vector<engine::Vector2>& uv, const TiledUVFrame& f) const {
    uv[0] = engine::Vector2(f.w, 0) + f.offXY;
    uv[1] = engine::Vector2(0, f.h) + f.offXY;
    uv[2] = engine::Vector2(0, 0) + f.offXY;
    uv[3] = engine::Vector2(f.w, f.h) + f.offXY;
}

}  // namespace game
