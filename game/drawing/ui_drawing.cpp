/*
 * Turns a saved record into strokes and shows them each frame. OnStart picks the record and hands
 * it to LoadDrawing, which replaces `lines`, measures them and calls MatchBounds when there is a
 * rig or the drawing is a stickman. The strokes are built with the shader found in OnCreate, so
 * loading has to come after it.
 */
#include "game/drawing/ui_drawing.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/shader.hpp"
#include "game/core/extensions.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/geometry/line.hpp"

namespace game {

void UIDrawing::OnCreate() { _lineShader = engine::Shader::Find("Shaders/BlackLine"); }

void UIDrawing::OnStart() {
    Drawing::OnStart();
    if (!loadDrawingOnStart) return;
    SaveGameManager& saves = SaveGameManager::instance();
    DrawingData record;
    if (loadSelected) {
        saves.GetSelectedData(record, drawingTypeToLoad);
    } else {
        record = saves.GetData(drawingTypeToLoad, indexToLoad);
    }
    // Strokes are fitted upright; the preview's own turn is put back afterwards.
    _initRot = transform().rotation();
    transform().SetRotation(engine::Quat::Identity());
    LoadDrawing(record, false);
    transform().SetRotation(_initRot);
}

void UIDrawing::OnFrame() {
    for (const auto& line : lines) {
        line->Update();
        DrawMesh(*line, line->material);  // menus never tint their drawings
    }
}

bool UIDrawing::LoadDrawing(const DrawingData& drawingData, bool /*skipComplete*/) {
    // A record with no stroke list leaves the current strokes as they were; an empty list clears
    // them and still returns true.
    if (!drawingData.lines) return false;
    lines.clear();
    for (const LineData& ld : *drawingData.lines) {
        if (!ld.points || ld.points->empty() || !Line::RecordInBounds(ld)) continue;
        const engine::Color color(ld.color.w, ld.color.x, ld.color.y, ld.color.z);
        auto line = std::make_shared<Line>(_lineShader, color, ld.thickness, LineMeshType::XY, transform());
        _currentLine = line;
        if (distortion) line->distortion = distortion;
        lines.push_back(line);
        line->AddSinglePoint(Extensions::ToVector3(ld.points->front()));
        line->LoadLineData(ld);
        line->Complete();
    }
    // MatchBounds works from width, height, xMin and yMin, so the extents are taken first, over
    // all the strokes together.
    FindExtents();
    if (distortion || drawingData.type == DrawingType::Stickman) MatchBounds(true);
    if (distortion && distortion->animator) distortion->animator->SetTrigger("Done");
    return true;
}

void UIDrawing::MatchBounds(bool normalizeScale) {
    const engine::Vector3 position = transform().position();
    for (const auto& line : lines)
        line->Stretch(position.x, position.y, width, height, xMin, yMin, normalizeScale);
    if (!distortion) return;
    // The two ratios are brought to a vector of length 1, which keeps their proportion but not
    // their size: width 4 on topWidth 2 and height 3 on leftHeight 2 give (2, 1.5), then (0.8,
    // 0.6). z goes in as 0 to stay out of that length and becomes 1 afterwards, so depth is not
    // flattened.
    engine::Vector3 scale =
        engine::Normalized(engine::Vector3(width / distortion->topWidth, height / distortion->leftHeight, 0));
    scale.z = 1;
    transform().SetLocalScale(scale);
    // From here on the extents describe the rig; the stretch and the scale above still needed the
    // drawing's own.
    xMin = distortion->TLold.x;
    yMax = distortion->TLold.y;
    xMax = distortion->BRold.x;
    yMin = distortion->BRold.y;
    width = distortion->topWidth;
    height = distortion->leftHeight;
}

void UIDrawing::SetDeath(DamageSource damageSource) {
    for (const auto& line : lines) {
        line->loopDeath = true;
        line->SetDeath(damageSource);
    }
}

void UIDrawing::DescribeFields(engine::Fields<UIDrawing> f) {
    f.add("loadDrawingOnStart", &UIDrawing::loadDrawingOnStart)
        .add("drawingTypeToLoad", &UIDrawing::drawingTypeToLoad);
    f.add("loadSelected", &UIDrawing::loadSelected).add("distortion", &UIDrawing::distortion);
}

}  // namespace game
