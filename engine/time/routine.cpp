/*
 * Joins co_await to the runner. An awaiter here records in the promise what the routine waits for,
 * or hands a nested routine to the runner, which later decides from that record when to resume. A
 * Routine owns its coroutine until a move or release() takes the handle, so one coroutine has one
 * owner at a time.
 */
#include "engine/time/routine.hpp"

#include "engine/time/routine_runner.hpp"
#include "engine/time/time.hpp"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();  // created but never started
}

bool Routine::await_suspend(Handle awaiting) {
    RoutineRunner* runner = awaiting.promise().runner;
    Routine child(std::exchange(_h, nullptr));
    if (!runner) return false;
    runner->StartNested(awaiting, std::move(child));
    // False lets the awaiting routine go on at once: StartNested resets the wait when the child
    // ended within its first run.
    return awaiting.promise().wait == WaitKind::Routine;
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.condition = std::move(condition);
    if (!p.runner) return;
    const Time& t = p.runner->time();
    p.waitPass = p.runner->pass();
    p.waitFrame = t.frameCount();
    // Inside a physics step this counts from the step's time.
    if (kind == WaitKind::Seconds) p.until = t.timeAsDouble() + amount;
    if (kind == WaitKind::RealSeconds) p.until = t.realtimeAsDouble() + amount;
}

}  // namespace detail

bool WaitRoutine::await_ready() const noexcept { return !target; }

void WaitRoutine::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.waitPass = p.runner ? p.runner->pass() : 0;
    if (p.runner && p.runner->AddWaiter(target.id, p.id)) {
        p.wait = WaitKind::Routine;
        p.waitingFor = target.id;
    } else {
        p.wait = WaitKind::Frame;  // already over: go on next frame
        p.waitFrame = p.runner ? p.runner->time().frameCount() : 0;
    }
}

}  // namespace engine
