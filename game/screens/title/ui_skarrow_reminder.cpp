/*
 * Picks the picture or the text title anew at each show, before the shared slide starts, so a
 * language changed between two shows is picked up.
 */
#include "game/screens/title/ui_skarrow_reminder.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace game {

void UISkarrowReminder::Show() {
    const bool english = engine::Localization::Of(world()).language() == "English";
    if (titleImage) titleImage->sceneObject().SetActive(english);
    if (titleText) titleText->sceneObject().SetActive(!english);
    UITitleScreenDropDown::Show();
}

}  // namespace game
