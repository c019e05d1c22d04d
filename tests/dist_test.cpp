// dist against an independent oracle, and the properties that tie dist to the
// other operations of Point. The oracle is MPFR: it takes the coordinate
// differences exactly and rounds their Euclidean norm to double once; it and
// the random draws live in dist_oracle.cpp.
//
// The pairs are random, drawn from a fixed seed. DIST_SEED in the environment
// picks another seed and DIST_CASES another number of pairs per test; every
// failure names the seed, so a failing run can be repeated.

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/coordinate_types.h"
#include "tests/dist_oracle.h"

#include "tests/program.h"

namespace {

std::uint64_t setting(const char* name, std::uint64_t fallback) {
  // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests read the environment from one thread.
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 0);
  if (*end != '\0') {
    ADD_FAILURE() << name << "=" << text << " is not a number; using " << fallback;
    return fallback;
  }
  return value;
}

std::uint64_t seed() { return setting("DIST_SEED", 20261224); }
std::uint64_t cases() { return setting("DIST_CASES", 100000); }

std::string seed_note() { return "DIST_SEED=" + std::to_string(seed()); }

// valgrind computes x87 long double arithmetic at double precision, so under
// it, where DIST_SKIP_LONG_DOUBLE is set, the long double cases skip.
bool skip_long_double() {
  // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests read the environment from one thread.
  return std::getenv("DIST_SKIP_LONG_DOUBLE") != nullptr;
}

bool is_double_double() { return std::numeric_limits<long double>::digits == 106; }

// How far dist may be from the oracle where the points share a coordinate:
// not at all, but for IBM double-double's long double gap, and for any long
// double gap under -ffast-math (tests/dist_fast_math.cpp), within an ulp.
template <typename Num>
std::uint64_t shared_tolerance() {
#ifdef TRACE_DEMO_FAST_MATH
  const bool loose = true;
#else
  const bool loose = is_double_double();
#endif
  return std::is_same<Num, long double>::value && loose ? 1 : 0;
}

// A coordinate as text, exact: integers in decimal, floating values with as
// many digits as tell them apart.
template <typename Num>
std::string text_of(Num v, std::true_type /*integral*/) {
  const bool negative = v < 0;
  std::string digits;
  do {
    const int digit = static_cast<int>(v % 10);
    digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
    v = static_cast<Num>(v / 10);
  } while (v != 0);
  return negative ? "-" + digits : digits;
}
template <typename Num>
std::string text_of(Num v, std::false_type /*integral*/) {
  std::ostringstream os;
  os.precision(std::numeric_limits<Num>::max_digits10);
  os << v;
  return os.str();
}
template <typename Num>
std::string text_of(const Point<Num>& p) {
  // Appended in place: g++ 12's -Wrestrict misjudges "[" + a temporary at -O3 from C++20 on.
  std::string text = "[";
  text += text_of(p.x, std::is_integral<Num>());
  text += ",";
  text += text_of(p.y, std::is_integral<Num>());
  return text + "]";
}

using dist_oracle::Draw;
using dist_oracle::Oracle;
using dist_oracle::Random;
using dist_oracle::ulps_between;

// Random draws from the seed, and a count of failures of which only the first
// ten are described, so that a broken operation does not flood the log.
class Seeded : public testing::Test {
 protected:
  Random& gen() { return gen_; }
  // Counts a failure; true while it is among the first ten.
  bool describe_failure() { return ++failures_ <= 10; }
  std::uint64_t failures() const { return failures_; }

  void TearDown() override { EXPECT_EQ(failures_, 0U) << "cases failed (" << seed_note() << ")"; }

 private:
  Random gen_{seed()};
  std::uint64_t failures_ = 0;
};

// Seeded, for a typed suite over Num, whose long double cases skip when asked.
template <typename Num>
class SeededOver : public Seeded {
 protected:
  void SetUp() override {
    if (std::is_same<Num, long double>::value && skip_long_double()) GTEST_SKIP() << "DIST_SKIP_LONG_DOUBLE is set";
  }
};

template <typename Num>
class DistTest : public SeededOver<Num> {
 protected:
  // Checks dist on one pair against the oracle, within tolerance units in the
  // last place.
  void check(const Point<Num>& p, const Point<Num>& q, std::uint64_t tolerance = Draw<Num>::tolerance()) {
    const double got = dist(p, q);
    const double want = oracle_.dist(p.x, p.y, q.x, q.y);
    ++checked_;
    // A NaN matches only a NaN.
    const std::uint64_t error = std::isnan(got) || std::isnan(want)
                                    ? (std::isnan(got) && std::isnan(want) ? 0 : std::numeric_limits<std::uint64_t>::max())
                                    : ulps_between(got, want);
    if (error > worst_) worst_ = error;
    const bool ok = error <= tolerance && (!std::isinf(got) || std::isinf(want));
    if (!ok && this->describe_failure()) {
      ADD_FAILURE() << "dist(" << text_of(p) << ", " << text_of(q) << ") is " << std::hexfloat << got
                    << ", the correctly rounded distance is " << want << std::defaultfloat << ": " << error
                    << " ulp apart, more than " << tolerance << " (" << seed_note() << ")";
    }
  }

  void TearDown() override {
    Seeded::TearDown();
    std::cout << "worst error of dist: " << worst_ << " ulp over " << checked_ << " pairs, " << this->failures()
              << " out of bounds (" << seed_note() << ")\n";
  }

 private:
  Oracle<Num> oracle_;
  std::uint64_t checked_ = 0;
  std::uint64_t worst_ = 0;
};

// Every arithmetic type that dist takes.
using DistTypes = testing::Types<char, signed char, unsigned char, wchar_t, char16_t, char32_t,
#ifdef __cpp_char8_t
                                 char8_t,
#endif
                                 short, unsigned short, int, unsigned, long, unsigned long, long long,
                                 unsigned long long,
#ifdef __SIZEOF_INT128__
                                 int128, uint128,
#endif
                                 float, double, long double>;
TYPED_TEST_SUITE(DistTest, DistTypes, TypeIndex);

TYPED_TEST(DistTest, RandomPairsOverTheWholeRange) {
  using Pt = Point<TypeParam>;
  using D = Draw<TypeParam>;
  for (std::uint64_t i = 0, n = cases(); i < n; ++i) {
    const Pt p(D::any(this->gen()), D::any(this->gen()));
    const Pt q(D::any(this->gen()), D::any(this->gen()));
    this->check(p, q);
  }
}

TYPED_TEST(DistTest, ClosePairsFarFromTheOrigin) {
  using Pt = Point<TypeParam>;
  using D = Draw<TypeParam>;
  for (std::uint64_t i = 0, n = cases(); i < n; ++i) {
    const Pt p(D::any(this->gen()), D::any(this->gen()));
    const Pt q(D::near(p.x, this->gen()), D::near(p.y, this->gen()));
    this->check(p, q);
  }
}

// Where the two points share one coordinate, dist is the other gap rounded
// once: the oracle's result, bit for bit (within shared_tolerance). Half the
// pairs are far apart, half close together.
TYPED_TEST(DistTest, OneSharedCoordinateGivesTheOtherGapRoundedOnce) {
  using Num = TypeParam;
  using Pt = Point<Num>;
  using D = Draw<Num>;
  for (std::uint64_t i = 0, n = cases(); i < n; ++i) {
    const Num shared = D::any(this->gen());
    const Num u = D::any(this->gen());
    const Num v = i % 2 == 0 ? D::any(this->gen()) : D::near(u, this->gen());
    if (i % 4 < 2) {
      this->check(Pt(u, shared), Pt(v, shared), shared_tolerance<Num>());
    } else {
      this->check(Pt(shared, u), Pt(shared, v), shared_tolerance<Num>());
    }
  }
}

// The neighbour of v on the side of zero.
template <typename Num>
Num toward_zero(Num v, std::true_type /*integral*/) {
  return static_cast<Num>(v < 0 ? v + 1 : v - 1);
}
template <typename Num>
Num toward_zero(Num v, std::false_type /*integral*/) {
  return std::nextafter(v, static_cast<Num>(0));
}

TYPED_TEST(DistTest, ExtremesAndTheirNeighbours) {
  using Num = TypeParam;
  using Pt = Point<Num>;
  using limits = std::numeric_limits<Num>;
  const Num lo = limits::lowest();
  const Num hi = limits::max();
  const Num lo_next = toward_zero(lo, std::is_integral<Num>());
  const Num hi_next = toward_zero(hi, std::is_integral<Num>());
  const Num tiny = std::is_integral<Num>::value ? static_cast<Num>(1) : limits::denorm_min();
  // A quarter of the largest: the square of its gap overflows double for double itself.
  const Num big = static_cast<Num>(hi / 4);
  const Num zero = static_cast<Num>(0);
  const std::vector<std::pair<Pt, Pt>> rows = {
      {Pt(lo, lo), Pt(hi, hi)},           {Pt(hi, lo), Pt(lo, hi)},         {Pt(lo, zero), Pt(hi, zero)},
      {Pt(zero, hi), Pt(zero, lo)},       {Pt(lo, lo), Pt(lo_next, lo)},    {Pt(hi, hi), Pt(hi_next, hi_next)},
      {Pt(hi, lo), Pt(hi_next, lo_next)}, {Pt(zero, zero), Pt(tiny, tiny)}, {Pt(tiny, zero), Pt(zero, tiny)},
      {Pt(hi, hi), Pt(hi, hi)},           {Pt(lo, hi), Pt(zero, zero)},     {Pt(zero, zero), Pt(zero, zero)},
      {Pt(big, zero), Pt(zero, big)},
  };
  for (const auto& row : rows) {
    this->check(row.first, row.second);
    this->check(row.second, row.first);
  }
}

// Close points far from the origin, where rounding each coordinate to double
// before the difference loses the distance, for 64-bit and 128-bit integers.
template <typename Num>
struct DistanceRow {
  Point<Num> p, q;
  double distance;
};

template <typename Num>
void expect_distances(const std::vector<DistanceRow<Num>>& rows) {
  for (const DistanceRow<Num>& r : rows) {
    EXPECT_EQ(dist(r.p, r.q), r.distance) << text_of(r.p) << " to " << text_of(r.q);
    EXPECT_EQ(dist(r.q, r.p), r.distance) << text_of(r.q) << " to " << text_of(r.p);
  }
}

TEST(DistExactness, DifferencesOfLargeIntegerCoordinates) {
  using LL = std::numeric_limits<long long>;
  using P = Point<long long>;
  const long long two_60 = 1152921504606846976LL;
  const long long two_53 = 9007199254740992LL;
  expect_distances<long long>({
      {P(two_60, 3), P(two_60 - 3, -1), 5.0},
      {P(two_53 + 1, 0), P(two_53, 0), 1.0},
      {P(LL::max(), LL::max()), P(LL::max() - 3, LL::max() - 4), 5.0},
      {P(LL::min(), LL::min() + 4), P(LL::min() + 3, LL::min()), 5.0},
      {P(-two_60, two_53 + 1), P(-two_60 + 1, two_53), std::sqrt(2.0)},
  });
  const unsigned long long top = std::numeric_limits<unsigned long long>::max();
  expect_distances<unsigned long long>({{Point<unsigned long long>(top, top - 12), Point<unsigned long long>(top - 5, top), 13.0}});
#ifdef __SIZEOF_INT128__
  const auto two_100 = static_cast<int128>(uint128{1} << 100U);
  const uint128 top128 = ~uint128{0};
  expect_distances<int128>({
      {Point<int128>(two_100 + 3, two_100), Point<int128>(two_100, two_100 + 4), 5.0},
      {Point<int128>(-two_100, 1), Point<int128>(-two_100 - 12, -4), 13.0},
  });
  expect_distances<uint128>({
      {Point<uint128>(top128, top128 - 4), Point<uint128>(top128 - 3, top128), 5.0},
      {Point<uint128>(top128, 0), Point<uint128>(0, 0), std::ldexp(1.0, 128)},
  });
#endif
}

// Coordinates beyond the finite, against the oracle, which follows C's hypot:
// an infinite gap makes the distance infinite, even beside a NaN; otherwise a
// NaN gap, such as that of two equal infinities, makes it NaN.
template <typename Num>
class NonFiniteDistTest : public DistTest<Num> {};
TYPED_TEST_SUITE(NonFiniteDistTest, FloatingTypes, TypeIndex);

TYPED_TEST(NonFiniteDistTest, FollowsTheGapsOfItsCoordinates) {
  using Num = TypeParam;
  using Pt = Point<Num>;
  const Num inf = std::numeric_limits<Num>::infinity();
  const Num nan = std::numeric_limits<Num>::quiet_NaN();
  const Num big = std::numeric_limits<Num>::max();
  const std::vector<std::pair<Pt, Pt>> rows = {
      {Pt(inf, 0), Pt(0, 0)},     {Pt(0, -inf), Pt(0, 5)},     {Pt(inf, 1), Pt(-inf, 1)},  {Pt(inf, 0), Pt(inf, 0)},
      {Pt(1, -inf), Pt(1, -inf)}, {Pt(nan, 0), Pt(0, 0)},      {Pt(0, nan), Pt(0, nan)},   {Pt(nan, inf), Pt(0, 0)},
      {Pt(inf, inf), Pt(inf, 0)}, {Pt(big, nan), Pt(-big, 0)}, {Pt(inf, big), Pt(0, -big)},
  };
  for (const auto& row : rows) {
    this->check(row.first, row.second, 0);
    this->check(row.second, row.first, 0);
  }
}

// A gap is the one rounding of the exact difference. The rows hold exact
// values: gaps among double's subnormals, where halving the operands first
// loses their last bit; float and double gaps just off a point halfway
// between two doubles, which a difference taken in long double first would
// round onto it; and long double gaps next to such a point, where rounding to
// long double first and then to double rounds twice.
template <typename Num>
struct GapRow {
  const char* name;
  Num u, v;
  double gap;
};

// Each row is taken in x and in y, both ways round, and for volatile and
// const volatile coordinates too, which must take the same path (before
// C++20, which deprecates the volatile parameter of Point's constructor).
template <typename Num>
void expect_gaps(const std::vector<GapRow<Num>>& rows) {
  const Num other = 7;
  for (const GapRow<Num>& r : rows) {
    EXPECT_EQ(dist(Point<Num>(r.u, other), Point<Num>(r.v, other)), r.gap) << r.name << ", in x";
    EXPECT_EQ(dist(Point<Num>(r.v, other), Point<Num>(r.u, other)), r.gap) << r.name << ", in x, reversed";
    EXPECT_EQ(dist(Point<Num>(other, r.u), Point<Num>(other, r.v)), r.gap) << r.name << ", in y";
    EXPECT_EQ(dist(Point<Num>(-other, r.v), Point<Num>(-other, r.u)), r.gap) << r.name << ", in y, reversed";
#if __cplusplus < 202002L
    using V = Point<volatile Num>;
    using CV = Point<const volatile Num>;
    EXPECT_EQ(dist(V(r.u, other), V(r.v, other)), r.gap) << r.name << ", volatile";
    EXPECT_EQ(dist(CV(other, r.v), CV(other, r.u)), r.gap) << r.name << ", const volatile";
#endif
  }
}

TEST(DistGap, FloatAndDoubleGapsAreExactOrRoundedOnce) {
  const double sub = std::numeric_limits<double>::denorm_min();
  const double least = std::numeric_limits<double>::min();
  expect_gaps<double>({
      {"the least subnormal and zero", sub, 0.0, sub},
      {"zero and minus the least subnormal", 0.0, -sub, sub},
      {"either side of zero", sub, -sub, 2 * sub},
      {"three and one", 3 * sub, sub, 2 * sub},
      {"five and two", 5 * sub, 2 * sub, 3 * sub},
      {"the least normal and its neighbour", least, least - sub, sub},
      {"the least normal and the least subnormal", least, sub, least - sub},
      {"either side of zero, normal", least, -least, 2 * least},
      // 1 + 2^-52 + 2^-53 - 2^-106 lies just below a midpoint, whose tie goes up.
      {"just below a midpoint", 1.0 + std::ldexp(1.0, -52), -std::nextafter(std::ldexp(1.0, -53), 0.0),
       1.0 + std::ldexp(1.0, -52)},
  });
  const float fsub = std::numeric_limits<float>::denorm_min();
  const float fleast = std::numeric_limits<float>::min();
  expect_gaps<float>({
      {"float: the least subnormal and zero", fsub, 0.0F, static_cast<double>(fsub)},
      {"float: either side of zero", fsub, -fsub, 2.0 * static_cast<double>(fsub)},
      {"float: the least normal and the least subnormal", fleast, fsub,
       static_cast<double>(fleast) - static_cast<double>(fsub)},
      // 1 + 2^-23 + 2^-53 + 2^-76 lies just above a midpoint, whose tie goes down.
      {"float: just above a midpoint", 1.0F + std::ldexp(1.0F, -23), -(std::ldexp(1.0F, -53) + std::ldexp(1.0F, -76)),
       1.0 + std::ldexp(1.0, -23) + std::ldexp(1.0, -52)},
  });
}

// long double's gap goes through its TwoSum s + e, with s rounded to double.
// The rows set s and e: u - v is s exactly, and u - (v + e) leaves e as the
// TwoSum's error where e is far below s's last place. s is a double, odd or
// even in its last long double bit, one long double unit (ulp) from a midpoint
// between two doubles, or at one; the error is of each sign or 0, and as
// small as long double goes; expect_gaps takes each pair both ways round, so
// that s is of each sign too. Every gap is the exact difference rounded once,
// worked out by hand.
TEST(DistGap, LongDoubleGapsAtAndBesideMidpointsOfDoubles) {
  if (skip_long_double()) GTEST_SKIP() << "DIST_SKIP_LONG_DOUBLE is set";
  using LD = std::numeric_limits<long double>;
  using D = std::numeric_limits<double>;
  if (LD::digits < D::digits + 2) GTEST_SKIP() << "long double has no bits beyond double's here";
  if (LD::max_exponent == D::max_exponent) GTEST_SKIP() << "long double is double-double here, in double's range";
  const long double ulp = std::ldexp(1.0L, 1 - LD::digits);  // of a long double in [1, 2)
  const long double e = std::ldexp(ulp, -37);                // far below the last place of s: 2^-100 on x87
  const long double least = LD::denorm_min();                // an error whose product with s underflows
  // Doubles at 1 and above it: 1 is even, 1 + 2^-52 odd, 1 + 2^-51 even.
  const double one_odd = 1.0 + std::ldexp(1.0, -52);
  const double one_even = 1.0 + std::ldexp(1.0, -51);
  const long double mid_low = 1.0L + std::ldexp(1.0L, -53);  // halfway from 1 to one_odd
  const long double mid = 1.0L + std::ldexp(3.0L, -53);      // halfway from one_odd to one_even
  // Below 2, a power of two, doubles lie twice as close: 2 - 2^-52 is odd, 2 even.
  const double two_odd = 2.0 - std::ldexp(1.0, -52);
  const long double mid_two = 2.0L - std::ldexp(1.0L, -53);  // halfway from two_odd to 2
  // Among double's subnormals, sub is odd and 2 sub even.
  const double sub = D::denorm_min();
  const long double mid_sub = std::ldexp(3.0L, -1075);   // halfway from sub to 2 sub
  const long double mid_zero = std::ldexp(1.0L, -1075);  // halfway from 0 to sub
  // At the overflow threshold, halfway from DBL_MAX to 2^1024: at it or beyond,
  // a value rounds to infinity.
  const long double threshold = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
  const long double big_ulp = std::ldexp(1.0L, 1024 - LD::digits);
  const double inf = D::infinity();
  expect_gaps<long double>({
      {"at a midpoint, error 0: ties to even", mid, 0.0L, one_even},
      {"at a midpoint, error 0, to the even below", mid_low, 0.0L, 1.0},
      {"at a midpoint, error up", mid, -e, one_even},
      {"at a midpoint, error down", mid, e, one_odd},
      {"at the lower midpoint, error up", mid_low, -e, one_odd},
      {"at the lower midpoint, error down", mid_low, e, 1.0},
      {"at a midpoint in the next binade, error down", 2 * mid, e, 2 * one_odd},
      {"at the midpoint below a power of two, error 0", mid_two, 0.0L, 2.0},
      {"at the midpoint below a power of two, error up", mid_two, -e, 2.0},
      {"at the midpoint below a power of two, error down", mid_two, e, two_odd},
      {"at a midpoint, the least error up", mid, -least, one_even},
      {"at a midpoint, the least error down", mid, least, one_odd},
      {"at the lower midpoint, the least error up", mid_low, -least, one_odd},
      {"an ulp above a midpoint, odd, error up", mid + ulp, -e, one_even},
      {"an ulp above a midpoint, odd, error down", mid + ulp, e, one_even},
      {"an ulp below a midpoint, odd, error up", mid - ulp, -e, one_odd},
      {"an ulp below a midpoint, odd, error down", mid - ulp, e, one_odd},
      {"two ulps below a midpoint, even, error up", mid - 2 * ulp, -e, one_odd},
      {"two ulps above a midpoint, even, error down", mid + 2 * ulp, e, one_even},
      {"a double, odd, error up", one_odd, -e, one_odd},
      {"a double, odd, error down", one_odd, e, one_odd},
      {"a double, even, error down", one_even, e, one_even},
      {"subnormal midpoint, error 0", mid_sub, 0.0L, 2 * sub},
      {"subnormal midpoint, error up", mid_sub, -e * std::ldexp(1.0L, -1100), 2 * sub},
      {"subnormal midpoint, error down", mid_sub, e * std::ldexp(1.0L, -1100), sub},
      {"subnormal midpoint, the least error down", mid_sub, least, sub},
      {"midpoint above zero, error 0", mid_zero, 0.0L, 0.0},
      {"midpoint above zero, error up", mid_zero, -least, sub},
      {"midpoint above zero, error down", mid_zero, least, 0.0},
      {"an ulp above the midpoint above zero", mid_zero * (1 + ulp), least, sub},
      {"at the overflow threshold, error 0", threshold, 0.0L, inf},
      {"at the overflow threshold, error up", threshold, -e, inf},
      {"at the overflow threshold, error down", threshold, e, D::max()},
      {"at the overflow threshold, the least error down", threshold, least, D::max()},
      {"an ulp below the overflow threshold, error up", threshold - big_ulp, -e, D::max()},
      {"an ulp above the overflow threshold, error down", threshold + big_ulp, e, inf},
      {"half an ulp of DBL_MAX above the threshold, error down", threshold + std::ldexp(1.0L, 969), e, inf},
      {"2^1024, error down", std::ldexp(1.0L, 1024), e, inf},
      {"2^1025, error down", std::ldexp(1.0L, 1025), e, inf},
      {"DBL_MAX, error down", static_cast<long double>(D::max()), e, D::max()},
      // Ties near both ends of double's range, where 2s - d, the double past
      // s, lies among the least normals or the largest doubles.
      {"at a midpoint near 2^-975, error down", std::ldexp(mid, -975), std::ldexp(e, -975), std::ldexp(one_odd, -975)},
      {"at a midpoint near 2^-1000, error up", std::ldexp(mid, -1000), -std::ldexp(e, -1000),
       std::ldexp(one_even, -1000)},
      {"at a midpoint near 2^-1000, error down", std::ldexp(mid, -1000), std::ldexp(e, -1000),
       std::ldexp(one_odd, -1000)},
      {"at a midpoint at the least normal, error down", std::ldexp(mid, -1022), std::ldexp(e, -1022),
       std::ldexp(one_odd, -1022)},
      {"at the midpoint below 2^-1000, error down", std::ldexp(mid_two, -1001), std::ldexp(e, -1001),
       std::ldexp(two_odd, -1001)},
      {"at the midpoint below 2^-969, error down", std::ldexp(mid_two, -970), std::ldexp(e, -970),
       std::ldexp(two_odd, -970)},
      {"at a midpoint near 2^1000, error down", std::ldexp(mid, 1000), std::ldexp(e, 1000), std::ldexp(one_odd, 1000)},
      {"at a midpoint near 2^1016, error down", std::ldexp(mid, 1016), std::ldexp(e, 1016), std::ldexp(one_odd, 1016)},
      {"at a midpoint near 2^1023, error up", std::ldexp(mid, 1023), -std::ldexp(e, 1023), std::ldexp(one_even, 1023)},
      {"at the midpoint below 2^1023, error down", std::ldexp(mid_two, 1022), std::ldexp(e, 1022),
       std::ldexp(two_odd, 1022)},
      {"2^60 + 1 and 2^60: a gap exact in long double alone", std::ldexp(1.0L, 60) + 1, std::ldexp(1.0L, 60), 1.0},
      // Long doubles that hold doubles, as points converted from doubles do:
      // a gap just past a midpoint, which rounding to long double first puts
      // on it, signs, and both ends of double's exponents, with the values
      // just past them that are no normal doubles.
      {"doubles 1 and -(2^-53 + 2^-105), just past a midpoint", 1.0L,
       -(std::ldexp(1.0L, -53) + std::ldexp(1.0L, -105)), one_odd},
      {"doubles 1 and -1", 1.0L, -1.0L, 2.0},
      {"doubles -3 and -5", -3.0L, -5.0L, 2.0},
      {"doubles 2^-1022 and 2^-1021, the least normal and its double", std::ldexp(1.0L, -1022),
       std::ldexp(1.0L, -1021), std::ldexp(1.0, -1022)},
      {"2^-1023, subnormal as a double, and 2^-1022", std::ldexp(1.0L, -1023), std::ldexp(1.0L, -1022),
       std::ldexp(1.0, -1023)},
      {"doubles 2^1023 and 3 * 2^1021", std::ldexp(1.0L, 1023), std::ldexp(3.0L, 1021), std::ldexp(1.0, 1021)},
      {"2^1024, beyond double, and 3 * 2^1022", std::ldexp(1.0L, 1024), std::ldexp(3.0L, 1022), std::ldexp(1.0, 1022)},
      {"doubles 3 * 2^1022 and its negative: infinite", std::ldexp(3.0L, 1022), -std::ldexp(3.0L, 1022), inf},
      {"beyond double", LD::max(), -LD::max(), inf},
      {"long double's least subnormal and zero", least, 0.0L, 0.0},
  });
}

// IBM double-double's gap, where long double is IBM's (ppc64el): the exact
// gaps of the halves, ah - bh and al - bl, summed in long double. That is
// within 2^-104 of a - b, so it is a - b rounded once but where a - b lies
// that close to a tie between two doubles, and within one unit in the last
// place (ulp) there. Where it overflows, the gap is infinite only where the
// high halves' own gap is past 2^1024, and DBL_MAX at and near the tie.
// The rows' halves are what double-double holds: the high half the sum
// rounded to double, the low half the rest, at most half the high half's
// last place; each row gives the gap rounded once, and whether it is close
// enough to a tie, or to DBL_MAX's, for one ulp off it to be allowed.
struct HalvesRow {
  const char* name;
  double ah, al, bh, bl, gap;
  bool close;  // within 2^-104 of a tie, or past DBL_MAX short of 2^1024 + 2^971
};


// a - b where a = ah + al and b = bh + bl, as dist gives it with y shared.
double halves_gap(double ah, double al, double bh, double bl) {
  const long double a = static_cast<long double>(ah) + al;
  const long double b = static_cast<long double>(bh) + bl;
  return dist(Point<long double>(a, 1), Point<long double>(b, 1));
}

TEST(DistGap, DoubleDoubleGapsAreTheirHalvesSumRounded) {
  if (!is_double_double()) GTEST_SKIP() << "long double is not IBM double-double here";
  using D = std::numeric_limits<double>;
  const double p53 = std::ldexp(1.0, -53), p52 = std::ldexp(1.0, -52);
  const double far = std::ldexp(1.0, -200), sub = D::denorm_min(), inf = D::infinity();
  const double big_half = std::ldexp(1.0, 970);  // half DBL_MAX's last place
  const std::vector<HalvesRow> rows = {
      {"a low half at the tie, nothing else: to even", 1.0, p53, 0.0, 0.0, 1.0, false},
      {"a low half at the tie, the other point's far half past it", 1.0, p53, -far, 0.0, 1.0 + p52, true},
      {"a low half at the tie, the other point's far half short of it", 1.0, p53, far, 0.0, 1.0, true},
      {"a tie of two points' high halves, odd: to even", 1.0 + p52, 0.0, -p53, 0.0, 1.0 + 2 * p52, false},
      {"a tie that the other low half carries past", 1.0 + p52, 0.0, -p53, -far, 1.0 + 2 * p52, true},
      {"a tie that the other low half keeps short", 1.0 + p52, 0.0, -p53, far, 1.0 + p52, true},
      {"high halves that cancel, low halves that nearly do", 1.0, std::ldexp(1.0, -60), 1.0,
       std::ldexp(1.0, -60) - std::ldexp(1.0, -112), std::ldexp(1.0, -112), false},
      {"high halves that cancel to one place, low halves past a tie", 1.0, std::ldexp(1.0, -54) * (1 + p52),
       1.0 - p53, -std::ldexp(1.0, -108), std::ldexp(1.0, -53) * 1.5 + std::ldexp(1.0, -105), false},
      {"high halves that cancel to one place, low halves that leave 2^-107", 1.0, -std::ldexp(1.0, -54), 1.0 - p53,
       std::ldexp(1.0, -54) - std::ldexp(1.0, -107), std::ldexp(1.0, -107), false},
      {"high halves 2^200 apart, a low half at the tie", std::ldexp(1.0, 100), std::ldexp(1.0, 47),
       std::ldexp(1.0, -100), 0.0, std::ldexp(1.0, 100), true},
      {"high halves 2^200 apart, a low half at the tie, past it", std::ldexp(1.0, 100), std::ldexp(1.0, 47),
       -std::ldexp(1.0, -100), 0.0, std::ldexp(1.0, 100) + std::ldexp(1.0, 48), true},
      {"at the overflow threshold", D::max(), 0.0, -big_half, 0.0, inf, true},
      {"the least below the overflow threshold", D::max(), 0.0, -big_half, sub, D::max(), true},
      {"the least past the overflow threshold", D::max(), sub, -big_half, 0.0, inf, true},
      {"high halves at the threshold, a low half back below", D::max(), -std::ldexp(1.0, 969), -big_half, 0.0,
       D::max(), false},
      {"a low half that carries past the threshold", D::max(), big_half / 2, -big_half * 3 / 4, 0.0, inf, true},
      {"a low half that carries to the threshold", D::max(), big_half / 2, -big_half / 2, 0.0, inf, true},
      {"the threshold, negative", -D::max(), 0.0, big_half, 0.0, -inf, true},
      {"DBL_MAX from both sides: infinite", D::max(), 0.0, -D::max(), 0.0, inf, false},
      {"high halves far past 2^1024", D::max(), 0.0, -D::max() / 2, 0.0, inf, false},
      {"subnormal high halves", 3 * sub, 0.0, sub, 0.0, 2 * sub, false},
      {"a subnormal low half that decides a cancelling gap", 1.0, sub, 1.0, 0.0, sub, false},
      {"zero", 1.0, p53, 1.0, p53, 0.0, false},
      {"infinite", inf, 0.0, 1.0, 0.0, inf, false},
  };
  for (const HalvesRow& r : rows) {
    for (const bool reversed : {false, true}) {
      const double got = reversed ? halves_gap(r.bh, r.bl, r.ah, r.al) : halves_gap(r.ah, r.al, r.bh, r.bl);
      const double want = std::fabs(r.gap);
      const std::uint64_t error = ulps_between(got, want);
      EXPECT_LE(error, r.close ? 1U : 0U) << r.name << (reversed ? ", reversed" : "") << ": " << std::hexfloat
                                             << got << ", not " << want;
      EXPECT_TRUE(!std::isinf(got) || std::isinf(want)) << r.name << (reversed ? ", reversed" : "");
    }
  }
  EXPECT_TRUE(std::isnan(halves_gap(inf, 0.0, inf, 0.0))) << "inf - inf";
  EXPECT_TRUE(std::isnan(halves_gap(D::quiet_NaN(), 0.0, 1.0, 0.0))) << "NaN - 1";
}

// A double-double's halves at random, about a high half h: a low half of 0,
// at the tie (half h's last place), or of random bits up to 1100 places
// further down, of either sign; then renormalised, as double-double
// arithmetic leaves them: the high half is the sum rounded, the low the rest.
void draw_halves(dist_oracle::Random& g, double h, double& high, double& low) {
  const int e = std::ilogb(h);
  double l = 0;
  switch (g.below(3)) {
    case 0: break;
    case 1: l = std::ldexp(1.0, e - 53); break;
    default:
      l = std::ldexp(static_cast<double>(g() >> 11U), std::max(-1074, e - 106 - static_cast<int>(g.below(1100))));
  }
  if (g.below(2) != 0) l = -l;
  high = h + l;
  low = l - (high - h);
}

// A high half of random bits, its exponent within 2^-top and 2^top.
double draw_high(dist_oracle::Random& g, int top) {
  const auto m = static_cast<double>(g() >> 11U | 1ULL << 52U);
  const double h = std::ldexp(m, static_cast<int>(g.below(2U * static_cast<unsigned>(top) + 1U)) - top - 52);
  return g.below(2) != 0 ? -h : h;
}

// Random double-doubles against MPFR's sum of their halves, rounded once:
// within an ulp, infinite only where that sum rounds to infinity.
TEST(DistGap, DoubleDoubleGapsAgreeWithMpfr) {
  if (!is_double_double()) GTEST_SKIP() << "long double is not IBM double-double here";
  dist_oracle::Random g(seed());
  SCOPED_TRACE(seed_note());
  std::uint64_t wrong = 0;
  for (std::uint64_t i = 0, n = cases(); i < n; ++i) {
    double ah = 0, al = 0, bh = 0, bl = 0;
    const int top = i % 4 == 0 ? 1023 : 1000;
    const double h = draw_high(g, top);
    draw_halves(g, h, ah, al);
    switch (i % 3) {
      case 0: draw_halves(g, draw_high(g, top), bh, bl); break;           // anywhere
      case 1: draw_halves(g, g.below(2) != 0 ? ah : std::nextafter(ah, 0.0), bh, bl); break;  // high halves close
      default: draw_halves(g, draw_high(g, 50), bh, bl); break;            // far apart, or both near 1
    }
    const double want = std::fabs(dist_oracle::rounded_sum({ah, al, -bh, -bl}));
    const double got = halves_gap(ah, al, bh, bl);
    const bool ok = ulps_between(got, want) <= 1 && (!std::isinf(got) || std::isinf(want));
    if (!ok && wrong++ < 5) {
      ADD_FAILURE() << std::hexfloat << "(" << ah << " + " << al << ") - (" << bh << " + " << bl << ") gives " << got
                    << ", not " << want;
    }
  }
  EXPECT_EQ(wrong, 0U);
}

// long double points that hold doubles, as points converted from double ones
// do, whose gaps long double arithmetic often holds exactly: random doubles,
// half far apart and half close, against the oracle, and where the points
// share a coordinate, the other gap rounded once (within shared_tolerance).
using LongDoublesThatHoldDoubles = DistTest<long double>;
TEST_F(LongDoublesThatHoldDoubles, GapsAreRoundedOnce) {
  using Pt = Point<long double>;
  using D = Draw<double>;
  for (std::uint64_t i = 0, n = cases(); i < n; ++i) {
    const double u = D::any(gen());
    const double v = i % 2 == 0 ? D::any(gen()) : D::near(u, gen());
    const double y = D::any(gen());
    check(Pt(u, y), Pt(v, i % 4 < 2 ? y : D::near(y, gen())));
    check(Pt(y, u), Pt(y, v), shared_tolerance<long double>());
  }
}

// An unnormal, x87's long double with its integer bit 0 and an exponent, is
// no number to x87, which subtracts it to NaN: so is its distance, though
// its other bits would read as a double, and its bits agree with its own.
TEST(DistGap, X87UnnormalsGiveNaN) {
  if (skip_long_double()) GTEST_SKIP() << "DIST_SKIP_LONG_DOUBLE is set";
  if (std::numeric_limits<long double>::digits != 64) GTEST_SKIP() << "long double is not x87's here";
  // x87's layout: the significand, then the sign and exponent.
  const struct {
    std::uint64_t significand;
    std::uint16_t exponent;
  } fields{std::uint64_t{1} << 62U, 0x3fff};  // 1.5's significand without its integer bit; 2^0
  long double unnormal = 0;
  std::memcpy(&unnormal, &fields, sizeof fields.significand + sizeof fields.exponent);
  const volatile long double one = 1;
  if (!std::isnan(unnormal - one)) GTEST_SKIP() << "this x87 (an emulator's) subtracts unnormals";
  EXPECT_TRUE(std::isnan(dist(Point<long double>(unnormal, 0), Point<long double>(one, 0))));
  EXPECT_TRUE(std::isnan(dist(Point<long double>(0, one), Point<long double>(0, unnormal))));
  // Nor is an unnormal's gap to itself 0, though its bits agree.
  EXPECT_TRUE(std::isnan(dist(Point<long double>(unnormal, 0), Point<long double>(unnormal, 0))));
}

// ---------------------------------------------------------------------------
// Properties of dist and the arithmetic, for random points.

template <typename Num>
class PointProperties : public SeededOver<Num> {};
TYPED_TEST_SUITE(PointProperties, DistTypes, TypeIndex);

TYPED_TEST(PointProperties, DistIsSymmetricAndZeroOnlyForEqualPoints) {
  using Pt = Point<TypeParam>;
  using D = Draw<TypeParam>;
  SCOPED_TRACE(seed_note());
  for (std::uint64_t i = 0, n = cases(); i < n; ++i) {
    const Pt p(D::any(this->gen()), D::any(this->gen()));
    // Every fourth pair is equal; the others are close.
    const Pt q = i % 4 == 0 ? p : Pt(D::near(p.x, this->gen()), D::near(p.y, this->gen()));
    const double forth = dist(p, q);
    const double back = dist(q, p);
    if (ulps_between(forth, back) != 0 && this->describe_failure()) {
      ADD_FAILURE() << "dist(p, q) = " << forth << " but dist(q, p) = " << back << " for " << text_of(p) << ", "
                    << text_of(q);
    }
    if (std::is_integral<TypeParam>::value && (forth == 0.0) != (p == q) && this->describe_failure()) {
      ADD_FAILURE() << "dist is " << forth << " for " << text_of(p) << " and " << text_of(q);
    }
  }
}

}  // namespace
