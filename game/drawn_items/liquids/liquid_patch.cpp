#include "game/drawn_items/liquids/liquid_patch.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/render/renderer.hpp"

namespace game {

void LiquidPatch::OnCreate() { renderer = GetComponent<engine::Renderer>(); }

bool LiquidPatch::CheckCollision(Stickman&) { return false; }
bool LiquidPatch::IsWater(engine::Vector3, float) { return false; }

void LiquidPatch::RequestCacheUpdate(float delay, bool forced) {
    _needCacheUpdate = true;
    _forcedCacheUpdate = forced;
    _cacheUpdateCounter = std::max(_cacheUpdateCounter, delay);
}

bool LiquidPatch::enabledOnScreen() const { return renderer && renderer->enabled(); }

}  // namespace game
