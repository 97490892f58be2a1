#pragma once
// LiquidPatch: one flat pool of water, ink or lava lying in the ground plane. What is liquid is
// read from a mask the scene paints, not from geometry; each kind gives the mask's colours their
// meaning and decides what its liquid does to a figure standing in it. The base answers "no" to
// every question and touches nobody. Its renderer's enabled state doubles as its on-screen flag:
// the liquids skip patches whose renderer is off.
#include <memory>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class Stickman;

enum class LiquidType { Ink = 0, Water = 1, Lava = 2, Combined = 3 };

class LiquidPatch : public engine::Component {
public:
    std::shared_ptr<engine::Material> baseMaterial;  // copied when the patch makes its own material
    bool autoMaterial = false;              // make an own material at creation even when a renderer exists
    LiquidType type = LiquidType::Water;    // set by each kind when it is created
    engine::Vector2 shamefulCorrect{0.0f};  // pixel offset between world points and the mask
    engine::Ref<engine::Renderer> renderer;

    // The creation step: finds the renderer. Kinds set `type` first, then run this.
    void OnCreate() override;

    // The kind's stickman check: acts on the figure and answers whether its liquid touched it.
    virtual bool CheckCollision(Stickman& stickums);
    // Whether the mask shows water at the point, `tolerance` being the least amount that counts.
    virtual bool IsWater(engine::Vector3 point, float tolerance);

    // Asks for the mask to be read again after at least `delay` seconds; a longer countdown
    // already pending stays, and the latest request decides whether it runs while off screen.
    void RequestCacheUpdate(float delay, bool forced);

    bool enabledOnScreen() const;
    bool needCacheUpdate() const { return _needCacheUpdate; }
    bool forcedCacheUpdate() const { return _forcedCacheUpdate; }
    float cacheUpdateCounter() const { return _cacheUpdateCounter; }

protected:
    bool _needCacheUpdate = false;
    bool _forcedCacheUpdate = false;
    float _cacheUpdateCounter = 0;  // seconds before a pending re-read starts
};

}  // namespace game
