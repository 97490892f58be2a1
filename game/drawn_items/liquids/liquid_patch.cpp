#include "game/drawn_items/liquids/liquid_patch.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/time.hpp"
#include "game/actors/stickman.hpp"
#include "game/records/enums.hpp"

namespace game {

std::optional<bool> LiquidPatch::_invertedY;

namespace {
// A re-read right after start catches what the mask camera paints in its first frames.
constexpr float kFirstRereadDelay = 0.75f;
constexpr float kInkHurt = 0.5f;
// The world size of a mask pixel that the ink radius assumes.
constexpr float kInkRadiusStep = 0.33f;
}  // namespace

void LiquidPatch::OnCreate() {
    renderer = GetComponent<engine::Renderer>();
    if (!_invertedY) {
        const engine::RuntimePlatform platform = engine::Platform::current().device.platform;
        engine::Log::Info("Application.platform == " + std::string(engine::RuntimePlatformName(platform)));
        // Our render textures keep their bottom row first on every platform, as the phone's do, so
        // the read-back's rows run upward everywhere and the window is found the same way.
        _invertedY = true;
    }
    if (!renderer || autoMaterial) CreateRenderer();
}

void LiquidPatch::CreateRenderer() {
    if (!renderer) renderer = &sceneObject().Add<engine::MeshRenderer>();
    // The engine casts no shadows, so there are none to turn off.
    if (!baseMaterial) {
        engine::Log::Warning(sceneObject().name +
                             ": a liquid patch making its own material has no base material");
        return;
    }
    auto material = std::make_shared<engine::Material>(*baseMaterial);
    const engine::Vector3 s = transform().localScale(), p = transform().localPosition();
    material->SetTextureScale("_Mask", {s.x, s.y});
    material->SetTextureOffset("_Mask", {(1 - s.x) * 0.5f + p.x, (1 - s.y) * 0.5f + p.y});
    renderer->SetSharedMaterial(std::move(material));
}

void LiquidPatch::OnStart() {
    if (renderer) renderer->SetEnabled(true);
    const engine::Vector3 lossy = transform().lossyScale(), position = transform().position();
    _size = {lossy.x, lossy.y};
    _offset = {position.x - _size.x * 0.5f, position.z + _size.y * 0.5f};
    worldBounds = engine::Bounds(position, {lossy.x, 1, lossy.y});

    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    _mask =
        material ? std::dynamic_pointer_cast<engine::RenderTexture>(material->GetTexture("_Mask")) : nullptr;
    if (!_mask) {
        engine::Log::Warning(sceneObject().name +
                             ": a liquid patch needs a render texture as its \"_Mask\"; it stays dry");
        return;
    }
    const float w = static_cast<float>(_mask->width()), h = static_cast<float>(_mask->height());
    const engine::Vector2 o = material->GetTextureOffset("_Mask"), sc = material->GetTextureScale("_Mask");
    const float y = _invertedY.value_or(false) ? o.y * h : (1 - (o.y + sc.y)) * h;
    _maskBounds = engine::Rect(o.x * w, y, sc.x * w, sc.y * h);
    // Kept as a factor, as look-ups run by the thousand in a step.
    _pixelsPerUnit = {_maskBounds.width / _size.x, _maskBounds.height / _size.y};
    // A window larger than the mask itself would only hold pixels that are never painted.
    const int copyW = static_cast<int>(std::clamp(_maskBounds.width, 0.0f, w));
    const int copyH = static_cast<int>(std::clamp(_maskBounds.height, 0.0f, h));
    _cachedBounds = engine::Rect(0, 0, static_cast<float>(copyW), static_cast<float>(copyH));
    _cachedTexture = std::make_shared<engine::Texture2D>(copyW, copyH);
    ReadMask();
    RequestCacheUpdate(kFirstRereadDelay, true);
}

void LiquidPatch::ReadMask() {
    if (!_mask || !_cachedTexture) return;
    // Only the part of the window that lies on the mask is copied; the rest of the copy stays dry.
    const int x0 = static_cast<int>(std::floor(_maskBounds.x)),
              y0 = static_cast<int>(std::floor(_maskBounds.y));
    const int fromX = std::max(x0, 0), fromY = std::max(y0, 0);
    const int toX = std::min(x0 + _cachedTexture->width(), _mask->width());
    const int toY = std::min(y0 + _cachedTexture->height(), _mask->height());
    if (toX <= fromX || toY <= fromY) return;
    _cachedTexture->ReadPixels(*_mask,
                               engine::Rect(static_cast<float>(fromX), static_cast<float>(fromY),
                                            static_cast<float>(toX - fromX), static_cast<float>(toY - fromY)),
                               fromX - x0, fromY - y0);
    _cachedTexture->Apply();
}

engine::Routine LiquidPatch::UpdateCachedTexture() {
    // The mask camera draws the change first.
    co_await engine::NextPhysicsStep();
    ReadMask();
}

bool LiquidPatch::SeenByMainCamera() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return true;  // nothing to judge by: the patch stays in play
    return engine::TestPlanesAABB(engine::CalculateFrustumPlanes(*camera), worldBounds);
}

void LiquidPatch::OnFrame() {
    const bool visible = SeenByMainCamera();
    if (renderer && renderer->enabled() != visible) {
        renderer->SetEnabled(visible);
        for (engine::Transform* child : transform().children()) child->sceneObject().SetActive(visible);
    }
    if (_needCacheUpdate && (visible || _forcedCacheUpdate)) {
        _cacheUpdateCounter -= time().deltaTime();
        if (_cacheUpdateCounter <= 0) {
            StartRoutine(UpdateCachedTexture());
            _needCacheUpdate = false;
            _forcedCacheUpdate = false;
        }
    }
}

bool LiquidPatch::CheckCollision(LiquidCreature&) { return false; }
bool LiquidPatch::CheckCollision(Stickman&) { return false; }
bool LiquidPatch::IsIce(engine::Vector3) { return false; }
bool LiquidPatch::IsWater(engine::Vector3, float) { return false; }
bool LiquidPatch::IsInk(engine::Vector3, float) { return false; }
bool LiquidPatch::IsInkRadius(engine::Vector3, float, float) { return false; }
bool LiquidPatch::IsLava(engine::Vector3) { return false; }

void LiquidPatch::RequestCacheUpdate(float delay, bool forced) {
    _needCacheUpdate = true;
    _forcedCacheUpdate = forced;
    _cacheUpdateCounter = std::max(_cacheUpdateCounter, delay);
}

bool LiquidPatch::enabledOnScreen() const { return renderer && renderer->enabled(); }

namespace {
// The nearest whole number, halves to the even neighbour. Adding and taking away 1.5 x 2^23 does
// that in the default rounding mode without a library call (the compiler may not fold it without
// fast-math); larger values are whole already, and anything not finite stays as it is.
inline float RoundHalfEven(float v) {
    constexpr float kMagic = 12582912.0f;
    if (!(std::fabs(v) < 4194304.0f)) return v;
    return (v + kMagic) - kMagic;
}
}  // namespace

engine::Vector2 LiquidPatch::WorldPointToPixelPoint(engine::Vector3 world) const {
    return {RoundHalfEven((world.x - _offset.x) * _pixelsPerUnit.x + shamefulCorrect.x),
            RoundHalfEven((world.z + _size.y - _offset.y) * _pixelsPerUnit.y + shamefulCorrect.y)};
}

engine::Vector3 LiquidPatch::PixelPointToWorldPoint(engine::Vector2 pixel) const {
    return {(pixel.x - shamefulCorrect.x) / _maskBounds.width * _size.x + _offset.x, 0,
            (pixel.y - shamefulCorrect.y) / _maskBounds.height * _size.y + _offset.y - _size.y};
}

bool LiquidPatch::InCopy(int px, int py) const {
    return _cachedTexture && px >= 0 && py >= 0 && px < _cachedTexture->width() &&
           py < _cachedTexture->height();
}

engine::Color32 LiquidPatch::PixelColor(int px, int py) const {
    if (!InCopy(px, py)) return {0, 0, 0, 255};
    // Read straight from the copy's pixels: look-ups run by the thousand in a step.
    return _cachedTexture->GetPixels32()[static_cast<size_t>(py) * _cachedTexture->width() + px];
}

bool LiquidPatch::ColorAt(engine::Vector3 world, engine::Color32& out) const {
    const engine::Vector2 p = WorldPointToPixelPoint(world);
    out = {0, 0, 0, 255};
    // The copy's own size, 0 by 0 without a copy; tested as floats so no point overflows an index.
    if (!(p.x >= 0 && p.y >= 0 && p.x < _cachedBounds.width && p.y < _cachedBounds.height)) return false;
    out = _cachedTexture
              ->GetPixels32()[static_cast<size_t>(p.y) * _cachedTexture->width() + static_cast<size_t>(p.x)];
    return true;
}

namespace {
// The pixels of a square of half-side n around a pixel, cut to the copy; false when none remain.
bool SquareInCopy(engine::Vector2 centre, float n, int width, int height, int& x0, int& x1, int& y0,
                  int& y1) {
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(n)) return false;
    x0 = static_cast<int>(std::max(0.0f, centre.x - n));
    y0 = static_cast<int>(std::max(0.0f, centre.y - n));
    const float right = std::min(static_cast<float>(width - 1), centre.x + n);
    const float top = std::min(static_cast<float>(height - 1), centre.y + n);
    if (right < 0 || top < 0) return false;
    x1 = static_cast<int>(right);
    y1 = static_cast<int>(top);
    return x0 <= x1 && y0 <= y1;
}
}  // namespace

bool LiquidPatch::PushOutOfDeepWater(engine::Vector3 position, float colliderRadius, float step,
                                     engine::Vector3& newPosition) const {
    newPosition = position;
    if (!_cachedTexture) return false;
    const engine::Vector2 centre = WorldPointToPixelPoint(position);
    const float n = std::floor(std::max(0.0f, colliderRadius) / step);
    const float reach = colliderRadius + step;
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    if (!SquareInCopy(centre, n, _cachedTexture->width(), _cachedTexture->height(), x0, x1, y0, y1))
        return false;
    engine::Vector2 p{position.x, position.z};
    bool pushed = false;
    for (int i = x0; i <= x1; ++i) {
        for (int j = y0; j <= y1; ++j) {
            if (!IsDeepWater(PixelColor(i, j))) continue;
            const engine::Vector3 w3 = PixelPointToWorldPoint({static_cast<float>(i), static_cast<float>(j)});
            const engine::Vector2 w{w3.x, w3.z};
            const float d = engine::Distance(w, p);
            if (reach > d) {
                // A position on the pixel's own point gives no direction; it is not moved by it.
                p += engine::Normalized(p - w) * (reach - d);
                pushed = true;
            }
        }
    }
    if (pushed) newPosition = {p.x, position.y, p.y};
    return pushed;
}

bool LiquidPatch::InkWithinRadius(engine::Vector3 point, float radius, float tolerance) const {
    if (!_cachedTexture) return false;
    const engine::Vector2 centre = WorldPointToPixelPoint(point);
    const float n = std::floor(std::max(0.0f, radius) / kInkRadiusStep);
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    if (!SquareInCopy(centre, n, _cachedTexture->width(), _cachedTexture->height(), x0, x1, y0, y1))
        return false;
    const engine::Vector2 p{point.x, point.z};
    for (int i = x0; i <= x1; ++i) {
        for (int j = y0; j <= y1; ++j) {
            if (!IsInkColor(PixelColor(i, j), tolerance)) continue;
            const engine::Vector3 w = PixelPointToWorldPoint({static_cast<float>(i), static_cast<float>(j)});
            if (engine::Distance(engine::Vector2(w.x, w.z), p) < radius + kInkRadiusStep) return true;
        }
    }
    return false;
}

bool LiquidPatch::InkOnStickman(Stickman& stickums, const engine::Color32& c,
                                const engine::Ref<engine::AudioSource>& hurtSound) {
    if (IsInkColor(c, kStickmanInkGreen)) {
        if (!stickums.inInk) stickums.SetInInk(true);
        stickums.Hurt(kInkHurt, DamageSource::Ink);
        if (hurtSound && !hurtSound->isPlaying()) hurtSound->Play();
        return true;
    }
    if (stickums.inInk) stickums.SetInInk(false);
    return false;
}

engine::Vector3 LiquidPatch::FootPoint(const Stickman& stickums) {
    return stickums.footOffset ? stickums.footOffset->transform().position()
                               : stickums.transform().position();
}

float LiquidPatch::CapsuleRadius(const Stickman& stickums) {
    return stickums.capsuleCollider ? stickums.capsuleCollider->radius() : 0.0f;
}

}  // namespace game
