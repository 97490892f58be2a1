/*
 * Runs a finished egg through a small state machine that OnFrame advances by counting timers down.
 * Complete builds the two fills and starts the wait; Decide then reads flags that the trigger
 * volume and snakes have set meanwhile. Hatching moves the strokes out of `lines` into a top and a
 * bottom list, and from then on UpdateLines draws and prunes those itself instead of leaving it to
 * the base. Eat may cut in from outside at other stages, so EatStep handles both the whole and the
 * split egg.
 */
#include "game/drawn_items/eggs/egg_drawing.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/drawing_mesh.hpp"
#include "game/drawing/geometry/drawing_utilities.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/eggs/egg_effect.hpp"
#include "game/fx/constraints/billboard.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

using engine::Vector3;

namespace {

const engine::Color kRotColor(0, 0.3f, 0, 1);

// Null while there is no manager, so each caller tests it and goes without the sound or template.
DrawingManager* Manager() { return DrawingManager::instance.get(); }

void KillAll(std::vector<std::shared_ptr<Line>>& lines, LineDeaths death, std::optional<engine::Color> color,
             float time, std::optional<Vector3> point) {
    for (const auto& line : lines) line->Die(death, color, time, 1, point);
}

}  // namespace

EggDrawing::EggDrawing() { drawingType = DrawingType::Egg; }

void EggDrawing::OnCreate() {
    AdaptiveDrawing::OnCreate();
    drawingType = DrawingType::Egg;
    SetColor(OlvexColors::Orange);
    fillMaterial = std::make_shared<engine::Material>(_lineShader);
    fillMaterial->SetColor(OlvexColors::White);
    engine::SceneObject& sound = world().CreateObject("AudioSource");
    sound.transform().SetParent(&transform(), false);
    _audioSource = sound.AddWith<engine::AudioSource>([](engine::AudioSource& a) {
        a.maxDistance = kSoundDistance;
        a.rolloffMode = engine::AudioRolloffMode::Linear;
        a.dopplerLevel = 0;
    });
    _rayOffset = kRayOffset;
}

void EggDrawing::OnStart() {
    AdaptiveDrawing::OnStart();
    thickness = kDrawnThickness;
}

engine::Ref<Drawing> EggDrawing::NewDrawingOfThisType() {
    return engine::Ref<Drawing>(world().CreateObject("egg").Add<EggDrawing>());
}

// The handle holds a plain component, hence the cross-cast. Null when no nest claimed the egg or
// the nest is gone, so callers test the result each time.
EggNest* EggDrawing::claimingNest() const { return nest ? dynamic_cast<EggNest*>(nest.get()) : nullptr; }

// --- completion -------------------------------------------------------------------------------------

void EggDrawing::Complete() {
    // Every separate shape is completed as an egg of its own, with its own volume and message.
    AdaptiveDrawing::Complete();
    const DrawingManager* manager = Manager();
    // Without a template there is no volume, so EggEffect cannot set inNest and the egg rots after
    // its wait unless a snake has noticed it.
    if (manager && !manager->eggEffectObject.empty()) {
        engine::SceneObject* volume = world().Instantiate(manager->eggEffectObject, transform().position());
        if (volume) {
            eggEffectBounds = *volume;
            // EggEffect writes inNest, inFullNest and hatchType through this back-reference; while
            // it is empty no nest can claim the egg.
            if (auto* effect = volume->GetInChildren<EggEffect>(true)) effect->egg = *this;
        }
    }
    BuildFills();
    _billboard = sceneObject().Get<Billboard>();
    state = EggState::None;
    // ShakeTurn knows the first turn of a cycle by these two being equal.
    _shakesInCycle = _shakesRemaining;
    if (Messenger::instance) Messenger::instance->Publish("egg", Message(this, "complete"));
}

// Pools the points of all strokes, takes the hull on each side of the line between the two end
// points, closes both chains with one shared zigzag and fans each into a mesh around its own
// centre.
void EggDrawing::BuildFills() {
    std::vector<Vector3> points;
    for (const auto& line : lines)
        points.insert(points.end(), line->abstractPoints.begin(), line->abstractPoints.end());
    // Too few points leave both fills null, which UpdateLines, KillFills and EatStep allow for.
    if (points.size() < 4) return;
    std::sort(points.begin(), points.end(),
              [](const Vector3& a, const Vector3& b) { return DrawingUtilities::SortVector3(a, b) < 0; });

    const Vector3 left = points.front();
    const Vector3 right = points.back();
    std::vector<Vector3> lowerSet, upperSet;
    // Both ends stay out of the sets because HullChain gets them separately. A point exactly on
    // the line between them goes to the upper set.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        (DrawingUtilities::SideOfEnds(left, right, points[i]) < 0 ? lowerSet : upperSet).push_back(points[i]);
    }
    std::vector<Vector3> lower = DrawingUtilities::HullChain(left, lowerSet, right, true);
    std::vector<Vector3> upper = DrawingUtilities::HullChain(left, upperSet, right, false);

    // A tilted egg would split along the line between its ends; the crack belongs at mid-height.
    if (std::fabs(left.y - right.y) > kEndsApart) {
        const float mid = yMax - height / 2;
        // Flipping one chain makes the two run round the outline in the same sense, so the front
        // of each lies where the other ends. With the left end higher, `upper` is flipped to start
        // at the low right end, where `lower` finishes; a point moved from one front to the other
        // back then keeps its neighbours. The second reverse restores left-to-right order.
        std::vector<Vector3>& flipped = left.y > right.y ? upper : lower;
        std::reverse(flipped.begin(), flipped.end());
        // Points move only until the first one on the right side of mid-height, and each chain
        // keeps at least three.
        while (upper.size() > 3 && upper.front().y < mid) {
            lower.push_back(upper.front());
            upper.erase(upper.begin());
        }
        while (lower.size() > 3 && lower.front().y > mid) {
            upper.push_back(lower.front());
            lower.erase(lower.begin());
        }
        std::reverse(flipped.begin(), flipped.end());
    }

    const Vector3 f = lower.front();
    const Vector3 g = lower.back();
    const float pitch = mainCamera ? mainCamera->transform().eulerAngles().x : 0;
    // Euler angles are in degrees while tan takes radians. The result is the depth gained per unit
    // of height that follows the camera's tilt: a pitch of 45 gives 1, and no camera gives 0.
    const float t = std::tan(pitch * 0.017453292f);
    engine::Random& random = world().random();
    // The crack runs from g back to f, continuing both chains from the side where they end.
    // Dividing by 12 keeps the 11 points off the ends, from 1/12 to 11/12 of the way. Even points
    // are raised, by 0.3 to 0.4 on an egg 2.4 high, which makes five teeth. Both chains get the
    // same points, so the edges fit without a gap.
    for (int i = 1; i <= kCrackPoints; ++i) {
        Vector3 p = engine::Lerp(g, f, static_cast<float>(i) / (kCrackPoints + 1));
        if (i % 2 == 0) {
            p.y += random.Range(height / 8, height / 6);
            p.z = t * p.y;
        }
        upper.push_back(p);
        lower.push_back(p);
    }

    const float cx = f.x + (g.x - f.x) / 2;
    // The fan centres lie about a third of the height in from the top and the bottom: with yMin 0
    // and height 3, at 2.01 and 0.99.
    const float topY = yMax - 0.33f * height;
    const float bottomY = yMin + 0.33f * height;
    const Vector3 behind(0, 0, kFillDepth);
    auto fill = [&](const Vector3& centre, const std::vector<Vector3>& chain) {
        auto mesh = std::make_shared<DrawingMesh>();
        mesh->material = fillMaterial;
        mesh->SetMesh(DrawingUtilities::MeshFromPoints(centre, chain, behind), transform());
        return mesh;
    };
    topFill = fill({cx, topY, t * topY}, upper);
    bottomFill = fill({cx, bottomY, t * bottomY}, lower);
}

// --- the frame step ---------------------------------------------------------------------------------

void EggDrawing::OnFrame() {
    Drawing::OnFrame();
    if (!completed) return;
    const float dt = time().deltaTime();
    switch (state) {
        case EggState::None:
            // The wait gives the trigger volume time to report a nest. Decide runs once, as each
            // of its branches leaves None, so a claim made later no longer changes the choice.
            _waitTimer -= dt;
            if (_waitTimer <= 0) Decide();
            break;
        case EggState::Shaking:
            ShakeStep(dt);
            break;
        case EggState::Hatching:
            _hatchTime -= dt;
            if (_hatchTime <= 0) FinishHatching();
            break;
        case EggState::Eatting:
            EatStep(dt);
            break;
        case EggState::Rotting:
        case EggState::HatchFinished:
        case EggState::Spotted:
            break;  // a spotted egg waits for the snake's Eat
    }
}

// A snake comes before a nest, so an egg with both flags waits to be eaten instead of shaking. An
// egg in a full nest has inNest false and rots like one on open ground.
void EggDrawing::Decide() {
    if (inSnakeZone) {
        state = EggState::Spotted;
    } else if (inNest) {
        state = EggState::Shaking;
        ShakeStep(0);
    } else {
        StartRotting();
    }
}

void EggDrawing::StartRotting() {
    state = EggState::Rotting;
    if (const DrawingManager* m = Manager()) PlaySound(m->eggRotSound);
    // Without its volume a rotting egg can no longer claim a nest and mark it occupied.
    DestroyVolume();
    KillAll(lines, LineDeaths::None, kRotColor, kDeathTime, std::nullopt);
    KillFills();
}

// Called each frame while shaking, it either waits, turns, ends a cycle or hatches. With the
// defaults that is 0.5 s of waiting, three turns of 0.15 s, another wait, a second cycle of random
// length, and then, with _totalShakeCycles at 2, StartHatching.
void EggDrawing::ShakeStep(float dt) {
    if (!_shaking && _totalShakeCycles < _maxShakeCycles) {
        _shakeDelay -= dt;
        if (_shakeDelay <= 0) StartShakeCycle();
    } else if (_shaking && _shakesRemaining > 0) {
        ShakeTurn(dt);
    } else if (_shaking) {
        EndShakeCycle();
    } else {
        StartHatching();
    }
}

void EggDrawing::StartShakeCycle() {
    if (const DrawingManager* m = Manager()) PlaySound(m->eggShakeSound);
    _shaking = true;
    // This delay is for the next cycle; it is not counted down while _shaking is set.
    _shakeDelay = world().random().Range(0.5f, 1.0f);
    // The billboard would undo the tilt.
    if (_billboard) _billboard->SetEnabled(false);
    // The current pose is the centre from which both tilts are measured and to which the last turn
    // returns.
    _centerRotation = transform().rotation();
    _leftRotation = _centerRotation * engine::Quat::AngleAxis(-_shakeAmount, {0, 0, 1});
    _rightRotation = _centerRotation * engine::Quat::AngleAxis(_shakeAmount, {0, 0, 1});
    _tinyTimer = _tinyTime;
}

void EggDrawing::ShakeTurn(float dt) {
    _tinyTimer -= dt;
    // The falling count alternates the side, and adding the cycle number changes which side a
    // given count means. In the first cycle counts 3, 2, 1 go centre to left, left to right, right
    // to centre; in the second a count of 3 starts to the right.
    const bool toRight = (_shakesRemaining + _totalShakeCycles) % 2 == 0;
    const engine::Quaternion& target = toRight ? _rightRotation : _leftRotation;
    const engine::Quaternion& other = toRight ? _leftRotation : _rightRotation;
    engine::Quaternion from = other, to = target;
    // A cycle needs at least two turns: a single one would match this first case and end tilted
    // instead of at the centre.
    if (_shakesRemaining == _shakesInCycle) {
        from = _centerRotation;
    } else if (_shakesRemaining == 1) {
        to = _centerRotation;
    }
    // With 0.05 s left of 0.15 the blend is about 0.67. A long frame can push the timer below
    // zero, and the clamp then stops the turn exactly on its target.
    const float blend = std::clamp(1 - _tinyTimer / _tinyTime, 0.0f, 1.0f);
    transform().SetRotation(engine::Quat::Slerp(from, to, blend));
    if (_tinyTimer <= 0) {
        --_shakesRemaining;
        _tinyTimer = _tinyTime;
    }
}

void EggDrawing::EndShakeCycle() {
    _shaking = false;
    if (_billboard) _billboard->SetEnabled(true);
    // Both counters take the same draw, or the next cycle's first turn would not be recognised and
    // would jump to a side.
    _shakesRemaining = _shakesInCycle = world().random().Range(2, 6);
    ++_totalShakeCycles;
}

void EggDrawing::StartHatching() {
    state = EggState::Hatching;
    if (const DrawingManager* m = Manager()) PlaySound(m->eggHatchSound);
    // The creature appears now, during the split; _hatchTime only delays the death of the shell
    // halves.
    SplitShell();
}

void EggDrawing::FinishHatching() {
    state = EggState::HatchFinished;
    DestroyVolume();
    KillAll(_topLines, LineDeaths::None, kRotColor, kDeathTime, std::nullopt);
    KillAll(_bottomLines, LineDeaths::None, kRotColor, kDeathTime, std::nullopt);
    KillFills();
}

// Overrides whatever the egg was doing: OnFrame stops advancing the wait, shake or hatch timers
// once the state is Eatting.
void EggDrawing::Eat(Vector3 mouthPoint, float delay, float swallowTime) {
    _eatPoint = mouthPoint;
    state = EggState::Eatting;
    DestroyVolume();
    _eggEatCounter = delay;
    _swallowTime = swallowTime;
}

void EggDrawing::EatStep(float dt) {
    _eggEatCounter -= dt;
    // The state stays Eatting, so the flag keeps the deaths from being started again on every
    // later frame.
    if (_eggEatCounter > 0 || _eatAnimationStarted) return;
    _eatAnimationStarted = true;
    if (EggNest* n = claimingNest(); n && n->IsOccupied()) n->SetFree();
    // Before the split the strokes are in `lines`, afterwards in the two halves; the lists not in
    // use are empty.
    KillAll(lines, LineDeaths::SuckTowardsPoint, std::nullopt, _swallowTime, _eatPoint);
    KillAll(_topLines, LineDeaths::SuckTowardsPoint, std::nullopt, _swallowTime, _eatPoint);
    KillAll(_bottomLines, LineDeaths::SuckTowardsPoint, std::nullopt, _swallowTime, _eatPoint);
    for (const auto& f : {topFill, bottomFill}) {
        if (f) f->Die(LineDeaths::SuckTowardsPoint, std::nullopt, _swallowTime, 1, _eatPoint);
    }
}

// --- hatching ---------------------------------------------------------------------------------------

void EggDrawing::SplitShell() {
    const float mid = yMax - height / 2;
    for (const auto& line : lines) {
        // Strokes wholly on one side are kept as they are. With mid at 1, one spanning 1.2 to 1.8
        // goes to the top whole, while one from 0.5 to 1.5 is cut below.
        if (line->meshBounds2d.yMin() > mid) {
            _topLines.push_back(line);
            continue;
        }
        if (line->meshBounds2d.yMax() < mid) {
            _bottomLines.push_back(line);
            continue;
        }
        // A stroke across the crack is cut into runs, each on the side its points lie.
        std::vector<Vector3> run;
        bool upper = false;
        for (size_t i = 0; i < line->abstractPoints.size(); ++i) {
            const Vector3& p = line->abstractPoints[i];
            const bool above = p.y > mid;
            // A change of side closes the run collected so far. With mid at 1, heights 1.5, 1.2,
            // 0.8, 0.6, 1.1 give a top run of two, a bottom run of two and a top run of one.
            if (i > 0 && above != upper && !run.empty()) AddShellRun(run, upper);
            upper = above;
            run.push_back(p);
        }
        if (!run.empty()) AddShellRun(run, upper);
    }
    LaunchTop();
    Hatch();
    // The flag sends UpdateLines to the halves in the same step that empties `lines`. Uncut
    // strokes survive the clear because a half list shares them.
    _hatchSplit = true;
    lines.clear();
}

void EggDrawing::AddShellRun(std::vector<Vector3>& run, bool upper) {
    auto half = std::make_shared<Line>(_lineShader, _lineColor, thickness, _lineMeshType, transform());
    half->zIndex = _zIndex;
    half->LoadVector3List(run);
    half->Complete();
    (upper ? _topLines : _bottomLines).push_back(std::move(half));
    run.clear();
}

void EggDrawing::LaunchTop() {
    engine::SceneObject& top = world().CreateObject("EggTop");
    // The upper meshes keep the egg's local points, so this object must start in the egg's exact
    // pose for the shell to look whole before physics carries it off.
    top.transform().SetPosition(transform().position());
    top.transform().SetRotation(transform().rotation());
    top.transform().SetLocalScale(transform().localScale());
    top.AddWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.SetCenter({0, height / 2, 1});
        b.SetSize({1, 1, 0.25f});
    });
    auto& body = top.Add<engine::Rigidbody>();
    body.SetUseGravity(true);
    const float kick = static_cast<float>(world().random().Range(-12, 12));
    body.AddForce({kick, 9, -9}, engine::ForceMode::Impulse);
    topObject = top;
}

void EggDrawing::Hatch() {
    EggNest* n = claimingNest();
    const DrawingManager* m = Manager();
    // With no nest left the shell still splits and flies off, but nothing hatches.
    if (!n || !m) return;
    const std::string* prefab = nullptr;
    const char* name = "";
    switch (hatchType) {
        case HatchType::Bird:
            prefab = &m->birdPrefab, name = "Prefabs/Bird";
            break;
        case HatchType::FatBird:
            prefab = &m->fatBirdPrefab, name = "Prefabs/FatBird";
            break;
        case HatchType::BlueDragon:
            prefab = &m->blueDragonPrefab, name = "Prefabs/BlueDragon";
            break;
        case HatchType::RedDragon:
            prefab = &m->redDragonPrefab, name = "Prefabs/RedDragon";
            break;
        case HatchType::None:
            return;
    }
    // The pointer is set here, as the None case has already returned.
    if (prefab->empty()) {
        engine::Log::Warning(std::string("No template \"") + name + "\" to hatch; the egg splits empty");
    } else {
        world().Instantiate(*prefab, n->nestComponent().transform().position(), engine::Quat::Identity());
    }
    // Last, because the nest's position is read for the creature above. A dragon's nest burns even
    // when its template was missing.
    if (hatchType == HatchType::BlueDragon || hatchType == HatchType::RedDragon) n->BurnUp();
}

// --- drawing and removal ----------------------------------------------------------------------------

void EggDrawing::DrawWith(const DrawingMesh& mesh, const engine::SceneObject* holder) {
    if (!mesh.mesh) return;
    // Vertices stay in the egg's local space; moving a part means drawing it with another object's
    // matrix.
    const engine::Matrix4x4& matrix =
        holder ? holder->transform().localToWorldMatrix() : transform().localToWorldMatrix();
    world().system<engine::Graphics>().DrawMesh(
        mesh.mesh, matrix, materialOverride ? materialOverride : mesh.material, sceneObject().layer);
}

void EggDrawing::UpdateLines() {
    // If the flying top is already gone this is null, and the upper half is drawn in the egg's own
    // place.
    const engine::SceneObject* top = _hatchSplit ? topObject.get() : nullptr;
    if (topFill) {
        topFill->Update();
        DrawWith(*topFill, top);
    }
    if (bottomFill) {
        bottomFill->Update();
        DrawWith(*bottomFill, nullptr);
    }
    if (!_hatchSplit) {
        Drawing::UpdateLines();
        return;
    }
    for (const auto& half : _topLines) {
        half->Update();
        // Dead halves are noted here and erased after the loops, since erasing during a range-for
        // would invalidate its iterators.
        if (half->dead) _topLinesToRemove.push_back(half);
        DrawWith(*half, top);
    }
    for (const auto& half : _bottomLines) {
        half->Update();
        if (half->dead) _bottomLinesToRemove.push_back(half);
        DrawWith(*half, nullptr);
    }
    for (const auto& dead : _topLinesToRemove) std::erase(_topLines, dead);
    for (const auto& dead : _bottomLinesToRemove) std::erase(_bottomLines, dead);
    _topLinesToRemove.clear();
    _bottomLinesToRemove.clear();
    // Fills are not counted; in a normal hatch they melt in 1 s, before the strokes' 2 s are over.
    destroy = _topLines.empty() && _bottomLines.empty();
    drawn = true;
}

void EggDrawing::Remove() {
    // The top is not a child of the egg, so it has to be destroyed separately.
    if (topObject) world().Destroy(topObject.get());
    Drawing::Remove();
}

void EggDrawing::DestroyVolume() {
    // The handle reads empty once the volume is gone, so a second destroy does nothing.
    if (eggEffectBounds) world().Destroy(eggEffectBounds.get());
    eggEffectBounds = {};
}

void EggDrawing::KillFills() {
    for (const auto& f : {topFill, bottomFill}) {
        if (f) f->Die(LineDeaths::Melt, OlvexColors::LightGreen, kFillMeltTime, 1, std::nullopt);
    }
}

void EggDrawing::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (_audioSource && clip) _audioSource->PlayOneShot(clip);
}

}  // namespace game
