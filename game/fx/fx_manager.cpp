/*
 * Keeps one reusable effect object per kind and shows it on request. OnStart builds the pool and
 * then subscribes to the messenger. Requests from a message, or from the showFxTrigger field
 * polled each frame, go through ShowCurrentFX to Show, which refills an empty slot before using
 * it. As a kind has a single slot, a second request for it uses the same object again.
 */
#include "game/fx/fx_manager.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/fx/fx_object.hpp"
#include "game/fx/show_fx_message.hpp"

namespace game {

engine::Ref<FXManager> FXManager::instance;

// The manager created last is the one that instance names.
void FXManager::OnCreate() { instance = this; }

void FXManager::OnStart() {
    MakePool();
    if (Messenger::instance) {
        Messenger::instance->Subscribe(MessengerConstants::KeyShowFX,
                                       MessageHandler(this, &FXManager::OnShowFX));
        // Remembered so that OnDestroy unsubscribes only after a subscription was really made;
        // without a messenger at start there is none.
        _subscribed = true;
    }
}

void FXManager::OnDestroy() {
    if (_subscribed && Messenger::instance) {
        Messenger::instance->Unsubscribe(MessengerConstants::KeyShowFX,
                                         MessageHandler(this, &FXManager::OnShowFX));
    }
    // Only the current holder clears the reference, so destroying an earlier manager leaves a
    // later one registered.
    if (instance.get() == this) instance.reset();
}

void FXManager::MakePool() {
    for (FXType kind : {FXType::Alert, FXType::Bite, FXType::Claw, FXType::Hit, FXType::Slash}) {
        MakeEffect(kind);
    }
    for (auto& fx : _fx) {
        // A slot is empty when its template was unset, could not be instantiated or was refused.
        if (!fx) continue;
        fx->transform().SetParent(&transform());
        fx->sceneObject().name = std::string(FXTypeName(fx->fxType));
    }
}

// The effect goes into the slot of the kind its FXObject names, which is what the pool is indexed by.
void FXManager::MakeEffect(FXType fxType) {
    const std::string& path = TemplateOf(fxType);
    if (path.empty()) {
        engine::Log::Error("FXManager: no template set for the " + std::string(FXTypeName(fxType)) +
                           " effect");
        return;
    }
    engine::SceneObject* root = world().Instantiate(path);
    if (!root) return;
    auto* fx = root->Get<FXObject>();
    // The kind is read from the template and indexes _fx below, so it is range-checked first; a
    // refused copy is destroyed instead of staying in the world.
    if (!fx || !IsFXType(static_cast<int>(fx->fxType))) {
        engine::Log::Error("FXManager: template \"" + path + "\" has no FXObject of a known kind");
        world().Destroy(root);
        return;
    }
    _fx[static_cast<size_t>(fx->fxType)] = fx;
}

const std::string& FXManager::TemplateOf(FXType fxType) const {
    switch (fxType) {
        case FXType::Alert:
            return alert;
        case FXType::Bite:
            return bite;
        case FXType::Claw:
            return claw;
        case FXType::Hit:
            return hit;
        case FXType::Slash:
            break;
    }
    // Returning after the switch also gives values outside the enumerators a valid reference.
    return slash;
}

FXObject* FXManager::pooled(FXType fxType) const {
    int i = static_cast<int>(fxType);
    // The range test comes before the indexing, so a kind cast from a bad number gives null.
    return IsFXType(i) ? _fx[static_cast<size_t>(i)].get() : nullptr;
}

void FXManager::OnFrame() {
    if (!showFxTrigger) return;
    // Cleared before showing, so setting the trigger once shows one effect.
    showFxTrigger = false;
    ShowCurrentFX();
}

void FXManager::Show(FXType fxType, engine::Vector3 position, float scale, bool flipped,
                     engine::Transform* newParent) {
    if (!IsFXType(static_cast<int>(fxType))) {
        engine::Log::Error("FXManager: effect kind " + std::to_string(static_cast<int>(fxType)) +
                           " is not 0 to 4");
        return;
    }
    // Gone with an object it had been attached to: a fresh copy takes its slot (not renamed, not
    // put under the manager).
    if (!pooled(fxType)) MakeEffect(fxType);
    // Looked up again because MakeEffect can fail, in which case nothing is shown.
    if (FXObject* fx = pooled(fxType)) fx->Show(position, scale, flipped, newParent);
}

void FXManager::ShowCurrentFX() { Show(showFxType, showFxPosition, showFxScale, showFxFlipped, nullptr); }

// A text that cannot be read changes none of the request fields and shows nothing.
void FXManager::OnShowFX(const Message& message) {
    auto request = ParseShowFX(message.message);
    if (!request) return;
    // The values stay in the request fields, so setting showFxTrigger later repeats this effect,
    // though without a parent.
    showFxType = request->type;
    showFxPosition = request->position;
    showFxScale = request->scale;
    showFxFlipped = request->flipped;
    ShowCurrentFX();
}

}  // namespace game
