/*
 * Asks the effects manager to show an effect when its object is switched on or on a direct
 * request, and can publish the same request as text on the message bus, reading the trigger's
 * world position at that moment.
 */
#include "game/fx/fx_trigger.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/fx/fx_manager.hpp"
#include "game/fx/show_fx_message.hpp"

namespace game {

// Switched off while the level loads, so nothing shows until the content switches it on.
void FXTrigger::OnCreate() { sceneObject().SetActive(false); }

void FXTrigger::OnEnable() {
    // The flag limits the check to the first switching on, so a missing manager is logged once per
    // trigger.
    if (!_checkedManager) {
        _checkedManager = true;
        if (!FXManager::instance) {
            engine::Log::Error("FXTrigger \"" + sceneObject().name +
                               "\": this scene has no effects manager; place an FXManager in it");
        }
    }
    Show();
}

void FXTrigger::Show() {
    if (FXManager::instance)
        FXManager::instance->Show(fxType, transform().position(), scale, flipped, nullptr);
}

void FXTrigger::ShowWithMessage() {
    // Unlike the manager check, this warns on each call made without a bus.
    if (!Messenger::instance) {
        engine::Log::Warning("FXTrigger \"" + sceneObject().name + "\": no message bus for showfx");
        return;
    }
    std::string text = FormatShowFX({fxType, transform().position(), scale, flipped});
    Messenger::instance->Publish(MessengerConstants::KeyShowFX, Message(this, text));
}

}  // namespace game
