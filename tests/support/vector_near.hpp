#pragma once
// Vector comparison for tests: each component within `tolerance`. A failure also names the line
// that asked for the comparison.
#include <gtest/gtest.h>

#include <source_location>

#include "engine/math/vector.hpp"

namespace engine {

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f,
                       std::source_location where = std::source_location::current()) {
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()),
                                     "vectors compared here");
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine
