/*
 * Keeps a line's points, its marker objects and positionCount in agreement. SetUp gathers the
 * markers and takes the count from them; MainUpdate then applies a pending add or remove, spawns
 * or destroys markers at the end of the line and copies their positions into the line renderer.
 * Changes at the front renumber the markers and run SetUp again. The order of landmarkObjects is
 * the order of the points.
 */
#include "game/fx/lines/local_line_renderer.hpp"

#include <algorithm>
#include <string>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/fx/lines/landmark.hpp"
#include "game/fx/lines/local_line_instantiator.hpp"

namespace game {

namespace {
constexpr float kFirstSegment = 5.0f;  // a line with one marker continues this far along x

// Names count from 1 and ids from 0, so the marker with id 0 is "Landmark 1".
std::string LandmarkName(int number) { return "Landmark " + std::to_string(number); }
}  // namespace

void LocalLineRenderer::OnStart() { SetUp(); }

void LocalLineRenderer::SetUp() {
    _renderer = GetComponent<engine::LineRenderer>();
    _hasTemplate = world().resources().FindTemplate(kLandmarkPath) != nullptr;
    GatherLandmarks();
    // The markers found replace any earlier count, with a minimum of two; MainUpdate spawns those
    // that are lacking.
    positionCount = landmarkObjects.size() < 3 ? 2 : static_cast<int>(landmarkObjects.size());
    if (!_localLineInstantiator) _localLineInstantiator = GetComponentInChildren<LocalLineInstantiator>(true);
    MainUpdate();
}

void LocalLineRenderer::GatherLandmarks() {
    landmarkObjects.clear();
    for (auto* landmark : GetComponentsInChildren<Landmark>(true))
        landmarkObjects.emplace_back(&landmark->sceneObject());
}

void LocalLineRenderer::MainUpdate() {
    // A pending request survives this return, since its flag is cleared further down.
    if (!_hasTemplate || positionCount < 0) return;
    if (addPoint) {
        ++positionCount;
        addPoint = false;
    }
    // Both requests in one update cancel out: 3 points become 4, then 3 again.
    if (removePoint) {
        if (positionCount > 2) --positionCount;
        removePoint = false;
    }
    MatchLandmarksToCount();
    UpdateLineRenderer();
}

void LocalLineRenderer::MatchLandmarksToCount() {
    const int had = static_cast<int>(landmarkObjects.size());
    if (had == positionCount) return;
    // Shrinking drops the last markers: with 5 markers and a count of 3, indices 4 and 3 are
    // destroyed and the head goes back to marker 2.
    if (had > positionCount) {
        for (int i = had - 1; i >= positionCount; --i)
            if (landmarkObjects[i]) world().DestroyImmediate(landmarkObjects[i].get());
        landmarkObjects.resize(positionCount);
        ResetSnakeInstantiator();
        return;
    }
    landmarkObjects.resize(positionCount);
    // Filled in rising order, because NextPointAt(i) reads the markers at i - 1 and i - 2.
    for (int i = had; i < positionCount; ++i) landmarkObjects[i] = SpawnLandmark(NextPointAt(i), i);
}

// Where point `index` goes: the given location, or the line continued from its last two points.
engine::Vector3 LocalLineRenderer::NextPointAt(int index) {
    // The first point to use the given location clears it, so further points added in the same
    // update continue the line instead.
    if (newLocation != engine::Vector3(0.0f)) {
        engine::Vector3 at = newLocation;
        newLocation = engine::Vector3(0.0f);
        return at;
    }
    // From no markers, with the line's object at x = 1, the points come out at x = 1, then 1 + 5 =
    // 6, then 2 * 6 - 1 = 11.
    engine::Vector3 at;
    if (index == 0)
        at = transform().position();
    else if (index == 1)
        at = LandmarkPosition(0) + engine::Vector3(kFirstSegment, 0, 0);
    else
        at = 2.0f * LandmarkPosition(index - 1) - LandmarkPosition(index - 2);
    // Placing the head on the new point makes it measure its next travel from here.
    MoveHead(at);
    return at;
}

engine::SceneObject* LocalLineRenderer::SpawnLandmark(const engine::Vector3& at, int id) {
    engine::SceneObject* marker = world().Instantiate(kLandmarkPath, at);
    if (!marker) return nullptr;
    // Attached with its world position kept, since `at` is in world space.
    marker->transform().SetParent(&transform(), true);
    marker->name = LandmarkName(id + 1);
    if (auto* landmark = marker->Get<Landmark>()) landmark->id = id;
    return marker;
}

engine::Vector3 LocalLineRenderer::LandmarkPosition(int index) const {
    const auto& marker = landmarkObjects[index];
    // A destroyed marker counts as standing at the line's own position, so the line can still be
    // continued past it.
    return marker ? marker->transform().position() : transform().position();
}

void LocalLineRenderer::MoveHead(const engine::Vector3& to) {
    if (_localLineInstantiator) _localLineInstantiator->SetPosition(to);
}

void LocalLineRenderer::ResetSnakeInstantiator() {
    if (!landmarkObjects.empty() && landmarkObjects.back())
        MoveHead(landmarkObjects.back()->transform().position());
}

void LocalLineRenderer::UpdateLineRenderer() {
    if (!_renderer) _renderer = GetComponent<engine::LineRenderer>();
    if (!_renderer) return;
    _renderer->SetPositionCount(positionCount);
    if (positionCount <= 0) return;
    // The markers may be fewer than the points wanted (destroyed, or the template missing): those
    // points stay where they were.
    const int known = std::min(positionCount, static_cast<int>(landmarkObjects.size()));
    float length = 0.0f;
    for (int i = 0; i < known; ++i) {
        if (!landmarkObjects[i]) continue;
        const engine::Vector3 p = landmarkObjects[i]->transform().position();
        _renderer->SetPosition(i, p);
        if (i > 0 && landmarkObjects[i - 1])
            length += engine::Distance(landmarkObjects[i - 1]->transform().position(), p);
    }
    // With no measurable length the texture keeps its last tiling, in both tiling modes.
    if (length == 0.0f) return;
    auto material = _renderer->sharedMaterial();
    if (!material) return;
    const float repeats =
        tileByLength ? length * tilingMod : tilingMod * static_cast<float>(positionCount - 1);
    // Only x changes. With tilingMod 0.25 a length of 20 gives 5 repeats; counted by segments, 5
    // points give 4 * 0.25 = 1.
    material->SetMainTextureScale({repeats, material->mainTextureScale().y});
}

void LocalLineRenderer::AddBefore() {
    // Continuing the line backwards needs its first two points.
    if (landmarkObjects.size() < 2 || !landmarkObjects[0] || !landmarkObjects[1]) return;
    // First points at x = 0 and x = 5 put the new one at x = -5.
    const engine::Vector3 at = 2.0f * LandmarkPosition(0) - LandmarkPosition(1);
    const std::vector<engine::Ref<engine::SceneObject>> old = landmarkObjects;
    SpawnLandmark(at, 0);
    for (size_t i = 0; i < old.size(); ++i) {
        if (!old[i]) continue;
        old[i]->name = LandmarkName(static_cast<int>(i) + 2);
        if (auto* landmark = old[i]->Get<Landmark>()) landmark->id = static_cast<int>(i) + 1;
        // Re-attaching puts it after the new marker in the child order.
        old[i]->transform().SetParent(nullptr, true);
        old[i]->transform().SetParent(&transform(), true);
    }
    // Reads the markers in the child order just rebuilt, which makes the new one point 0.
    GatherLandmarks();
    positionCount = static_cast<int>(landmarkObjects.size());
    SetUp();
}

void LocalLineRenderer::RemoveBefore() {
    if (landmarkObjects.empty()) return;
    // Each later marker moves down one place: index 1 becomes "Landmark 1" with id 0.
    for (size_t i = 1; i < landmarkObjects.size(); ++i) {
        if (!landmarkObjects[i]) continue;
        landmarkObjects[i]->name = LandmarkName(static_cast<int>(i));
        if (auto* landmark = landmarkObjects[i]->Get<Landmark>()) landmark->id = static_cast<int>(i) - 1;
    }
    // Destroyed at once, so the gathering below no longer finds it.
    if (landmarkObjects[0]) world().DestroyImmediate(landmarkObjects[0].get());
    GatherLandmarks();
    positionCount = static_cast<int>(landmarkObjects.size());
    // SetUp restores the minimum of two: markers at x = 5 and x = 8 first become one at 8, then a
    // second is spawned at 13.
    SetUp();
}

void LocalLineRenderer::DescribeFields(engine::Fields<LocalLineRenderer> f) {
    f.add("tileByLength", &LocalLineRenderer::tileByLength);
    f.add("positionCount", &LocalLineRenderer::positionCount);
    f.add("tilingMod", &LocalLineRenderer::tilingMod);
    f.add("landmarkObjects", &LocalLineRenderer::landmarkObjects);
}

}  // namespace game
