#pragma once
// Powerable: a machine that is on exactly while every one of its power boxes is on (always, without
// boxes). It polls the boxes each frame; the network never calls it.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace game {

class Wireable;

// One frame of polling `boxes` into `powered`. The loss runs once for every box found off that frame
// (two dead boxes: twice), as machines count on; the gain runs once. A box that is gone is skipped.
template <class Lost, class Gained>
void PollPower(bool& powered, const std::vector<engine::Ref<Wireable>>& boxes, Lost&& lost, Gained&& gained);

class Powerable : public engine::Component {
public:
    bool powered = false;                           // content: the starting state
    std::vector<engine::Ref<Wireable>> powerBoxes;  // content; may be empty

    // Polls the boxes.
    void OnFrame() override;
    // Power came; nothing here.
    virtual void OnPowered() {}
    // Power went (once per box found off); nothing here.
    virtual void OnUnpowered() {}

    static void DescribeFields(engine::Fields<Powerable> f);
};

}  // namespace game

#include "game/drawn_items/power/wireable.hpp"

namespace game {

template <class Lost, class Gained>
void PollPower(bool& powered, const std::vector<engine::Ref<Wireable>>& boxes, Lost&& lost, Gained&& gained) {
    if (powered) {
        for (const auto& box : boxes) {
            if (box && !box->activated) {
                powered = false;
                lost();
            }
        }
        return;
    }
    for (const auto& box : boxes) {
        if (box && !box->activated) return;
    }
    powered = true;
    gained();
}

}  // namespace game
