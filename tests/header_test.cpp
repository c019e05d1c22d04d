// trace_demo.h, the header cut from the program's source, as a user's file
// includes it: first, twice, among global names of the user's own that the
// header must leave alone, and beside a second file that includes it too.

#include <trace_demo.h>
#include <trace_demo.h>  // NOLINT(readability-duplicate-include): a second time, as a header may be

#include <gtest/gtest.h>

#include <sstream>
#include <string>

double distance_in_other_file();

// Names of the user's own at global scope. Were std brought into scope, the
// unqualified uses of cerr and endl would be ambiguous; were dist's helpers
// at global scope, these would clash with them.
const int cerr = 1;
const int endl = 2;
const int kind = 3;
const int gap = 4;
const int gap_kind = 5;
const int refused = 6;
const int integer = 7;
const int floating = 8;

namespace {

TEST(Header, TracesAndMeasuresAmongTheUsersOwnNames) {
  testing::internal::CaptureStderr();
  DEBUG_VALUE(Point<long long>(cerr, endl)); const int line = __LINE__;
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "DEBUG (F TestBody, L" + std::to_string(line) + "): Point<long long>(cerr, endl): [1,2]\n");
  std::ostringstream os;
  os << Point<int>(kind, gap) << Point<int>(gap_kind, refused) << Point<int>(integer, floating);
  EXPECT_EQ(os.str(), "[3,4][5,6][7,8]");
  EXPECT_EQ(dist(Point<int>(0, 0), Point<int>(3, 4)), 5.0);
  EXPECT_EQ(dist(Point<long double>(0, 0), Point<long double>(-3, 4)), 5.0);
  EXPECT_EQ(distance_in_other_file(), 13.0);
}

}  // namespace
