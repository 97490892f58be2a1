#pragma once
// UIFirstCollectDropDown: the notice shown when the first collectible of a kind is picked up. It
// exists only while no item of its kind is saved (and never in the expansion): otherwise it removes
// its object when created, so a level loaded later has none.
#include "game/records/enums.hpp"
#include "game/screens/drop_downs/ui_drop_down.hpp"

namespace game {

class UIFirstCollectDropDown : public UIDropDown {
public:
    static void DescribeFields(engine::Fields<UIFirstCollectDropDown> f);
    CollectibleType type = CollectibleType::Hueling;

    void Created() override;

private:
    bool AlreadyCollected() const;
};

}  // namespace game
