// Built in a strict mode, where the library counts __int128 as no integer
// type: dist refuses it rather than round each coordinate to double.
#define main program_main
#include "test"
#undef main

#ifdef MISUSE
__extension__ using Num = __int128;
#else
using Num = long long;
#endif

double distance() { return dist(Point<Num>(1, 2), Point<Num>(4, 6)); }
