#pragma once
// Tiled coordinates for a scaled standard cube: each face spans its two sizes in texture units,
// plus the offset of its plane. The component only records its scale at start; the content calls
// reCalcCubeTexture when it wants the block tiled.
#include "game/fx/blocks/tiled_uv_generator.hpp"

namespace game {

class GenerateTiledUV : public TiledUVGenerator {
public:
    GenerateTiledUV() { scaleMod = 5.0f; }

    void OnStart() override { RecordApplied(); }
    void reCalcCubeTexture() { Recalculate(); }

    static void RegisterEntryPoints(engine::EntryPoints<GenerateTiledUV> e) {
        e.add("reCalcCubeTexture", &GenerateTiledUV::reCalcCubeTexture);
    }

protected:
    engine::PrimitiveType primitive() const override { return engine::PrimitiveType::Cube; }
    const char* instanceName() const override { return "Cube Instance"; }
    void WriteCoordinates(std::vector<engine::Vector2>& uv, const TiledUVFrame& f) const override;
};

}  // namespace game
