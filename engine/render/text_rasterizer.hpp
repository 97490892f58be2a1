#pragma once
// Turns text into images with a TrueType font, one image per line; images and measured sizes are
// kept by text and size while they are asked for, and a second after.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/math/vector.hpp"
#include "engine/render/texture.hpp"

namespace engine {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextRasterizer {
public:
    explicit TextRasterizer(std::string fontPath = kDefaultFontPath);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // White text on clear pixels (tinted when drawn); null for empty text or when the font is missing
    // (logged once).
    std::shared_ptr<Texture2D> RenderLine(std::string_view line, int pixelSize);
    // Width of the widest line and the height of all lines, in pixels.
    Vector2 Measure(std::string_view text, int pixelSize);
    int lineHeight(int pixelSize);
    // Ends a frame: drops images and sizes not asked for in the last second's worth of frames.
    void Trim();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
