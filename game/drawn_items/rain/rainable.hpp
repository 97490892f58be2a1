#pragma once
// Rainable: something that counts the rain falling on it. Receivers sit on the Rainable layer so a
// cloud drawn over them hangs where its rain reaches them.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace game {

class Rainable : public engine::Component {
public:
    int rainCount = 0;  // physics steps of rain received
    bool hasBeenRained = false;

    static void DescribeFields(engine::Fields<Rainable> f);

    // One physics step of rain has fallen on it.
    virtual void OnRain();
};

// Sets `trigger` on the first animator below it for every step of rain (a garden's shoots rising).
class RainableAnimationTrigger : public Rainable {
public:
    std::string trigger = "Trigger";

    static void DescribeFields(engine::Fields<RainableAnimationTrigger> f);

    void OnRain() override;
};

}  // namespace game
