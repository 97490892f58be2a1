#pragma once
// Collision layer numbers and their masks. Content puts scene objects on these layers, so the numbers
// are a contract with it. Layers 3, 5-7, 23, 24, 26-29 and 31 are unused by code.
namespace game {

struct LayerConstants {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int Drawing = 8;
    static constexpr int Terrain = 9;
    static constexpr int Static = 10;
    static constexpr int Background = 11;
    static constexpr int ScreenUI = 12;  // the UI toolkit's screen widgets
    static constexpr int Lit = 13;
    static constexpr int Trees = 14;
    static constexpr int Choppable = 15;
    static constexpr int SketchbookDrawing = 16;
    static constexpr int LiquidMask = 17;
    static constexpr int Wireable = 18;
    static constexpr int NoDraw = 19;
    static constexpr int UI3D = 20;
    static constexpr int NoStickmanCollision = 21;  // does not collide with the stickman
    static constexpr int Stickman = 22;
    static constexpr int DrawOnTop = 25;
};

// Each mask is 1 shifted left by its layer number. Rain receivers lie on layer 30, which has no
// number field of its own.
struct LayerMaskConstants {
    static constexpr int Default = 1 << LayerConstants::Default;
    static constexpr int TransparentFX = 1 << LayerConstants::TransparentFX;
    static constexpr int IgnoreRaycast = 1 << LayerConstants::IgnoreRaycast;
    static constexpr int Water = 1 << LayerConstants::Water;
    static constexpr int Drawing = 1 << LayerConstants::Drawing;
    static constexpr int Terrain = 1 << LayerConstants::Terrain;
    static constexpr int Static = 1 << LayerConstants::Static;
    static constexpr int Background = 1 << LayerConstants::Background;
    static constexpr int ScreenUI = 1 << LayerConstants::ScreenUI;
    static constexpr int Lit = 1 << LayerConstants::Lit;
    static constexpr int Trees = 1 << LayerConstants::Trees;
    static constexpr int Choppable = 1 << LayerConstants::Choppable;
    static constexpr int SketchbookDrawing = 1 << LayerConstants::SketchbookDrawing;
    static constexpr int LiquidMask = 1 << LayerConstants::LiquidMask;
    static constexpr int Wireable = 1 << LayerConstants::Wireable;
    static constexpr int NoDraw = 1 << LayerConstants::NoDraw;
    static constexpr int UI3D = 1 << LayerConstants::UI3D;
    static constexpr int NoStickmanCollision = 1 << LayerConstants::NoStickmanCollision;
    static constexpr int Stickman = 1 << LayerConstants::Stickman;
    static constexpr int Rainable = 1 << 30;
};

}  // namespace game
