#pragma once
// SharingService: the drawing received by link that waits to be used. The worker that fetches it
// stores the drawing and then raises the flag; the main thread polls the flag and reads the drawing
// only after it has seen it raised.
#include <atomic>

#include "game/records/drawing_data.hpp"

namespace game {

class SharingService {
public:
    virtual ~SharingService() = default;
    static SharingService& instance();

    // Start-up calls Initialize once and Update every frame; the platforms without incoming links
    // need neither.
    virtual void Initialize() {}
    virtual void Update() {}

    std::atomic<bool> recievedDrawing{false};
    DrawingData drawing;

    // Marks the received drawing as used.
    void UseDrawing();
};

}  // namespace game
