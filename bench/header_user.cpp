// A user's file that traces one point through trace_demo.h; bench/cost times
// its compile and link against header_floor.cpp, which writes the same line.
#include <trace_demo.h>

int main() {
  Point<int> p(1, 2);
  DEBUG_VALUE(p);
  return 0;
}
