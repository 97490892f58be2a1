#pragma once
// WireDrawing: a wire drawn on the ground with the wire pencil. Finished, it finds the power boxes it
// touches and the powered wires it crosses, settles on one colour, and then either lights up in it
// and switches its boxes on, or dies (with sparks when colours clashed). Converter wires wait a few
// frames for their converter to turn into an output before they give up.
#include <cstdint>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/drawing/kinds/world_drawing.hpp"
#include "game/records/power_type.hpp"

namespace game {

class Wireable;

// Only a Stable wire survives; any part of the game may set Crossed to make a wire die.
enum class WireState : int32_t { NoInputs = 0, NoPower = 1, Crossed = 2, Stable = 3 };

class WireDrawing : public WorldDrawing {
public:
    static constexpr float kProbeRadius = 0.5f;
    static constexpr float kCastMargin = 0.1f;
    static constexpr size_t kMaxSparks = 6;

    PowerType powerType = PowerType::None;
    // Links are weak: a wire or box that is gone is skipped wherever a list is read.
    std::vector<engine::Ref<WireDrawing>> connectedWires;    // powered wires crossed, and later ones crossing
    std::vector<engine::Ref<Wireable>> connectedInputs;      // consumers touched
    std::vector<engine::Ref<Wireable>> connectedOutputs;     // sources touched
    std::vector<engine::Ref<Wireable>> connectedConverters;  // boxes of converter pairs touched
    std::vector<engine::Vector3> intersections;              // crossings and contacts; sparks fly from these
    bool destroying = false;
    bool powerActivated = false;
    bool firstPass = false;
    bool needConverterRecheck = false;
    int converterRechecks = 0;
    WireState wireState = WireState::NoInputs;
    engine::Bounds bounds;  // around every sample point, in the world

    WireDrawing();

    // Grey ribbons, half a unit thick, on one depth layer, cast on terrain, boxes and no-draw rocks.
    void OnCreate() override;
    // The drawing step, then, once completed, the power machine.
    void OnFrame() override;
    engine::Ref<Drawing> NewDrawingOfThisType() override;
    // Splits into wires where strokes cross; each piece finds its boxes and state.
    void Complete() override;
    // The pointer on what the ray hits; refused on no-draw objects and over ink.
    bool GetNewPoint() override;
    void Remove() override;

    void FindBounds();
    void FindConnections();
    void TestWirables();
    // Sparks when crossed, boxes re-test their power, strokes die into brown.
    void DestroyWire();
    void MakeSparks(engine::Vector3 point);
    // One stroke through world points, completed at once.
    void LoadFromPointList(const std::vector<engine::Vector3>& points);

    bool noDrawCrossed() const { return _noDrawCrossed; }

private:
    bool _noDrawCrossed = false;

    void PowerStep();
    bool FirstPass();
    bool ConverterRecheck();
    void Activate();
    // Takes the colour of each wire crossed; a second colour crosses the wire.
    void ColourFromWires(bool makeStable);
    // Output-side converters give their colour; false when one clashed.
    bool ColourFromOutputConverters();
    // Adds `box` met at `contact` to the lists it belongs in.
    void Connect(Wireable* box, const engine::Vector3& contact);
};

}  // namespace game
