#include "game/services/sharing_service.hpp"

namespace game {

SharingService& SharingService::instance() {
    static SharingService service;
    return service;
}

void SharingService::UseDrawing() { recievedDrawing = false; }

}  // namespace game
