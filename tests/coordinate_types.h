// Coordinate types for typed tests.
#ifndef TRACE_DEMO_TESTS_COORDINATE_TYPES_H
#define TRACE_DEMO_TESTS_COORDINATE_TYPES_H

#include <gtest/gtest.h>

#ifdef __SIZEOF_INT128__
// The 128-bit integers; they are integral types in GNU modes only.
__extension__ using int128 = __int128;
__extension__ using uint128 = unsigned __int128;
#endif

// The floating types that dist takes.
using FloatingTypes = testing::Types<float, double, long double>;

#endif  // TRACE_DEMO_TESTS_COORDINATE_TYPES_H
