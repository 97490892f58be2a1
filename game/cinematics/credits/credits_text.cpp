/*
 * Moves its object along y by speed times the frame time until lastObject is above top. It then
 * publishes "textfinished" under "credits", disables itself so that this happens once, and loads
 * the title screen five seconds later if titleScreenOnEnd is set.
 */
#include "game/cinematics/credits/credits_text.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/time.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/scenes/scene_loader.hpp"

namespace game {

void CreditsText::DescribeFields(engine::Fields<CreditsText> f) {
    f.add("speed", &CreditsText::speed, -1000.0f, 1000.0f)
        .add("lastObject", &CreditsText::lastObject)
        .add("top", &CreditsText::top)
        .add("titleScreenOnEnd", &CreditsText::titleScreenOnEnd);
}

void CreditsText::OnFrame() {
    transform().SetPosition(transform().position() + engine::Vector3{0, speed * time().deltaTime(), 0});
    // Without both marks the text scrolls on and never finishes; a height equal to top's still
    // counts as not passed.
    if (!lastObject || !top || lastObject->position().y <= top->position().y) return;
    if (Messenger::instance) Messenger::instance->Publish("credits", Message(this, "textfinished"));
    SetEnabled(false);
    // The routine lives on the component: disabling it does not stop the return.
    if (titleScreenOnEnd) StartRoutine(TitleScreenLater());
}

engine::Routine CreditsText::TitleScreenLater() {
    co_await engine::Seconds(5);
    SceneLoader::Load("TitleScreen");
}

}  // namespace game
