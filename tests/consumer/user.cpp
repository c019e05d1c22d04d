// A user's program that includes trace_demo.h first, and twice, among names
// of its own at global scope: names that dist's helpers use, and a cerr
// and an endl. It writes one trace to standard error and exits 0 when dist
// measures as it should.
#include <trace_demo.h>
#include <trace_demo.h>  // NOLINT(readability-duplicate-include): a second time, as a header may be

double other_file_distance();

const int kind = 1;
const int gap = 2;
const int gap_kind = 3;
const int refused = 4;
const int integer = 5;
const int floating = 6;
const int cerr = 7;
const int endl = 8;

int main() {
  DEBUG_VALUE(Point<long long>(cerr, endl) + Point<long long>(kind + gap + gap_kind, refused + integer + floating));
  const bool right = dist(Point<int>(0, 0), Point<int>(3, 4)) == 5.0 && other_file_distance() == 13.0;
  return right ? 0 : 1;
}
