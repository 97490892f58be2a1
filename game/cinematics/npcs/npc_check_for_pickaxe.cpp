/*
 * Polls each frame for two changes, the held tool and the speech animation's enabled state, and
 * passes the pickaxe flag to the animator on either.
 */
#include "game/cinematics/npcs/npc_check_for_pickaxe.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/speech/speech_bubble_animation.hpp"
#include "game/actors/stickman.hpp"
#include "game/drawing/i_tool.hpp"

namespace game {

namespace {
SpeechBubbleAnimation* CurrentAnimation(Stickman& figure) {
    return figure.speechBubble ? figure.speechBubble->currentSpeechAnimation.get() : nullptr;
}
}  // namespace

void NPCCheckForPickaxe::OnEnable() {
    if (_setUp) return;
    _setUp = true;
    _stickman = GetComponent<Stickman>();
}

void NPCCheckForPickaxe::OnFrame() {
    if (!_stickman) return;
    const bool holds = _stickman->activeTool && _stickman->activeTool->toolType() == ToolType::Pickaxe;
    if (holds != _hasPickaxe) {
        // Stored before the call because Tell sends the member, not the local.
        _hasPickaxe = holds;
        Tell();
    }
    SpeechBubbleAnimation* animation = CurrentAnimation(*_stickman);
    // Leaving here keeps _lastEnabled as it was, so an enabled state that still differs is told
    // once an animator exists.
    if (!animation || !animation->animator) return;
    if (animation->enabled() != _lastEnabled) {
        Tell();
        _lastEnabled = animation->enabled();
    }
}

void NPCCheckForPickaxe::Tell() const {
    SpeechBubbleAnimation* animation = CurrentAnimation(*_stickman);
    if (!animation) return;
    if (animation->animator) animation->animator->SetBool("HasPickaxe", _hasPickaxe);
}

}  // namespace game
