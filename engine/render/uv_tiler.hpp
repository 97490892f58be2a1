#pragma once
// Texture coordinates beyond 0..1 for back ends that only clamp them (SDL's renderers): each
// triangle is cut at the whole-number lines of u and v it crosses, and each piece gets coordinates
// inside 0..1 that sample what wrapping, mirroring or clamping would have sampled there.
#include <vector>

#include "engine/render/raster_target.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class UvTiler {
public:
    // The pieces, when some triangle reaches outside 0..1, every coordinate inside 0..1.
    std::vector<ScreenVertex> vertices;
    std::vector<int> indices;

    // False when every coordinate is already inside 0..1 (nothing is written then). `width` and
    // `height` are the texture's, in texels.
    bool Split(const ScreenVertex* v, int vertexCount, const int* indices, int indexCount,
               TextureWrapMode mode, int width, int height);

private:
    void SplitTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                       TextureWrapMode mode, int width, int height);
    std::vector<int> _carried;  // where each given vertex went, or -1
    bool _warned = false;
};

}  // namespace engine
