/*
 * Looks up entry points and converts the loosely typed argument for them. Each conversion returns
 * false on a type it cannot take, which makes the invoker skip the method.
 */
#include "engine/object/entry_points.hpp"

#include <cmath>
#include <limits>

namespace engine {

const EntryTable::Invoker* EntryTable::Find(std::string_view name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : &it->second;
}

namespace detail {

// A missing argument succeeds without touching `out`, so the caller must initialise it, as the
// invokers do. Numbers are not turned into text.
bool ArgTo(const EntryArg& arg, std::string& out) {
    if (std::holds_alternative<std::monostate>(arg)) return true;
    if (auto* s = std::get_if<std::string>(&arg)) {
        out = *s;
        return true;
    }
    return false;
}

bool ArgTo(const EntryArg& arg, int& out) {
    if (std::holds_alternative<std::monostate>(arg)) return true;
    if (auto* i = std::get_if<int>(&arg)) {
        out = *i;
        return true;
    }
    if (auto* f = std::get_if<float>(&arg)) {
        // Content may hold any float: NaN reads as 0 and the rest is clamped to the int range,
        // where a plain cast would be undefined.
        constexpr float kBeyond = 2147483648.0f;  // 2^31, the first float past the largest int
        if (std::isnan(*f)) {
            out = 0;
        } else if (*f >= kBeyond) {
            out = std::numeric_limits<int>::max();
        } else if (*f < -kBeyond) {
            // -2^31 itself is a valid int and goes to the cast below; -3e9 ends here as the
            // smallest int.
            out = std::numeric_limits<int>::min();
        } else {
            out = static_cast<int>(*f);
        }
        return true;
    }
    return false;
}

bool ArgTo(const EntryArg& arg, float& out) {
    if (std::holds_alternative<std::monostate>(arg)) return true;
    if (auto* f = std::get_if<float>(&arg)) {
        out = *f;
        return true;
    }
    if (auto* i = std::get_if<int>(&arg)) {
        out = static_cast<float>(*i);
        return true;
    }
    return false;
}

// Goes through the int conversion, so 2 gives true, 0.5 truncates to 0 and gives false, and a
// missing argument sets false.
bool ArgTo(const EntryArg& arg, bool& out) {
    int i = 0;
    if (!ArgTo(arg, i)) return false;
    out = i != 0;
    return true;
}

// A reference whose target is null still fits, so the method is called with null.
bool ArgTo(const EntryArg& arg, Object*& out) {
    if (std::holds_alternative<std::monostate>(arg)) return true;
    if (auto* r = std::get_if<Ref<Object>>(&arg)) {
        out = r->get();
        return true;
    }
    return false;
}

}  // namespace detail
}  // namespace engine
