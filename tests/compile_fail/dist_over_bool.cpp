// dist refuses bool coordinates, with a message of its own.
#define main program_main
#include "test"
#undef main

#ifdef MISUSE
using Num = bool;
#else
using Num = int;
#endif

double distance() { return dist(Point<Num>(static_cast<Num>(1), static_cast<Num>(0)), Point<Num>(static_cast<Num>(0), static_cast<Num>(1))); }
