#pragma once
// UIChapterCompleteDropDown: the panel at the end of a chapter, with what of the chapter's heart
// crystal, two huelings and two puzzle pieces the player found. Its button and the back key leave
// for the level-select book (or the sketchbook level before the sketchbook is found).
#include <string>

#include "engine/object/ref.hpp"
#include "game/screens/drop_downs/ui_drop_down.hpp"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class UIChapterCompleteDropDown : public UIDropDown {
public:
    static engine::Ref<UIChapterCompleteDropDown> instance;
    static void DescribeFields(engine::Fields<UIChapterCompleteDropDown> f);

    engine::Ref<engine::UISprite> puzzleSprite, huelingSprite, heartSprite;
    engine::Ref<engine::UILabel> puzzleLabel, huelingLabel, heartLabel;
    std::string _huelingName = "icon_hueling";
    std::string _huelingBrownName = "icon_hueling_brown";
    std::string _heartName = "icon_heart";
    std::string _heartBrownName = "icon_heart_brown";
    std::string _puzzleName = "icon_puzzlepiece";
    std::string _puzzleNameBrown = "icon_puzzlepiece_brown";

    void Created() override;
    void Show() override;
    void OnBackButton() override { Continue(); }
    void OnDestroy() override;
    void Continue();

    static void RegisterEntryPoints(engine::EntryPoints<UIChapterCompleteDropDown> e) {
        e.add("Continue", &UIChapterCompleteDropDown::Continue);
    }

private:
    void FillRows(int chapter);
};

}  // namespace game
