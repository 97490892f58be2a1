#pragma once
// A list made again every frame whose items stay from frame to frame and are refilled: an item's
// texts and lists keep their room, so a steady frame allocates nothing. T::Reset() returns an item
// to a fresh one while keeping that room.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class RefilledList {
public:
    // A fresh item at the end.
    T& Add() {
        if (_count == _items.size()) {
            ++_count;
            return _items.emplace_back();
        }
        T& item = _items[_count++];
        item.Reset();
        return item;
    }
    void RemoveLast() { --_count; }
    // Keeps the first `count` items.
    void Truncate(size_t count) { _count = count < _count ? count : _count; }
    void Clear() { _count = 0; }

    size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    T& operator[](size_t i) { return _items[i]; }
    const T& operator[](size_t i) const { return _items[i]; }
    const T* data() const { return _items.data(); }
    const T* begin() const { return _items.data(); }
    const T* end() const { return _items.data() + _count; }

private:
    std::vector<T> _items;
    size_t _count = 0;
};

}  // namespace engine
