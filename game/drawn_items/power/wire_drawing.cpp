/*
 * Turns finished strokes into a wire that settles on a colour and then lights or dies. Complete
 * gathers the boxes and powered wires along the strokes, and TestWirables puts a first verdict in
 * wireState. From then on OnFrame runs PowerStep, which passes power to converters, retries while
 * a converter may still change sides, and ends in Activate or DestroyWire. Another wire or a box
 * can change wireState from outside, so it is read again each frame even after the wire is lit.
 * Wires and boxes hold links to each other, which is how one death reaches its neighbours.
 */
#include "game/drawn_items/power/wire_drawing.hpp"

#include <algorithm>
#include <optional>

#include "engine/input/input.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/world.hpp"
#include "game/core/constants.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/drawing_utilities.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

namespace {

constexpr float kPointRayLength = 10000;
constexpr float kInkTolerance = 0.5f;
constexpr float kDeathTime = 0.5f;
constexpr float kDeathModifier = 0.5f;
const engine::Color kWireGrey{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kConverterNoDraw = "ConverterNoDraw";

engine::LayerMask BoxMask() {
    return engine::LayerMask(LayerMaskConstants::Wireable | LayerMaskConstants::NoDraw);
}

// A layer is an index while the constants hold bits, so the index is shifted before comparing:
// layer 4 becomes 16.
bool OnNoDraw(const engine::SceneObject& object) { return (1 << object.layer) == LayerMaskConstants::NoDraw; }

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.get() == item; });
}

// A box is read only while it exists and is not itself being torn down.
bool Live(const engine::Ref<Wireable>& box) { return box && !box->beingDestroyed(); }

void Publish(WireDrawing& wire, const char* text) {
    if (Messenger::instance) Messenger::instance->Publish("wire", Message(&wire, text));
}

}  // namespace

WireDrawing::WireDrawing() {
    drawingType = DrawingType::Wire;
    splitMode = DrawingSplitMode::ByIntersection;
}

void WireDrawing::OnCreate() {
    // The base runs first, so the values below stand over whatever it leaves in the same fields.
    WorldDrawing::OnCreate();
    _lineMeshType = LineMeshType::XYZ;
    zSpacing = 0;
    drawingType = DrawingType::Wire;
    SetColor(kWireGrey);
    thickness = 0.5f;
    _layerMask = engine::LayerMask(LayerMaskConstants::Terrain | LayerMaskConstants::Wireable |
                                   LayerMaskConstants::NoDraw);
    splitMode = DrawingSplitMode::ByIntersection;
}

engine::Ref<Drawing> WireDrawing::NewDrawingOfThisType() {
    return engine::Ref<Drawing>(world().CreateObject("wire").Add<WireDrawing>());
}

bool WireDrawing::GetNewPoint() {
    if (!mainCamera) return false;
    const engine::Vector2 screen = world().system<engine::Input>().pointerPosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(mainCamera->ScreenPointToRay(screen), hit, kPointRayLength, _layerMask)) {
        // Hitting nothing is no refusal: the point comes from the pointer at screen depth 0, and
        // neither the no-draw nor the ink test applies to it.
        _inputPoint =
            transform().InverseTransformPoint(mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0}));
        return true;
    }
    if (hit.collider && OnNoDraw(hit.collider->sceneObject())) return false;
    if (Liquids::instance && Liquids::instance->IsInk(hit.point, kInkTolerance)) return false;
    // Points are kept in the wire's own space; FindBounds and FindConnections turn them back into
    // world space.
    _inputPoint = transform().InverseTransformPoint(hit.point);
    return true;
}

// --- completion -----------------------------------------------------------------------------------

void WireDrawing::Complete() {
    WorldDrawing::Complete();
    if (!lines.empty()) {
        // Stable is set first because the steps below only lower it. Likewise intersections is
        // assigned before FindConnections, which appends to it.
        wireState = WireState::Stable;
        intersections = DrawingUtilities::FindIntersectionPoints2D(lines, true);
        FindBounds();
        FindConnections();
        TestWirables();
    }
    Publish(*this, "complete");
}

void WireDrawing::FindBounds() {
    // The first point seeds both corners, so the origin does not stretch the box. Corners (0,0,0)
    // and (4,0,2) give centre (2,0,1) and size (4,0,2); with no points both are zero.
    bool first = true;
    engine::Vector3 lo{0.0f}, hi{0.0f};
    for (const auto& line : lines) {
        for (const engine::Vector3& local : line->abstractPoints) {
            const engine::Vector3 p = transform().TransformPoint(local);
            lo = first ? p : glm::min(lo, p);
            hi = first ? p : glm::max(hi, p);
            first = false;
        }
    }
    bounds = engine::Bounds(lo + (hi - lo) * 0.5f, hi - lo);
}

void WireDrawing::Connect(Wireable* box, const engine::Vector3& contact) {
    if (!box || !box->enabled()) return;
    // The contact is kept even for a box without a colour, and again at each further touch, so one
    // box can add several spark points though it is linked once.
    intersections.push_back(contact);
    if (box->powerType == PowerType::None) return;
    // Both directions are added under one check, so a box met by many segments still holds this
    // wire once for each time the wire lists it.
    auto join = [&](std::vector<engine::Ref<Wireable>>& list) {
        if (Holds(list, box)) return;
        list.emplace_back(*box);
        box->connectedWires.emplace_back(*this);
    };
    // Converter boxes get a list of their own whichever side they are on now, since their input
    // flag can flip later; readers test the flag when they need it.
    if (box->converter) {
        join(connectedConverters);
    } else {
        join(box->input ? connectedInputs : connectedOutputs);
    }
}

void WireDrawing::FindConnections() {
    std::vector<WireDrawing*> considered;
    if (DrawingManager::instance && DrawingManager::instance->wires) {
        considered = DrawingManager::instance->wires->GetAllInChildren<WireDrawing>(true);
    }
    const engine::LayerMask mask = BoxMask();
    for (const auto& line : lines) {
        const auto& points = line->abstractPoints;
        for (size_t k = 1; k < points.size(); ++k) {
            const engine::Vector3 a = transform().TransformPoint(points[k - 1]);
            const engine::Vector3 b = transform().TransformPoint(points[k]);
            const float len = engine::Distance(a, b);
            const engine::Vector3 dir = len > 0 ? (b - a) / len : engine::Vector3(0.0f);
            // The sweep starts 0.05 behind a and runs len + 0.1, so a segment of length 1 is swept
            // for 1.1 and ends 0.05 past b.
            const engine::Vector3 p = a - dir * (kCastMargin * 0.5f);

            const auto overlaps = engine::Physics::OverlapSphere(p, kProbeRadius, mask);
            // A box already within the probe at the segment's start is joined here and the sweep
            // is skipped. Only the first collider reported counts.
            if (!overlaps.empty() && overlaps.front()) {
                engine::SceneObject& object = overlaps.front()->sceneObject();
                if (!OnNoDraw(object)) Connect(object.GetInChildren<Wireable>(), p);
                continue;
            }
            // A segment of no length has no direction to sweep along.
            if (len <= 0) continue;
            engine::RaycastHit hit;
            if (!engine::Physics::SphereCast(p, kProbeRadius, dir, hit, len + kCastMargin, mask) ||
                !hit.collider) {
                continue;
            }
            engine::SceneObject& object = hit.collider->sceneObject();
            if (OnNoDraw(object)) {
                if (object.name == kConverterNoDraw) continue;
                // This ends the whole search: later segments and the final colouring are skipped.
                // The flag makes TestWirables leave the NoPower state alone.
                _noDrawCrossed = true;
                wireState = WireState::NoPower;
                return;
            }
            Connect(object.GetInChildren<Wireable>(), hit.point);
        }

        for (WireDrawing* other : considered) {
            // Only finished wires that already have a colour are linked, so a wire cannot draw
            // power from one that has none.
            if (other == this || !other->completed || other->powerType == PowerType::None) continue;
            bool crossed = false;
            for (const auto& theirs : other->lines) {
                auto found = DrawingUtilities::FindIntersectionPoints2D(*line, *theirs, true);
                if (!found || found->empty()) continue;
                intersections.insert(intersections.end(), found->begin(), found->end());
                crossed = true;
            }
            if (!crossed) continue;
            // Two strokes crossing the same wire list it twice here, which the readers of this
            // list tolerate; the other wire's list is kept free of repeats.
            connectedWires.emplace_back(*other);
            if (!Holds(other->connectedWires, this)) other->connectedWires.emplace_back(*this);
        }
    }
    ColourFromWires(false);
}

void WireDrawing::ColourFromWires(bool makeStable) {
    for (const auto& wire : connectedWires) {
        // The first coloured wire sets the colour and the rest must agree: Green then Red leaves
        // powerType Green and the state Crossed.
        if (!wire || wire->powerType == PowerType::None) continue;
        if (powerType == PowerType::None) {
            powerType = wire->powerType;
            if (makeStable) wireState = WireState::Stable;
        } else if (wire->powerType != powerType) {
            wireState = WireState::Crossed;
        }
    }
}

void WireDrawing::TestWirables() {
    // firstPass stays false here, so PowerStep judges the wire without the first pass.
    if (_noDrawCrossed) return;
    if (wireState != WireState::Crossed) {
        // A wire needs somewhere to lead. One source with one converter box passes, as do two
        // converter boxes, but a single converter box with no source, consumer or wire does not.
        if (connectedWires.empty() && connectedInputs.empty() &&
            (connectedConverters.empty() || (connectedOutputs.empty() && connectedConverters.size() == 1))) {
            wireState = WireState::NoInputs;
        }
        auto take = [&](const Wireable& box) {
            if (powerType == PowerType::None) {
                powerType = box.powerType;
            } else if (box.powerType != powerType) {
                wireState = WireState::Crossed;
            }
        };
        for (const auto& box : connectedOutputs) {
            if (Live(box)) take(*box);
        }
        for (const auto& box : connectedConverters) {
            // Only converter boxes on the output side give a colour; those on the input side are
            // compared with it below.
            if (Live(box) && !box->input && box->powerType != PowerType::None) take(*box);
        }
        // Consumers are compared only once every source has spoken, so the result does not depend
        // on the order in which boxes were touched.
        if (powerType != PowerType::None && wireState == WireState::Stable) {
            for (const auto* list : {&connectedInputs, &connectedConverters}) {
                for (const auto& box : *list) {
                    if (Live(box) && box->powerType != powerType) wireState = WireState::Crossed;
                }
            }
        } else if (powerType == PowerType::None && wireState == WireState::Stable) {
            wireState = WireState::NoPower;
        }
    }
    // A crossed wire skips the first pass, so it passes no power to converters before it dies.
    firstPass = wireState != WireState::Crossed;
}

// --- the power machine ----------------------------------------------------------------------------

void WireDrawing::OnFrame() {
    WorldDrawing::OnFrame();
    if (completed) PowerStep();
}

// Does at most one stage a frame. The first pass and a recheck each use up their frame, which lets
// boxes and other wires react before this wire is judged again.
void WireDrawing::PowerStep() {
    if (firstPass) {
        FirstPass();
        return;
    }
    if (needConverterRecheck) {
        ConverterRecheck();
        return;
    }
    if (destroying) return;
    if (wireState == WireState::NoPower && !connectedConverters.empty()) {
        // One converter box allows two rechecks: the count goes 0, 1, 2, and at 2 the flag is no
        // longer raised. Each try takes two steps, one to raise the flag and one to recheck.
        if (converterRechecks < static_cast<int>(connectedConverters.size()) + 1) needConverterRecheck = true;
        // A clash has just set Crossed, and clearing the flag lets the wire die in this same step.
        if (!ColourFromOutputConverters()) needConverterRecheck = false;
        if (needConverterRecheck) return;
    }
    // Tested before powerActivated so that a lit wire also dies once a neighbour or box has marked
    // it Crossed.
    if (wireState != WireState::Stable) {
        DestroyWire();
        return;
    }
    if (!powerActivated) Activate();
}

// Feeds matching converter boxes on the input side ahead of Activate. Input turns each one's
// partner into an output, so a wire waiting on the partner can find its colour in its own
// rechecks.
bool WireDrawing::FirstPass() {
    firstPass = false;
    if (wireState == WireState::NoPower && (!connectedInputs.empty() || !connectedConverters.empty())) {
        ColourFromWires(true);
    }
    if (wireState != WireState::Stable) return false;
    for (const auto& box : connectedConverters) {
        if (!Live(box) || !box->input) continue;
        if (box->powerType == powerType) {
            box->Input(powerType);
        } else {
            wireState = WireState::Crossed;
        }
    }
    return true;
}

bool WireDrawing::ColourFromOutputConverters() {
    for (const auto& box : connectedConverters) {
        if (!Live(box) || box->input) continue;
        if (powerType != PowerType::None && powerType != box->powerType) {
            wireState = WireState::Crossed;
            return false;
        }
        if (powerType == PowerType::None && box->powerType != PowerType::None) {
            powerType = box->powerType;
            // NoInputs here means that the colour is known but no consumer has been matched yet;
            // ConverterRecheck looks for one.
            wireState = WireState::NoInputs;
        }
    }
    return true;
}

// Uses up one try. When no live consumer turns up in either list the state stays NoInputs, and the
// next PowerStep destroys the wire.
bool WireDrawing::ConverterRecheck() {
    needConverterRecheck = false;
    ++converterRechecks;
    if (wireState == WireState::NoPower) ColourFromOutputConverters();
    if (wireState != WireState::NoInputs) return false;
    // A later match turns an earlier clash back into Stable: each list is read on its own.
    for (const auto* list : {&connectedConverters, &connectedInputs}) {
        for (const auto& box : *list) {
            if (!Live(box) || (list == &connectedConverters && !box->input)) continue;
            if (box->powerType == powerType) {
                wireState = WireState::Stable;
            } else {
                wireState = WireState::Crossed;
                break;
            }
        }
    }
    return true;
}

void WireDrawing::Activate() {
    // Set so that PowerStep lights the wire once; later frames only watch wireState.
    powerActivated = true;
    materialOverride =
        engine::Material::Create("Shaders/BlackLine", Constants::GetColorFromPowerType(powerType));
    for (const auto& box : connectedInputs) {
        if (Live(box)) box->Input(powerType);
    }
    for (const auto& box : connectedConverters) {
        if (Live(box) && box->input) box->Input(powerType);
    }
    for (const auto& box : connectedOutputs) {
        if (Live(box)) box->Input(powerType);
    }
    // Comes after the Input calls because they can flip a partner on this same wire to the output
    // side. Boxes that are already on are passed over, so their hook does not run again.
    for (const auto& box : connectedConverters) {
        if (!Live(box) || box->powerType == PowerType::None || box->activated) continue;
        box->activated = true;
        box->OnOutputActivated();
    }
}

// --- death ----------------------------------------------------------------------------------------

void WireDrawing::DestroyWire() {
    // The caller must have moved wireState off Stable: Test keeps a box on while any of its wires
    // is Stable, and this wire is still in the box's list.
    const bool crossed = wireState == WireState::Crossed;
    if (crossed) {
        materialOverride.reset();
        // Neighbours are only marked here; each one dies in its own PowerStep and passes the clash
        // on from there.
        for (const auto& wire : connectedWires) {
            if (wire) wire->wireState = WireState::Crossed;
        }
        // With ten points the first six spark, and crossings among the wire's own strokes come
        // first in the list.
        const size_t sparks = std::min(intersections.size(), kMaxSparks);
        for (size_t i = 0; i < sparks; ++i) MakeSparks(intersections[i]);
    }
    for (const auto* list : {&connectedOutputs, &connectedInputs, &connectedConverters}) {
        // A copy: a re-test may take further wires down, and they may touch these lists' boxes.
        const auto boxes = *list;
        for (const auto& box : boxes) {
            if (Live(box)) box->Test(crossed, false);
        }
    }
    // A stroke already given its death keeps it, rather than start over.
    for (const auto& line : lines) {
        if (line->dying || line->dead) continue;
        line->Die(LineDeaths::Jaggy, OlvexColors::Brown, kDeathTime, kDeathModifier, std::nullopt);
    }
    // From here on PowerStep returns before it could destroy the wire again.
    destroying = true;
}

void WireDrawing::MakeSparks(engine::Vector3 point) {
    DrawingManager* manager = DrawingManager::instance.get();
    if (!manager || manager->wireSparksObject.empty()) return;
    engine::SceneObject* sparks = world().Instantiate(manager->wireSparksObject, &transform());
    // The sparks hang under the wire, so their position is set after they are parented.
    if (sparks) sparks->transform().SetPosition(point);
}

void WireDrawing::Remove() {
    WorldDrawing::Remove();
    Publish(*this, "destroyed");
}

void WireDrawing::LoadFromPointList(const std::vector<engine::Vector3>& points) {
    if (points.empty()) {
        engine::Log::Warning(sceneObject().name + " was given no points to build a wire from");
        return;
    }
    if (!CreateNewLine(false)) return;
    const auto local = [&](const engine::Vector3& p) { return transform().InverseTransformPoint(p); };
    // Three points make one single point and two segments. A lone point leaves a stroke with no
    // segment added.
    _currentLine->AddSinglePoint(local(points.front()));
    for (size_t i = 1; i < points.size(); ++i)
        _currentLine->AddSegment(local(points[i - 1]), local(points[i]));
    CompleteCurrentLine();
    Complete();
}

}  // namespace game
