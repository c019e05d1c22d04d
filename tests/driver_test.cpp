// The driver, run in-process from the program's own source with its main
// renamed program_main, and the build that compiles it. The built program,
// run as a process, is program_test.cpp's.

#include <algorithm>
#include <climits>
#include <complex>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cerr_capture.h"

#include "tests/program.h"

namespace {

static_assert(std::is_same<P, std::complex<long long>>::value, "P is the complex type over long long");

TEST(Driver, WritesThreeFlushedTracesAndReturnsZero) {
  CerrCapture capture;
  const int status = program_main();
  EXPECT_EQ(status, 0);
  const std::string first = "DEBUG (F program_main, L64): a: [0,0]\n";
  const std::string second = "DEBUG (F program_main, L73): b: (0,0)\n";
  const std::string third = "DEBUG (F program_main, L74): b: (0,47)\n";
  EXPECT_EQ(capture.text(), first + second + third);
  EXPECT_EQ(capture.flushed(), (std::vector<std::string>{first, first + second, first + second + third}));
}

// The standard that these tests compile in, against the build's
// CMAKE_CXX_STANDARD, which it passes as TRACE_DEMO_CXX_STANDARD: a standard
// that does not reach the compiler fails here.
TEST(Build, CompilesInTheStandardThatTheBuildNames) {
  const std::string named = TRACE_DEMO_CXX_STANDARD;
  struct Standard {
    const char* name;
    long low, high;  // of __cplusplus
  };
  const Standard standards[] = {{"11", 201103L, 201103L}, {"14", 201402L, 201402L}, {"17", 201703L, 201703L},
                                {"20", 202002L, 202002L}, {"23", 202002L + 1, LONG_MAX}};
  const Standard* standard = std::find_if(std::begin(standards), std::end(standards),
                                          [&named](const Standard& s) { return s.name == named; });
  ASSERT_NE(standard, std::end(standards)) << "CMAKE_CXX_STANDARD " << named << " names no standard";
  EXPECT_GE(__cplusplus, standard->low) << "C++" << named << " named, __cplusplus is " << __cplusplus;
  EXPECT_LE(__cplusplus, standard->high) << "C++" << named << " named, __cplusplus is " << __cplusplus;
}

}  // namespace
