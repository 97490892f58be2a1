/*
 * Combines a material's main texture and one channel of its mask into a single texture whose alpha
 * carries the mask, and caches one result per material. Baked finds the entry, hashes what shapes
 * the picture and calls Bake only when that hash or the mask's pixels under the window have
 * changed. Bake samples both textures for every output texel. Trim drops old entries, so it must
 * be given the same frame counter as Baked.
 */
#include "engine/render/mask_baker.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/texel_sampler.hpp"

namespace engine {

namespace {

constexpr std::string_view kMask = "_Mask";
constexpr int kMaxSide = 512;     // baked textures stay this small whatever the windows ask
constexpr int kKeepFrames = 120;  // unused baked textures are let go after about two seconds

uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2))) * 0x100000001b3ULL;
}
uint64_t Bits(float f) {
    // Comparing bit patterns means 0.0 and -0.0 count as different, which costs at most a needless
    // bake.
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
uint64_t MixVector(uint64_t h, const Vector2& v) { return Mix(Mix(h, Bits(v.x)), Bits(v.y)); }

// The rows of the mask that the window (scale, offset) covers; the whole mask when it wraps past an edge.
uint64_t HashWindow(const Texture& mask, const Vector2& scale, const Vector2& offset) {
    const int W = mask.width(), H = mask.height();
    // A negative scale runs the window backwards, so the ends are put in order first.
    const float lo = std::min(offset.y, offset.y + scale.y), hi = std::max(offset.y, offset.y + scale.y);
    // One spare row on each side covers neighbours that filtering may read. With H = 256, scale
    // 0.5 and offset 0.25 the rows are 63 up to but not including 193.
    int y0 = static_cast<int>(std::floor(lo * H)) - 1, y1 = static_cast<int>(std::ceil(hi * H)) + 1;
    if (y0 < 0 || y1 > H) {
        y0 = 0;
        y1 = H;
    }
    const Color32* px = mask.pixelData();
    // Whole rows are hashed as one contiguous block, so a change beside the window in the same
    // rows also causes a bake.
    const std::string_view rows(reinterpret_cast<const char*>(px + static_cast<size_t>(y0) * W),
                                static_cast<size_t>(y1 - y0) * W * sizeof(Color32));
    return std::hash<std::string_view>()(rows);
}

float Coverage(const Color32& c, MaskChannel channel) {
    switch (channel) {
        case MaskChannel::Red:
            return c.r;
        case MaskChannel::Green:
            return c.g;
        case MaskChannel::Blue:
            return c.b;
        case MaskChannel::Brightest:
            return std::max({c.r, c.g, c.b});
        case MaskChannel::None:
            break;
    }
    // Full cover leaves the alpha as it was.
    return 255.0f;
}

// Water whose mask also carries red is ice: it is shown frosted, pale over the water's own texture,
// so a band of ice reads as something to walk on.
constexpr Color32 kIce{226, 240, 250, 255};
constexpr float kIceRed = 125;  // the red of ice in the mask, where it is shown fully frosted
constexpr float kIceShare = 0.8f;

// Red of 125 or more moves a colour 0.8 of the way to the ice: 26 becomes 186 in the red channel.
// Alpha is kept, since the mask sets it afterwards.
Color32 Frosted(Color32 c, uint8_t red) {
    const float t = std::min(1.0f, red / kIceRed) * kIceShare;
    const auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
    return {mix(c.r, kIce.r), mix(c.g, kIce.g), mix(c.b, kIce.b), c.a};
}

// The finer of the two sources decides, so neither loses detail below the cap: 128 mask texels
// against 256 main texels give 256.
int Side(float maskTexels, float mainTexels) {
    return std::clamp(static_cast<int>(std::lround(std::max(maskTexels, mainTexels))), 1, kMaxSide);
}

}  // namespace

const Texture* MaskBaker::Baked(const std::shared_ptr<Material>& material, int frame) {
    const MaskChannel channel = material->shader()->mask;
    if (channel == MaskChannel::None) return nullptr;
    const std::shared_ptr<Texture> mask = material->GetTexture(kMask);
    if (!mask || mask->width() <= 0 || mask->height() <= 0) return nullptr;

    // The key is a bare address and the owner does not keep the material alive, so the owner must
    // be checked before the entry is used. A new entry has no owner and takes the same reset.
    Entry& e = _entries[material.get()];
    if (e.owner.lock() != material) {
        // A new material at the address of one that is gone.
        e = Entry();
        e.owner = material;
    }
    e.lastFrame = frame;
    const Texture* main = material->mainTexturePtr();
    // The mask's version is left out on purpose: it is compared separately below, while any new
    // version of the main texture bakes again.
    uint64_t settings = Mix(Mix(mask->id(), main ? main->id() : 0), main ? main->version() : 0);
    settings =
        MixVector(MixVector(settings, material->GetTextureScale(kMask)), material->GetTextureOffset(kMask));
    settings = MixVector(MixVector(settings, material->mainTextureScale()), material->mainTextureOffset());
    settings = Mix(Mix(settings, static_cast<uint64_t>(channel)), static_cast<uint64_t>(mask->wrapMode));
    if (main)
        settings = Mix(Mix(settings, static_cast<uint64_t>(main->wrapMode)),
                       static_cast<uint64_t>(main->filterMode));

    // A mask camera draws every frame; only a change of what it drew under this window bakes again.
    bool stale = !e.texture || settings != e.settings;
    // The rows are hashed only when the version moved or a bake is due anyway; in the latter case
    // the stored hash must follow the new window.
    if (stale || mask->version() != e.maskVersion) {
        const uint64_t pixels =
            HashWindow(*mask, material->GetTextureScale(kMask), material->GetTextureOffset(kMask));
        stale = stale || pixels != e.maskPixels;
        e.maskPixels = pixels;
        e.maskVersion = mask->version();
    }
    if (stale) {
        e.settings = settings;
        Bake(*material, e);
    }
    return e.texture.get();
}

void MaskBaker::Bake(const Material& material, Entry& e) {
    const Texture& mask = *material.GetTexture(kMask);
    const Texture* main = material.mainTexturePtr();
    if (main && (main->width() <= 0 || main->height() <= 0)) main = nullptr;
    const Vector2 ks = material.GetTextureScale(kMask), ko = material.GetTextureOffset(kMask);
    const Vector2 ms = material.mainTextureScale(), mo = material.mainTextureOffset();
    // Scales may be negative for mirroring, so only their size counts. Without a main texture the
    // 1 lets the mask decide alone.
    const int w = Side(std::fabs(ks.x) * mask.width(), main ? std::fabs(ms.x) * main->width() : 1.0f);
    const int h = Side(std::fabs(ks.y) * mask.height(), main ? std::fabs(ms.y) * main->height() : 1.0f);
    if (!e.texture) {
        e.texture = std::make_shared<Texture2D>(w, h);
        e.texture->name = material.name + " (Masked)";
    } else if (e.texture->width() != w || e.texture->height() != h) {
        // The texture object is kept, so a pointer returned before this bake still refers to it.
        e.texture->Resize(w, h);
    }
    const Color32* maskTexels = mask.pixelData();
    const Color32* mainTexels = main ? main->pixelData() : nullptr;
    const MaskChannel channel = material.shader()->mask;
    std::vector<Color32> out(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // Sampling at texel centres: a height of 4 gives v = 0.125, 0.375, 0.625 and 0.875.
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            // Scale and offset are applied here, so the result already contains both windows and
            // spans 0 to 1 itself.
            Color32 c = mainTexels ? SampleTexels(*main, mainTexels, u * ms.x + mo.x, v * ms.y + mo.y)
                                   : Color32{255, 255, 255, 255};
            const Color32 m = SampleTexels(mask, maskTexels, u * ks.x + ko.x, v * ks.y + ko.y);
            if (channel == MaskChannel::Blue && m.r > 0) c = Frosted(c, m.r);
            const float cover = Coverage(m, channel);
            // The mask scales the texture's own alpha instead of replacing it: alpha 200 under
            // cover 51 becomes 40.
            c.a = static_cast<uint8_t>(std::lround(c.a * cover / 255.0f));
            out[static_cast<size_t>(y) * w + x] = c;
        }
    }
    e.texture->SetPixels32(out);
    e.texture->Apply();
}

void MaskBaker::Trim(int frame) {
    // An entry last used at frame 100 survives frame 220 and goes at 221. Its hold on the texture
    // goes with it, so raw pointers from Baked should not be kept across this call.
    std::erase_if(_entries, [frame](const auto& kv) {
        return kv.second.owner.expired() || frame - kv.second.lastFrame > kKeepFrames;
    });
}

}  // namespace engine
