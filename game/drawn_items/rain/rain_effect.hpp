#pragma once
// RainEffect: the trigger volume under a raining cloud. Whatever stays inside it is rained on once a
// physics step: a dead tree grows (once), an object with its own reaction to rain runs it, and a rain
// receiver counts the rain. The first of these that applies to a collider takes that step's rain.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace game {

class RainEffect : public engine::Component {
public:
    static constexpr const char* kTreeTag = "Tree";

    static void DescribeFields(engine::Fields<RainEffect>) {}

    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
