/*
 * Links rail pieces to their neighbours at start and works out which way a cart leaves each piece.
 * A shared list of the scene's pieces feeds the lookup by position, so it must be gathered before
 * neighbours are set. GetNextTrack then picks an exit from the remembered `prevTrack` and, through
 * LinkNext, writes this piece into the next one's history.
 */
#include "game/world/machines/track_piece.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

std::span<const engine::FieldEnumName> FieldEnumNames(TrackType) {
    static constexpr engine::FieldEnumName names[] = {
        {"Straight", 0}, {"Curved", 1}, {"Switch", 2}, {"Launcher", 3}};
    return names;
}

void TrackPiece::DescribeFields(engine::Fields<TrackPiece> f) {
    f.add("trackType", &TrackPiece::trackType);
    f.add("trackTrigger", &TrackPiece::trackTrigger);
}

engine::Vector3 TrackPiece::center() const { return transform().position(); }

void TrackPiece::OnStart() {
    CollectTracks();
    FindAdjacentLocations();
    SetAdjacentTracks();
}

void TrackPiece::CollectTracks() {
    if (_tracks) return;
    auto tracks = std::make_shared<std::vector<engine::Ref<TrackPiece>>>();
    const std::vector<TrackPiece*> found = world().FindObjectsOfType<TrackPiece>();
    tracks->reserve(found.size());
    for (TrackPiece* piece : found) tracks->emplace_back(piece);
    for (TrackPiece* piece : found) {
        // A piece that already holds a list keeps it, so its own OnStart returns early from
        // CollectTracks.
        if (!piece->_tracks) piece->_tracks = tracks;
    }
    // Covers a search that did not return this piece itself; the lookup would otherwise find
    // nothing.
    if (!_tracks) _tracks = tracks;
}

void TrackPiece::FindAdjacentLocations() {
    const engine::Vector3 c = center();
    _neighbor1AdjacentLocation = c - transform().right() * kHalfLength;
    _neighbor2AdjacentLocation =
        IsCurved() ? c - transform().forward() * kHalfLength : c + transform().right() * kHalfLength;
}

void TrackPiece::SetAdjacentTracks() {
    neighborTrack1 = GetTrackAtPosition(_neighbor1AdjacentLocation);
    neighborTrack2 = GetTrackAtPosition(_neighbor2AdjacentLocation);
}

TrackPiece* TrackPiece::GetTrackAtPosition(const engine::Vector3& point) const {
    if (!_tracks) return nullptr;
    for (const auto& piece : *_tracks) {
        // The list outlives single pieces, so an entry may have become empty and is tested first.
        if (piece && engine::Distance(piece->center(), point) < kFindRadius) return piece.get();
    }
    return nullptr;
}

void TrackPiece::OnFrame() {
    if (!trackTrigger) return;
    // Cleared before the work, so one set trigger gives one recomputation.
    trackTrigger = false;
    GetNextTrack(nullptr);
}

TrackPiece* TrackPiece::GetNextTrack(TrackPiece* previousTrack) {
    // A null argument keeps the remembered history, which lets a route be recomputed without
    // knowing where the cart came from.
    if (previousTrack) prevTrack = previousTrack;
    nextTrack = nullptr;
    TrackPiece* n1 = neighborTrack1.get();
    TrackPiece* n2 = neighborTrack2.get();
    TrackPiece* prev = prevTrack.get();
    TrackPiece* next = nullptr;
    // Coming from neighbour 2 leads to neighbour 1 and the reverse. With no history neighbour 1
    // wins, or neighbour 2 if there is no 1. A previous piece that is neither neighbour gives no
    // way on.
    if (n1 && (!prev || (n2 && n2 == prev))) {
        next = n1;
    } else if (n2 && (!prev || (n1 && n1 == prev))) {
        next = n2;
    }
    LinkNext(next);
    return next;
}

void TrackPiece::LinkNext(TrackPiece* next) {
    nextTrack = next;
    if (next) next->prevTrack = this;
}

void TrackPiece::Reset() {
    nextTrack = nullptr;
    prevTrack = nullptr;
}

}  // namespace game
