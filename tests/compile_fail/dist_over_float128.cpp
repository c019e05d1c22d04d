// Built in a GNU mode, where __float128 counts as a floating type: dist
// refuses it, as it refuses every floating type but the three standard ones.
#define main program_main
#include "test"
#undef main

#ifdef MISUSE
__extension__ using Num = __float128;
#else
using Num = long double;
#endif

double distance() { return dist(Point<Num>(1, 2), Point<Num>(4, 6)); }
