/*
 * Subscribes to the cutscene channel at start, answers only the message that carries its own name,
 * and then runs a routine that opens the book.
 */
#include "content/components/sketchbook_cutscene.hpp"

#include "engine/object/scene_object.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/screens/game_screen.hpp"

namespace content {

void SketchbookCutscene::OnStart() {
    if (game::Messenger::instance && !_subscribed) {
        game::Messenger::instance->Subscribe(game::MessengerConstants::KeyCutscene,
                                             {this, &SketchbookCutscene::OnCutsceneMessage});
        _subscribed = true;
    }
}

void SketchbookCutscene::OnDestroy() {
    // The flag limits this to a subscription that was really made, and the messenger may already
    // be gone by now.
    if (_subscribed && game::Messenger::instance)
        game::Messenger::instance->Unsubscribe(game::MessengerConstants::KeyCutscene,
                                               {this, &SketchbookCutscene::OnCutsceneMessage});
}

void SketchbookCutscene::OnCutsceneMessage(const game::Message& message) {
    if (message.message == kName) StartRoutine(OpenBook());
}

engine::Routine SketchbookCutscene::OpenBook() {
    // Once the delay is over it still waits frame by frame, so a screen that appears late gets the
    // call too.
    co_await engine::Seconds(delay);
    while (!game::GameScreen::instance) co_await engine::NextFrame();
    game::GameScreen::instance->ShowSketchbook(0);
}

}  // namespace content
