// DEBUG_VALUE is a statement, so nothing can be inserted into what it gives.
#define main program_main
#include "test"
#undef main

void trace_one() {
#ifdef MISUSE
  DEBUG_VALUE(1) << 2;
#else
  DEBUG_VALUE(1);
#endif
}
