// dist refuses a coordinate type of the user's own, with a message of its own,
// even one with the arithmetic that dist would need.
#define main program_main
#include "test"
#undef main

struct Fixed {
  long long raw;
  explicit Fixed(int v) : raw(v) {}
  explicit operator double() const { return static_cast<double>(raw); }
  bool operator<(const Fixed& other) const { return raw < other.raw; }
  Fixed operator-(const Fixed& other) const { return Fixed(static_cast<int>(raw - other.raw)); }
};

#ifdef MISUSE
using Num = Fixed;
#else
using Num = int;
#endif

double distance() { return dist(Point<Num>(static_cast<Num>(1), static_cast<Num>(2)), Point<Num>(static_cast<Num>(4), static_cast<Num>(6))); }
