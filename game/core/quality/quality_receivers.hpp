#pragma once
// What the quality manager asks of the scene above the core: whether the level's camera has been
// placed (nothing changes before), and who takes the shader quality besides the terrain and fog
// (the liquids). Each offers itself to the world while it lives.
#include "game/records/enums.hpp"

namespace game {

class QualityCamera {
public:
    virtual bool cameraPlaced() const = 0;

protected:
    ~QualityCamera() = default;
};

class QualityReceiver {
public:
    virtual void SetGraphicsQuality(QualityLevel quality) = 0;

protected:
    ~QualityReceiver() = default;
};

}  // namespace game
