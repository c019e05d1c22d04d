// dist refuses a coordinate type of the user's own, with a message of its own,
// even one with the arithmetic that dist would need.
#define main program_main
#include "test"
#undef main

struct Fixed {
  long long raw;
  Fixed(int v) : raw(v) {}  // NOLINT(google-explicit-constructor,hicpp-explicit-conversions): as an int converts.
  operator double() const { return static_cast<double>(raw); }  // NOLINT(google-explicit-constructor,hicpp-explicit-conversions)
};

#ifdef MISUSE
using Num = Fixed;
#else
using Num = int;
#endif

double distance() { return dist(Point<Num>(1, 2), Point<Num>(4, 6)); }
