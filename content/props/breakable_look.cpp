/*
 * Swaps the drawings once the breakable is dead, then lowers the broken one a little each frame
 * until `_settled` reaches 1, after which frames do nothing.
 */
#include "content/props/breakable_look.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/time.hpp"
#include "game/world/interactable_destructable.hpp"

namespace content {

namespace {
constexpr float kSettleSeconds = 0.4f;
constexpr float kSink = 0.6f;
}  // namespace

void BreakableLook::OnCreate() {
    if (broken) broken->SetActive(false);
}

void BreakableLook::OnFrame() {
    if (!breakable || !breakable->dead || !broken || _settled >= 1) return;
    if (whole && whole->activeSelf()) whole->SetActive(false);
    if (!broken->activeSelf()) broken->SetActive(true);
    const float before = _settled;
    _settled = std::min(1.0f, _settled + time().deltaTime() / kSettleSeconds);
    // Only the eased progress gained in this frame is applied, so the steps add up to kSink at any
    // frame rate: going from 0 to 0.5 sinks 0.45, and from 0.5 to 1 the other 0.15.
    const float ease = [](float t) { return 1 - (1 - t) * (1 - t); }(_settled) -
                       (1 - (1 - before) * (1 - before));
    broken->transform().SetLocalPosition(broken->transform().localPosition() -
                                         engine::Vector3(0, kSink * ease, 0));
}

}  // namespace content
