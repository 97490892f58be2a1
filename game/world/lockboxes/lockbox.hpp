#pragma once
// Lockbox: a coloured lock hanging on a chain. A key of its colour family or any sword opens it; the
// chain flies up and the cage it holds drops. A lockbox without a cage is a trap: brown, with
// dynamite on it, and opening it blows up in the player's face.
#include "engine/math/color.hpp"
#include "engine/object/ref.hpp"
#include "game/world/interactable_object.hpp"

namespace engine {
class Animator;
class Collider;
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

class LockboxCage;

class Lockbox : public InteractableObject {
public:
    static constexpr float kChainFlight = 3.0f;  // seconds the chain flies up
    static constexpr float kTrapDamage = 1.0f;
    static constexpr engine::Color kTrapColor{118 / 255.0f, 85 / 255.0f, 51 / 255.0f, 1.0f};

    engine::Ref<LockboxCage> cage;  // none makes the lockbox a trap
    engine::Ref<engine::Renderer> boxColor;
    engine::Ref<engine::SceneObject> chain;
    bool unlocked = false;               // also set by the content
    float speed = 0.1f;                  // growth of the chain's step per frame, per 1/60 s
    engine::Ref<engine::Animator> anim;  // optional
    engine::Ref<engine::SceneObject> explosion;
    engine::Ref<engine::SceneObject> dynamiteTell;

    bool isTrap() const { return _trap; }
    const engine::Color& color() const { return _color; }
    float chainTimer() const { return _chainTimer; }

    void OnCreate() override;
    void OnFrame() override;
    void OnInteraction() override;
    // A sword opens any lockbox, whatever its colour.
    void OnColorMismatch() override;

    static void RegisterEntryPoints(engine::EntryPoints<Lockbox> e) {
        InteractableObject::RegisterEntryPoints(e);
    }
    static void DescribeFields(engine::Fields<Lockbox> f);

private:
    void Release();
    void FlyChain();

    float _chainTimer = 0, _chainMomentum = 0;
    bool _lastUnlocked = false;
    bool _trap = false;
    engine::Color _color = engine::Color::white();
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
