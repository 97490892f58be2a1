#pragma once
// UIDrawing: a saved drawing shown inside the interface (sketchbook entries, the death menu, rewards,
// received drawings, previews). It takes no input and is never completed: it rebuilds the strokes of a
// record, optionally fits them to a rig or to its standard box, and draws them every frame.
#include <cstdint>

#include "engine/math/quaternion.hpp"
#include "engine/object/ref.hpp"
#include "game/drawing/drawing.hpp"
#include "game/records/enums.hpp"

namespace game {

class Distortion;

class UIDrawing : public Drawing {
public:
    // Content settings, as scene files name them.
    static void DescribeFields(engine::Fields<UIDrawing> f);

    bool loadDrawingOnStart = false;
    DrawingType drawingTypeToLoad = DrawingType::Stickman;
    bool loadSelected = false;  // the kind's selected drawing rather than slot indexToLoad
    int16_t indexToLoad = 0;
    engine::Ref<Distortion> distortion;  // optional rig the drawing is fitted to and animated with

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Rebuilds the record's strokes without taking over its name or time stamp; never completes.
    bool LoadDrawing(const DrawingData& drawingData, bool skipComplete) override;
    // Refits every stroke into the rig's rectangle, or into the standard box.
    void MatchBounds(bool normalizeScale);
    // Every stroke plays the death of `damageSource` over and over.
    void SetDeath(DamageSource damageSource);

private:
    engine::Quaternion _initRot{1, 0, 0, 0};
};

}  // namespace game
