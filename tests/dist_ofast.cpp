// dist in a program compiled and linked with -Ofast, which on x86-64 sets
// the processor to flush subnormals to zero, for the README's note on it:
// a subnormal coordinate or gap counts as zero there, and the rest holds.
#include <limits>

#include <gtest/gtest.h>

#include "tests/program.h"

namespace {

TEST(DistOfast, CountsASubnormalCoordinateOrGapAsZero) {
  // volatile, so that the compiler cannot work the distances out itself.
  const volatile double sub = std::numeric_limits<double>::denorm_min();
  const volatile double least = std::numeric_limits<double>::min();
  EXPECT_EQ(dist(Point<double>(sub, 0), Point<double>(0, 0)), 0.0) << "a subnormal coordinate";
  EXPECT_EQ(dist(Point<double>(least, 0), Point<double>(least - sub, 0)), 0.0) << "a subnormal gap";
  EXPECT_EQ(dist(Point<double>(least, 0), Point<double>(0, 0)), least) << "the least normal";
  EXPECT_EQ(dist(Point<double>(3, 0), Point<double>(0, 4)), 5.0);
}

}  // namespace
