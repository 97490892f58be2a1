/*
 * Shows a rock's damage from its hit points each frame, and runs a level's opening camera move as
 * a routine. The rock's look only reads the rock and changes the scene objects it refers to.
 */
#include "content/components/level_pieces.hpp"

#include <algorithm>

#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/time.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/world/interactable_destructable.hpp"

namespace content {

void RockLook::OnFrame() {
    if (!rock) return;
    // The lower bound of 1 keeps the division valid for a maximum of 0. With 10 hit points, crackA
    // appears at 6 left and crackB at 3, as both comparisons are strict.
    const float left = rock->hp() / static_cast<float>(std::max(1, rock->maxHealth));
    if (crackA) crackA->SetActive(left < 0.7f);
    if (crackB) crackB->SetActive(left < 0.4f);
    if (!rock->dead || !pieces) return;
    if (whole && whole->activeSelf()) {
        whole->SetActive(false);
        pieces->SetActive(true);
    }
    // The time stops at 1, so the pieces stay in their final pose once they have settled.
    _t = std::min(1.0f, _t + time().deltaTime() / kCrumbleSeconds);
    const float ease = 1 - (1 - _t) * (1 - _t);
    int i = 0;
    for (engine::Transform* piece : pieces->transform().children()) {
        // The direction runs -1, 0, 1 over the children and then repeats: the first slides left,
        // the second only sinks, the third slides right.
        const float dir = static_cast<float>(i % 3) - 1;
        piece->SetLocalPosition({dir * 1.2f * ease, -0.2f * ease, 0});
        piece->SetLocalRotation(engine::Quat::Euler({0, 0, -dir * 25 * ease}));
        ++i;
    }
}

void RockLook::DescribeFields(engine::Fields<RockLook> f) {
    f.add("rock", &RockLook::rock).add("whole", &RockLook::whole);
    f.add("crackA", &RockLook::crackA).add("crackB", &RockLook::crackB).add("pieces", &RockLook::pieces);
}

void OpeningPan::OnStart() { StartRoutine(Pan()); }

engine::Routine OpeningPan::Pan() {
    while (!game::MainCamera::instance || !game::MainCamera::instance->setup) co_await engine::NextFrame();
    co_await engine::Seconds(kSettle);
    // The camera is fetched again after the pause, because the one seen before it may be gone by
    // now.
    game::MainCamera* camera = game::MainCamera::instance.get();
    if (!camera || !target) co_return;
    camera->StartCinematic(target.get(), offset, 0, true, true, true);
    camera->EndWhenTargetReached(kHold);
}

void OpeningPan::DescribeFields(engine::Fields<OpeningPan> f) {
    f.add("target", &OpeningPan::target).add("offset", &OpeningPan::offset);
}

}  // namespace content
