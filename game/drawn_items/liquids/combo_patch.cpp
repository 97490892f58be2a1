/*
 * Decides which liquid lies at a world point from one pixel of the cached mask copy, and applies
 * its effect to creatures and the figure. Both collision checks try lava, then ink, then water,
 * and stop at the first that applies. Water works differently from the other two: it searches the
 * pixels around the body and yields a pushed position. A point outside the copy fails ColorAt and
 * counts as no liquid.
 */
#include "game/drawn_items/liquids/combo_patch.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/object/transform.hpp"
#include "engine/render/texture.hpp"
#include "game/actors/stickman.hpp"
#include "game/drawn_items/liquids/liquid_creature.hpp"
#include "game/records/enums.hpp"

namespace game {

namespace {
// The world size of a mask pixel that the push assumes.
constexpr float kPushStep = 0.43f;
constexpr float kCreatureInkGreen = 0.7f;
}  // namespace

void ComboPatch::OnCreate() {
    type = LiquidType::Combined;
    LiquidPatch::OnCreate();
}

bool ComboPatch::CollidePosition(engine::Vector3 position, float colliderRadius,
                                 engine::Vector3& newPosition) const {
    // A collider radius of 2 is halved to 1, so the search covers floor(1 / 0.43) = 2 pixels each
    // way and pushes away from deep water nearer than 1.43 units.
    return PushOutOfDeepWater(position, colliderRadius * 0.5f, kPushStep, newPosition);
}

bool ComboPatch::CheckCollision(LiquidCreature& creature) {
    const engine::Vector3 at = creature.transform().position();
    engine::Color32 c;
    if (!ColorAt(at, c)) return false;
    if (IsLavaColor(c)) {
        creature.OnLava();
        return true;
    }
    if (IsInkColor(c, kCreatureInkGreen)) {
        creature.OnInk();
        return true;
    }
    engine::Vector3 pushed;
    // False when no deep water is within reach; the creature is then neither moved nor told about
    // water.
    if (!CollidePosition(at, creature.HalfWidth(), pushed)) return false;
    creature.transform().SetPosition(pushed);
    creature.OnWater();
    return true;
}

bool ComboPatch::CheckCollision(Stickman& stickums) {
    engine::Color32 c;
    if (!ColorAt(FootPoint(stickums), c)) return false;
    if (IsLavaColor(c)) {
        stickums.Hurt(1, DamageSource::Generic);
        return true;
    }
    // Ink over anything the figure stands on, at any height; a dead figure falls through to water.
    if (IsInkColor(c, kStickmanInkGreen) && !stickums.isDead) return InkOnStickman(stickums, c, inkHurtSound);
    // The pixel is not ink here, or the figure is dead. InkOnStickman is not called on this path,
    // so the ink state has to be cleared here.
    if (stickums.inInk) stickums.SetInInk(false);
    engine::Vector3 pushed;
    // The colour was read at the foot point, but the push starts from the figure's own position
    // because that is what gets moved.
    if (!CollidePosition(stickums.transform().position(), CapsuleRadius(stickums), pushed)) return false;
    stickums.transform().SetPosition(pushed);
    stickums.HitWater();
    return true;
}

bool ComboPatch::IsIce(engine::Vector3 point) {
    engine::Color32 c;
    return ColorAt(point, c) && IsIceColor(c);
}

bool ComboPatch::IsWater(engine::Vector3 point, float tolerance) {
    engine::Color32 c;
    return ColorAt(point, c) && IsWaterColor(c, tolerance);
}

bool ComboPatch::IsInk(engine::Vector3 point, float tolerance) {
    engine::Color32 c;
    return ColorAt(point, c) && IsInkColor(c, tolerance);
}

bool ComboPatch::IsInkRadius(engine::Vector3 point, float radius, float tolerance) {
    return InkWithinRadius(point, radius, tolerance);
}

bool ComboPatch::IsLava(engine::Vector3 point) {
    engine::Color32 c;
    return ColorAt(point, c) && IsLavaColor(c);
}

void ComboPatch::MoveStickmanOutOfWater(Stickman& stickman, int x, int y) {
    const auto& copy = cachedTexture();
    // An empty copy would also give std::clamp an upper bound of -1, below its lower bound, which
    // is undefined behaviour.
    if (!copy || copy->width() == 0 || copy->height() == 0) {
        stickman.WalkToPoint(stickman.lastPosition);
        return;
    }
    // Pixels past the copy's edge read as the edge's own.
    auto dry = [&](int i, int j) {
        return PixelColor(std::clamp(i, 0, copy->width() - 1), std::clamp(j, 0, copy->height() - 1)).b ==
               0.0f;
    };
    // Where the figure was heading, as a pixel.
    const engine::Vector2 heading = stickman.target();
    // The heading is a ground point, so its y holds the world z; the height is not used by the
    // conversion.
    const engine::Vector2 t = WorldPointToPixelPoint({heading.x, 0, heading.y});
    const float tx = std::trunc(t.x), ty = std::trunc(t.y);
    std::optional<engine::Vector2> best;
    float bestDistance = 0;
    // For x = 10 the first pass tests columns 9 to 10 and the second 8 to 11, first pass included.
    // Stopping after the first would miss a pixel nearer to the heading.
    for (int r = 1; r <= 2; ++r) {
        for (int i = x - r; i <= x + r - 1; ++i) {
            for (int j = y - r; j <= y + r - 1; ++j) {
                if (!dry(i, j)) continue;
                const float dx = static_cast<float>(i) - tx, dy = static_cast<float>(j) - ty;
                const float d = dx * dx + dy * dy;
                // Squared distances are enough for comparing, and the strict test keeps the
                // earlier pixel on a tie.
                if (!best || d < bestDistance) {
                    best = engine::Vector2(static_cast<float>(i), static_cast<float>(j));
                    bestDistance = d;
                }
            }
        }
    }
    if (!best) {
        stickman.WalkToPoint(stickman.lastPosition);
        return;
    }
    const engine::Vector3 w = PixelPointToWorldPoint(*best);
    stickman.WalkToPoint(engine::Vector2(w.x, w.z));
}

}  // namespace game
