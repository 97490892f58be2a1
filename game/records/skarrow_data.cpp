#include "game/records/skarrow_data.hpp"

namespace game {

void SkarrowData::CalculateGameTimeSeconds() {
    DateTime now = DateTime::UtcNow();
    gameTimeSeconds += static_cast<float>(now.SecondsSince(runStartedOrTimeLastCalculated));
    runStartedOrTimeLastCalculated = now;
}

void SkarrowData::SaveRoomDrawings(const std::string& room, std::vector<DrawingData> drawings) {
    roomDrawings.Set(room, std::move(drawings));
}

SkarrowData SkarrowData::CopyOf() const {
    // A backup holds its own lists: one that shared them would change along with the record it backs up.
    SkarrowData copy = *this;
    copy.runStartedOrTimeLastCalculated = DateTime::UtcNow();
    return copy;
}

}  // namespace game
