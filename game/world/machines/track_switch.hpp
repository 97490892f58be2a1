#pragma once
// TrackSwitch: a rail piece with a common side (neighbour 1) and two branches, straight on
// (neighbour 2) and curved (neighbour 3). Carts from the common side follow `switchPosition`; carts
// from either branch always leave by the common side. Its children "Straight" and "Curved" show the
// rails of the branch that is set.
#include "game/world/machines/track_piece.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class TrackSwitch : public TrackPiece {
public:
    engine::Ref<TrackPiece> neighborTrack3;  // the curved branch
    bool switchPosition = false;             // true sends carts from the common side into the curve
    bool lastWasCurved = false;              // the branch last used

    // Takes the position from which rails are shown, then lays the piece out.
    void OnStart() override;
    // Follows a changed `switchPosition`: shows its rails and re-routes a cart on its way.
    void OnFrame() override;

    bool IsCurved() const override { return lastWasCurved; }
    // The curved branch is mirrored by a negative local z scale.
    void FindAdjacentLocations() override;
    void SetAdjacentTracks() override;
    TrackPiece* GetNextTrack(TrackPiece* previousTrack) override;

    const engine::Vector3& neighbor3AdjacentLocation() const { return _neighbor3AdjacentLocation; }

    static void DescribeFields(engine::Fields<TrackSwitch> f);

private:
    void ShowRails();

    bool _lastSwitch = false;
    engine::Ref<engine::SceneObject> _straightTrack;
    engine::Ref<engine::SceneObject> _curvedTrack;
    engine::Vector3 _neighbor3AdjacentLocation{0.0f};
};

}  // namespace game
