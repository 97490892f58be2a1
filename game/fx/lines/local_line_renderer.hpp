#pragma once
// A line whose points are marker objects (Landmark) under it, so animation or physics can move
// the points and the line follows. The line grows by a marker whenever its head (a
// LocalLineInstantiator) has travelled far enough, and its texture repeats in proportion to its
// length (or to its number of segments).
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace game {

class LocalLineInstantiator;

class LocalLineRenderer : public engine::Component {
public:
    static constexpr const char* kLandmarkPath = "Prefabs/Landmark";

    bool addPoint = false;     // request: one more point at the next update; cleared when done
    bool removePoint = false;  // request: one point fewer (never below 2); cleared when done
    bool tileByLength = true;  // repetitions follow the length; else the number of segments
    int positionCount = 2;     // the number of points wanted
    float tilingMod = 0.25f;   // repetitions per unit of length (or per segment)
    std::vector<engine::Ref<engine::SceneObject>> landmarkObjects;  // marker i is point i
    engine::Vector3 newLocation{0.0f};  // where the next added point goes; zero means not given
    engine::Ref<LocalLineInstantiator> _localLineInstantiator;  // the head; found among the children

    void OnStart() override;

    // Applies pending requests, brings the markers in line with positionCount and redraws.
    void MainUpdate();
    // Copies the markers' positions into the line and retiles its texture.
    void UpdateLineRenderer();
    // A point before the first one, on the line continued backwards; or the first point removed.
    void AddBefore();
    void RemoveBefore();
    // Moves the head to the last marker.
    void ResetSnakeInstantiator();

    bool hasLandmarkTemplate() const { return _hasTemplate; }

    static void RegisterEntryPoints(engine::EntryPoints<LocalLineRenderer> e) {
        e.add("MainUpdate", &LocalLineRenderer::MainUpdate);
        e.add("UpdateLineRenderer", &LocalLineRenderer::UpdateLineRenderer);
        e.add("AddBefore", &LocalLineRenderer::AddBefore);
        e.add("RemoveBefore", &LocalLineRenderer::RemoveBefore);
        e.add("ResetSnakeInstantiator", &LocalLineRenderer::ResetSnakeInstantiator);
    }

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<LocalLineRenderer> f);

private:
    void SetUp();
    void GatherLandmarks();
    void MatchLandmarksToCount();
    engine::Vector3 NextPointAt(int index);
    engine::SceneObject* SpawnLandmark(const engine::Vector3& at, int id);
    void MoveHead(const engine::Vector3& to);
    engine::Vector3 LandmarkPosition(int index) const;

    engine::Ref<engine::LineRenderer> _renderer;
    bool _hasTemplate = false;
};

}  // namespace game
