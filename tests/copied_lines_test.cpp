// The lines of the program's source that a user copies into a header of their
// own, built as that header: they need no using-directive and bring none, and
// two files that include the header link into one program.

#include "copied_lines.h"
#include "copied_lines.h"  // NOLINT(readability-duplicate-include): a second time, as a header may be

#include <gtest/gtest.h>

#include <string>

double distance_in_other_file();

// Were std brought into scope, the unqualified uses of these would be ambiguous.
const int cerr = 1;
const int endl = 2;

namespace {

TEST(CopiedLines, TraceAndMeasureWithoutTheUsingDirective) {
  testing::internal::CaptureStderr();
  DEBUG_VALUE(Point<long long>(cerr, endl)); const int line = __LINE__;
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "DEBUG (F TestBody, L" + std::to_string(line) + "): Point<long long>(cerr, endl): [1,2]\n");
  EXPECT_EQ(dist(Point<int>(0, 0), Point<int>(3, 4)), 5.0);
  EXPECT_EQ(dist(Point<long double>(0, 0), Point<long double>(-3, 4)), 5.0);
  EXPECT_EQ(distance_in_other_file(), 13.0);
}

}  // namespace
