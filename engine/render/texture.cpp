/*
 * Holds the CPU side of textures: pixel access, copying from render targets, PNG encoding and
 * decoding, and file helpers. The pixel vector keeps exactly width times height entries, which the
 * index arithmetic throughout relies on. Resize and LoadImage replace the storage and raise the
 * version themselves, while SetPixel, SetPixels32 and ReadPixels change pixels quietly and need
 * Apply afterwards for the version to show it.
 */
#include "engine/render/texture.hpp"

#include <png.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/object/log.hpp"
#include "engine/render/render_texture.hpp"

namespace engine {

namespace {
// Atomic, so textures created on different threads still get different ids; counting starts at 1.
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture() : _id(nextTextureId++) {}

Texture2D::Texture2D(int width, int height) { Resize(width, height); }

// Discards the old contents: the new image is transparent black. One negative side empties both,
// so -5x10 becomes 0x0.
void Texture2D::Resize(int width, int height) {
    if (width < 0 || height < 0) {
        Log::Error("Texture '" + name + "': negative size " + std::to_string(width) + "x" +
                   std::to_string(height));
        width = height = 0;
    }
    _width = width;
    _height = height;
    _pixels.assign(static_cast<size_t>(width) * height, Color32{0, 0, 0, 0});
    ++_version;
}

// `size` must not be zero, as the repeating modes take a remainder by it; callers check for an
// empty image first. With Mirror and size 4, index 4 lands on 3 and index -1 on 0.
int Texture2D::Wrap(int v, int size) const { return WrapTexel(wrapMode, v, size); }

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (_width == 0 || _height == 0) return {0, 0, 0, 0};
    return _pixels[static_cast<size_t>(Wrap(y, _height)) * _width + Wrap(x, _width)];
}

Color Texture2D::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (_width == 0 || _height == 0) return Color::clear();
    // Pixel centres sit at half-pixel positions.
    float x = u * _width - 0.5f, y = v * _height - 0.5f;
    // Floor rather than a plain cast, which would round -0.5 to 0 and make the fraction negative.
    // At u = 0 and width 4, x is -0.5, so texels -1 and 0 mix half and half: Clamp reads texel 0
    // twice, Repeat blends texels 3 and 0.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    Color a = GetPixel(x0, y0), b = GetPixel(x0 + 1, y0), c = GetPixel(x0, y0 + 1),
          d = GetPixel(x0 + 1, y0 + 1);
    auto mix = [](const Color& p, const Color& q, float t) { return p + (q - p) * t; };
    return mix(mix(a, b, fx), mix(c, d, fx), fy);
}

// Unlike reads, writes outside the image are dropped rather than wrapped.
void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * _width + x] = ToColor32(c);
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // A vector of another length would break the match between the storage and the size, so it is
    // refused whole.
    if (pixels.size() != _pixels.size()) {
        Log::Error("Texture '" + name + "': " + std::to_string(pixels.size()) + " pixels given for a " +
                   std::to_string(_width) + "x" + std::to_string(_height) + " image; nothing changed");
        return;
    }
    _pixels = pixels;
}

void Texture2D::ReadPixels(const Rect& rect, int destX, int destY) {
    auto rt = ActiveRenderTexture();
    if (!rt) {
        Log::Warning("ReadPixels: no render target is active; nothing read");
        return;
    }
    ReadPixels(*rt, rect, destX, destY);
}

void Texture2D::ReadPixels(const RenderTexture& source, const Rect& rect, int destX, int destY) {
    // The origin is floored but the size is truncated: x 10.7 with width 5.9 copies the five
    // columns 10 to 14.
    int sx = static_cast<int>(std::floor(rect.x)), sy = static_cast<int>(std::floor(rect.y));
    int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
    const Color32* src = source.pixelData();
    bool clipped = false;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int px = sx + x, py = sy + y, dx = destX + x, dy = destY + y;
            if (px < 0 || py < 0 || px >= source.width() || py >= source.height() || dx < 0 || dy < 0 ||
                dx >= _width || dy >= _height) {
                // Only noted here, so a large overhang logs one warning instead of one per pixel.
                clipped = true;
                continue;
            }
            _pixels[static_cast<size_t>(dy) * _width + dx] =
                src[static_cast<size_t>(py) * source.width() + px];
        }
    }
    if (clipped) {
        Log::Warning(
            "ReadPixels: part of the rectangle lies outside the source or the destination; it was skipped");
    }
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> out;
    if (_width == 0 || _height == 0) {
        Log::Error("EncodeToPNG: texture '" + name + "' is empty");
        return out;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    // A negative stride writes our bottom row last, as PNG stores the top row first.
    png_int_32 stride = -static_cast<png_int_32>(_width * 4);
    png_alloc_size_t size = 0;
    // Without an output buffer libpng just reports the bytes needed; the second call does the
    // writing.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, _pixels.data(), stride, nullptr)) {
        Log::Error(std::string("EncodeToPNG failed: ") + image.message);
        return out;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, _pixels.data(), stride, nullptr)) {
        Log::Error(std::string("EncodeToPNG failed: ") + image.message);
        out.clear();
        return out;
    }
    // Trims the buffer to the byte count the second call reported.
    out.resize(size);
    return out;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        Log::Error("LoadImage: the data is not a PNG image" +
                   std::string(image.message[0] ? std::string(": ") + image.message : ""));
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // Decoded into a separate buffer, so a failure leaves the texture's old size, pixels and
    // version as they were.
    std::vector<Color32> px(static_cast<size_t>(image.width) * image.height);
    // The negative stride flips the rows on the way in, mirroring EncodeToPNG, so a round trip
    // keeps the picture upright.
    png_int_32 stride = -static_cast<png_int_32>(image.width * 4);
    if (!png_image_finish_read(&image, nullptr, px.data(), stride, nullptr)) {
        Log::Error(std::string("LoadImage: the PNG could not be decoded: ") + image.message);
        png_image_free(&image);
        return false;
    }
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _pixels = std::move(px);
    ++_version;
    return true;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // The name has to be read before the pointer is moved from on the next line. A null texture is
    // accepted and leaves the sprite unnamed.
    if (texture) s->name = texture->name;
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Zero, negative and NaN values fall back to 100, so dividing by this is well defined.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

bool WritePNGFile(const std::string& path, const std::vector<uint8_t>& png) {
    if (png.empty()) {
        Log::Error("Writing " + path + ": no image data");
        return false;
    }
    std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename below.
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) {
            Log::Error("Writing " + path + ": cannot open the file");
            return false;
        }
        f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!f.good()) {
            Log::Error("Writing " + path + ": the write failed");
            std::filesystem::remove(tmp);
            return false;
        }
    }
    std::error_code ec;
    // The error_code overload reports failure through `ec` instead of throwing, so the temporary
    // file can be removed and false returned.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        Log::Error("Writing " + path + ": " + ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

// `out` is replaced only once the file has opened; an empty file gives an empty vector and true.
// The bytes are not checked to be a PNG, which is left to LoadImage.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        Log::Error("Reading " + path + ": cannot open the file");
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace engine
