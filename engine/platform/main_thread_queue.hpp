#pragma once
// Work handed to the main thread by other threads (HTTP completions, thread-pool results, their log
// lines). Any thread may post; the main thread drains once per frame, so game logic stays on one
// thread.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything posted so far, in posting order; work posted meanwhile waits for the next drain.
    // Returns the number of items run.
    size_t Drain();
    size_t pending() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _items;
};

}  // namespace engine
