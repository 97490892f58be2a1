#pragma once
// Textures: CPU images of RGBA8 pixels. Rows run upward (row 0 is the bottom), matching the screen's
// bottom-left origin, so a pixel read back from a render target has the coordinates it was drawn at.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"

namespace engine {

// Mirror repeats the image flipped every other time, so neighbouring copies meet at the same texels.
enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear };

// The texel index `i` lands on in an image `n` texels across.
inline int WrapTexel(TextureWrapMode mode, int i, int n) {
    switch (mode) {
        case TextureWrapMode::Repeat:
            i %= n;
            return i < 0 ? i + n : i;
        case TextureWrapMode::Mirror:
            i %= 2 * n;
            if (i < 0) i += 2 * n;
            return i < n ? i : 2 * n - 1 - i;
        case TextureWrapMode::Clamp:
            break;
    }
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

class Texture {
public:
    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filterMode = FilterMode::Bilinear;

    virtual ~Texture() = default;
    int width() const { return _width; }
    int height() const { return _height; }
    // Bottom row first.
    virtual const Color32* pixelData() const = 0;
    // Counts changes, so drawing back ends know when to upload again.
    virtual uint64_t version() const = 0;
    // A number that stays unique for this texture's life.
    uint64_t id() const { return _id; }

protected:
    Texture();
    int _width = 0, _height = 0;

private:
    uint64_t _id;
};

class RenderTexture;

class Texture2D : public Texture {
public:
    Texture2D(int width, int height);

    const Color32* pixelData() const override { return _pixels.data(); }
    uint64_t version() const override { return _version; }

    // Coordinates outside the image follow the wrap mode.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // uv in 0..1 across the image, interpolated between the four nearest pixel centres.
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, const Color& c);
    void SetPixels32(const std::vector<Color32>& pixels);
    const std::vector<Color32>& GetPixels32() const { return _pixels; }
    void Resize(int width, int height);
    // Marks CPU edits as ready to draw.
    void Apply() { ++_version; }

    // Copies `rect` (pixels, bottom-left origin) of the active render target into this texture at
    // (destX, destY). Parts outside either image are skipped with a warning.
    void ReadPixels(const Rect& rect, int destX, int destY);
    // Same, from a given target.
    void ReadPixels(const RenderTexture& source, const Rect& rect, int destX, int destY);

    // PNG, 8 bits per channel, RGBA.
    std::vector<uint8_t> EncodeToPNG() const;
    // Replaces size and pixels with the decoded image; false (and a log line) when it is not a PNG.
    bool LoadImage(const std::vector<uint8_t>& png);

private:
    int Wrap(int v, int size) const;
    std::vector<Color32> _pixels;
    uint64_t _version = 1;
};

// A named piece of a texture, drawn by sprite renderers and the UI.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                  // pixels of the texture
    Vector2 pivot{0.5f, 0.5f};  // 0..1 within rect
    float pixelsPerUnit = 100.0f;
    Vector4 border{0.0f};  // left, bottom, right, top in pixels (sliced drawing in the UI)

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
};

// Writes or reads a PNG file; false (and a log line) on failure. Writes go to a temporary file that
// is renamed into place, so an earlier file is never left half-written.
bool WritePNGFile(const std::string& path, const std::vector<uint8_t>& png);
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out);

}  // namespace engine
