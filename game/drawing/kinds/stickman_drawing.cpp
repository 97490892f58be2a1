/*
 * Turns drawn strokes, or one textured picture, into the body of a stick figure. Both routes fit
 * the body to the rig's rest rectangle, set its scale, then let the owner adapt and fire the rig's
 * "Done" trigger. Only the stroke route searches for head, eyes, feet and hands. The steps depend
 * on order: the scale needs the drawn size, which fitting then overwrites with the rest size, and
 * the search needs the fitted box. After completion the attachment points follow the rig on each
 * frame.
 */
#include "game/drawing/kinds/stickman_drawing.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"
#include "game/drawing/geometry/combined_mesh.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/geometry/figure_finder.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

using engine::Vector3;

// Makes an empty child object at the drawing's origin; PlaceAttachments moves it once there is a
// rig to follow.
engine::Ref<engine::Transform> StickmanDrawing::Attachment(const char* name) {
    engine::SceneObject& point = world().CreateObject(name);
    point.transform().SetParent(&transform(), false);
    point.transform().SetLocalPosition({0, 0, 0});
    return engine::Ref<engine::Transform>(point.transform());
}

void StickmanDrawing::OnCreate() {
    CanvasDrawing::OnCreate();
    rightHandWorld = Attachment("Right Hand");
    leftHandWorld = Attachment("Left Hand");
    rightFootWorld = Attachment("Right Foot");
    leftFootWorld = Attachment("Left Foot");
    rightEyeWorld = Attachment("Right Eye");
    leftEyeWorld = Attachment("Left Eye");
    centerWorld = Attachment("Center");
    headWorld = Attachment("Head");
}

void StickmanDrawing::OnStart() {
    CanvasDrawing::OnStart();
    // A friend keeps its type; whatever else the type was, it becomes Stickman here.
    if (drawingType == DrawingType::Friend) {
        _lineColor = OlvexColors::Blue;
    } else {
        drawingType = DrawingType::Stickman;
        _lineColor = OlvexColors::Orange;
    }
}

void StickmanDrawing::OnFrame() {
    CanvasDrawing::OnFrame();
    // Before completion the features are not yet found, and without a rig there is nothing to
    // follow.
    if (completed && distortion) PlaceAttachments();
}

bool StickmanDrawing::LoadDrawing(const DrawingData& drawingData, bool skipComplete) {
    // An earlier completion may have left the body leaning back, so loading starts from an upright
    // one.
    transform().SetLocalRotation(engine::Quat::Identity());
    return CanvasDrawing::LoadDrawing(drawingData, skipComplete);
}

void StickmanDrawing::Complete() {
    // Merging is held off while the base completes, because MatchBounds still has to stretch the
    // separate strokes; the combined mesh is then made from the fitted ones.
    const bool merged = useCombinedMesh;
    useCombinedMesh = false;
    CanvasDrawing::Complete();
    MatchBounds();
    if (merged) {
        useCombinedMesh = true;
        if (!lines.empty()) combinedMesh = CombinedMesh::Get(*this, _lineShader, lines);
    }
    // The search works in the box MatchBounds has just set. The run speed then needs the feet and
    // the new scale, and the attachments need all the features.
    FindFeatures();
    SetRunSpeed();
    if (distortion) PlaceAttachments();
    if (_parentStickman) {
        _parentStickman->AdaptToStickman();
        // Leaning back lets the figure, standing on the ground, face a camera that looks down at it.
        transform().SetLocalRotation(engine::Quat::Euler({35, 0, 0}));
    }
    if (distortion && distortion->animator) distortion->animator->SetTrigger("Done");
}

// Stretches the strokes into the rest rectangle and puts the drawn proportions into the
// transform's scale instead. Without a usable rest size the drawn size stands in, which makes that
// ratio 1.
void StickmanDrawing::MatchBounds() {
    const float restWidth = distortion && distortion->topWidth != 0 ? distortion->topWidth : width;
    const float restHeight = distortion && distortion->leftHeight != 0 ? distortion->leftHeight : height;
    const Vector3 at = transform().position();
    for (const auto& line : lines) line->Stretch(at.x, at.y, width, height, xMin, yMin, false);

    // With z at 0, normalizing weighs only x and y. A 6 by 8 drawing on a 2 by 2 rest rectangle
    // gives ratios 3 and 4, normalized to 0.6 and 0.8, and a stickmanScale of 0.9 makes them 0.54
    // and 0.72. In the intro the ratios stay 3 and 4, giving 2.7 and 3.6.
    Vector3 scale(width / restWidth, height / restHeight, 0);
    if (!intro) scale = engine::Normalized(scale);
    scale *= stickmanScale;
    // The zero served only the normalizing; left in place it would flatten the body and its
    // children in depth.
    scale.z = 1;
    transform().SetLocalScale(scale);
    if (_parentStickman) _parentStickman->SetColliderSize(scale);

    // This must come last, since it replaces the width and height the ratios above were taken
    // from.
    ScaleAttachmentsAndTakeRigBox();
}

// From here on the box is the rig's rest rectangle; the size before fitting is kept for reference.
void StickmanDrawing::ScaleAttachmentsAndTakeRigBox() {
    const float restWidth = distortion && distortion->topWidth != 0 ? distortion->topWidth : width;
    const float restHeight = distortion && distortion->leftHeight != 0 ? distortion->leftHeight : height;
    // Hands, eyes and head take the uniform stickman scale; the feet and the center keep theirs.
    const Vector3 unit = Vector3(1, 1, 1) * stickmanScale;
    for (auto* t : {&rightHandWorld, &leftHandWorld, &rightEyeWorld, &leftEyeWorld, &headWorld}) {
        if (*t) (*t)->SetLocalScale(unit);
    }
    if (distortion) {
        yMax = distortion->TLold.y;
        xMin = distortion->TLold.x;
        yMin = distortion->BRold.y;
        xMax = distortion->BRold.x;
    } else {
        // Without a rig the box is centred on the origin: a width of 4 runs from -2 to 2.
        xMin = -restWidth / 2;
        xMax = restWidth / 2;
        yMin = -restHeight / 2;
        yMax = restHeight / 2;
    }
    widthPreDistortion = width;
    heightPreDistortion = height;
    width = restWidth;
    height = restHeight;
    center = Vector3(xMin + width / 2, yMin + height / 2, zMin + depth / 2);
}

void StickmanDrawing::UpdateLines() {
    // Strokes draw through the base class; a picture body is updated and drawn here, and its mesh
    // dying marks the whole drawing for destruction.
    if (!useImage || !_imageMesh) {
        CanvasDrawing::UpdateLines();
        return;
    }
    _imageMesh->Update();
    DrawMesh(*_imageMesh);
    if (_imageMesh->dead) destroy = true;
    drawn = true;
}

// Builds the picture body without going through Complete, so it repeats the fitting, the run
// speed, the owner calls and the trigger itself.
void StickmanDrawing::LoadImage(const std::shared_ptr<engine::Material>& material, bool createNewMesh) {
    // A plain picture swap keeps the mesh and the scale fitted to the earlier picture. With no
    // mesh yet, one is built even when createNewMesh is false.
    if (!createNewMesh && _imageMesh) {
        _imageMesh->material = material;
        return;
    }
    transform().SetLocalRotation(engine::Quat::Identity());
    lines.clear();
    useImage = true;

    // A 5 by 5 grid 10 units square, rows from the top, so the rig can bend the picture.
    std::vector<Vector3> vertices;
    std::vector<engine::Vector2> uv;
    for (int i = 0; i < 25; ++i) {
        const int row = i / 5, column = i % 5;
        const float x = 2.5f * static_cast<float>(column) - 5;
        const float y = 5 - 2.5f * static_cast<float>(row);
        vertices.emplace_back(x, y, 0);
        // Maps -5..5 to 0..1. Vertex 7 is row 1, column 2: it lies at (0, 2.5) and takes uv (0.5,
        // 0.75).
        uv.emplace_back((x + 5) / 10, (y + 5) / 10);
    }
    std::vector<uint32_t> triangles;
    for (uint32_t row = 0; row < 4; ++row) {
        for (uint32_t col = 0; col < 4; ++col) {
            const uint32_t k = row * 5 + col;
            // Two triangles per cell, wound the same way. Row and column stop at 3 so that k + 1
            // and k + 5 stay inside the grid: the last cell has k = 18 and uses 18, 19, 23 and 24.
            triangles.insert(triangles.end(), {k, k + 1, k + 5, k + 1, k + 6, k + 5});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    _imageMesh = std::make_shared<DrawingMesh>();
    _imageMesh->SetMesh(mesh, transform());
    _imageMesh->distortion = distortion;
    _imageMesh->material = material;
    if (distortion) distortion->transform().SetLocalPosition({0, 0, 0});

    const engine::Texture* picture = material ? material->mainTexturePtr() : nullptr;
    // The size is in pixels, but the normalizing below keeps only the proportions: 300 by 400 on a
    // rest size of 1 by 1 gives 0.54 and 0.72 at a stickmanScale of 0.9.
    height = picture ? static_cast<float>(picture->height()) : 1;
    width = picture ? static_cast<float>(picture->width()) : 1;
    depth = 1;
    const float restWidth = distortion && distortion->topWidth != 0 ? distortion->topWidth : 1;
    const float restHeight = distortion && distortion->leftHeight != 0 ? distortion->leftHeight : 1;
    Vector3 scale = engine::Normalized(Vector3(width / restWidth, height / restHeight, 0)) * stickmanScale;
    scale.z = 1;
    transform().SetLocalScale(scale);
    if (_parentStickman) _parentStickman->SetColliderSize(scale);

    SetRunSpeed();
    // OnFrame places the attachments only on a completed drawing.
    completed = true;
    ScaleAttachmentsAndTakeRigBox();
    if (_parentStickman) {
        _parentStickman->AdaptToStickman();
        // The tilt comes after the owner has adapted, and it sets the world rotation, where
        // Complete sets the local one.
        if (_parentStickman->TiltsImageBody()) transform().SetRotation(engine::Quat::Euler({30, 0, 0}));
    }
    if (distortion && distortion->animator) distortion->animator->SetTrigger("Done");
}

void StickmanDrawing::FindFeatures() {
    FigureFinder finder;
    finder.box = {xMin, xMax, yMin, yMax, width, height, center};
    finder.lines = &lines;
    finder.zIndex = _zIndex;
    finder.zSpacing = zSpacing;
    // Head and feet go into the finder as well as out of it, so it starts from their present
    // values; eyes and hands are only read back.
    finder.head = head;
    finder.leftFoot = leftFoot;
    finder.rightFoot = rightFoot;
    finder.FindHead();
    finder.FindEyes();
    finder.FindFeet();
    finder.FindHands();
    head = finder.head;
    leftEye = finder.leftEye;
    rightEye = finder.rightEye;
    leftFoot = finder.leftFoot;
    rightFoot = finder.rightFoot;
    leftHand = finder.leftHand;
    rightHand = finder.rightHand;
}

void StickmanDrawing::SetRunSpeed() {
    // Reads the x scale, so the body's scale must be set before this runs.
    runSpeed = FigureFinder::RunSpeed(leftFoot, rightFoot, transform().localScale().x);
}

void StickmanDrawing::PlaceAttachments() {
    if (!distortion) return;
    auto place = [&](const engine::Ref<engine::Transform>& t, const std::optional<Vector3>& p) {
        // A feature that was not found sits at the rig's image of the origin, which is also where
        // the center point goes.
        if (t) t->SetLocalPosition(distortion->Distort(p.value_or(Vector3(0.0f))));
    };
    place(rightHandWorld, rightHand);
    place(leftHandWorld, leftHand);
    place(rightEyeWorld, rightEye);
    place(leftEyeWorld, leftEye);
    place(rightFootWorld, rightFoot);
    place(leftFootWorld, leftFoot);
    place(centerWorld, std::nullopt);
    const engine::Vector2 c = head.center();
    place(headWorld, Vector3(c.x, c.y, 0));
}

// Only the form being shown dies: the picture first, then the combined mesh, then the single
// strokes, where the last stroke's time is returned.
float StickmanDrawing::Kill(DamageSource damageSource) {
    if (useImage && _imageMesh) return _imageMesh->SetDeath(damageSource);
    if (useCombinedMesh && combinedMesh) return combinedMesh->SetDeath(damageSource);
    float seconds = 1;
    for (const auto& line : lines) seconds = line->SetDeath(damageSource);
    return seconds;
}

// Picks the shown form in the same order as Kill.
void StickmanDrawing::ForceDistort() {
    if (useImage && _imageMesh) {
        _imageMesh->ForceDistort();
        return;
    }
    if (useCombinedMesh && combinedMesh) {
        combinedMesh->ForceDistort();
        return;
    }
    for (const auto& line : lines) line->ForceDistort();
}

}  // namespace game
