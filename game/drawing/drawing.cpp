#include "game/drawing/drawing.hpp"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/shader.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/extensions.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/combined_mesh.hpp"
#include "game/drawing/geometry/drawing_utilities.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/interface/ui_sound_controller.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

void PlayErrorSound() {
    if (UISoundController::instance) UISoundController::instance->PlayErrorSound(0);
}

DrawingManager* Manager() { return DrawingManager::instance.get(); }

bool PrimaryPointerWentDown(const engine::Input& input) {
    return std::any_of(input.touches().begin(), input.touches().end(), [](const engine::Touch& t) {
        return t.fingerId == 0 && t.phase == engine::TouchPhase::Began;
    });
}

}  // namespace

Drawing::Drawing() : _lineColor(OlvexColors::DarkGray) {}

Drawing::~Drawing() = default;

// --- life cycle -------------------------------------------------------------------------------------

void Drawing::OnCreate() {
    mainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    _lineShader = engine::Shader::Find("Shaders/BlackLine");
}

void Drawing::OnStart() {
    if (!mainCamera) StartRoutine(FindCameraAtEndOfFrame());
}

engine::Routine Drawing::FindCameraAtEndOfFrame() {
    co_await engine::EndOfFrame();
    mainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
}

void Drawing::OnFrame() {
    HandleInput();
    UpdateLines();
}

// --- input ------------------------------------------------------------------------------------------

void Drawing::HandleInput() {
    if (completed) {
        if (destroy) Remove();
        return;
    }
    const engine::Input& input = world().system<engine::Input>();
    if (_maxVertsReached) {
        if (PrimaryPointerWentDown(input)) PlayErrorSound();
        return;
    }
    // A press on an interface element that takes touches draws nothing; other interface art does not block.
    const engine::UISystem* ui = world().findSystem<engine::UISystem>();
    const bool overUI = ui && ui->Raycast(input.pointerPosition()) != nullptr;
    if (input.pointerHeld() && !overUI && GetNewPoint()) {
        DrawNewLine();
    } else if (_drawingStarted && _currentLine && !_currentLine->complete) {
        if (auto* m = Manager()) m->PlayLineEndSound();
        CompleteCurrentLine();
        if (auto* m = Manager()) m->ShowDrawControls();
    }
}

void Drawing::DrawNewLine() {
    const Vector2 screen = world().system<engine::Input>().pointerPosition();
    if (_lastScreenInput && engine::Distance(*_lastScreenInput, screen) < _minDrawDelta) return;
    if (!_lineStarted) {
        if (!CreateNewLine(true)) {
            PlayErrorSound();
            return;
        }
        if (auto* m = Manager()) {
            if (m->drawingNoise) m->drawingNoise->Play();
            m->HideDrawControls();
        }
        _currentLine->AddSinglePoint(_inputPoint);
    }
    if (_lastInputPoint) _currentLine->AddSegment(*_lastInputPoint, _inputPoint);
    _lastInputPoint = _inputPoint;
    if (auto* m = Manager(); m && m->drawParticles) m->drawParticles->transform().SetPosition(_inputPoint);
    _lastScreenInput = screen;
}

bool Drawing::GetNewPoint() {
    // Without a camera there is no way to place the pointer in the world yet.
    if (!mainCamera) return false;
    const Vector2 screen = world().system<engine::Input>().pointerPosition();
    const float d = -mainCamera->transform().position().z - zSpacing * static_cast<float>(_zIndex);
    Vector3 worldPoint = mainCamera->ScreenToWorldPoint(Vector3(screen.x, screen.y, d));
    _inputPoint = transform().InverseTransformPoint(worldPoint);
    return true;
}

// --- strokes ----------------------------------------------------------------------------------------

bool Drawing::TooManyVerts() {
    int sum = 0;
    for (const auto& line : lines) sum += line->mesh ? line->mesh->vertexCount() : 0;
    _maxVertsReached = sum > kMaxVerts;
    return _maxVertsReached;
}

bool Drawing::CreateNewLine(bool /*showUI*/) {
    if (TooManyVerts()) return false;
    _lineStarted = true;
    auto line = std::make_shared<Line>(_lineShader, _lineColor, thickness, _lineMeshType, transform());
    line->zIndex = _zIndex;
    _currentLine = line;
    lines.push_back(std::move(line));
    _drawingStarted = true;
    return true;
}

void Drawing::CompleteCurrentLine() {
    if (_currentLine) _currentLine->Complete();
    _lineStarted = false;
    _lastInputPoint.reset();
    _lastScreenInput.reset();
}

void Drawing::SetColor(const engine::Color& color) {
    if (engine::Approximately(color, _lineColor)) return;
    if (!lines.empty()) {
        engine::Color last = lines.back()->material->color();
        if (engine::Approximately(_lineColor, last)) {
            _zIndex += 1;
        } else if (engine::Approximately(last, color)) {
            _zIndex -= 1;
        }
    }
    _lineColor = color;
}

UndoResult Drawing::Undo() {
    if (lines.empty()) return UndoResult::UndoFailed;
    engine::Color removed = lines.back()->material->color();
    lines.pop_back();
    if (lines.empty()) {
        _zIndex = 1;
        _drawingStarted = false;
        TooManyVerts();
        return UndoResult::FinalLineRemoved;
    }
    if (!engine::Approximately(removed, lines.back()->material->color())) _zIndex = lines.back()->zIndex + 1;
    TooManyVerts();
    return UndoResult::LineRemoved;
}

void Drawing::DrawMesh(const DrawingMesh& drawingMesh) {
    DrawMesh(drawingMesh, materialOverride ? materialOverride : drawingMesh.material);
}

void Drawing::DrawMesh(const DrawingMesh& drawingMesh, const std::shared_ptr<engine::Material>& material) {
    if (!drawingMesh.mesh) return;
    world().system<engine::Graphics>().DrawMesh(drawingMesh.mesh, transform().localToWorldMatrix(), material,
                                                sceneObject().layer);
}

void Drawing::UpdateLines() {
    if (useCombinedMesh && combinedMesh) {
        combinedMesh->Update();
        DrawMesh(*combinedMesh);
    } else {
        for (const auto& line : lines) {
            line->Update();
            if (line->dead) _linesToRemove.push_back(line);
            DrawMesh(*line);  // a stroke found dead is still drawn this frame
        }
    }
    for (const auto& dead : _linesToRemove) std::erase(lines, dead);
    _linesToRemove.clear();
    destroy = (useCombinedMesh && combinedMesh) ? combinedMesh->dead : lines.empty();
    drawn = true;
}

void Drawing::FindExtents() {
    bool first = true;
    for (const auto& line : lines) {
        if (!line->mesh || line->mesh->vertices().empty()) continue;
        if (first) {
            const Vector3& v = line->mesh->vertices().front();
            xMin = xMax = v.x;
            yMin = yMax = v.y;
            zMin = zMax = v.z;
            first = false;
        }
        const engine::Bounds& b = line->mesh->bounds();
        xMin = std::min(xMin, b.min().x);
        yMin = std::min(yMin, b.min().y);
        zMin = std::min(zMin, b.min().z);
        xMax = std::max(xMax, b.max().x);
        yMax = std::max(yMax, b.max().y);
        zMax = std::max(zMax, b.max().z);
    }
    if (!first) {
        width = xMax - xMin;
        height = yMax - yMin;
        depth = zMax - zMin;
    }
    if (height == 0) height = 0.001f;
    if (width == 0) width = 0.001f;
    if (depth == 0) depth = 0.001f;
    center = Vector3(xMin + width / 2, yMin + height / 2, zMin + depth / 2);
}

void Drawing::Remove() {
    lines.clear();
    world().Destroy(&sceneObject());
}

void Drawing::LineFromData() {}

// --- records ----------------------------------------------------------------------------------------

DrawingData Drawing::GetDrawingData() {
    const DateTime now = DateTime::UtcNow();
    lastModified = now;
    DrawingData data;
    data.type = drawingType;
    data.name = sceneObject().name;
    data.lines.emplace();
    data.lines->reserve(lines.size());
    for (const auto& line : lines) {
        LineData ld;
        ld.simplified = line->simplified;
        engine::Color c = line->material->color();
        ld.color = Vector4Data(c.r, c.g, c.b, c.a);
        ld.thickness = line->thickness();
        ld.points.emplace();
        ld.points->reserve(line->abstractPoints.size());
        for (const Vector3& p : line->abstractPoints) ld.points->push_back(Extensions::ToVector3Data(p));
        ld.zIndex = line->zIndex;
        data.lines->push_back(std::move(ld));
    }
    data.lastModified = now;
    return data;
}

bool Drawing::LoadDrawing(const DrawingData& drawingData, bool skipComplete) {
    const bool hasLines = drawingData.lines && !drawingData.lines->empty();
    if (hasLines) {
        lastModified = drawingData.lastModified;
        lines.clear();
        if (drawingData.name) sceneObject().name = *drawingData.name;
        for (const LineData& ld : *drawingData.lines) {
            if (!KeepsOwnLineLook()) {
                _lineColor = engine::Color(ld.color.w, ld.color.x, ld.color.y, ld.color.z);
                thickness = ld.thickness;
            }
            if (!ld.points || ld.points->empty() || !Line::RecordInBounds(ld)) continue;
            if (!CreateNewLine(false)) {
                // A record made under the cap stays under it; one that does not keeps what fitted.
                engine::Log::Warning(sceneObject().name + " " + std::to_string(sceneObject().instanceId()) +
                                     " reached the vertex cap while loading drawingData");
                break;
            }
            if (ld.points->size() > kMaxStrokePoints) {
                engine::Log::Warning(sceneObject().name + " " + std::to_string(sceneObject().instanceId()) +
                                     " cut a stroke of " + std::to_string(ld.points->size()) + " points to " +
                                     std::to_string(kMaxStrokePoints) + " while loading drawingData");
                LineData cut{ld.simplified, ld.color, ld.thickness, std::nullopt, ld.zIndex};
                cut.points.emplace(ld.points->begin(), ld.points->begin() + kMaxStrokePoints);
                _currentLine->LoadLineData(cut);
            } else {
                _currentLine->LoadLineData(ld);
            }
            LineFromData();
            CompleteCurrentLine();
        }
        if (!lines.empty()) {
            _zIndex = lines.back()->zIndex + 1;
            if (!skipComplete) Complete();
            return true;
        }
    }
    const std::string who = sceneObject().name + " " + std::to_string(sceneObject().instanceId());
    engine::Log::Warning(who + (hasLines ? " could not create lines from drawingData"
                                         : " attempted to load drawingData with no lines"));
    completed = true;
    return false;
}

// --- completion and splitting ------------------------------------------------------------------------

engine::Ref<Drawing> Drawing::NewDrawingOfThisType() {
    engine::SceneObject& piece = world().CreateObject("drawing");
    return engine::Ref<Drawing>(piece.Add<Drawing>());
}

void Drawing::Complete() {
    completed = true;
    if (!wasSplit) {
        switch (splitMode) {
            case DrawingSplitMode::None:
                break;
            case DrawingSplitMode::ByInteractable:
                SplitLinesByInteractable();
                break;
            case DrawingSplitMode::LineAABB:
                SplitLinesByAABB();
                break;
            case DrawingSplitMode::PerLine:
                SplitLinePerLine();
                break;
            case DrawingSplitMode::ByIntersection:
                SplitLinesByIntersection();
                break;
        }
    }
    // A split can leave nothing behind; a merged mesh needs at least one stroke.
    if (useCombinedMesh && !lines.empty()) combinedMesh = CombinedMesh::Get(*this, _lineShader, lines);
    FindExtents();
}

void Drawing::MoveLinesInto(Drawing& piece, const std::vector<std::shared_ptr<Line>>& moved, bool takeOut) {
    for (const auto& line : moved) {
        if (takeOut) std::erase(lines, line);
        // The stroke now belongs to the piece: its deaths centre on the piece, not on this drawing.
        line->SetOwner(piece.transform());
        piece.lines.push_back(line);
    }
}

void Drawing::SplitLinePerLine() {
    wasSplit = true;
    const auto all = lines;
    for (size_t i = 1; i < all.size(); ++i) {
        engine::Ref<Drawing> piece = NewDrawingOfThisType();
        piece->wasSplit = true;
        MoveLinesInto(*piece, {all[i]}, true);
        piece->Complete();
    }
}

void Drawing::SplitLinesByAABB() {
    wasSplit = true;
    std::vector<engine::Rect> rects;
    rects.reserve(lines.size());
    for (const auto& line : lines) {
        engine::Rect r = line->abstractBounds2d;
        // Left, bottom, then right and top of the already grown rectangle.
        float grow = r.width * 0.15f;
        r.x -= grow;
        r.width += grow;
        grow = r.height * 0.15f;
        r.y -= grow;
        r.height += grow;
        r.width += r.width * 0.15f;
        r.height += r.height * 0.15f;
        rects.push_back(r);
    }
    DrawingUtilities::MergeRectangles(rects);

    std::vector<std::vector<std::shared_ptr<Line>>> groups(rects.size());
    for (const auto& line : lines) {
        for (size_t k = 0; k < rects.size(); ++k) {
            if (rects[k].Overlaps(line->abstractBounds2d) || rects[k] == line->abstractBounds2d) {
                groups[k].push_back(line);
                break;
            }
        }
    }
    for (size_t k = 1; k < groups.size(); ++k) {
        if (groups[k].empty()) continue;
        engine::Ref<Drawing> piece = NewDrawingOfThisType();
        piece->wasSplit = true;
        piece->transform().SetParent(transform().parent(), true);
        MoveLinesInto(*piece, groups[k], true);
        piece->Complete();
    }
}

void Drawing::SplitLinesByInteractable() {
    wasSplit = true;
    std::vector<std::pair<engine::SceneObject*, std::vector<std::shared_ptr<Line>>>> groups;
    for (const auto& line : lines) {
        engine::SceneObject* target = line->interactionObject.get();
        if (!target || target == &sceneObject()) continue;
        auto it =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == target; });
        if (it == groups.end()) {
            groups.emplace_back(target, std::vector<std::shared_ptr<Line>>{line});
        } else {
            it->second.push_back(line);
        }
    }
    for (auto& [target, group] : groups) {
        engine::Ref<Drawing> piece = NewDrawingOfThisType();
        piece->transform().SetParent(&target->transform(), true);
        piece->wasSplit = true;
        MoveLinesInto(*piece, group, true);
        piece->Complete();
    }
    if (lines.empty()) Remove();
}

void Drawing::SplitLinesByIntersection() {
    wasSplit = true;
    const size_t n = lines.size();
    std::vector<std::vector<size_t>> groups(n);
    for (size_t i = 0; i < n; ++i) groups[i] = {i};
    auto contains = [](const std::vector<size_t>& g, size_t v) {
        return std::find(g.begin(), g.end(), v) != g.end();
    };
    auto appendUnique = [&](std::vector<size_t>& to, const std::vector<size_t>& from) {
        for (size_t v : from) {
            if (!contains(to, v)) to.push_back(v);
        }
    };
    // The passes run in exactly this order; strokes joined only through a chain found late may end
    // in different pieces, and the pieces' stroke order follows the groups.
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (!DrawingUtilities::Intesects2d(*lines[i], *lines[j], true)) continue;
            if (!groups[j].empty()) {
                appendUnique(groups[i], groups[j]);
                groups[j].clear();
            }
            for (size_t k = 0; k < i; ++k) {
                if (!groups[k].empty() && !groups[i].empty() &&
                    (contains(groups[k], i) || contains(groups[k], j))) {
                    appendUnique(groups[k], groups[i]);
                    groups[i].clear();
                }
            }
        }
    }
    for (const auto& group : groups) {
        if (group.empty()) continue;
        engine::Ref<Drawing> piece = NewDrawingOfThisType();
        piece->wasSplit = true;
        piece->transform().SetParent(transform().parent(), true);
        std::vector<std::shared_ptr<Line>> moved;
        moved.reserve(group.size());
        for (size_t index : group) moved.push_back(lines[index]);
        MoveLinesInto(*piece, moved, false);
        piece->Complete();
    }
    Remove();
}

}  // namespace game
