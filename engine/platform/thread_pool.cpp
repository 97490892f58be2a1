/*
 * Workers started by the constructor share one queue under one mutex: each sleeps on the condition
 * variable, takes the oldest item and runs it with the lock released. Shutdown sets a flag and
 * wakes them all, and they leave once the queue is empty.
 */
#include "engine/platform/thread_pool.hpp"

#include <exception>
#include <string>

#include "engine/object/log.hpp"
#include "engine/platform/main_thread_queue.hpp"

namespace engine {

ThreadPool::ThreadPool(MainThreadQueue& mainThread, unsigned workers) : _mainThread(mainThread) {
    if (workers == 0) workers = 1;
    _threads.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) _threads.emplace_back([this] { Run(); });
}

ThreadPool::~ThreadPool() {
    {
        // Set under the mutex, so a worker between testing the flag and going to sleep cannot miss
        // the wake-up.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& t : _threads) t.join();
}

void ThreadPool::Enqueue(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(_mutex);
        _work.push_back(std::move(work));
    }
    _wake.notify_one();
}

void ThreadPool::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_work.empty(); });
            // Awake with an empty queue means stopping; items still queued are run first.
            if (_work.empty()) return;
            work = std::move(_work.front());
            _work.pop_front();
        }
        // The log is the main thread's, so a failure is reported there.
        try {
            work();
        } catch (const std::exception& e) {
            // The text is copied because `e` is gone when the main thread runs this.
            _mainThread.Post(
                [what = std::string(e.what())] { Log::Error("Background work failed: " + what); });
        } catch (...) {
            _mainThread.Post([] { Log::Error("Background work failed"); });
        }
    }
}

}  // namespace engine
