/*
 * Extends a rail piece with a third neighbour and chooses the exit from the side of entry and
 * `switchPosition`. OnStart reads the position from the child objects, and OnFrame compares it
 * with `_lastSwitch` to swap the rails and route again. GetNextTrack also records the branch used
 * in `lastWasCurved`, which IsCurved reports.
 */
#include "game/world/machines/track_switch.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace game {

void TrackSwitch::DescribeFields(engine::Fields<TrackSwitch> f) {
    TrackPiece::DescribeFields(f);
    f.add("switchPosition", &TrackSwitch::switchPosition);
}

void TrackSwitch::OnStart() {
    _straightTrack = sceneObject().FindChild("Straight");
    _curvedTrack = sceneObject().FindChild("Curved");
    // The curved child's active state overrides the content value; without that child the content
    // value stands.
    if (_curvedTrack) switchPosition = _curvedTrack->activeSelf();
    _lastSwitch = switchPosition;
    TrackPiece::OnStart();
}

// All points are set here without the base version, whose second point depends on IsCurved and so
// on the branch last used.
void TrackSwitch::FindAdjacentLocations() {
    const engine::Vector3 c = center();
    const float mirror = transform().localScale().z > 0 ? 1.0f : -1.0f;
    _neighbor1AdjacentLocation = c - transform().right() * kHalfLength;
    _neighbor2AdjacentLocation = c + transform().right() * kHalfLength;
    _neighbor3AdjacentLocation = c - transform().forward() * kHalfLength * mirror;
}

void TrackSwitch::SetAdjacentTracks() {
    TrackPiece::SetAdjacentTracks();
    neighborTrack3 = GetTrackAtPosition(_neighbor3AdjacentLocation);
}

void TrackSwitch::OnFrame() {
    TrackPiece::OnFrame();
    if (switchPosition == _lastSwitch) return;
    _lastSwitch = switchPosition;
    ShowRails();
    // Null keeps the stored `prevTrack`, so a cart from the common side gets the other branch,
    // while one from a branch still leaves by neighbour 1.
    GetNextTrack(nullptr);
}

void TrackSwitch::ShowRails() {
    if (_curvedTrack) _curvedTrack->SetActive(switchPosition);
    if (_straightTrack) _straightTrack->SetActive(!switchPosition);
}

TrackPiece* TrackSwitch::GetNextTrack(TrackPiece* previousTrack) {
    if (previousTrack) prevTrack = previousTrack;
    nextTrack = nullptr;
    TrackPiece* prev = prevTrack.get();
    TrackPiece* next = nullptr;
    // Testing `prev` first matters: with no history and a missing branch, two nulls would compare
    // equal and change `lastWasCurved`.
    const bool fromStraight = prev && prev == neighborTrack2.get();
    const bool fromCurve = prev && prev == neighborTrack3.get();
    if (!prev || fromStraight || fromCurve) {
        next = neighborTrack1.get();
        if (fromStraight) lastWasCurved = false;
        if (fromCurve) lastWasCurved = true;
    } else if (switchPosition) {
        next = neighborTrack3.get();
        lastWasCurved = true;
    } else {
        next = neighborTrack2.get();
        lastWasCurved = false;
    }
    LinkNext(next);
    return next;
}

}  // namespace game
