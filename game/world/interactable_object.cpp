/*
 * Takes hits from figures, filters them by tool and colour, and plays out their effect on the
 * object's frame step. Interact only sets a flag and remembers the tool and actor; OnFrame passes
 * through RunPendingInteraction to OnInteraction, the hook where derived kinds add their own
 * effect. Separately, OnCreate gathers the renderers that SetColor tints while the object is
 * targeted, with `_ownColors` matching `_rends` index by index.
 */
#include "game/world/interactable_object.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/constants.hpp"
#include "game/drawing/i_tool.hpp"

namespace game {

namespace {

using C = OlvexColor;

// The tool colours each object colour accepts; an object colour not listed accepts only itself.
struct Family {
    std::vector<C> objectColors;
    std::vector<C> accepted;
};

const std::vector<Family>& Families() {
    // Acceptance need not run both ways: a LightPink object takes a LightRed tool, but a LightRed
    // object refuses a LightPink one. An object colour belongs in one row only, since the lookup
    // stops at the first row that lists it.
    static const std::vector<Family> families = {
        {{C::DamageRed, C::DarkRed}, {C::DamageRed, C::DarkRed, C::LightRed}},
        {{C::LightRed}, {C::DamageRed, C::DarkRed, C::LightRed, C::Pink}},
        {{C::Pink, C::LightPink}, {C::LightRed, C::Pink, C::LightPink}},
        {{C::StickmanGray, C::DarkGray}, {C::StickmanGray, C::DarkGray, C::Gray}},
        {{C::Gray}, {C::StickmanGray, C::DarkGray, C::Gray, C::LightGray}},
        {{C::LightGray}, {C::StickmanGray, C::Gray, C::LightGray, C::White}},
        {{C::White}, {C::LightGray, C::White}},
        {{C::Brown, C::Peach, C::LightPeach}, {C::Brown, C::Peach, C::LightPeach}},
        {{C::AirForceBlue, C::BlizzardBlue, C::DarkBlue, C::Blue},
         {C::AirForceBlue, C::BlizzardBlue, C::DarkBlue, C::Blue}},
        {{C::Purple, C::LightPurple}, {C::Purple, C::LightPurple}},
        {{C::HunterGreen, C::LightHunterGreen, C::Green, C::LightGreen},
         {C::HunterGreen, C::LightHunterGreen, C::Green, C::LightGreen}},
        {{C::DarkTurqoise, C::LightTurquoise}, {C::DarkTurqoise, C::LightTurquoise}},
        {{C::Orange}, {C::Orange, C::OrangeYellow}},
        {{C::OrangeYellow}, {C::Orange, C::OrangeYellow, C::Yellow}},
        {{C::Yellow}, {C::OrangeYellow, C::Yellow, C::LightYellow}},
        {{C::LightYellow}, {C::Yellow, C::LightYellow}},
    };
    return families;
}

bool Contains(const std::vector<C>& list, C value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsUnder(const engine::Transform& t, const engine::SceneObject& root) {
    // The root itself counts, so a renderer placed directly on an ignored object is left out too.
    return &t == &root.transform() || t.IsChildOf(root.transform());
}

}  // namespace

bool InteractableObject::ColorFamilyAccepts(OlvexColor objectColor, OlvexColor toolColor) {
    if (toolColor == objectColor) return true;
    for (const Family& family : Families()) {
        if (Contains(family.objectColors, objectColor)) return Contains(family.accepted, toolColor);
    }
    // Reached for colours without a row, including None, which therefore accepts only None.
    return false;
}

bool InteractableObject::CheckColor(OlvexColor color) const {
    return ColorFamilyAccepts(interactableColor, color);
}

void InteractableObject::OnCreate() {
    if (!audioSource) audioSource = GetComponentInChildren<engine::AudioSource>();
    // Runs before the renderers are collected, so an override can still change `renderersParent`
    // or `ignoreRenderers`.
    Setup();
    // CollectRenderers dereferences this without a check, so it has to be filled first.
    if (!renderersParent) renderersParent = &sceneObject();
    CollectRenderers();
}

void InteractableObject::CollectRenderers() {
    _rends.clear();
    // Emptied together with the renderers, because the colours are matched to them by index.
    _ownColors.clear();
    for (engine::Renderer* renderer : renderersParent->GetAllInChildren<engine::Renderer>(true)) {
        const bool ignored =
            std::any_of(ignoreRenderers.begin(), ignoreRenderers.end(),
                        [&](const auto& root) { return root && IsUnder(renderer->transform(), *root); });
        if (!ignored) _rends.emplace_back(renderer);
    }
}

void InteractableObject::Setup() {
    if (!playerTrigger) playerTrigger = GetComponent<PlayerTrigger>();
    if (!playerTrigger) playerTrigger = GetComponentInChildren<PlayerTrigger>();
    // Cleared first, so that running Setup again does not list an animator twice.
    _animators.clear();
    for (engine::Animator* animator : GetComponentsInChildren<engine::Animator>()) {
        animator->logWarnings = false;
        _animators.emplace_back(animator);
    }
}

void InteractableObject::OnFrame() { RunPendingInteraction(); }

void InteractableObject::RunPendingInteraction() {
    if (!enableInteraction || !_interacted) return;
    // Cleared before the effect runs, so a hit that the content's calls cause on this same object
    // stays pending for the next frame step.
    _interacted = false;
    OnInteraction();
}

void InteractableObject::Interact(ToolType tool, float /*power*/, OlvexColor color, Stickman* actor) {
    const bool exempt = actor && actor->activeTool && actor->activeTool->masterTool();
    // With `forceCheckColor` on an object of colour None, only a tool of colour None passes.
    const bool colorTested = forceCheckColor || interactableColor != OlvexColor::None;
    _lastToolInteracted = tool;
    if (!Supports(tool) || (!exempt && colorTested && !CheckColor(color))) {
        OnColorMismatch();
        return;
    }
    // A flag, not a counter: two accepted hits before the next frame step run the effect once,
    // with the later actor.
    _interacted = true;
    _lastActor = actor;
}

void InteractableObject::OnInteraction() {
    // A key switches interaction off before the calls, so one of them can switch it on again.
    if (_lastToolInteracted == ToolType::Key) enableInteraction = false;
    // Listeners added in code count as well as the calls set in the content.
    if (!callMethods.calls.empty() || callMethods.listenerCount() > 0) callMethods.Invoke();
    if (!interactAnimTrigger.empty()) {
        for (const auto& animator : _animators) {
            if (animator) animator->SetTrigger(interactAnimTrigger);
        }
    }
    PlayInteractionSound();
    // Comes after the calls, so it overrides a call that switched interaction on.
    if (singleInteraction) enableInteraction = false;
}

void InteractableObject::PlayInteractionSound() {
    if (audioSource && interactClip) audioSource->PlayOneShot(interactClip);
}

void InteractableObject::SetTargeted(bool selected) {
    targeted = selected;
    // White multiplies each stored colour by one, which brings back the untinted look.
    SetColor(selected ? Constants::interactedColor : engine::Color::white());
}

void InteractableObject::SetColor(const engine::Color& color) {
    // Read before the first tint, when each renderer still shows its shared material.
    if (_ownColors.size() != _rends.size()) {
        _ownColors.clear();
        for (const auto& renderer : _rends) {
            const auto shared = renderer ? renderer->sharedMaterial() : nullptr;
            // A missing renderer or material still gets an entry, to keep both lists the same
            // length.
            _ownColors.push_back(shared ? shared->color() : engine::Color::white());
        }
    }
    for (size_t i = 0; i < _rends.size(); ++i) {
        if (!_rends[i]) continue;
        // Multiplies the stored colour, not the current one, so tints do not pile up: a channel of
        // 0.4 tinted by 0.5 shows 0.2, and white returns it to 0.4.
        if (auto material = _rends[i]->material()) material->SetColor(_ownColors[i] * color);
    }
}

void InteractableObject::DescribeFields(engine::Fields<InteractableObject> f) {
    InteractTarget::DescribeFields(f);
    f.add("audioSource", &InteractableObject::audioSource);
    f.add("interactClip", &InteractableObject::interactClip);
    f.add("enableInteraction", &InteractableObject::enableInteraction);
    f.add("renderersParent", &InteractableObject::renderersParent);
    f.add("ignoreRenderers", &InteractableObject::ignoreRenderers);
    f.add("forceCheckColor", &InteractableObject::forceCheckColor);
    f.add("singleInteraction", &InteractableObject::singleInteraction);
    f.add("interactAnimTrigger", &InteractableObject::interactAnimTrigger);
    f.add("callMethods", &InteractableObject::callMethods);
}

}  // namespace game
