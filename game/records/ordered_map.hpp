#pragma once
// A map that enumerates its entries in the order they were added. Removing an entry frees its place,
// and the next entry added takes the most recently freed place, so the order after removals is
// predictable; the saved drawing slots and their JSON member order depend on exactly this.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    class const_iterator {
    public:
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const Entry& operator*() const { return *(*_slots)[_i]; }
        const Entry* operator->() const { return &*(*_slots)[_i]; }
        const_iterator& operator++() {
            ++_i;
            Skip();
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        bool operator==(const const_iterator& o) const { return _i == o._i; }

    private:
        friend class OrderedMap;
        const_iterator(const std::vector<std::optional<Entry>>* slots, size_t i) : _slots(slots), _i(i) {
            Skip();
        }
        void Skip() {
            while (_i < _slots->size() && !(*_slots)[_i]) ++_i;
        }
        const std::vector<std::optional<Entry>>* _slots = nullptr;
        size_t _i = 0;
    };

    size_t size() const { return _index.size(); }
    bool empty() const { return _index.empty(); }
    const_iterator begin() const { return {&_slots, 0}; }
    const_iterator end() const { return {&_slots, _slots.size()}; }

    bool Contains(const K& key) const { return _index.count(key) != 0; }
    V* TryGet(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_slots[it->second]->second;
    }
    const V* TryGet(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_slots[it->second]->second;
    }
    // Replaces the value of an existing key in its place, or adds the key.
    V& Set(const K& key, V value) {
        if (V* existing = TryGet(key)) {
            *existing = std::move(value);
            return *existing;
        }
        size_t at;
        if (!_free.empty()) {
            at = _free.back();
            _free.pop_back();
            _slots[at].emplace(key, std::move(value));
        } else {
            at = _slots.size();
            _slots.emplace_back(std::in_place, key, std::move(value));
        }
        _index.emplace(key, at);
        return _slots[at]->second;
    }
    bool Remove(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        _slots[it->second].reset();
        _free.push_back(it->second);
        _index.erase(it);
        return true;
    }
    void Clear() {
        _slots.clear();
        _free.clear();
        _index.clear();
    }
    // The first entry in enumeration order, or null when empty.
    const Entry* First() const { return empty() ? nullptr : &*begin(); }

    bool operator==(const OrderedMap& o) const {
        if (size() != o.size()) return false;
        auto a = begin(), b = o.begin();
        for (; a != end(); ++a, ++b)
            if (!(*a == *b)) return false;
        return true;
    }

private:
    std::vector<std::optional<Entry>> _slots;
    std::vector<size_t> _free;
    std::unordered_map<K, size_t> _index;
};

}  // namespace game
