#pragma once
// Door: an interactable that opens when the stickman acts on it, bare-handed or, for a locked door,
// with a key of its colour family. A locked door in the expansion remembers that it was unlocked.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/ref.hpp"
#include "game/world/interactable_object.hpp"

namespace engine {
class AudioClip;
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

class InteractableBounds;

class Door : public InteractableObject {
public:
    static constexpr float kUnlockDelay = 1.0f;

    bool open = false;
    engine::Ref<engine::SceneObject> lockBox;    // the lock model, destroyed with the lock
    engine::Ref<engine::SceneObject> lockSmoke;  // shown when the lock comes off
    std::shared_ptr<const engine::AudioClip> unlock;
    engine::Ref<engine::Renderer> keyFrame;               // tinted with the lock colour, optional
    std::vector<engine::Ref<engine::Renderer>> keyLocks;  // further renderers in the lock colour

    // Locked while its tools hold the key.
    bool locked() const { return Supports(ToolType::Key); }
    // The door's id in the expansion record; "" outside the expansion.
    std::string puzzleID() const;
    InteractableBounds* interactableBounds() const { return _interactableBounds.get(); }

    void OnCreate() override;
    void OnInteraction() override;
    // A locked door unlocks and opens a moment later; any other opens at once.
    virtual void Open();
    // Closes and shows the tap area again; interaction stays as it is.
    virtual void Close();
    // Turns a locked door into a plain one.
    void RemoveLockRequirements();

    static void RegisterEntryPoints(engine::EntryPoints<Door> e) {
        InteractableObject::RegisterEntryPoints(e);
        e.add("Open", &Door::Open);
        e.add("Close", &Door::Close);
        e.add("RemoveLockRequirements", &Door::RemoveLockRequirements);
    }
    static void DescribeFields(engine::Fields<Door> f);

protected:
    // Sets the first animator's trigger, when there is one.
    void TriggerFirstAnimator(const char* trigger);

private:
    engine::Routine Unlock();
    void TintLocks();

    engine::Ref<InteractableBounds> _interactableBounds;
};

}  // namespace game
