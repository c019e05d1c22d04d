// Coordinate types for typed tests, and the names of a typed suite's types:
//   TYPED_TEST_SUITE(Suite, Types, TypeIndex);
#ifndef TRACE_DEMO_TESTS_COORDINATE_TYPES_H
#define TRACE_DEMO_TESTS_COORDINATE_TYPES_H

#include <string>

#include <gtest/gtest.h>

#include "tests/int128.h"

// Each type by its index in the suite's list, as GoogleTest names them by
// default; CTest's test discovery then names the test Suite.Test<type>.
struct TypeIndex {
  template <typename Num>
  static std::string GetName(int index) {
    return std::to_string(index);
  }
};

// The floating types that dist takes.
using FloatingTypes = testing::Types<float, double, long double>;

#endif  // TRACE_DEMO_TESTS_COORDINATE_TYPES_H
