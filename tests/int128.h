// The 128-bit integers, where the compiler has them; they are integral types
// in GNU modes only.
#ifndef TRACE_DEMO_TESTS_INT128_H
#define TRACE_DEMO_TESTS_INT128_H

#ifdef __SIZEOF_INT128__
__extension__ using int128 = __int128;
__extension__ using uint128 = unsigned __int128;
#endif

#endif  // TRACE_DEMO_TESTS_INT128_H
