// The user's second file that includes trace_demo.h, so that a definition in
// it that is not inline fails to link.
#include <trace_demo.h>

double other_file_distance() { return dist(Point<long double>(0, 0), Point<long double>(5, 12)); }
