#pragma once
// Task<T>: the completion record of one request to the drawing web API. It is completed exactly once,
// from whichever thread finished the request, with a result or with the reason it failed; a later
// completion is ignored. Readers test isCompleted() first (acquire) and read the rest only after
// seeing it set; the completing thread writes the outcome before it sets the flag (release). A
// routine awaits it (`co_await engine::Wait(task)`); a worker thread blocks in Wait(), which sleeps
// on a condition rather than spinning.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/time/routine.hpp"

namespace game {

template <class T>
class Task : public engine::AsyncOperation {
public:
    bool isDone() const override { return isCompleted(); }
    bool isCompleted() const { return _completed.load(std::memory_order_acquire); }
    // Meaningful once isCompleted() is true.
    bool isSuccessful() const { return _successful; }
    const std::string& exception() const { return _exception; }
    const T& Result() const { return _result; }

    // Each returns false, changing nothing, when the task was already completed.
    bool SetResult(T value) {
        if (!Claim()) return false;
        _result = std::move(value);
        _successful = true;
        Publish();
        return true;
    }
    bool SetException(std::string why) {
        if (!Claim()) return false;
        _exception = std::move(why);
        _successful = false;
        Publish();
        return true;
    }

    // Blocks the calling thread until the task is completed. Worker threads only.
    void Wait() const {
        std::unique_lock lock(_mutex);
        _signal.wait(lock, [this] { return isCompleted(); });
    }
    bool WaitFor(int milliseconds) const {
        std::unique_lock lock(_mutex);
        return _signal.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                [this] { return isCompleted(); });
    }

    // A task that failed before anything was sent.
    static std::shared_ptr<Task> Failed(std::string why) {
        auto task = std::make_shared<Task>();
        task->SetException(std::move(why));
        return task;
    }

private:
    bool Claim() { return !_claimed.exchange(true, std::memory_order_acq_rel); }
    void Publish() {
        {
            // Under the lock, so a waiter between its test and its sleep cannot miss the signal.
            std::lock_guard lock(_mutex);
            _completed.store(true, std::memory_order_release);
        }
        _signal.notify_all();
    }

    std::atomic<bool> _claimed{false};
    std::atomic<bool> _completed{false};
    bool _successful = false;
    std::string _exception;
    T _result{};
    mutable std::mutex _mutex;
    mutable std::condition_variable _signal;
};

}  // namespace game
