#pragma once
// EggEffect: the trigger volume a completed egg leaves where it landed. Whatever stays inside it is
// offered the egg: an object that reacts to drawings on its own takes it first; otherwise a free nest
// claims the egg, and snake holes know the volume by its tag.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace game {

class EggDrawing;

class EggEffect : public engine::Component {
public:
    static constexpr const char* kTag = "EggEffect";

    engine::Ref<EggDrawing> egg;             // set when the volume is made
    engine::Ref<engine::Component> eggNest;  // the last nest that claimed the egg

    static void DescribeFields(engine::Fields<EggEffect>) {}

    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
