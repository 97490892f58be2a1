#pragma once
// Owns every running routine and resumes each at its point of the frame, in start order.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/time/routine.hpp"

namespace engine {

class Time;

enum class RoutinePhase { PhysicsStep, Frame, EndOfFrame };

class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : _time(time) {}
    ~RoutineRunner();

    // Takes the routine, runs it to its first wait, and keeps it if it is not finished.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    // Only the routines that run on `owner`, not those bound to it: the object went inactive.
    void StopOwned(const Component* owner);
    // Ties a running routine to a second component as well: it stops when either of the two is
    // destroyed (StopAll of either), and with its owner going inactive.
    void Bind(RoutineHandle handle, const Component* also);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes every routine whose wait ends at this phase.
    void Run(RoutinePhase phase);
    size_t count() const;

    // Internal: used by the awaiters.
    uint64_t pass() const { return _pass; }
    const Time& time() const { return _time; }
    void StartNested(Routine::Handle parent, Routine child);
    // Makes `waiter` go on once `target` ends; false when `target` is not running.
    bool AddWaiter(uint64_t target, uint64_t waiter);

private:
    struct Entry {
        Routine::Handle h;
        Component* owner = nullptr;
        uint64_t id = 0;
        uint64_t parent = 0;  // a nested routine wakes its parent when it ends
        bool stopRequested = false;
        bool running = false;
        std::vector<uint64_t> children;  // nested routines it runs
        std::vector<uint64_t> waiters;   // routines waiting for it to end
    };
    Entry& Add(Routine::Handle h, Component* owner, uint64_t parent);
    Entry* Find(uint64_t id) const;
    bool Due(const Entry& e, RoutinePhase phase) const;
    void Resume(Entry& e);
    void Finish(Entry& e);
    void Compact();

    const Time& _time;
    std::vector<std::unique_ptr<Entry>> _entries;  // start order
    std::unordered_map<uint64_t, Entry*> _byId;    // running entries
    std::unordered_map<const Component*, std::vector<uint64_t>> _byOwner;
    std::unordered_map<const Component*, std::vector<uint64_t>> _bound;  // second components
    uint64_t _nextId = 1;
    uint64_t _pass = 1;
    int _depth = 0;
    bool _dirty = false;
};

}  // namespace engine
