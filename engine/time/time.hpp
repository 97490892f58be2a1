#pragma once
// The clock and the frame's times. Frame time is scaled by timeScale (0 stops play); real time is
// not. Physics steps last fixedDeltaTime of scaled time; inside a step, deltaTime reads as its length.
#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since some fixed start.
    virtual double Now() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock() : _start(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start;
};

// Tests and headless runs move time by hand, so every run is the same.
class ManualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0;
};

class Time {
public:
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    // A longer frame (a hitch, a debugger stop) counts as this long, so physics cannot spiral.
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxPhysicsStepsPerFrame = 16;

    float deltaTime() const { return _inPhysicsStep ? fixedDeltaTime : _deltaTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Scaled seconds since start-up; inside a physics step, the time of that step.
    float time() const { return static_cast<float>(_inPhysicsStep ? _fixedTime : _time); }
    double timeAsDouble() const { return _inPhysicsStep ? _fixedTime : _time; }
    float fixedTime() const { return static_cast<float>(_fixedTime); }
    float unscaledTime() const { return static_cast<float>(_unscaledTime); }
    double unscaledTimeAsDouble() const { return _unscaledTime; }
    float realtimeSinceStartup() const { return static_cast<float>(_realtime); }
    double realtimeAsDouble() const { return _realtime; }
    int frameCount() const { return _frameCount; }
    bool inPhysicsStep() const { return _inPhysicsStep; }
    uint64_t physicsStepCount() const { return _physicsSteps; }

private:
    friend class World;
    float _deltaTime = 0, _unscaledDeltaTime = 0;
    double _time = 0, _fixedTime = 0, _unscaledTime = 0, _realtime = 0;
    int _frameCount = 0;
    bool _inPhysicsStep = false;
    uint64_t _physicsSteps = 0;
};

}  // namespace engine
