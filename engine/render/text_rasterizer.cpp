#include "engine/render/text_rasterizer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/object/log.hpp"
#include "engine/object/text.hpp"

namespace engine {

struct TextRasterizer::Impl {
    std::string path;
    bool ttfReady = false;
    bool warned = false;
    // A few faces, each moved to the size asked for when none holds it: opening a face builds its
    // tables and its first glyphs cost several times what a size change does, and text that grows
    // or shrinks would otherwise open one per size. Fixed sizes keep a face of their own while text
    // in motion moves the least recently used one. The file is read once and kept.
    static constexpr size_t kFaces = 8;
    std::vector<char> file;
    struct Face {
        TTF_Font* font;
        int size;
        uint64_t lastUse;
    };
    std::vector<Face> faces;
    uint64_t uses = 0;
    std::map<int, int> lineSkips;
    // Kept while asked for within the last kKeepFrames frames: text that grows or pulses asks for the
    // sizes and prefixes of a moment ago again.
    static constexpr uint64_t kKeepFrames = 60;
    uint64_t frame = 0;
    struct Cached {
        std::shared_ptr<Texture2D> image;
        uint64_t lastUse = 0;
    };
    // Found by text and size without making a string: every label asks every frame.
    std::map<std::pair<std::string, int>, Cached, TextPairLess<int>> images;
    // Sizes of texts measured, kept as the images are: the font library reads the font file to
    // measure, and labels measure every frame.
    struct Measured {
        Vector2 size;
        uint64_t lastUse = 0;
    };
    std::map<std::pair<std::string, int>, Measured, TextPairLess<int>> sizes;

    bool Ready() {
        if (!ttfReady) {
            if (TTF_Init() != 0) {
                Fail(std::string("the font library did not start: ") + TTF_GetError());
                return false;
            }
            ttfReady = true;
        }
        if (file.empty() && !ReadFile()) {
            Fail("cannot open the font " + path + ": the file cannot be read");
            return false;
        }
        return true;
    }

    // Logged once; later calls try again quietly.
    void Fail(const std::string& what) {
        if (!warned) Log::Error("Text: " + what);
        warned = true;
    }

    bool ReadFile() {
        SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
        if (!in) return false;
        const Sint64 size = SDL_RWsize(in);
        bool ok = size > 0 && size < (Sint64{1} << 30);
        if (ok) {
            file.resize(static_cast<size_t>(size));
            ok = SDL_RWread(in, file.data(), 1, file.size()) == file.size();
        }
        SDL_RWclose(in);
        if (!ok) file.clear();
        return ok;
    }

    // A face at `size` pixels; null when the font is missing.
    TTF_Font* Font(int size) {
        if (size <= 0) size = 1;
        ++uses;
        for (Face& f : faces) {
            if (f.size == size) {
                f.lastUse = uses;
                return f.font;
            }
        }
        if (faces.size() < kFaces) {
            if (!Ready()) return nullptr;
            SDL_RWops* from = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
            TTF_Font* font = from ? TTF_OpenFontRW(from, 1, size) : nullptr;
            if (!font) {
                Fail("cannot open the font " + path + ": " + TTF_GetError());
                return nullptr;
            }
            faces.push_back({font, size, uses});
            return font;
        }
        Face& oldest = *std::min_element(faces.begin(), faces.end(),
                                         [](const Face& a, const Face& b) { return a.lastUse < b.lastUse; });
        if (TTF_SetFontSize(oldest.font, size) != 0) {
            Log::Warning("Text: the font cannot take the size " + std::to_string(size) + ": " +
                         TTF_GetError());
            return nullptr;
        }
        oldest.size = size;
        oldest.lastUse = uses;
        return oldest.font;
    }

    ~Impl() {
        for (Face& f : faces) TTF_CloseFont(f.font);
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
        it->second.lastUse = _impl->frame;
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
    _impl->images[key] = {tex, _impl->frame};
    return tex;
}

int TextRasterizer::lineHeight(int pixelSize) {
    // Asked for by every line drawn, so kept per size rather than moving the face there.
    if (pixelSize <= 0) pixelSize = 1;
    auto known = _impl->lineSkips.find(pixelSize);
    if (known != _impl->lineSkips.end()) return known->second;
    TTF_Font* f = _impl->Font(pixelSize);
    if (!f) return pixelSize;
    const int skip = TTF_FontLineSkip(f);
    _impl->lineSkips[pixelSize] = skip;
    return skip;
}

Vector2 TextRasterizer::Measure(std::string_view text, int pixelSize) {
    auto known = _impl->sizes.find(std::pair<std::string_view, int>(text, pixelSize));
    if (known != _impl->sizes.end()) {
        known->second.lastUse = _impl->frame;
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
    _impl->sizes[std::make_pair(std::string(text), pixelSize)] = {size, _impl->frame};
    return size;
}

namespace {
// Drops the entries not used in the last `keep` frames.
template <class Map>
void DropUnused(Map& entries, uint64_t frame, uint64_t keep) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUse >= keep) {
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

void TextRasterizer::Trim() {
    DropUnused(_impl->images, _impl->frame, Impl::kKeepFrames);
    DropUnused(_impl->sizes, _impl->frame, Impl::kKeepFrames);
    ++_impl->frame;
}

}  // namespace engine
