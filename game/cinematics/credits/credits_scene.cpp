/*
 * Holds a page's animators still until it is played. The first enable collects the running ones
 * and switches them off; Play activates the page and, after playDelay, switches those same
 * animators on again.
 */
#include "game/cinematics/credits/credits_scene.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"

namespace game {

void CreditsScene::OnEnable() {
    if (_setUp) return;
    _setUp = true;
    for (auto* animator : GetComponentsInChildren<engine::Animator>()) {
        // Animators that are already off stay out of _anims, so Play won't start them.
        if (!animator->isActiveAndEnabled()) continue;
        _anims.emplace_back(animator);
        animator->SetEnabled(false);
    }
    if (playOnAwake)
        Play();
    else
        sceneObject().SetActive(false);
}

void CreditsScene::Play() {
    if (!sceneObject().activeSelf()) sceneObject().SetActive(true);
    StartRoutine(StartAnimatorsLater());
}

engine::Routine CreditsScene::StartAnimatorsLater() {
    co_await engine::Seconds(playDelay);
    for (auto& animator : _anims)
        if (animator) animator->SetEnabled(true);
}

}  // namespace game
