// dist refuses bool coordinates, with a message of its own.
#define main program_main
#include "test"
#undef main

#ifdef MISUSE
using Num = bool;
#else
using Num = int;
#endif

double distance() { return dist(Point<Num>(true, false), Point<Num>(false, true)); }
