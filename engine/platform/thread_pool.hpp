#pragma once
// A fixed set of worker threads for background work. Work must not touch scene objects; it hands
// results back through the main-thread queue or an atomic. A failure escaping a work item is
// logged on the main thread and the worker goes on.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThreadQueue;

class ThreadPool {
public:
    ThreadPool(MainThreadQueue& mainThread, unsigned workers = 4);
    // Finishes the queued work, then joins the workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Enqueue(std::function<void()> work);
    unsigned workers() const { return static_cast<unsigned>(_threads.size()); }

private:
    void Run();

    MainThreadQueue& _mainThread;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _work;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
