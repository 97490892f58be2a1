// The SDL2 renderer behind RasterTarget: a software renderer on an RGBA surface, or a window's GPU
// renderer. Everything SDL stays in this file.
#include <SDL.h>

#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "engine/object/log.hpp"
#include "engine/render/raster_target.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/uv_tiler.hpp"

namespace engine {

// Draw casts ScreenVertex arrays to SDL_Vertex without converting them, so a layout change on
// either side has to stop the build here rather than garble the triangles.
static_assert(sizeof(ScreenVertex) == sizeof(SDL_Vertex), "ScreenVertex must match the back end's vertex");
static_assert(offsetof(ScreenVertex, color) == offsetof(SDL_Vertex, color), "ScreenVertex colour offset");
static_assert(offsetof(ScreenVertex, uv) == offsetof(SDL_Vertex, tex_coord), "ScreenVertex uv offset");

namespace {

SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // when a new mode is left out.
    return SDL_BLENDMODE_NONE;
}

// The factories set either the surface or the window, never both. With a surface, sizes and pixels
// come straight from it; with a window, they are asked of the renderer, and software() is false
// even if SDL had to fall back to its software renderer.
class SdlTarget final : public RasterTarget {
public:
    SdlTarget(SDL_Renderer* r, SDL_Surface* s, SDL_Window* w) : _renderer(r), _surface(s), _window(w) {}
    // The order matters: textures belong to the renderer, and the software renderer draws into the
    // surface, so the surface goes last. The window is not destroyed here, as it was opened
    // elsewhere.
    ~SdlTarget() override {
        for (auto& [id, e] : _textures) SDL_DestroyTexture(e.texture);
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_surface) SDL_FreeSurface(_surface);
    }

    int width() const override {
        if (_surface) return _surface->w;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        return w;
    }
    int height() const override {
        if (_surface) return _surface->h;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        return h;
    }
    bool software() const override { return _surface != nullptr; }

    void Clear(const Color32& c) override {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(_renderer);
        ++_version;
    }

    void ClearDepth() override {}

    void Draw(const ScreenVertex* v, int vertexCount, const int* indices, int indexCount,
              const Texture* texture, BlendMode blend, const float*) override {
        if (vertexCount <= 0 || indexCount <= 0) return;
        SDL_Texture* tex = texture ? Upload(*texture) : nullptr;
        // SDL takes the blend mode from the texture for textured triangles and from the renderer's
        // draw state for plain ones, so the mode must be set on whichever applies.
        if (tex) {
            SDL_SetTextureBlendMode(tex, ToSdl(blend));
        } else {
            SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
        }
        // When Split returns true, its vectors replace the whole batch. Pointers and counts must
        // change together, and they hold only until _tiler is used again, which is after the draw
        // call below.
        if (tex && _tiler.Split(v, vertexCount, indices, indexCount, texture->wrapMode, texture->width(),
                                texture->height())) {
            v = _tiler.vertices.data();
            vertexCount = static_cast<int>(_tiler.vertices.size());
            indices = _tiler.indices.data();
            indexCount = static_cast<int>(_tiler.indices.size());
        }
        if (SDL_RenderGeometry(_renderer, tex, reinterpret_cast<const SDL_Vertex*>(v), vertexCount, indices,
                               indexCount) != 0) {
            Log::Error(std::string("Drawing triangles failed: ") + SDL_GetError());
        }
        // Counted even after a failed draw; the worst result is that a reader copies unchanged
        // pixels once more.
        ++_version;
    }

    void ReadPixels(std::vector<Color32>& out) override {
        int w = width(), h = height();
        out.resize(static_cast<size_t>(w) * h);
        if (_surface) {
            // SDL queues draw commands, so without the flush the surface could still lack the
            // latest triangles.
            SDL_RenderFlush(_renderer);
            SDL_LockSurface(_surface);
            for (int y = 0; y < h; ++y) {
                // Rows are stepped by pitch, since a surface row may be longer than w * 4 bytes.
                // Writing to h - 1 - y turns the image over: with h = 4, surface row 0 lands in
                // output row 3.
                const auto* row =
                    static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch;
                std::memcpy(&out[static_cast<size_t>(h - 1 - y) * w], row, static_cast<size_t>(w) * 4);
            }
            SDL_UnlockSurface(_surface);
            return;
        }
        // The back buffer's content is not guaranteed after a present, so a window has to be read
        // before EndFrame. The read gives the top row first, hence the second buffer to flip from.
        std::vector<Color32> top(out.size());
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), w * 4);
        for (int y = 0; y < h; ++y) {
            std::memcpy(&out[static_cast<size_t>(h - 1 - y) * w], &top[static_cast<size_t>(y) * w],
                        static_cast<size_t>(w) * 4);
        }
    }

    // Reads surfaces only; a window target, like a position outside the image, gives clear. With a
    // height of 100, yFromBottom 0 reads surface row 99.
    Color32 PixelAt(int x, int yFromBottom) const override {
        if (!_surface || x < 0 || yFromBottom < 0 || x >= _surface->w || yFromBottom >= _surface->h)
            return {0, 0, 0, 0};
        SDL_RenderFlush(_renderer);
        int y = _surface->h - 1 - yFromBottom;
        Color32 c;
        std::memcpy(&c,
                    static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch +
                        static_cast<size_t>(x) * 4,
                    4);
        return c;
    }

    uint64_t version() const override { return _version; }

    void EndFrame() override {
        ++_frame;
        // Textures not drawn for two seconds' worth of frames are let go (text that changed, freed images).
        for (auto it = _textures.begin(); it != _textures.end();) {
            // A texture last used at frame 10 is still kept when _frame is 130 and destroyed at
            // 131. The map's erase returns the next entry, so the loop advances by hand only when
            // nothing was removed.
            if (_frame - it->second.lastUse > 120) {
                SDL_DestroyTexture(it->second.texture);
                it = _textures.erase(it);
            } else {
                ++it;
            }
        }
        if (_window) SDL_RenderPresent(_renderer);
    }

    void Resize(int, int) override {}

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        uint64_t lastUse = 0;
        FilterMode filter = FilterMode::Bilinear;
    };

    // Finds or makes the SDL copy of a texture, keyed by its id, and sends the pixels again when
    // the version differs. A change of size needs a new SDL texture, as an existing one cannot be
    // resized. The cache owns the result; on null, Draw goes on with vertex colours alone.
    SDL_Texture* Upload(const Texture& t) {
        if (t.width() <= 0 || t.height() <= 0) return nullptr;
        Entry& e = _textures[t.id()];
        e.lastUse = _frame;
        if (e.texture && (e.width != t.width() || e.height != t.height())) {
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        }
        if (!e.texture) {
            e.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          t.width(), t.height());
            if (!e.texture) {
                Log::Error(std::string("Creating a texture failed: ") + SDL_GetError());
                // Removes the entry just added so no empty one stays in the cache; `e` dangles
                // from here on, so the function must return at once.
                _textures.erase(t.id());
                return nullptr;
            }
            e.width = t.width();
            e.height = t.height();
            e.version = 0;
        }
        if (e.version != t.version()) {
            // Our rows run upward, the back end's downward.
            const Color32* px = t.pixelData();
            int w = t.width(), h = t.height();
            _flip.resize(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y) {
                std::memcpy(&_flip[static_cast<size_t>(h - 1 - y) * w], px + static_cast<size_t>(y) * w,
                            static_cast<size_t>(w) * 4);
            }
            SDL_UpdateTexture(e.texture, nullptr, _flip.data(), w * 4);
            e.version = t.version();
        }
        // Set on each call, not just after an upload, so a changed filterMode takes hold even when
        // the pixels stayed the same.
        SDL_SetTextureScaleMode(
            e.texture, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        return e.texture;
    }

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;
    SDL_Window* _window;
    std::unordered_map<uint64_t, Entry> _textures;
    // Kept between uploads so its memory is reused.
    std::vector<Color32> _flip;
    UvTiler _tiler;
    uint64_t _version = 0;
    // Counts EndFrame calls; without them unused textures would never age out.
    uint64_t _frame = 0;
};

}  // namespace

std::unique_ptr<RasterTarget> RasterTarget::CreateSdlSoftware(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("A render target needs a positive size, not " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    // RGBA32 means the bytes r, g, b, a in that order on any machine, which lets ReadPixels and
    // PixelAt copy them straight into Color32.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(std::string("Creating a software surface failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Error(std::string("Creating a software renderer failed: ") + SDL_GetError());
        // No SdlTarget owns the surface yet, so it has to be freed by hand on this path.
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<SdlTarget>(r, s, nullptr);
}

std::unique_ptr<RasterTarget> RasterTarget::CreateForWindow(void* nativeWindow) {
    auto* window = static_cast<SDL_Window*>(nativeWindow);
    // With vsync, presenting waits for the display and so paces the frames; the software fallback
    // below does not ask for it.
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        Log::Warning(std::string("No GPU renderer (") + SDL_GetError() + "); drawing the window in software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error(std::string("Creating the window's renderer failed: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlTarget>(r, nullptr, window);
}

}  // namespace engine
