#pragma once
// ConverterBox: pairs two power boxes so that power taken by one turns the other into an output of
// its own colour; an arrow over each box shows which one is powered.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class Wireable;

class ConverterBox : public engine::Component {
public:
    engine::Ref<Wireable> box1, box2;                       // content
    engine::Ref<engine::SceneObject> box1arrow, box2arrow;  // content

    // Joins the boxes, tints each arrow in its box's colour and hides both.
    void OnCreate() override;
    // Each arrow shows exactly while its box is on.
    void OnFrame() override;

    static void DescribeFields(engine::Fields<ConverterBox> f);

private:
    static void TintArrow(engine::SceneObject* arrow, const Wireable* box);
    static void ShowArrow(engine::SceneObject* arrow, const Wireable* box);
};

}  // namespace game
