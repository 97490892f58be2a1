/*
 * Keeps started coroutines in start order, with lookups by id and by component. Run opens a new
 * pass, asks Due about the entries and gives the due ones to Resume, which runs a coroutine to its
 * next suspension and passes it to Finish if it is done or marked to stop. Finish destroys the
 * coroutine but leaves its entry in the list, so references held further up the call stack stay
 * valid; Compact removes such entries once no run is in progress.
 */
#include "engine/time/routine_runner.hpp"

#include <algorithm>
#include <utility>

#include "engine/time/time.hpp"

namespace engine {

RoutineRunner::~RoutineRunner() {
    for (auto& e : _entries) {
        // Destroyed directly, not through Finish, so no waiter is resumed during teardown.
        if (e->h) e->h.destroy();
    }
}

RoutineRunner::Entry& RoutineRunner::Add(Routine::Handle h, Component* owner, uint64_t parent) {
    // Each entry has its own allocation, so an Entry& stays valid when a resumed routine starts
    // others and _entries grows.
    auto entry = std::make_unique<Entry>();
    entry->h = h;
    entry->owner = owner;
    entry->id = _nextId++;
    entry->parent = parent;
    h.promise().runner = this;
    h.promise().id = entry->id;
    Entry& e = *entry;
    _entries.push_back(std::move(entry));
    _byId[e.id] = &e;
    _byOwner[owner].push_back(e.id);
    return e;
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    Entry& e = Add(h, owner, 0);
    uint64_t id = e.id;
    Resume(e);
    // The first run may already have ended the routine; the caller then gets an empty handle.
    return IsRunning(RoutineHandle{id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineRunner::StartNested(Routine::Handle parent, Routine child) {
    Entry* p = Find(parent.promise().id);
    Routine::Handle h = child.release();
    if (!h || !p) {
        if (h) h.destroy();
        return;
    }
    Entry& e = Add(h, p->owner, p->id);
    p->children.push_back(e.id);
    parent.promise().wait = WaitKind::Routine;
    parent.promise().waitingFor = e.id;
    // If the child ends in its first run, Finish skips this waiter because the parent is still
    // marked running. The wait is then cleared below instead.
    e.waiters.push_back(p->id);
    uint64_t id = e.id;
    Resume(e);
    if (!IsRunning(RoutineHandle{id})) parent.promise().wait = WaitKind::None;
}

bool RoutineRunner::AddWaiter(uint64_t target, uint64_t waiter) {
    Entry* t = Find(target);
    if (!t || t->stopRequested) return false;
    t->waiters.push_back(waiter);
    return true;
}

RoutineRunner::Entry* RoutineRunner::Find(uint64_t id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    Entry* e = handle ? Find(handle.id) : nullptr;
    return e && !e->stopRequested;
}

size_t RoutineRunner::count() const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](auto& e) { return e->h && !e->stopRequested; }));
}

void RoutineRunner::Resume(Entry& e) {
    // While this is set, Stop only marks the entry, since a coroutine may be destroyed only when
    // suspended.
    e.running = true;
    ++_depth;
    e.h.resume();
    --_depth;
    e.running = false;
    auto& p = e.h.promise();
    if (p.error) {
        // Moved out first, because the promise goes away with the coroutine in Finish.
        std::exception_ptr error = std::exchange(p.error, nullptr);
        Finish(e);
        std::rethrow_exception(error);
    }
    if (e.h.done() || e.stopRequested) Finish(e);
}

void RoutineRunner::Finish(Entry& e) {
    if (!e.h) return;
    uint64_t id = e.id;
    e.h.destroy();
    e.h = nullptr;
    // Removed before children and waiters are handled, so a Stop on this id from there finds
    // nothing and returns.
    _byId.erase(id);
    _dirty = true;
    // Nested routines end with the routine that runs them.
    for (uint64_t child : std::exchange(e.children, {})) Stop(RoutineHandle{child});
    // Whoever waits for this routine goes on now.
    for (uint64_t waiterId : std::exchange(e.waiters, {})) {
        Entry* w = Find(waiterId);
        if (!w || w->running || w->stopRequested) continue;
        auto& p = w->h.promise();
        if (p.wait == WaitKind::Routine && p.waitingFor == id) {
            p.wait = WaitKind::None;
            // Resumed within the current pass. If A waits for B and B for C, the end of C resumes
            // B, and if B then ends, its own Finish resumes A.
            Resume(*w);
        }
    }
}

void RoutineRunner::Stop(RoutineHandle handle) {
    Entry* e = handle ? Find(handle.id) : nullptr;
    if (!e) return;
    if (e->running) {
        e->stopRequested = true;  // destroyed once it next suspends
        return;
    }
    e->stopRequested = true;
    Finish(*e);
}

void RoutineRunner::StopOwned(const Component* owner) {
    auto it = _byOwner.find(owner);
    if (it == _byOwner.end()) return;
    // Moved out first: stopping a routine can resume its waiters, and these may start routines
    // that change _byOwner.
    std::vector<uint64_t> ids = std::move(it->second);
    _byOwner.erase(it);
    for (uint64_t id : ids) Stop(RoutineHandle{id});
}

void RoutineRunner::StopAll(const Component* owner) {
    StopOwned(owner);
    auto it = _bound.find(owner);
    if (it == _bound.end()) return;
    std::vector<uint64_t> ids = std::move(it->second);
    _bound.erase(it);
    for (uint64_t id : ids) Stop(RoutineHandle{id});
}

void RoutineRunner::Bind(RoutineHandle handle, const Component* also) {
    if (!also || !IsRunning(handle)) return;
    _bound[also].push_back(handle.id);
}

bool RoutineRunner::Due(const Entry& e, RoutinePhase phase) const {
    const auto& p = e.h.promise();
    // A wait cannot end in the frame it began in: even Seconds(0) begun in frame 10 is due in
    // frame 11 at the earliest.
    bool laterFrame = p.waitFrame < _time.frameCount();
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::Frame:
            return phase == RoutinePhase::Frame && laterFrame;
        case WaitKind::Seconds:
            return phase == RoutinePhase::Frame && laterFrame && _time.timeAsDouble() >= p.until;
        case WaitKind::RealSeconds:
            // The slack counts a time within a nanosecond of the target as reached, so rounding
            // does not cost a frame.
            return phase == RoutinePhase::Frame && laterFrame && _time.realtimeAsDouble() >= p.until - 1e-9;
        case WaitKind::Condition:
            return phase == RoutinePhase::Frame && laterFrame && (!p.condition || p.condition());
        case WaitKind::PhysicsStep:
            // Compared by pass, not by frame, so a wait begun in one physics step can end in
            // another step of the same frame.
            return phase == RoutinePhase::PhysicsStep && p.waitPass < _pass;
        case WaitKind::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame && p.waitPass < _pass;
        case WaitKind::Routine:
            // Finish resumes these when the awaited routine ends.
            return false;
    }
    return false;
}

void RoutineRunner::Run(RoutinePhase phase) {
    ++_pass;
    ++_depth;
    // Routines started during this pass are appended past n; they have already had their first
    // run.
    size_t n = _entries.size();
    try {
        for (size_t i = 0; i < n; ++i) {
            Entry* e = _entries[i].get();
            if (!e->h || e->running || e->stopRequested || !Due(*e, phase)) continue;
            e->h.promise().wait = WaitKind::None;
            Resume(*e);
        }
    } catch (...) {
        // Without this, _depth would never return to 0 after an exception and Compact would no
        // longer run.
        --_depth;
        throw;
    }
    --_depth;
    if (_depth == 0) Compact();
}

void RoutineRunner::Compact() {
    // Finish sets _dirty, so a pass in which nothing ended skips the scan.
    if (!_dirty) return;
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return !e->h; });
    for (auto it = _byOwner.begin(); it != _byOwner.end();) {
        std::erase_if(it->second, [&](uint64_t id) { return !_byId.count(id); });
        it = it->second.empty() ? _byOwner.erase(it) : std::next(it);
    }
    for (auto it = _bound.begin(); it != _bound.end();) {
        std::erase_if(it->second, [&](uint64_t id) { return !_byId.count(id); });
        it = it->second.empty() ? _bound.erase(it) : std::next(it);
    }
    _dirty = false;
}

}  // namespace engine
