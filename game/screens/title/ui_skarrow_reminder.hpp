#pragma once
// UISkarrowReminder: the one-time reminder of the expansion; its title is a picture in English and a
// localised text in every other language.
#include "engine/object/ref.hpp"
#include "game/screens/title/ui_title_screen_drop_down.hpp"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class UISkarrowReminder : public UITitleScreenDropDown {
public:
    engine::Ref<engine::UILabel> titleText;
    engine::Ref<engine::UISprite> titleImage;

    void Show() override;

    static void RegisterEntryPoints(engine::EntryPoints<UISkarrowReminder> e) {
        e.add("Show", &UISkarrowReminder::Show);
        e.add("Hide", &UISkarrowReminder::Hide);
        e.add("TweenFinished", &UISkarrowReminder::TweenFinished);
    }
};

}  // namespace game
