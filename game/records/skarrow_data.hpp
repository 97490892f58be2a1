#pragma once
// The expansion chapter's progress record.
#include <optional>
#include <string>
#include <vector>

#include "game/records/date_time.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/enums.hpp"
#include "game/records/ordered_map.hpp"
#include "game/records/string_list.hpp"
#include "game/records/vector_data.hpp"

namespace game {

// Room scene name to the world drawings left in it; a room's list can be absent after a damaged load.
using RoomDrawings = OrderedMap<std::string, std::optional<std::vector<DrawingData>>>;

class SkarrowData {
public:
    std::vector<DrawingType> collectedPencils;
    std::vector<LevelID> collectedHeartCrystals;
    StringList roomsVisited{std::string("Room0")};
    RoomDrawings roomDrawings;
    StringList completedPuzzles;
    std::optional<std::string> lastRoom;  // none means "Room0"
    float lastHealth = 0;                 // 0 keeps the health the player starts with
    Vector3Data lastSpawn;
    bool isHardCore = false;
    float gameTimeSeconds = 0;
    DateTime runStartedOrTimeLastCalculated = DateTime::UtcNow();  // never saved

    // Adds the time since the mark to gameTimeSeconds and moves the mark to now.
    void CalculateGameTimeSeconds();
    // Replaces (or adds) the room's list with the given records, in order. Does not save.
    void SaveRoomDrawings(const std::string& room, std::vector<DrawingData> drawings);
    // For any list of drawings that make their own record (d->GetDrawingData()).
    template <class Drawings>
    void SaveRoomDrawings(const std::string& room, const Drawings& drawings) {
        std::vector<DrawingData> records;
        records.reserve(drawings.size());
        for (const auto& d : drawings) records.push_back(d->GetDrawingData());
        SaveRoomDrawings(room, std::move(records));
    }
    // A copy of the record with its play-time mark at the moment of the copy.
    SkarrowData CopyOf() const;
};

}  // namespace game
