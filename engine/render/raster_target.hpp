#pragma once
// The drawing back end: screen triangles in batches, each with one texture and one blend mode.
// A software target draws into its own pixels (headless frames, render textures) so read-back is
// exact; a window target draws through SDL's GPU renderer. Coordinates here are the back end's: pixels with
// the origin at the top left.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/render/shader.hpp"

namespace engine {

class Texture;

// One screen vertex; the layout is the one the back end consumes directly, so batches are handed
// over without a copy.
struct ScreenVertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;  // v runs downward, as the back end samples
};

class RasterTarget {
public:
    // Our software rasteriser over pixels of the given size; null (and an error line) for a bad size.
    static std::unique_ptr<RasterTarget> CreateSoftware(int width, int height);
    // SDL's own software renderer on a surface (kept to measure ours against).
    static std::unique_ptr<RasterTarget> CreateSdlSoftware(int width, int height);
    // The GPU renderer of a window the Window class opened (`nativeWindow` is its handle).
    static std::unique_ptr<RasterTarget> CreateForWindow(void* nativeWindow);

    virtual ~RasterTarget() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool software() const = 0;
    // Clears the colours and the depths.
    virtual void Clear(const Color32& c) = 0;
    // Forgets the depths only, so the next camera's solid geometry is not hidden by the last one's.
    virtual void ClearDepth() = 0;
    // `depth`, when given, holds a depth per vertex (smaller is nearer): a pixel is drawn only where it
    // is no farther than what was drawn there with depth, and then keeps its depth. Targets without a
    // depth buffer (SDL's renderers) draw in the order given.
    virtual void Draw(const ScreenVertex* vertices, int vertexCount, const int* indices, int indexCount,
                      const Texture* texture, BlendMode blend, const float* depth) = 0;
    // The pixels with the bottom row first (software targets; a window reads its back buffer).
    virtual void ReadPixels(std::vector<Color32>& out) = 0;
    virtual Color32 PixelAt(int x, int yFromBottom) const = 0;
    // Counts draws and clears, so readers know when their copy is stale.
    virtual uint64_t version() const = 0;
    // Shows the frame (windows) and drops cached textures that were not used for a while.
    virtual void EndFrame() = 0;
    // Window targets follow the window's size.
    virtual void Resize(int width, int height) = 0;
};

}  // namespace engine
