#pragma once
// LiquidPatch: one flat pool of water, ink or lava lying in the ground plane. What is liquid is
// read from a mask the scene paints, not from geometry: the patch copies its window of the mask
// into a CPU texture once at start and again on request, and answers from single pixels of that
// copy. Each kind gives the mask's colours their meaning and decides what its liquid does to a
// figure or a creature standing in it. The base answers "no" to every question and touches nobody.
// Its renderer's enabled state doubles as its on-screen flag: the liquids skip patches whose
// renderer is off.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class AudioSource;
class Material;
class Renderer;
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace game {

class LiquidCreature;
class Stickman;

enum class LiquidType { Ink = 0, Water = 1, Lava = 2, Combined = 3 };

class LiquidPatch : public engine::Component {
public:
    std::shared_ptr<engine::Material> baseMaterial;  // copied when the patch makes its own material
    bool autoMaterial = false;              // make an own material at creation even when a renderer exists
    LiquidType type = LiquidType::Water;    // set by each kind when it is created
    engine::Vector2 shamefulCorrect{0.0f};  // pixel offset between world points and the mask
    engine::Ref<engine::Renderer> renderer;
    engine::Bounds worldBounds;  // the patch's box, for the test against what the camera sees

    // Whether the mask's rows run upward in the read-back; no value until a patch decides.
    static std::optional<bool>& invertedY() { return _invertedY; }

    // The creation step: finds the renderer, and makes one with an own material when there is none
    // or `autoMaterial` asks. Kinds set `type` first, then run this.
    void OnCreate() override;
    // The mask geometry: the window of the mask under the patch, and its first read.
    void OnStart() override;
    // Follows the camera's view, and starts a pending re-read once its countdown is over.
    void OnFrame() override;

    // Gives the patch a mesh renderer when it has none, and an own copy of `baseMaterial` whose
    // mask window is the patch's place in its parent's unit square.
    virtual void CreateRenderer();
    // The kind's creature check: acts on the creature and answers whether its liquid touched it.
    virtual bool CheckCollision(LiquidCreature& creature);
    // The kind's stickman check: acts on the figure and answers whether its liquid touched it.
    virtual bool CheckCollision(Stickman& stickums);
    virtual bool IsIce(engine::Vector3 point);
    // Whether the mask shows water at the point, `tolerance` being the least amount that counts.
    virtual bool IsWater(engine::Vector3 point, float tolerance);
    virtual bool IsInk(engine::Vector3 point, float tolerance);
    // Ink at any mask pixel whose world point lies within `radius` of the point.
    virtual bool IsInkRadius(engine::Vector3 point, float radius, float tolerance);
    virtual bool IsLava(engine::Vector3 point);

    // Asks for the mask to be read again after at least `delay` seconds; a longer countdown
    // already pending stays, and the latest request decides whether it runs while off screen.
    void RequestCacheUpdate(float delay, bool forced);

    // The mask pixel of a world point (its y is ignored); it may lie outside the copy.
    engine::Vector2 WorldPointToPixelPoint(engine::Vector3 world) const;
    // The world point, on the ground plane, of a mask pixel.
    engine::Vector3 PixelPointToWorldPoint(engine::Vector2 pixel) const;

    bool enabledOnScreen() const;
    bool needCacheUpdate() const { return _needCacheUpdate; }
    bool forcedCacheUpdate() const { return _forcedCacheUpdate; }
    float cacheUpdateCounter() const { return _cacheUpdateCounter; }
    const engine::Rect& maskBounds() const { return _maskBounds; }
    const std::shared_ptr<engine::Texture2D>& cachedTexture() const { return _cachedTexture; }

protected:
    // The figure is slowed and hurt by ink this green.
    static constexpr float kStickmanInkGreen = 0.65f;

    // Whether the pixel exists in the copy.
    bool InCopy(int px, int py) const;
    // The copy's colour at a pixel that exists (see InCopy); black for any other.
    engine::Color32 PixelColor(int px, int py) const;
    // The copy's colour at a world point; false (and black) outside the copy.
    bool ColorAt(engine::Vector3 world, engine::Color32& out) const;

    // Deep-water pixels within reach push the position away, each from the place the last one left
    // it; `step` is the world size of a pixel the kind assumes. True when any pixel pushed.
    bool PushOutOfDeepWater(engine::Vector3 position, float colliderRadius, float step,
                            engine::Vector3& newPosition) const;
    // Ink (green above `tolerance`, no blue) at a pixel whose world point lies within `radius`.
    bool InkWithinRadius(engine::Vector3 point, float radius, float tolerance) const;
    // The figure stands in ink of colour `c`: it is slowed and hurt, and the hurt sound plays.
    // Answers whether it was ink; out of it, the figure leaves ink.
    bool InkOnStickman(Stickman& stickums, const engine::Color32& c,
                       const engine::Ref<engine::AudioSource>& hurtSound);

    // Where the figure's feet are: its foot marker, else its own position.
    static engine::Vector3 FootPoint(const Stickman& stickums);
    // Half the figure's capsule radius or the whole of it; 0 without a capsule.
    static float CapsuleRadius(const Stickman& stickums);

    // A channel of the copy as 0..1, as the colour rules are written.
    static float Channel(uint8_t v) { return v / 255.0f; }
    static bool IsDeepWater(const engine::Color32& c) { return Channel(c.b) > 0.3f && Channel(c.r) < 0.15f; }
    static bool IsLavaColor(const engine::Color32& c) { return Channel(c.r) > 0.5f; }
    static bool IsWaterColor(const engine::Color32& c, float tolerance) {
        return Channel(c.b) > tolerance && Channel(c.r) < 0.2f;
    }
    static bool IsIceColor(const engine::Color32& c) { return Channel(c.b) > 0.3f && Channel(c.r) >= 0.2f; }
    static bool IsInkColor(const engine::Color32& c, float tolerance) {
        return c.b == 0 && Channel(c.g) > tolerance;
    }

    bool _needCacheUpdate = false;
    bool _forcedCacheUpdate = false;
    float _cacheUpdateCounter = 0;  // seconds before a pending re-read starts

private:
    void ReadMask();
    engine::Routine UpdateCachedTexture();
    bool SeenByMainCamera() const;

    static std::optional<bool> _invertedY;
    std::shared_ptr<engine::Texture2D> _cachedTexture;
    std::shared_ptr<engine::RenderTexture> _mask;
    engine::Vector2 _offset{0.0f};         // world x of the left edge, world z of the far edge
    engine::Vector2 _size{0.0f};           // world extent along x and z
    engine::Rect _maskBounds;              // the patch's window in the mask, in its pixels
    engine::Vector2 _pixelsPerUnit{0.0f};  // mask pixels per world unit along x and z
    engine::Rect _cachedBounds;            // the pixels that exist in the copy
};

}  // namespace game
