/*
 * Draws frost strokes and, wherever they pass near water, records a second set of flat water lines
 * beside them. Complete ices the receivers seen behind the frost, raises steam on ink and starts a
 * fade that UpdateLines carries on. When the fade ends the frost strokes are dropped and only the
 * water lines stay, drawn into the liquid mask layer. Those are also what GetDrawingData saves and
 * LoadDrawing restores. Liquids is asked to update its bounds after each stroke once there is a
 * water line, and again after the fade.
 */
#include "game/drawn_items/ice/ice_drawing.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/math/geometry.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/extensions.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/ice/iceable_bounds.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kThickness = 0.5f;
// Gaps between two samples longer than this (squared) are also tested at their middle.
constexpr float kLongGapSqr = 1;
// The mask is read again this long after a stroke ends, once the water line has been painted.
constexpr float kStrokeReReadShare = 0.75f;
constexpr float kFadeReReadDelay = 0.5f;

Liquids* TheLiquids() { return Liquids::instance.get(); }
}  // namespace

void IceDrawing::OnCreate() {
    WorldDrawing::OnCreate();
    drawingType = DrawingType::Ice;
    SetColor(OlvexColors::BlizzardBlue);
    _clearColor = _lineColor;
    // The same colour with zero alpha, so the fade changes only the opacity.
    _clearColor.a = 0;
    materialOverride = std::make_shared<engine::Material>(_lineShader);
    materialOverride->SetColor(_lineColor);
    splitMode = DrawingSplitMode::None;
    thickness = kThickness;
    // NoDraw is in the mask so that the ray stops there and GetNewPoint can refuse the point; left
    // out, the ray would go on to the terrain behind.
    _layerMask = engine::LayerMask(LayerMaskConstants::Terrain | LayerMaskConstants::NoDraw);
    waterMaterial = std::make_shared<engine::Material>(_lineShader);
    waterMaterial->SetColor(waterMaskColor);
    sceneObject().layer = LayerConstants::DrawOnTop;
}

engine::Ref<Drawing> IceDrawing::NewDrawingOfThisType() {
    return engine::Ref<Drawing>(world().CreateObject("ice").Add<IceDrawing>());
}

// --- sampling ------------------------------------------------------------------------------------------

bool IceDrawing::GetNewPoint() {
    // On false _inputPoint keeps its earlier value. If the ray hits nothing, the sample falls back
    // to a point taken from the camera at depth 0.
    if (!mainCamera) return false;
    const Vector2 screen = world().system<engine::Input>().pointerPosition();
    const engine::Ray ray = mainCamera->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    Vector3 point;
    if (engine::Physics::Raycast(ray, hit, kRayLength, _layerMask)) {
        if (hit.collider && hit.collider->sceneObject().layer == LayerConstants::NoDraw) return false;
        point = hit.point;
    } else {
        point = mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    }
    _inputPoint = transform().InverseTransformPoint(point);
    return true;
}

void IceDrawing::DrawNewLine() {
    Liquids* liquids = TheLiquids();
    const Vector2 screen = world().system<engine::Input>().pointerPosition();
    // The water test waits until the pointer has moved _minWaterDelta on screen; with no earlier
    // position it runs at once.
    const bool moved = !_lastScreenInput || engine::Distance(*_lastScreenInput, screen) >= _minWaterDelta;
    if (liquids && moved &&
        liquids->IsAdjacentToWater(transform().TransformPoint(_inputPoint), kWaterReach)) {
        if (!_waterLineStarted) {
            // The first sample near water is put in as a single point, because there may be no
            // previous point to make a segment from.
            CreateNewWaterLine();
            _currentWaterLine->AddSinglePoint(_inputPoint);
        }
        // The water line is never closed off: a later stroke joins its near-water part to it.
        if (_lastInputPoint) _currentWaterLine->AddSegment(*_lastInputPoint, _inputPoint);
    }
    Drawing::DrawNewLine();
}

// The list is what gets drawn and saved, while _currentWaterLine marks the one that receives
// points. The colour given here is not the one shown, since DrawWaterLines uses waterMaterial, but
// it is the one GetDrawingData stores.
void IceDrawing::CreateNewWaterLine() {
    _waterLineStarted = true;
    auto line =
        std::make_shared<Line>(_lineShader, _lineColor, _waterLineThickness, LineMeshType::XZ, transform());
    line->zIndex = _zIndex;
    _waterLines.push_back(line);
    _currentWaterLine = std::move(line);
}

void IceDrawing::CompleteCurrentLine() {
    Drawing::CompleteCurrentLine();
    if (!_currentWaterLine) return;
    _currentWaterLine->Complete();
    // The delay is a share of the fade time: a _fadeTime of 2 would give 1.5 seconds.
    if (Liquids* liquids = TheLiquids()) liquids->RequestBoundsUpdate(_fadeTime * kStrokeReReadShare, false);
}

// --- completion ----------------------------------------------------------------------------------------

void IceDrawing::Complete() {
    Drawing::Complete();
    sceneObject().layer = LayerConstants::Default;
    for (const auto& water : _waterLines) water->MakeJaggy(_waterLineThickness / 3);
    const DrawingManager* manager = DrawingManager::instance.get();
    if (!_waterLines.empty() && manager && manager->iceFreezeSound) {
        engine::AudioSource::PlayClipAtPoint(manager->iceFreezeSound, transform().position());
    }
    _fadingIn = true;
    _fadeCounter = 0;
    if (!_waterLines.empty()) engine::Log::Info("Frost froze a band of ice over the water");
    // A restored drawing has water lines but no frost strokes, so this call and the next find
    // nothing to do: loading a room ices no receiver and raises no steam again.
    FreezeReceivers();
    RaiseSteam();
}

// Rays go from the camera through the strokes' screen positions, so a receiver counts as covered
// when it lies under the frost as the viewer sees it, at whatever depth. The camera is used
// unchecked; FreezeReceivers tests it first.
std::vector<engine::Ray> IceDrawing::CoverRays() const {
    // The same rays serve every receiver, so they are cast once.
    std::vector<engine::Ray> rays;
    const auto rayThrough = [&](const Vector3& p) {
        const Vector3 s = mainCamera->WorldToScreenPoint(p);
        rays.push_back(mainCamera->ScreenPointToRay({s.x, s.y}));
    };
    for (const auto& line : lines) {
        const auto& points = line->abstractPoints;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vector3 p = transform().TransformPoint(points[i]);
            rayThrough(p);
            if (i + 1 < points.size()) {
                const Vector3 next = transform().TransformPoint(points[i + 1]);
                // Only one extra ray is added per gap: points 1.5 apart (2.25 squared) get one at
                // 0.75, points 0.8 apart (0.64) get none.
                if (engine::SqrMagnitude(next - p) > kLongGapSqr) rayThrough((p + next) * 0.5f);
            }
        }
    }
    return rays;
}

void IceDrawing::FreezeReceivers() {
    if (!mainCamera || lines.empty()) return;
    const std::array<engine::Plane, 6> view = engine::CalculateFrustumPlanes(*mainCamera);
    std::vector<engine::Ray> rays;
    bool raysMade = false;
    for (IceableBounds* receiver : world().FindObjectsOfType<IceableBounds>()) {
        if (!receiver->collider) continue;
        const engine::Bounds bounds = receiver->collider->bounds();
        if (!engine::TestPlanesAABB(view, bounds)) continue;
        // Rays are built at the first receiver in view, so a scene without one costs no projection
        // work.
        if (!raysMade) {
            rays = CoverRays();
            raysMade = true;
        }
        // The test is against the collider's bounding box, so frost just beside a round or slanted
        // shape can still ice it.
        const bool covered = std::any_of(rays.begin(), rays.end(),
                                         [&](const engine::Ray& r) { return bounds.IntersectRay(r); });
        if (!covered) continue;
        engine::Log::Info("Frost iced " + receiver->name());
        receiver->OnIced();
    }
}

void IceDrawing::RaiseSteam() {
    Liquids* liquids = TheLiquids();
    const DrawingManager* manager = DrawingManager::instance.get();
    if (!liquids) return;
    // Kept across strokes and measured from the latest puff only, so a stroke that returns to an
    // older spot can steam there again.
    std::optional<Vector3> lastSteam;
    for (const auto& line : lines) {
        for (const Vector3& local : line->abstractPoints) {
            const Vector3 p = transform().TransformPoint(local);
            if (lastSteam && engine::Distance(p, *lastSteam) <= kSteamSpacing) continue;
            if (!liquids->IsInk(p, kInkTolerance)) continue;
            if (!lastSteam) engine::Log::Info("Frost steams on the ink");
            // Set even when no steam template exists, which keeps the spacing and the single log
            // entry the same.
            lastSteam = p;
            if (!manager || manager->iceSteamObject.empty()) continue;
            if (engine::SceneObject* puff =
                    world().Instantiate(manager->iceSteamObject, p, engine::Quat::Identity(), &transform())) {
                // Collected so that EndFade can remove the puffs together with the frost.
                _destroyOnFade.emplace_back(puff);
            }
        }
    }
}

// --- every frame ---------------------------------------------------------------------------------------

void IceDrawing::UpdateLines() {
    if (completed && _fadingIn) {
        if (_fadeCounter < _fadeTime) {
            _fadeCounter += time().deltaTime();
            // The blend takes the elapsed seconds: both colours arrive after one second and hold.
            materialOverride->SetColor(engine::Lerp(_lineColor, _clearColor, _fadeCounter));
            waterMaterial->SetColor(engine::Lerp(waterMaskColor, iceMaskColor, _fadeCounter));
        } else {
            // Runs before the base call below, so the frost strokes are already gone from this
            // frame's drawing.
            EndFade();
        }
    }
    if (completed) DrawWaterLines();
    Drawing::UpdateLines();
    // Set after the base call so that this answer stands: water lines keep the drawing alive once
    // its frost is cleared, while frost that met no water is removed.
    destroy = _waterLines.empty() && lines.empty();
}

void IceDrawing::EndFade() {
    if (Liquids* liquids = TheLiquids()) liquids->RequestBoundsUpdate(kFadeReReadDelay, false);
    _fadingIn = false;
    lines.clear();
    // This pointer shares the last stroke and would keep it alive after the list is cleared.
    _currentLine.reset();
    for (auto& puff : _destroyOnFade) {
        // A puff may have ended by itself, in which case its handle is empty.
        if (puff) world().Destroy(puff.get());
    }
    _destroyOnFade.clear();
}

void IceDrawing::DrawWaterLines() {
    auto& graphics = world().system<engine::Graphics>();
    for (const auto& water : _waterLines) {
        water->Update();
        if (water->dead) _waterLinesToRemove.push_back(water);
        if (water->mesh) {
            // All water lines share one material, so the fade recolours them together. A line that
            // died this frame is drawn once more before it is erased.
            graphics.DrawMesh(water->mesh, transform().localToWorldMatrix(), waterMaterial,
                              LayerConstants::LiquidMask);
        }
    }
    for (const auto& dead : _waterLinesToRemove) std::erase(_waterLines, dead);
    _waterLinesToRemove.clear();
}

// --- records -------------------------------------------------------------------------------------------

DrawingData IceDrawing::GetDrawingData() {
    // One reading of the clock serves both the drawing and the record, so the two stamps agree.
    const DateTime now = DateTime::UtcNow();
    lastModified = now;
    DrawingData data;
    data.type = DrawingType::Ice;
    data.name = sceneObject().name;
    data.lines.emplace();
    // Only water lines are stored. Frost that touched no water gives an empty list, which
    // LoadDrawing later refuses.
    data.lines->reserve(_waterLines.size());
    for (const auto& water : _waterLines) {
        LineData ld;
        ld.simplified = water->simplified;
        const engine::Color c = water->material->color();
        ld.color = Vector4Data(c.r, c.g, c.b, c.a);
        ld.thickness = water->thickness();
        ld.points.emplace();
        ld.points->reserve(water->abstractPoints.size());
        for (const Vector3& p : water->abstractPoints) ld.points->push_back(Extensions::ToVector3Data(p));
        ld.zIndex = water->zIndex;
        data.lines->push_back(std::move(ld));
    }
    data.lastModified = now;
    return data;
}

bool IceDrawing::LoadDrawing(const DrawingData& drawingData, bool skipComplete) {
    // Splitting is off for the whole load, including the Complete call; both exits put the old
    // mode back.
    const DrawingSplitMode split = splitMode;
    splitMode = DrawingSplitMode::None;
    const bool hasLines = drawingData.lines && !drawingData.lines->empty();
    if (hasLines) {
        lines.clear();
        if (drawingData.name) sceneObject().name = *drawingData.name;
        for (const LineData& ld : *drawingData.lines) {
            // Saved rooms are outside input: the same checks as every other restored stroke.
            if (!ld.points || ld.points->empty() || !Line::RecordInBounds(ld)) continue;
            CreateNewWaterLine();
            if (ld.points->size() > kMaxStrokePoints) {
                // An overlong stroke is shortened to its first kMaxStrokePoints points instead of
                // being dropped. The copy starts without points, so the full list is not
                // duplicated first.
                LineData cut{ld.simplified, ld.color, ld.thickness, std::nullopt, ld.zIndex};
                cut.points.emplace(ld.points->begin(), ld.points->begin() + kMaxStrokePoints);
                _currentWaterLine->LoadLineData(cut);
            } else {
                _currentWaterLine->LoadLineData(ld);
            }
            _currentWaterLine->Complete();
        }
    }
    // One usable stroke is enough for success; skipped ones are not reported.
    if (!_waterLines.empty()) {
        // New strokes continue one above the last restored one: a saved zIndex of 4 gives 5.
        _zIndex = _waterLines.back()->zIndex + 1;
        if (!skipComplete) Complete();
        splitMode = split;
        return true;
    }
    const std::string who = sceneObject().name + " " + std::to_string(sceneObject().instanceId());
    engine::Log::Warning(who + (hasLines ? " could not create lines from drawingData"
                                         : " attempted to load drawingData with no lines"));
    // Marked completed without calling Complete, so no sound or fade starts; with both stroke
    // lists empty, UpdateLines then flags the drawing for removal.
    completed = true;
    splitMode = split;
    return false;
}

}  // namespace game
