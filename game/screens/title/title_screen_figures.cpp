/*
 * Builds the player's selected figure and friend as child objects of the title screen's figures,
 * and dresses the friend as evil while the antagonist stands. Each OnStart makes its drawing
 * through PutOnSelectedDrawing and then adjusts the rig's animator. The friend's rig may not be
 * ready at once, so a routine waits for it before changing its speed.
 */
#include "game/screens/title/title_screen_figures.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/geometry/combined_mesh.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"

namespace game {

namespace {
constexpr float kEvilDepth = -0.25f;

engine::Animator* RigAnimator(const StickmanDrawing* drawing) {
    if (!drawing || !drawing->distortion) return nullptr;
    return drawing->distortion->animator.get();
}

void Attach(engine::Transform* part, engine::Transform* point, const engine::Vector3& at, float zDegrees) {
    if (!part || !point) return;
    part->sceneObject().SetActive(true);
    // The parent comes first, so that the position and angles set next are measured from the
    // attachment point.
    part->SetParent(point, false);
    part->SetLocalPosition(at);
    part->SetLocalEulerAngles({0, 0, zDegrees});
}
}  // namespace

StickmanDrawing* PutOnSelectedDrawing(engine::Component& figure, DrawingType type, const char* name) {
    DrawingData data;
    // The saved drawing is fetched before anything is created, so a missing one leaves no empty
    // child behind.
    if (!SaveGameManager::instance().GetSelectedData(data, type)) return nullptr;
    engine::SceneObject& child = figure.world().CreateObject(name, figure.sceneObject().scene());
    child.layer = figure.sceneObject().layer;
    child.transform().SetParent(&figure.transform(), false);
    child.transform().SetLocalPosition({0, 0, 0});
    child.transform().SetLocalScale({1, 1, 1});
    // The kind is set on the component before LoadDrawing runs on it.
    auto& drawing = child.AddWith<StickmanDrawing>([&](StickmanDrawing& d) { d.drawingType = type; });
    drawing.LoadDrawing(data, false);
    return &drawing;
}

void TitleScreenStickman::OnStart() {
    _stickmanDrawing = PutOnSelectedDrawing(*this, DrawingType::Stickman, "Stickman");
    if (enableAnimation) return;
    if (auto* animator = RigAnimator(_stickmanDrawing.get())) animator->SetEnabled(false);
}

void TitleScreenFriend::OnStart() {
    _stickmanDrawing = PutOnSelectedDrawing(*this, DrawingType::Friend, "Friend");
    if (!_stickmanDrawing) return;
    if (!SaveGameManager::instance().saveData.evilDefeated) MakeEvil();
    StartRoutine(OffsetAnimation());
}

// Needs a loaded drawing, which OnStart makes sure of before calling. The parts hang on the rig's
// own points, so they move with the animation.
void TitleScreenFriend::MakeEvil() {
    StickmanDrawing& d = *_stickmanDrawing;
    if (d.combinedMesh) d.combinedMesh->MakeEvil();
    // The eyes keep the scale the content gave them, multiplied by head width over 5: a head 5
    // wide leaves them as they are, one 7.5 wide makes them 1.5 times as large. The body parts
    // below get a fixed scale of 8 instead.
    const float eyeScale = d.head.width / 5.0f;
    for (engine::Transform* eye : {evilEyeLeft.get(), evilEyeRight.get()})
        if (eye) eye->SetLocalScale(eye->localScale() * eyeScale);
    Attach(evilEyeLeft.get(), d.leftEyeWorld.get(), {0, 0, kEvilDepth}, 0);
    Attach(evilEyeRight.get(), d.rightEyeWorld.get(), {0, 0, kEvilDepth}, 0);
    Attach(evilHandLeft.get(), d.leftHandWorld.get(), {0, 0, kEvilDepth}, 200);
    Attach(evilHandRight.get(), d.rightHandWorld.get(), {0, 0, kEvilDepth}, 160);
    Attach(evilBodyFront.get(), d.centerWorld.get(), {0, 1, -0.22f}, 0);
    Attach(evilBodyBack.get(), d.centerWorld.get(), {0, 1, 0.25f}, 0);
    for (engine::Transform* body : {evilBodyFront.get(), evilBodyBack.get()})
        if (body) body->SetLocalScale({8, 8, 1});
}

engine::Routine TitleScreenFriend::OffsetAnimation() {
    while (!RigAnimator(_stickmanDrawing.get())) co_await engine::NextFrame();
    // Half speed for five seconds plays 2.5 seconds' worth of animation, which leaves the friend
    // 2.5 seconds behind a figure running at speed 1.
    RigAnimator(_stickmanDrawing.get())->speed = kOffsetSpeed;
    co_await engine::Seconds(kOffsetSeconds);
    // The animator is looked up again because the drawing or its rig may have gone during the
    // wait.
    if (auto* animator = RigAnimator(_stickmanDrawing.get())) animator->speed = 1;
}

void TitleScreenStickman::DescribeFields(engine::Fields<TitleScreenStickman> f) {
    f.add("enableAnimation", &TitleScreenStickman::enableAnimation);
}

void TitleScreenFriend::DescribeFields(engine::Fields<TitleScreenFriend> f) {
    f.add("evilEyeLeft", &TitleScreenFriend::evilEyeLeft)
        .add("evilEyeRight", &TitleScreenFriend::evilEyeRight)
        .add("evilHandLeft", &TitleScreenFriend::evilHandLeft)
        .add("evilHandRight", &TitleScreenFriend::evilHandRight)
        .add("evilBodyFront", &TitleScreenFriend::evilBodyFront)
        .add("evilBodyBack", &TitleScreenFriend::evilBodyBack);
}

}  // namespace game
