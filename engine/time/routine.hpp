#pragma once
// Routines: resumable timed sequences written as C++20 coroutines returning engine::Routine.
// A routine belongs to the component it was started on, runs to its first wait at once, and is
// resumed by the world at the right point of the frame. It stops when stopped by handle, when its
// owner's object goes inactive, and when its owner is destroyed; disabling the owner does not stop it.
//
//   engine::Routine Blink() {
//       co_await engine::Seconds(0.5f);      // scaled time
//       co_await engine::RealSeconds(1.0f);  // unscaled time, runs while paused
//       co_await engine::NextFrame();
//       co_await engine::Until([&] { return ready; });
//       co_await Other();                    // a nested routine, finished before this goes on
//   }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class RoutineRunner;

// Something a routine can wait for that finishes on its own (a scene load, a web request).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

enum class WaitKind { None, Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame, Condition, Routine };

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitKind wait = WaitKind::None;
        double until = 0;       // Seconds / RealSeconds
        uint64_t waitPass = 0;  // the runner's pass in which the wait began
        int waitFrame = 0;      // the frame in which the wait began
        std::function<bool()> condition;
        uint64_t waitingFor = 0;  // Routine: id of the routine awaited
        RoutineRunner* runner = nullptr;
        uint64_t id = 0;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // co_await on a routine runs it as a nested step of the awaiting one, on the same owner.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

    Handle release() {
        Handle h = _h;
        _h = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : _h(h) {}
    Handle _h = nullptr;
};

namespace detail {
// Base of the simple waits: records the wait in the routine's promise.
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits for `seconds` of scaled time (a time scale of 0 holds it).
inline detail::WaitAwaiter Seconds(float seconds) { return {WaitKind::Seconds, seconds, {}}; }
// Waits for `seconds` of real time, whatever the time scale.
inline detail::WaitAwaiter RealSeconds(float seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
// Resumes after the frame hooks of the next frame.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::Frame, 0, {}}; }
// Resumes after the physics-step hooks of the next physics step.
inline detail::WaitAwaiter NextPhysicsStep() { return {WaitKind::PhysicsStep, 0, {}}; }
// Resumes after rendering, at the end of this frame.
inline detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Resumes at the first frame, after this one, on which `condition` holds (checked after frame hooks).
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, std::move(condition)};
}
inline detail::WaitAwaiter While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}
// Resumes once an asynchronous operation is done.
inline detail::WaitAwaiter Wait(std::shared_ptr<AsyncOperation> op) {
    return Until([op = std::move(op)] { return !op || op->isDone(); });
}
// Resumes once another running routine has finished or been stopped.
struct WaitRoutine {
    RoutineHandle target;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline WaitRoutine Wait(RoutineHandle target) { return {target}; }

}  // namespace engine
