// The dist tests built as a user may build dist, with -ffast-math (set on
// this file alone in tests/CMakeLists.txt), for the README's note on it:
// every distance stays within its tolerance, and float and double gaps are
// rounded once where a coordinate is shared, but long double ones only
// within an ulp there, as the compiler drops the TwoSum that settles a tie.
#define TRACE_DEMO_FAST_MATH
// NOLINTNEXTLINE(bugprone-suspicious-include): the same tests, built another way.
#include "tests/dist_test.cpp"
