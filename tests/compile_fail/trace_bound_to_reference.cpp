// DEBUG_VALUE is a statement, so it gives no value to bind a reference to.
#define main program_main
#include "test"
#undef main

void trace_one() {
#ifdef MISUSE
  auto& r = DEBUG_VALUE(1);
  static_cast<void>(r);
#else
  DEBUG_VALUE(1);
#endif
}
