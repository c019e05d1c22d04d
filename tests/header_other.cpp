// A second file that includes the header, so that a definition that is not
// inline fails to link.
#include <trace_demo.h>

double distance_in_other_file() {
  return dist(Point<long double>(0, 0), Point<long double>(5, 12)) + dist(Point<double>(1, 1), Point<double>(1, 1));
}
