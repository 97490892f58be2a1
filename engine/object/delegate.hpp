#pragma once
// A comparable handler: a receiver plus a method. Two delegates are equal when both the receiver
// and the method are the same, which is how the message bus and event lists unsubscribe. A delegate
// whose receiver is a scene object or component knows when that receiver has been destroyed.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/object/object.hpp"

namespace engine {

template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <class R, class M>
    requires std::is_member_function_pointer_v<M> Delegate(R* receiver, M method)
        : _receiver(receiver), _methodType(&typeid(M)) {
        static_assert(sizeof(M) <= sizeof(_method), "member pointer too large");
        std::memcpy(_method.data(), &method, sizeof(M));
        if (receiver) {
            if constexpr (std::is_base_of_v<Object, R>) {
                _life = receiver->liveness();
            } else if constexpr (std::is_polymorphic_v<R>) {
                if (auto* o = dynamic_cast<const Object*>(receiver)) _life = o->liveness();
            }
            _fn = [receiver, method](Args... a) { (receiver->*method)(a...); };
        }
    }

    // A free function: equal to another delegate of the same function.
    Delegate(void (*fn)(Args...)) : _methodType(&typeid(fn)) {
        std::memcpy(_method.data(), &fn, sizeof(fn));
        if (fn) _fn = fn;
    }

    // A lambda or other callable: equal only to copies of this delegate.
    static Delegate FromCallable(std::function<void(Args...)> fn) {
        Delegate d;
        static uint64_t next = 1;
        uint64_t key = next++;
        std::memcpy(d._method.data(), &key, sizeof(key));
        d._methodType = &typeid(Delegate);
        d._fn = std::move(fn);
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(_fn); }
    // False when the receiver was a scene object or component that has since been destroyed.
    bool receiverAlive() const { return !_life || _life->target != nullptr; }
    const void* receiver() const { return _receiver; }

    void operator()(Args... a) const {
        if (_fn && receiverAlive()) _fn(a...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._receiver != b._receiver) return false;
        if (a._methodType == nullptr || b._methodType == nullptr) return a._methodType == b._methodType;
        return *a._methodType == *b._methodType && a._method == b._method;
    }

private:
    const void* _receiver = nullptr;
    std::array<unsigned char, 16> _method{};
    const std::type_info* _methodType = nullptr;
    std::shared_ptr<detail::Liveness> _life;
    std::function<void(Args...)> _fn;
};

template <class R, class... A>
Delegate<A...> Bind(R* receiver, void (R::*method)(A...)) {
    return Delegate<A...>(receiver, method);
}

}  // namespace engine
