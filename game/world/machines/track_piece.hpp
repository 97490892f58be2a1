#pragma once
// TrackPiece: one rail piece on the mine's 15-unit grid. Pieces find their neighbours by where their
// ends must be when the level starts; a cart asks for the way one piece ahead while it runs, and the
// path it leaves (`nextTrack`, `prevTrack`) tells each piece which end the cart came in by.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace game {

// Stored by number in the content.
enum class TrackType : int32_t { Straight = 0, Curved = 1, Switch = 2, Launcher = 3 };
std::span<const engine::FieldEnumName> FieldEnumNames(TrackType);

class TrackPiece : public engine::Component {
public:
    static constexpr float kHalfLength = 7.5f;  // pieces are 15 units long
    static constexpr float kFindRadius = 4.0f;  // how near a centre a point must be to be on the piece

    TrackType trackType = TrackType::Straight;  // content
    engine::Ref<TrackPiece> neighborTrack1;     // found at start
    engine::Ref<TrackPiece> neighborTrack2;
    engine::Ref<TrackPiece> nextTrack;  // the path through this piece while a cart runs
    engine::Ref<TrackPiece> prevTrack;
    bool trackTrigger = false;  // content switch: recompute `nextTrack` on the next frame

    // Lays the piece out among the scene's pieces: where its neighbours must be, then who is there.
    void OnStart() override;
    // Recomputes the way on when `trackTrigger` is set.
    void OnFrame() override;

    // Whether a cart drives this piece as a curve.
    virtual bool IsCurved() const { return trackType == TrackType::Curved; }
    // Where the neighbours' centres are expected.
    virtual void FindAdjacentLocations();
    // Takes the pieces at the expected locations as neighbours.
    virtual void SetAdjacentTracks();
    // The first piece of the scene whose centre is nearer than 4 units to `point`, else none.
    TrackPiece* GetTrackAtPosition(const engine::Vector3& point) const;
    // Fixes `nextTrack` (and the next piece's `prevTrack`) and returns it: the neighbour the cart did
    // not come from; with no history neighbour 1.
    virtual TrackPiece* GetNextTrack(TrackPiece* previousTrack);
    // Forgets the path through this piece.
    void Reset();

    engine::Vector3 center() const;
    const engine::Vector3& neighbor1AdjacentLocation() const { return _neighbor1AdjacentLocation; }
    const engine::Vector3& neighbor2AdjacentLocation() const { return _neighbor2AdjacentLocation; }

    static void DescribeFields(engine::Fields<TrackPiece> f);

protected:
    // Takes every track piece of the scene, once: the first piece to start gathers them and hands the
    // same list to every piece in it, so a level of n pieces searches its objects once, not n times.
    void CollectTracks();
    void LinkNext(TrackPiece* next);

    engine::Vector3 _neighbor1AdjacentLocation{0.0f};
    engine::Vector3 _neighbor2AdjacentLocation{0.0f};
    std::shared_ptr<const std::vector<engine::Ref<TrackPiece>>> _tracks;
};

}  // namespace game
