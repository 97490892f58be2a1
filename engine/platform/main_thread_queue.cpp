/*
 * Guards one vector with a mutex; Drain swaps the batch out and then runs it.
 */
#include "engine/platform/main_thread_queue.hpp"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(_mutex);
    _items.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> items;
    {
        std::lock_guard lock(_mutex);
        items.swap(_items);
    }
    // Runs without the lock, because work may call Post, which takes the same non-recursive mutex.
    for (auto& work : items) work();
    return items.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(_mutex);
    return _items.size();
}

}  // namespace engine
