#pragma once
// The lifts' and rides' stand-in animators, registered under the paths their files name:
// "Animators/Elevator" (a platform that rides `kElevatorDrop` units between its floors, with the
// events of a plain ride and of a chain's hand-over), "Animators/FinalElevator" (the same shaft, whose
// ride up fades out and ends the chapter), "Animators/Bridge" (its deck swings down on "On" and back
// up on "Off"), "Animators/GearBox" (turning while "Powered"), "Animators/ControlPanel" (its button,
// its two levers and its crush) and "Animators/WaterfallSlide" (a carrier sliding down the fall).
namespace engine {
class World;
}

namespace content {

inline constexpr float kElevatorDrop = 16;  // the shaft's depth: the lower floor lies this far below
inline constexpr float kElevatorRide = 3;   // seconds of a ride
inline constexpr float kSlideDrop = 14;     // how far the waterfall slide carries its rider down

void RegisterLiftAssets(engine::World& world);

}  // namespace content
