#pragma once
// AchievementTrigger: a trigger volume of the content that earns one achievement when the right
// collider enters it. Once the achievement is held there is nothing left to earn, so the volume (its
// whole object, or only this component) goes at creation and after earning.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "game/records/enums.hpp"

namespace game {

class AchievementTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<AchievementTrigger> f);

    GameAchievement achievement = GameAchievement::FirstHueling;
    bool destroyObjectOnTrigger = true;  // false: only this component goes
    std::string targetTag;               // empty: any collider

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void RemoveSelf();
    bool _spent = false;
};

}  // namespace game
