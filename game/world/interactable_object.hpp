#pragma once
// InteractableObject: a tappable world object that figures act on with their tools. A hit is only
// recorded when it arrives; the object's next frame runs its effect, so every kind reacts at the
// same point of the frame. A hit counts when the object supports the tool and, unless the actor
// holds a master tool, the tool's colour belongs to the object's colour family.
#include <memory>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/ref.hpp"
#include "game/actors/interact_target.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

class InteractableObject : public InteractTarget {
public:
    engine::Ref<engine::AudioSource> audioSource;  // the first one in the children when empty
    std::shared_ptr<const engine::AudioClip> interactClip;
    bool enableInteraction = true;  // while off, a pending hit waits
    bool targeted = false;
    engine::Ref<engine::SceneObject>
        renderersParent;  // root of the tinted renderers; the object itself when empty
    std::vector<engine::Ref<engine::SceneObject>> ignoreRenderers;  // renderers under these keep their colour
    OlvexColor interactableColor = OlvexColor::None;                // None: no colour requirement
    bool forceCheckColor = false;                                   // test the colour even without one
    bool singleInteraction = false;
    std::string interactAnimTrigger;  // set on every animator of the object per accepted hit
    engine::EventList callMethods;    // the content's calls per accepted hit

    void OnCreate() override;
    void OnFrame() override;

    virtual void Setup();
    void Interact(ToolType tool, float power, OlvexColor color, Stickman* actor) override;
    // The effect of an accepted hit, one frame step after it arrived.
    virtual void OnInteraction();
    virtual void PlayInteractionSound();
    void SetTargeted(bool selected) override;
    bool interactionEnabled() const override { return enableInteraction; }
    // Gives every tinted renderer its own material in its own colour times this one (white: as drawn).
    virtual void SetColor(const engine::Color& color);
    // A refused hit; nothing here.
    virtual void OnColorMismatch() {}

    // Whether a tool of `color` works on an object of `interactableColor`.
    bool CheckColor(OlvexColor color) const;
    static bool ColorFamilyAccepts(OlvexColor objectColor, OlvexColor toolColor);

    bool interactionPending() const { return _interacted; }
    ToolType lastToolInteracted() const { return _lastToolInteracted; }
    Stickman* lastActor() const { return _lastActor.get(); }
    const std::vector<engine::Ref<engine::Renderer>>& tintedRenderers() const { return _rends; }

    static void RegisterEntryPoints(engine::EntryPoints<InteractableObject> e) {
        e.add("PlayInteractionSound", &InteractableObject::PlayInteractionSound);
    }

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<InteractableObject> f);

protected:
    // Runs the pending hit when interaction is on.
    void RunPendingInteraction();

    bool _interacted = false;
    ToolType _lastToolInteracted = ToolType::None;
    std::vector<engine::Ref<engine::Renderer>> _rends;
    // Each tinted renderer's colour before the first tint: the ink props carry their colour in the
    // material, so white alone would wipe out the drawing.
    std::vector<engine::Color> _ownColors;
    engine::Ref<Stickman> _lastActor;
    std::vector<engine::Ref<engine::Animator>> _animators;

private:
    void CollectRenderers();
};

}  // namespace game
