#pragma once
// Where a frame's time goes: the world's loop stage by stage, each system's share of a phase on its
// own. A world times its frames only while a profile is handed to it, so a frame pays nothing for it
// otherwise.
#include <chrono>
#include <string>
#include <vector>

namespace engine {

class System;

class FrameProfile {
public:
    enum class Stage {
        Input,
        Starts,
        PhysicsHooks,  // physics-step hooks and the routines waiting for a step
        Physics,       // the systems' physics step (the simulation, contacts and their callbacks)
        FrameHooks,
        Routines,   // routines waiting for a frame, seconds or a condition
        Animation,  // the systems' animation phase
        LateFrameHooks,
        Render,           // the systems' render phase
        EndOfFrame,       // end-of-frame routines and the systems' frame end
        DestroysAndLoads  // deferred destroys, finished scene loads and freeing the dead
    };
    // One part of the frames timed: a stage of the loop, or one system's share of it.
    struct Part {
        Stage stage;
        const System* system;  // null for the loop's own work in the stage
        std::string name;
        double seconds;
    };

    // The parts in the order first met, with the seconds summed since the last Clear.
    const std::vector<Part>& parts() const { return _parts; }
    // Back to zero seconds for every part, keeping the parts.
    void Clear();
    void Add(Stage stage, const System* system, double seconds);
    static const char* StageName(Stage stage);

private:
    std::vector<Part> _parts;
};

}  // namespace engine
