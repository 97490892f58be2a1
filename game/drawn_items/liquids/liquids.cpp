/*
 * Gathers the child patches once, at creation, then passes each liquid question or collision check
 * to them in that stored order. The question methods stop at the first patch that answers yes,
 * while the collision checks let every patch on screen act. Everything except re-read requests and
 * shader changes waits for `ready`, which a routine started at creation sets. Shaders are kept in
 * three tables, one per quality level, keyed by the patch's liquid type.
 */
#include "game/drawn_items/liquids/liquids.hpp"

#include <string>

#include "engine/object/scene_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/stickman.hpp"
#include "game/drawn_items/liquids/liquid_creature.hpp"

namespace game {

engine::Ref<Liquids> Liquids::instance;

namespace {
// The liquids need this long to have their masks read before they answer.
constexpr float kReadyDelay = 1.0f;
// A point counts as water next to something when the mask shows at least this much water.
constexpr float kAdjacentWaterTolerance = 0.3f;

// The plain name is the normal quality shader; CacheShaders adds a suffix for the other two, so
// lava at simple quality is "Shaders/LavaShaderSimple".
const char* ShaderBaseName(LiquidType type) {
    switch (type) {
        case LiquidType::Ink:
            return "Shaders/InkShader";
        case LiquidType::Water:
            return "Shaders/WaterShader";
        case LiquidType::Lava:
            return "Shaders/LavaShader";
        case LiquidType::Combined:
            return "Shaders/CombinedShader";
    }
    // Reached only by a value outside the enum, which is drawn as water.
    return "Shaders/WaterShader";
}
}  // namespace

void Liquids::OnCreate() {
    instance = this;
    world().providers().Offer<LiquidQueries>(*this);
    world().providers().Offer<QualityReceiver>(*this);
    _liquidPatches.clear();
    for (auto* patch : GetComponentsInChildren<LiquidPatch>()) _liquidPatches.emplace_back(patch);
    CacheShaders();
    StartRoutine(BecomeReady());
}

void Liquids::OnDestroy() {
    // Clears the shared reference only if it still points here, so a second object that has since
    // taken it over keeps it.
    if (instance.get() == this) instance.reset();
    world().providers().Withdraw<LiquidQueries>(*this);
    world().providers().Withdraw<QualityReceiver>(*this);
}

engine::Routine Liquids::BecomeReady() {
    co_await engine::Seconds(kReadyDelay);
    ready = true;
}

void Liquids::CacheShaders() {
    for (const auto& patch : _liquidPatches) {
        // The three tables are filled together, so finding the type in one of them proves it is in
        // all, and ten water patches cost one set of lookups.
        if (!patch || _beautifulShaders.count(patch->type)) continue;
        std::string base = ShaderBaseName(patch->type);
        _beautifulShaders[patch->type] = engine::Shader::Find(base + "Beautiful");
        _normalShaders[patch->type] = engine::Shader::Find(base);
        _simpleShaders[patch->type] = engine::Shader::Find(base + "Simple");
    }
}

bool Liquids::CheckCollision(Stickman& stickums) {
    if (!ready) return false;
    // A figure without a rigidbody is still checked; only a kinematic one is left alone.
    if (stickums.rigidbody && stickums.rigidbody->isKinematic()) return false;
    bool touched = false;
    for (const auto& patch : _liquidPatches) {
        // Every patch on screen acts on the figure, even after one has touched it.
        if (patch && patch->enabledOnScreen() && patch->CheckCollision(stickums)) touched = true;
    }
    return touched;
}

void Liquids::CheckCollision(LiquidCreature& creature) {
    if (!ready) return;
    for (const auto& patch : _liquidPatches) {
        if (patch && patch->enabledOnScreen()) patch->CheckCollision(creature);
    }
}

template <class Ask>
bool Liquids::AnyOnScreen(Ask ask) const {
    // Before `ready`, false means "not known yet" as well as "no"; callers cannot tell the two
    // apart.
    if (!ready) return false;
    for (const auto& patch : _liquidPatches) {
        if (patch && patch->enabledOnScreen() && ask(*patch)) return true;
    }
    return false;
}

bool Liquids::IsWater(engine::Vector3 point, float tolerance) {
    return AnyOnScreen([&](LiquidPatch& p) { return p.IsWater(point, tolerance); });
}

bool Liquids::IsIce(engine::Vector3 point, float /*tolerance*/) {
    return AnyOnScreen([&](LiquidPatch& p) { return p.IsIce(point); });
}

bool Liquids::IsInk(engine::Vector3 point, float tolerance) {
    return AnyOnScreen([&](LiquidPatch& p) { return p.IsInk(point, tolerance); });
}

bool Liquids::IsLava(engine::Vector3 point) {
    return AnyOnScreen([&](LiquidPatch& p) { return p.IsLava(point); });
}

bool Liquids::IsInkRadius(engine::Vector3 point, float radius, float tolerance, bool ignoreEnabled) {
    if (!ready) return false;
    for (const auto& patch : _liquidPatches) {
        // The screen test runs only when `ignoreEnabled` is true; with false, a patch whose
        // renderer is off can still answer yes.
        if (!patch || (ignoreEnabled && !patch->enabledOnScreen())) continue;
        if (patch->IsInkRadius(point, radius, tolerance)) return true;
    }
    return false;
}

bool Liquids::IsAdjacentToWater(engine::Vector3 point, float distance) {
    if (!ready) return false;
    const float d = distance;
    // The point itself comes first, then a square ring around it. With a distance of 2 the corners
    // lie about 2.83 away, and water that falls between the samples is not noticed.
    const engine::Vector3 samples[] = {{0, 0, 0},  {0, 0, d},  {-d, 0, d}, {-d, 0, 0}, {-d, 0, -d},
                                       {0, 0, -d}, {d, 0, -d}, {d, 0, 0},  {d, 0, d}};
    for (const auto& offset : samples) {
        if (IsWater(point + offset, kAdjacentWaterTolerance)) return true;
    }
    return false;
}

void Liquids::RequestBoundsUpdate(float delay, bool forced) {
    // There is no `ready` test here, so a request made during the first second still reaches the
    // patches.
    for (const auto& patch : _liquidPatches) {
        if (patch && (forced || patch->enabledOnScreen())) patch->RequestCacheUpdate(delay, forced);
    }
}

void Liquids::SetGraphicsQuality(QualityLevel quality) {
    // A patch made after this object (its kind sets its type as it is created) gets its shaders here.
    CacheShaders();
    const ShaderTable* table = nullptr;
    switch (quality) {
        case QualityLevel::Simple:
            table = &_simpleShaders;
            break;
        case QualityLevel::Normal:
            table = &_normalShaders;
            break;
        case QualityLevel::Beautiful:
            table = &_beautifulShaders;
            break;
    }
    // A quality outside the three cases leaves the current shaders in place.
    if (!table) return;
    for (const auto& patch : _liquidPatches) {
        if (!patch || !patch->renderer) continue;
        auto shader = table->find(patch->type);
        if (shader != table->end()) patch->renderer->material()->SetShader(shader->second);
    }
}

}  // namespace game
