/*
 * Links two boxes to each other at creation, then keeps an arrow per box in step with that box's
 * `activated` flag on every frame. Each arrow is handled apart from the other, so one missing
 * arrow or box does not stop the other pair.
 */
#include "game/drawn_items/power/converter_box.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/constants.hpp"
#include "game/drawn_items/power/wireable.hpp"

namespace game {

void ConverterBox::DescribeFields(engine::Fields<ConverterBox> f) {
    f.add("box1", &ConverterBox::box1).add("box2", &ConverterBox::box2);
    f.add("box1arrow", &ConverterBox::box1arrow).add("box2arrow", &ConverterBox::box2arrow);
}

void ConverterBox::OnCreate() {
    // The link is made in both directions or not at all.
    if (box1 && box2) {
        box1->converter = box2;
        box2->converter = box1;
    }
    TintArrow(box1arrow.get(), box1.get());
    TintArrow(box2arrow.get(), box2.get());
    // An arrow whose box is missing stays hidden after this, because ShowArrow returns before
    // touching it.
    if (box1arrow) box1arrow->SetActive(false);
    if (box2arrow) box2arrow->SetActive(false);
}

void ConverterBox::OnFrame() {
    ShowArrow(box1arrow.get(), box1.get());
    ShowArrow(box2arrow.get(), box2.get());
}

// Runs only at creation, so a later change of `powerType` does not recolour the arrow.
void ConverterBox::TintArrow(engine::SceneObject* arrow, const Wireable* box) {
    if (!arrow || !box) return;
    auto* renderer = arrow->GetInChildren<engine::Renderer>(true);
    if (!renderer) return;
    // Its own copy, so arrows sharing a material keep their own colours.
    if (auto material = renderer->material())
        material->SetColor(Constants::GetColorFromPowerType(box->powerType));
}

void ConverterBox::ShowArrow(engine::SceneObject* arrow, const Wireable* box) {
    if (!arrow || !box) return;
    // Calls SetActive only when the state differs, not on every frame.
    if (arrow->activeSelf() != box->activated) arrow->SetActive(box->activated);
}

}  // namespace game
