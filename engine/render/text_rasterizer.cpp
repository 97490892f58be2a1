#include "engine/render/text_rasterizer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "engine/object/log.hpp"
#include "engine/object/text.hpp"

namespace engine {

struct TextRasterizer::Impl {
    std::string path;
    bool ttfReady = false;
    bool warned = false;
    std::map<int, TTF_Font*> fonts;
    struct Cached {
        std::shared_ptr<Texture2D> image;
        bool used = true;
    };
    // Found by text and size without making a string: every label asks every frame.
    std::map<std::pair<std::string, int>, Cached, TextPairLess<int>> images;
    // Sizes of texts measured, kept as the images are: the font library reads the font file to
    // measure, and labels measure every frame.
    struct Measured {
        Vector2 size;
        bool used = true;
    };
    std::map<std::pair<std::string, int>, Measured, TextPairLess<int>> sizes;

    TTF_Font* Font(int size) {
        if (size <= 0) size = 1;
        auto it = fonts.find(size);
        if (it != fonts.end()) return it->second;
        if (!ttfReady) {
            if (TTF_Init() != 0) {
                if (!warned)
                    Log::Error(std::string("Text: the font library did not start: ") + TTF_GetError());
                warned = true;
                return nullptr;
            }
            ttfReady = true;
        }
        TTF_Font* f = TTF_OpenFont(path.c_str(), size);
        if (!f) {
            if (!warned) Log::Error("Text: cannot open the font " + path + ": " + TTF_GetError());
            warned = true;
            return nullptr;
        }
        fonts[size] = f;
        return f;
    }

    ~Impl() {
        for (auto& [s, f] : fonts) TTF_CloseFont(f);
        if (ttfReady) TTF_Quit();
    }
};

TextRasterizer::TextRasterizer(std::string fontPath) : _impl(std::make_unique<Impl>()) {
    _impl->path = std::move(fontPath);
}

TextRasterizer::~TextRasterizer() = default;

std::shared_ptr<Texture2D> TextRasterizer::RenderLine(std::string_view line, int pixelSize) {
    if (line.empty()) return nullptr;
    auto it = _impl->images.find(std::pair<std::string_view, int>(line, pixelSize));
    if (it != _impl->images.end()) {
        it->second.used = true;
        return it->second.image;
    }
    auto key = std::make_pair(std::string(line), pixelSize);
    TTF_Font* f = _impl->Font(pixelSize);
    if (!f) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, key.first.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
        Log::Warning(std::string("Text: cannot render a line: ") + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h);
    tex->name = "Text";
    std::vector<Color32> px(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&px[static_cast<size_t>(rgba->h - 1 - y) * rgba->w],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    tex->SetPixels32(px);
    tex->Apply();
    _impl->images[key] = {tex, true};
    return tex;
}

int TextRasterizer::lineHeight(int pixelSize) {
    TTF_Font* f = _impl->Font(pixelSize);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

Vector2 TextRasterizer::Measure(std::string_view text, int pixelSize) {
    auto known = _impl->sizes.find(std::pair<std::string_view, int>(text, pixelSize));
    if (known != _impl->sizes.end()) {
        known->second.used = true;
        return known->second.size;
    }
    TTF_Font* f = _impl->Font(pixelSize);
    if (!f || text.empty()) return Vector2(0.0f);
    int widest = 0, lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, &h);
        widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    const Vector2 size(static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(f)));
    _impl->sizes[std::make_pair(std::string(text), pixelSize)] = {size, true};
    return size;
}

namespace {
// Drops the entries not used since the last call and marks the rest unused.
template <class Map>
void DropUnused(Map& entries) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.used) {
            it = entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}
}  // namespace

void TextRasterizer::Trim() {
    DropUnused(_impl->images);
    DropUnused(_impl->sizes);
}

}  // namespace engine
