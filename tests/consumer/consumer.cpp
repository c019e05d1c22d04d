// The parent project's own program: runs the subproject's and passes on its
// exit status.
#include <cstdlib>

int main() { return std::system(TRACE_DEMO_PATH " 2>/dev/null") == 0 ? 0 : 1; }
