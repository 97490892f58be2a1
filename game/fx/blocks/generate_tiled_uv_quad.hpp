#pragma once
// Tiled coordinates for a scaled standard quad; the component tiles the quad when it starts.
#include "game/fx/blocks/tiled_uv_generator.hpp"

namespace game {

class GenerateTiledUVQuad : public TiledUVGenerator {
public:
    GenerateTiledUVQuad() { scaleMod = 12.0f; }

    void OnStart() override;
    void reCalcQuadTexture() { Recalculate(); }

    static void RegisterEntryPoints(engine::EntryPoints<GenerateTiledUVQuad> e) {
        e.add("reCalcQuadTexture", &GenerateTiledUVQuad::reCalcQuadTexture);
    }

protected:
    engine::PrimitiveType primitive() const override { return engine::PrimitiveType::Quad; }
    const char* instanceName() const override { return "Quad Instance"; }
    void WriteCoordinates(std::vector<engine::Vector2>& uv, const TiledUVFrame& f) const override;
};

}  // namespace game
