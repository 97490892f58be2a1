#pragma once
// Masked materials in both back ends, which draw one texture per triangle: the main texture times the
// "_Mask" window (each with its own scale and offset) is baked into one texture per material over the
// mesh's 0..1 texture coordinates, and baked again only when the mask's pixels, the textures or their
// windows change.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/material.hpp"

namespace engine {

class MaskBaker {
public:
    // The baked texture of `material`, drawn with the mesh's own coordinates; null when its shader
    // reads no mask or it has no "_Mask" texture.
    const Texture* Baked(const std::shared_ptr<Material>& material, int frame);
    // Lets go of the textures of materials that are gone or were not drawn for a while.
    void Trim(int frame);

private:
    struct Entry {
        std::weak_ptr<Material> owner;
        uint64_t settings = 0;  // textures, versions, windows and channel
        uint64_t maskVersion = 0;
        uint64_t maskPixels = 0;  // a hash of the mask's window
        std::shared_ptr<Texture2D> texture;
        int lastFrame = 0;
    };
    void Bake(const Material& material, Entry& entry);
    std::unordered_map<const Material*, Entry> _entries;
};

}  // namespace engine
