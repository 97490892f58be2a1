/*
 * Gives each object a fresh id, counting from 1, and a liveness token that its destructor clears.
 */
#include "engine/object/object.hpp"

namespace engine {

namespace {
uint64_t NextId() {
    static uint64_t next = 1;  // main thread only
    return next++;
}
}  // namespace

Object::Object() : _liveness(std::make_shared<detail::Liveness>()), _id(NextId()) {
    _liveness->target = this;
}

Object::Object(const Object&) : Object() {}

Object::~Object() { _liveness->target = nullptr; }

}  // namespace engine
