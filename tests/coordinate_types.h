// Coordinate types for typed tests, and the names of a typed suite's types:
//   TYPED_TEST_SUITE(Suite, Types, TypeIndex);
#ifndef TRACE_DEMO_TESTS_COORDINATE_TYPES_H
#define TRACE_DEMO_TESTS_COORDINATE_TYPES_H

#include <string>

#include <gtest/gtest.h>

#ifdef __SIZEOF_INT128__
// The 128-bit integers; they are integral types in GNU modes only.
__extension__ using int128 = __int128;
__extension__ using uint128 = unsigned __int128;
#endif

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
