#pragma once
// Ref<T>: a weak reference to a scene object or component. It copies and compares cheaply and
// reads as empty once its target is destroyed. Dereferencing an empty Ref is a programming error
// and throws. While a live object is being cloned, references copied into the clone are tracked so
// that the ones pointing inside the copied hierarchy can be re-aimed at the copy.
#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/object/object.hpp"

namespace engine {

class RefBase;

namespace detail {
// Active only while a clone is being made (main thread); records every Ref constructed meanwhile.
class CloneTracker {
public:
    virtual void Track(RefBase* ref) = 0;
    virtual void Untrack(RefBase* ref) = 0;
    static CloneTracker*& current();

protected:
    ~CloneTracker() = default;
};
}  // namespace detail

class RefBase {
public:
    Object* object() const { return _h ? _h->target : nullptr; }

protected:
    RefBase() = default;
    RefBase(std::shared_ptr<detail::Liveness> h, void* p) : _h(std::move(h)), _p(p) { Track(); }
    RefBase(const RefBase& o) : _h(o._h), _p(o._p) { Track(); }
    RefBase(RefBase&& o) noexcept : _h(std::move(o._h)), _p(o._p) { Track(); }
    // Copying a shared pointer and a pointer onto themselves is harmless, so no self-check.
    RefBase& operator=(const RefBase& o) {  // NOLINT(bugprone-unhandled-self-assignment)
        _h = o._h;
        _p = o._p;
        return *this;
    }
    RefBase& operator=(RefBase&& o) noexcept {
        _h = std::move(o._h);
        _p = o._p;
        return *this;
    }
    ~RefBase() {
        if (auto* t = detail::CloneTracker::current()) t->Untrack(this);
    }
    void* raw() const { return (_h && _h->target) ? _p : nullptr; }

private:
    void Track() {
        if (_h) {
            if (auto* t = detail::CloneTracker::current()) t->Track(this);
        }
    }
    // Re-aims at `to`, which has the same dynamic type as the current target.
    void Retarget(Object* to) {
        auto offset = static_cast<char*>(_p) - reinterpret_cast<char*>(_h->target);
        _p = reinterpret_cast<char*>(to) + offset;
        _h = to->liveness();
    }
    friend class World;
    template <class U>
    friend class Ref;

    std::shared_ptr<detail::Liveness> _h;
    void* _p = nullptr;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(LivenessOf(p), const_cast<void*>(static_cast<const void*>(p))) {}
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& o)
        : RefBase(o._h, static_cast<T*>(static_cast<U*>(o._p))) {}

    T* get() const { return static_cast<T*>(raw()); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    void reset() { *this = Ref(); }

    // A reference to the same target seen as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T& Checked() const {
        T* p = get();
        if (!p) throw std::logic_error("dereferenced an empty or destroyed Ref");
        return *p;
    }
    static std::shared_ptr<detail::Liveness> LivenessOf(T* p) {
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return p->liveness();
        } else {
            auto* o = dynamic_cast<const Object*>(p);
            return o ? o->liveness() : nullptr;
        }
    }
};

// True when a reference or pointer is set and its target still lives.
template <class T>
bool IsAlive(const Ref<T>& r) {
    return static_cast<bool>(r);
}

}  // namespace engine
