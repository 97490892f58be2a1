#pragma once
// Wireable: a power box. Sources give power of their colour, consumers want power of theirs, and the
// two boxes of a converter pair take one colour in and give another out. A box is `activated` while
// a stable wire connects it; machines poll that flag rather than being told.
#include <memory>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/records/power_type.hpp"

namespace engine {
class Material;
}

namespace game {

class WireDrawing;

class Wireable : public engine::Component {
public:
    PowerType powerType = PowerType::None;  // content: the box's colour; None is never wired
    bool input = false;                     // content: a consumer; false for a source (converters flip it)
    bool activated = false;
    // Every wire that ever connected, added by the wires and never pruned; a wire that is gone is
    // skipped wherever this is read.
    std::vector<engine::Ref<WireDrawing>> connectedWires;
    // content: one per colour, Green, Red, Yellow, Blue, Orange
    std::vector<std::shared_ptr<engine::Material>> colorMaterials;
    engine::Ref<Wireable> converter;  // the other box of a converter pair, set by the pair

    void OnStart() override;
    void OnDestroy() override;

    // Runs when the box takes power through Input: a converter box turns its partner into an output.
    virtual void OnInputActivated();
    // Runs when the box is switched on as an output; nothing here.
    virtual void OnOutputActivated() {}
    // Runs when a re-test leaves the box without power: a converter box turns back into an input
    // with its partner, unless the partner is powered.
    virtual void OnCanceled(bool fromConverter);
    // Called on the partner of a converter box that took power: it becomes an output.
    virtual void ConverterInputActive();
    // Re-computes `activated` from the box's wires; with `wiresCrossed` every wire is marked crossed.
    virtual bool Test(bool wiresCrossed, bool fromConverter);

    // A stable wire offers power of `power`; true when the box is (or already was) on.
    bool Input(PowerType power);
    // Switches the box on as an output.
    void Output();
    // Shows the box's colour with its colour material.
    void SetTexture();

    // True from the start of the box's own destruction: the wires it takes down skip it.
    bool beingDestroyed() const { return _beingDestroyed; }

    static void DescribeFields(engine::Fields<Wireable> f);
    static void RegisterEntryPoints(engine::EntryPoints<Wireable> e) {
        e.add("Output", &Wireable::Output);
        e.add("SetTexture", &Wireable::SetTexture);
    }

private:
    bool _beingDestroyed = false;
};

}  // namespace game
