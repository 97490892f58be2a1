/*
 * Keeps a box's power state in step with its wires and its converter partner. Wires switch a box
 * on through Input and call Test when they die; Test recomputes the state and falls back to
 * OnCanceled when no Stable wire is left.
 */
#include "game/drawn_items/power/wireable.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/renderer.hpp"
#include "game/drawn_items/power/wire_drawing.hpp"

namespace game {

void Wireable::DescribeFields(engine::Fields<Wireable> f) {
    f.add("powerType", &Wireable::powerType).add("input", &Wireable::input);
    f.add("activated", &Wireable::activated).add("colorMaterials", &Wireable::colorMaterials);
}

void Wireable::OnStart() { SetTexture(); }

void Wireable::OnDestroy() {
    _beingDestroyed = true;
    // A copy: each wire taken down re-tests its other boxes, which may add to lists as they go.
    const auto wires = connectedWires;
    for (const auto& wire : wires) {
        if (!wire) continue;
        // Crossed must be set first, since DestroyWire reads it to choose sparks and to spread the
        // clash.
        wire->wireState = WireState::Crossed;
        wire->DestroyWire();
    }
}

void Wireable::OnInputActivated() {
    if (converter) converter->ConverterInputActive();
}

void Wireable::ConverterInputActive() {
    if (input) input = false;
}

void Wireable::OnCanceled(bool fromConverter) {
    // A powered partner keeps both boxes in their present roles. The flag stops the two from
    // calling each other endlessly.
    if (!converter || converter->activated) return;
    input = true;
    if (!fromConverter) converter->OnCanceled(true);
}

bool Wireable::Input(PowerType power) {
    // A box that is already on accepts any colour offered.
    if (activated) return true;
    if (powerType == PowerType::None) return false;
    if (power != powerType && powerType != PowerType::Any) return false;
    activated = true;
    OnInputActivated();
    return activated;
}

void Wireable::Output() {
    if (activated) return;
    activated = true;
    OnOutputActivated();
}

bool Wireable::Test(bool wiresCrossed, bool fromConverter) {
    activated = false;
    for (const auto& wire : connectedWires) {
        if (!wire) continue;
        if (wiresCrossed) {
            wire->wireState = WireState::Crossed;
        } else if (wire->wireState == WireState::Stable) {
            activated = true;
        }
    }
    if (converter) {
        if (wiresCrossed) input = true;
        // The partner is tested with the flag set, so it does not test this box in return.
        if (!fromConverter) converter->Test(wiresCrossed, true);
    }
    if (activated) return true;
    OnCanceled(false);
    return activated;
}

void Wireable::SetTexture() {
    // Green takes entry 0; a value below Green gives a negative index and changes nothing.
    const int index = static_cast<int>(powerType) - static_cast<int>(PowerType::Green);
    // A list shorter than the colours leaves the box as it is rather than read past its end.
    if (index < 0 || index >= static_cast<int>(colorMaterials.size()) || !colorMaterials[index]) return;
    if (auto* renderer = GetComponentInChildren<engine::MeshRenderer>())
        renderer->SetMaterial(colorMaterials[index]);
}

}  // namespace game
