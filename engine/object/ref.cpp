/*
 * Keeps the process-wide clone tracker slot, returned by reference so it can be set.
 */
#include "engine/object/ref.hpp"

namespace engine::detail {

CloneTracker*& CloneTracker::current() {
    static CloneTracker* tracker = nullptr;
    return tracker;
}

}  // namespace engine::detail
