/*
 * Moves a door between locked, open and closed. No separate flag holds the lock: locked() follows
 * from the supported tools, so RemoveLockRequirements alone decides which branch a later Open
 * takes. An interaction runs the base handling, then Open, which either opens at once or hands
 * over to the Unlock routine. In the expansion, OnCreate reads back the record that Unlock writes,
 * both under puzzleID.
 */
#include "game/world/doors/door.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/world/interactable_bounds.hpp"
#include "game/world/puzzle_id.hpp"

namespace game {

namespace {

void Tint(engine::Renderer* renderer, const engine::Color& color) {
    if (!renderer) return;
    if (auto material = renderer->material()) material->SetColor(color);
}

}  // namespace

std::string Door::puzzleID() const { return PuzzleIds::Of(sceneObject()); }

void Door::OnCreate() {
    _interactableBounds = GetComponentInChildren<InteractableBounds>(true);
    if (locked()) {
        if (PuzzleIds::InExpansion() && PuzzleIds::Completed(puzzleID())) {
            // Unlocked on an earlier visit: no lock, no smoke, no tint.
            if (lockSmoke) world().Destroy(*lockSmoke);
            RemoveLockRequirements();
        } else {
            TintLocks();
        }
    }
    // Runs after the lock has been settled, so the base class starts from the final tools and
    // colour.
    InteractableObject::OnCreate();
}

void Door::TintLocks() {
    const engine::Color color = OlvexColors::GetColorFromEnum(interactableColor);
    Tint(keyFrame.get(), color);
    for (const auto& renderer : keyLocks) Tint(renderer.get(), color);
}

void Door::RemoveLockRequirements() {
    // Dropping the key here is what makes locked() false from now on.
    supportedToolTypes = {ToolType::None};
    interactableColor = OlvexColor::None;
    if (lockBox) world().Destroy(*lockBox);
    // Drops only the references; the renderers are not destroyed by this line.
    keyLocks.clear();
}

void Door::OnInteraction() {
    InteractableObject::OnInteraction();
    Open();
    // Goes off at once, even while Unlock is still waiting; Close brings it back.
    if (_interactableBounds) _interactableBounds->sceneObject().SetActive(false);
}

void Door::Open() {
    if (locked()) {
        // `open` stays false on this path until the routine has waited.
        StartRoutine(Unlock());
        return;
    }
    open = true;
    TriggerFirstAnimator("Open");
}

// The lock is removed and the unlocking recorded before the one-second wait, so neither depends on
// the wait finishing. During that second locked() is already false while `open` is still false.
engine::Routine Door::Unlock() {
    if (audioSource && unlock) audioSource->PlayOneShot(unlock);
    Tint(keyFrame.get(), engine::Color::white());
    if (lockSmoke) lockSmoke->SetActive(true);
    // The id is taken before the lock goes, while the door still stands where it was found.
    const std::string id = puzzleID();
    RemoveLockRequirements();
    if (PuzzleIds::InExpansion()) PuzzleIds::Complete(id);
    co_await engine::Seconds(kUnlockDelay);
    open = true;
    TriggerFirstAnimator("Open");
}

// Does not restore the lock: a door once unlocked reopens without a key.
void Door::Close() {
    open = false;
    TriggerFirstAnimator("Close");
    if (_interactableBounds) _interactableBounds->sceneObject().SetActive(true);
}

// With no animator the trigger is skipped, but callers have still changed `open`.
void Door::TriggerFirstAnimator(const char* trigger) {
    if (!_animators.empty() && _animators.front()) _animators.front()->SetTrigger(trigger);
}

void Door::DescribeFields(engine::Fields<Door> f) {
    InteractableObject::DescribeFields(f);
    f.add("interactableColor", &Door::interactableColor);
    f.add("open", &Door::open);
    f.add("lockBox", &Door::lockBox);
    f.add("lockSmoke", &Door::lockSmoke);
    f.add("unlock", &Door::unlock);
    f.add("keyFrame", &Door::keyFrame);
    f.add("keyLocks", &Door::keyLocks);
}

}  // namespace game
