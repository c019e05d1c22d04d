// A warning, which the build must take as an error where it asks for that:
// with UNUSED_VARIABLE defined, an unused variable. The control has none.
#include "tests/program.h"

int warn() {
#if defined(UNUSED_VARIABLE)
  const int unused = 1;
#endif
  return 0;
}
