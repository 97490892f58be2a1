#pragma once
// Parts of a level shown or hidden while the player is inside a volume: with visibleOnEnter they
// show while the player is inside, otherwise they hide while the player is inside. Leaving the
// volume and dying count alike.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

class ToggledNest;

class TriggerToggleRenderer : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> toggleAnimators;
    std::vector<engine::Ref<engine::Renderer>> toggleRenderers;
    std::vector<engine::Ref<engine::SceneObject>> toggleObjects;
    std::vector<engine::Ref<ToggledNest>> toggleNests;
    bool visibleOnEnter = false;

    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // What leaving the volume does; also run when the player dies.
    void PlayerExit();

    void ToggleOn() { Toggle(true); }
    void ToggleOff() { Toggle(false); }
    bool toggledOn() const { return _toggledOn; }

    static void RegisterEntryPoints(engine::EntryPoints<TriggerToggleRenderer> e) {
        e.add("PlayerExit", &TriggerToggleRenderer::PlayerExit);
    }

private:
    void Toggle(bool on);
    bool _toggledOn = true;
    bool _joinedDeath = false;
};

}  // namespace game
