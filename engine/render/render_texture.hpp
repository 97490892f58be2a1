#pragma once
// A render target: cameras draw into it in software, so its pixels can be read back exactly and no
// graphics device is needed. It is also a texture materials can sample ("_Mask").
#include <cstdint>
#include <memory>

#include "engine/render/texture.hpp"

namespace engine {

class RasterTarget;

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int depth() const { return _depth; }
    // Allocates the pixels now (they are allocated on first use otherwise).
    bool Create();
    // Frees the pixels; the next use allocates them again, cleared.
    void Release();
    bool IsCreated() const { return _target != nullptr; }

    const Color32* pixelData() const override;
    uint64_t version() const override;
    Color32 GetPixel32(int x, int y) const;  // bottom-left origin; clear outside

    // The back end that draws into this texture (created on first use).
    RasterTarget& target();

private:
    int _depth;
    std::unique_ptr<RasterTarget> _target;
    mutable std::vector<Color32> _readBack;
    mutable uint64_t _readVersion = 0;
};

}  // namespace engine

namespace engine {
// The target that pixel reads copy from (one per world; none by default).
void SetActiveRenderTexture(std::shared_ptr<RenderTexture> rt);
std::shared_ptr<RenderTexture> ActiveRenderTexture();
}  // namespace engine
