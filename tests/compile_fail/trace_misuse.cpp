// DEBUG_VALUE is a statement: it gives no value to bind a reference to, and
// nothing to insert into. With neither misuse defined, the control compiles.
#include "tests/program.h"

void trace_one() {
#if defined(BIND_TO_REFERENCE)
  auto& r = DEBUG_VALUE(1);
  static_cast<void>(r);
#elif defined(INSERT_INTO)
  DEBUG_VALUE(1) << 2;
#else
  DEBUG_VALUE(1);
#endif
}
