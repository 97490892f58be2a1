#pragma once
// UIFinalReward: the reward for the complete collection. In the level where the collection has just
// been completed it stores four drawings (a stickman, a pickaxe, a sword and a key) in the first free
// slots of their kinds, marks the collection complete, and then drops down to show them; elsewhere it
// removes itself on its first frame.
#include <string>

#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/records/drawing_data.hpp"
#include "game/screens/drop_downs/ui_drop_down.hpp"

namespace game {

class UIDrawing;

class UIFinalReward : public UIDropDown {
public:
    engine::Ref<UIDrawing> stickmanDrawing, pickaxeDrawing, swordDrawing, keyDrawing;
    // The JSON form of one drawing each.
    std::string stickman, pickaxe, sword, key;
    bool showing = false;

    void Created() override;
    void OnStart() override;
    void Hide() override;
    void StartGiveFinalReward();

    static void RegisterEntryPoints(engine::EntryPoints<UIFinalReward> e) {
        e.add("StartGiveFinalReward", &UIFinalReward::StartGiveFinalReward);
    }

private:
    engine::Routine GiveFinalReward();
    void Give(const std::string& json, UIDrawing* preview);
};

}  // namespace game
