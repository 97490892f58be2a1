/*
 * Puts a software raster target behind a texture: drawing goes through target(), sampling through
 * pixelData(). The target is made on the first Create() or target() call and kept until Release().
 * Reads copy the pixels out again only when the size of the copy or the target's version no longer
 * matches.
 */
#include "engine/render/render_texture.hpp"

#include <stdexcept>

#include "engine/object/log.hpp"
#include "engine/render/raster_target.hpp"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits) : _depth(depthBits) {
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
    if (width <= 0 || height <= 0) {
        Log::Error("RenderTexture: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not positive; made it 1x1");
    }
    filterMode = FilterMode::Point;
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::Create() {
    if (_target) return true;
    _target = RasterTarget::CreateSoftware(_width, _height);
    if (_target) _target->Clear({0, 0, 0, 0});
    return _target != nullptr;
}

void RenderTexture::Release() {
    _target.reset();
    _readBack.clear();
    ++_readVersion;
}

RasterTarget& RenderTexture::target() {
    if (!Create()) throw std::runtime_error("RenderTexture: no software target could be made");
    return *_target;
}

// The added 1 keeps 0 for a texture with no target: a target at version 0 is reported as 1, one at
// 5 as 6.
uint64_t RenderTexture::version() const { return _target ? _target->version() + 1 : 0; }

const Color32* RenderTexture::pixelData() const {
    // Reading alone creates no target; it gives clear pixels.
    if (!_target) {
        _readBack.assign(static_cast<size_t>(_width) * _height, Color32{0, 0, 0, 0});
        return _readBack.data();
    }
    if (_readBack.size() != static_cast<size_t>(_width) * _height || _readVersion != _target->version() + 1) {
        _target->ReadPixels(_readBack);
        _readVersion = _target->version() + 1;
    }
    return _readBack.data();
}

Color32 RenderTexture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    return pixelData()[static_cast<size_t>(y) * _width + x];
}

}  // namespace engine
