// dist against an independent oracle, and the properties that tie dist to the
// other operations of Point. The oracle is MPFR: it takes the coordinate
// differences exactly and rounds their Euclidean norm to double once.
//
// The pairs are random, drawn from a fixed seed. DIST_SEED in the environment
// picks another seed and DIST_CASES another number of pairs per test; every
// failure names the seed, so a failing run can be repeated.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <stdexcept>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// stdint.h before mpfr.h declares MPFR's intmax_t functions.
#include <mpfr.h>

#include <gtest/gtest.h>

#include "tests/coordinate_types.h"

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
  return "[" + text_of(p.x, std::is_integral<Num>()) + "," + text_of(p.y, std::is_integral<Num>()) + "]";
}

// Units in the last place between two non-negative doubles, +inf counting as
// the double after the largest finite one.
std::uint64_t ulps_between(double a, double b) {
  std::uint64_t ia = 0;
  std::uint64_t ib = 0;
  std::memcpy(&ia, &a, sizeof a);
  std::memcpy(&ib, &b, sizeof b);
  return ia > ib ? ia - ib : ib - ia;
}

// The correctly rounded distance between two points of type Num.
template <typename Num>
class Oracle {
 public:
  Oracle() {
    mpfr_init2(a_, std::numeric_limits<Num>::digits);
    mpfr_init2(b_, std::numeric_limits<Num>::digits);
    mpfr_init2(dx_, std::numeric_limits<Num>::digits + 1);
    mpfr_init2(dy_, std::numeric_limits<Num>::digits + 1);
    mpfr_init2(norm_, std::numeric_limits<double>::digits);
    mpfr_init2(square_x_, 2 * (std::numeric_limits<Num>::digits + 1));
    mpfr_init2(square_y_, 2 * (std::numeric_limits<Num>::digits + 1));
    mpfr_init2(sum_, 2 * (std::numeric_limits<Num>::digits + 1) + 1);
  }
  Oracle(const Oracle&) = delete;
  Oracle& operator=(const Oracle&) = delete;
  ~Oracle() {
    mpfr_clear(a_);
    mpfr_clear(b_);
    mpfr_clear(dx_);
    mpfr_clear(dy_);
    mpfr_clear(norm_);
    mpfr_clear(square_x_);
    mpfr_clear(square_y_);
    mpfr_clear(sum_);
  }

  double dist(const Point<Num>& p, const Point<Num>& q) {
    difference(dx_, p.x, q.x);
    difference(dy_, p.y, q.y);
    // A difference of 2^1024 or more makes the distance too large for double.
    if (beyond_double(dx_) || beyond_double(dy_)) return std::numeric_limits<double>::infinity();
    // Round once to double's precision, then into its exponent range, so that
    // a result among the subnormals is rounded to its own precision and not
    // twice: the ternary of the first rounding settles the second. Within
    // double's normal range the first rounding is a double already.
    int ternary = norm();
    if (mpfr_regular_p(norm_) != 0 && mpfr_get_exp(norm_) >= std::numeric_limits<double>::min_exponent &&
        mpfr_get_exp(norm_) <= std::numeric_limits<double>::max_exponent) {
      return mpfr_get_d(norm_, MPFR_RNDN);
    }
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(std::numeric_limits<double>::min_exponent - std::numeric_limits<double>::digits + 1);
    mpfr_set_emax(std::numeric_limits<double>::max_exponent);
    ternary = mpfr_check_range(norm_, ternary, MPFR_RNDN);
    ternary = mpfr_subnormalize(norm_, ternary, MPFR_RNDN);
    static_cast<void>(ternary);
    const double result = mpfr_get_d(norm_, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return result;
  }

 private:
  // sqrt(dx^2 + dy^2) rounded once into norm_, with its ternary: the squares
  // and their sum exact, where the sum takes at most 4096 bits, which MPFR
  // works out in less time than its hypot; elsewhere, and where a difference
  // is 0, MPFR's hypot.
  int norm() {
    if (mpfr_regular_p(dx_) == 0 || mpfr_regular_p(dy_) == 0) return mpfr_hypot(norm_, dx_, dy_, MPFR_RNDN);
    const mpfr_exp_t ex = mpfr_get_exp(dx_), ey = mpfr_get_exp(dy_);
    const auto px = static_cast<mpfr_exp_t>(mpfr_get_prec(dx_)), py = static_cast<mpfr_exp_t>(mpfr_get_prec(dy_));
    // The squares' bits lie between 2 max(ex, ey) and 2 min(ex - px, ey - py).
    const mpfr_exp_t bits = 2 * (std::max(ex, ey) - std::min(ex - px, ey - py)) + 1;
    if (bits > 4096) return mpfr_hypot(norm_, dx_, dy_, MPFR_RNDN);
    mpfr_set_prec(square_x_, static_cast<mpfr_prec_t>(2 * px));
    mpfr_set_prec(square_y_, static_cast<mpfr_prec_t>(2 * py));
    mpfr_set_prec(sum_, static_cast<mpfr_prec_t>(bits));
    exact(mpfr_sqr(square_x_, dx_, MPFR_RNDN));
    exact(mpfr_sqr(square_y_, dy_, MPFR_RNDN));
    exact(mpfr_add(sum_, square_x_, square_y_, MPFR_RNDN));
    return mpfr_sqrt(norm_, sum_, MPFR_RNDN);
  }
  static bool beyond_double(mpfr_srcptr v) {
    return mpfr_regular_p(v) != 0 && mpfr_get_exp(v) > std::numeric_limits<double>::max_exponent;
  }
  // Every Num exactly, in a value of Num's own precision: up to 64 bits in
  // one call, wider ones 32 bits at a time.
  template <typename T>
  static void set(mpfr_ptr r, T v, std::true_type /*integral*/) {
    set(r, v, std::integral_constant<bool, (sizeof(T) <= sizeof(std::intmax_t))>(), std::is_signed<T>());
  }
  template <typename T>
  static void set(mpfr_ptr r, T v, std::true_type /*narrow*/, std::true_type /*signed*/) {
    exact(mpfr_set_sj(r, static_cast<std::intmax_t>(v), MPFR_RNDN));
  }
  template <typename T>
  static void set(mpfr_ptr r, T v, std::true_type /*narrow*/, std::false_type /*signed*/) {
    exact(mpfr_set_uj(r, static_cast<std::uintmax_t>(v), MPFR_RNDN));
  }
  template <typename T, typename Signed>
  static void set(mpfr_ptr r, T v, std::false_type /*narrow*/, Signed /*signed*/) {
    using U = typename std::make_unsigned<T>::type;
    // The magnitude, taken in U so that the lowest value has one too.
    const U m = v < 0 ? static_cast<U>(0U - static_cast<U>(v)) : static_cast<U>(v);
    mpfr_set_ui(r, 0, MPFR_RNDN);
    // From the top 32 bits down: every step is exact in the target's precision.
    const unsigned chunks = (std::numeric_limits<U>::digits + 31U) / 32U;
    for (unsigned i = chunks; i-- > 0;) {
      const auto chunk = static_cast<unsigned long>((m >> (32U * i)) & 0xffffffffU);
      exact(mpfr_mul_2ui(r, r, 32, MPFR_RNDN));
      exact(mpfr_add_ui(r, r, chunk, MPFR_RNDN));
    }
    if (v < 0) exact(mpfr_neg(r, r, MPFR_RNDN));
  }
  static void set(mpfr_ptr r, float v, std::false_type /*integral*/) { exact(mpfr_set_flt(r, v, MPFR_RNDN)); }
  static void set(mpfr_ptr r, double v, std::false_type /*integral*/) { exact(mpfr_set_d(r, v, MPFR_RNDN)); }
  static void set(mpfr_ptr r, long double v, std::false_type /*integral*/) { exact(mpfr_set_ld(r, v, MPFR_RNDN)); }
  static void exact(int ternary) {
    if (ternary != 0) throw std::logic_error("the oracle rounded a value it must hold exactly");
  }
  // The exact difference: as many bits as lie between the leading bit of the
  // larger operand and the last bit of the smaller one, and one for a carry.
  void difference(mpfr_ptr r, Num u, Num v) {
    set(a_, u, std::is_integral<Num>());
    set(b_, v, std::is_integral<Num>());
    mpfr_prec_t precision = std::numeric_limits<Num>::digits + 1;
    if (mpfr_regular_p(a_) != 0 && mpfr_regular_p(b_) != 0) {
      const mpfr_exp_t ea = mpfr_get_exp(a_);
      const mpfr_exp_t eb = mpfr_get_exp(b_);
      precision += static_cast<mpfr_prec_t>(ea > eb ? ea - eb : eb - ea);
    }
    mpfr_set_prec(r, precision);
    exact(mpfr_sub(r, a_, b_, MPFR_RNDN));
  }

  mpfr_t a_{}, b_{}, dx_{}, dy_{}, norm_{}, square_x_{}, square_y_{}, sum_{};
};

// The tests' random bits: SplitMix64, whose step is a few operations even in
// an unoptimised build, where std::mt19937_64 took a tenth of the tests' time.
class Random {
 public:
  using result_type = std::uint64_t;
  explicit Random(std::uint64_t seed) : state_(seed) {}
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }
  result_type operator()() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15U;
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
    return z ^ (z >> 31U);
  }
  // A draw from 0 to n - 1; for the counts here, below 2^16, the modulo's
  // bias is under 2^-48.
  std::uint64_t below(std::uint64_t n) { return (*this)() % n; }

 private:
  std::uint64_t state_;
};

// How to draw coordinates of type Num, and how far dist may be from the
// correctly rounded distance: one unit in the last place for integers, whose
// differences are exact, two for floating types, whose differences round.
template <typename Num, bool = std::is_integral<Num>::value>
struct Draw;

// Random bits for a value of type T, of 16 bytes at most.
template <typename T>
T random_bits(Random& g) {
  static_assert(sizeof(T) <= 16, "two draws fill a value");
  struct {
    std::uint64_t low, high;
  } const words{g(), g()};
  T v;
  std::memcpy(&v, &words, sizeof v);
  return v;
}

template <typename Num>
struct Draw<Num, true> {
  static std::uint64_t tolerance() { return 1; }
  using limits = std::numeric_limits<Num>;

  static Num any(Random& g) { return random_bits<Num>(g); }
  // Within half the range either side of zero, so that sums and differences
  // of two such values stay in range.
  static Num half(Random& g) { return static_cast<Num>(any(g) / 2); }
  // A value at most 1000 from v (at most a quarter of the range for the
  // small types), on whichever side stays in range.
  static Num near(Num v, Random& g) {
    const int most = static_cast<int>(std::min<unsigned long long>(1000, static_cast<unsigned long long>(limits::max()) / 4));
    const auto step = static_cast<Num>(g.below(static_cast<std::uint64_t>(most) + 1));
    const bool up = g.below(2) == 1;
    if (up ? v <= limits::max() - step : v < limits::lowest() + step) return static_cast<Num>(v + step);
    return static_cast<Num>(v - step);
  }
};

template <typename Num>
struct Draw<Num, false> {
  static std::uint64_t tolerance() { return 2; }
  using limits = std::numeric_limits<Num>;

  // Any finite value: every sign, exponent and magnitude, subnormals among
  // them. float and double come from random bit patterns, zeros included;
  // long double, whose padding and explicit integer bit make most patterns
  // invalid, from a random significand and exponent.
  static Num any(Random& g) { return any(g, std::integral_constant<bool, (sizeof(Num) > 8)>()); }
  static Num any(Random& g, std::false_type /*padded*/) {
    for (;;) {
      const Num v = random_bits<Num>(g);
      if (std::isfinite(v)) return v;
    }
  }
  static Num any(Random& g, std::true_type /*padded*/) {
    const std::uint64_t significand = g();
    const int lowest = limits::min_exponent - limits::digits;
    const int exponent = lowest + static_cast<int>(g.below(static_cast<std::uint64_t>(limits::max_exponent - lowest) + 1));
    const Num v = std::ldexp(static_cast<Num>(significand), exponent - limits::digits);
    return (g() & 1U) != 0 ? -v : v;
  }
  static Num half(Random& g) { return any(g) / 2; }
  // A value a few hundred units in the last place from v, or v itself.
  static Num near(Num v, Random& g) {
    const Num scale = std::uniform_real_distribution<Num>(-1000, 1000)(g) * limits::epsilon();
    const Num w = v + v * scale;
    return std::isfinite(w) ? w : v - v * scale;
  }
};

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
    const double want = oracle_.dist(p, q);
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
// once: the oracle's result, bit for bit. Half the pairs are far apart, half
// close together.
TYPED_TEST(DistTest, OneSharedCoordinateGivesTheOtherGapRoundedOnce) {
  using Num = TypeParam;
  using Pt = Point<Num>;
  using D = Draw<Num>;
  for (std::uint64_t i = 0, n = cases(); i < n; ++i) {
    const Num shared = D::any(this->gen());
    const Num u = D::any(this->gen());
    const Num v = i % 2 == 0 ? D::any(this->gen()) : D::near(u, this->gen());
    if (i % 4 < 2) {
      this->check(Pt(u, shared), Pt(v, shared), 0);
    } else {
      this->check(Pt(shared, u), Pt(shared, v), 0);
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
// loses their last bit, and long double gaps next to a point halfway between
// two doubles, where rounding to long double first and then to double rounds
// twice.
template <typename Num>
struct GapRow {
  const char* name;
  Num u, v;
  double gap;
};

template <typename Num>
void expect_gaps(const std::vector<GapRow<Num>>& rows) {
  const Num other = 7;
  for (const GapRow<Num>& r : rows) {
    EXPECT_EQ(dist(Point<Num>(r.u, other), Point<Num>(r.v, other)), r.gap) << r.name << ", in x";
    EXPECT_EQ(dist(Point<Num>(r.v, other), Point<Num>(r.u, other)), r.gap) << r.name << ", in x, reversed";
    EXPECT_EQ(dist(Point<Num>(other, r.u), Point<Num>(other, r.v)), r.gap) << r.name << ", in y";
    EXPECT_EQ(dist(Point<Num>(-other, r.v), Point<Num>(-other, r.u)), r.gap) << r.name << ", in y, reversed";
  }
}

TEST(DistGap, SubnormalGapsAreExact) {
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
  });
  const float fsub = std::numeric_limits<float>::denorm_min();
  const float fleast = std::numeric_limits<float>::min();
  expect_gaps<float>({
      {"float: the least subnormal and zero", fsub, 0.0F, static_cast<double>(fsub)},
      {"float: either side of zero", fsub, -fsub, 2.0 * static_cast<double>(fsub)},
      {"float: the least normal and the least subnormal", fleast, fsub,
       static_cast<double>(fleast) - static_cast<double>(fsub)},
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
  const long double ulp = std::ldexp(1.0L, 1 - LD::digits);  // of a long double in [1, 2)
  const long double e = std::ldexp(1.0L, -100);              // far below the last place of s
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
      {"2^60 + 1 and 2^60: a gap exact in long double alone", std::ldexp(1.0L, 60) + 1, std::ldexp(1.0L, 60), 1.0},
      {"beyond double", LD::max(), -LD::max(), inf},
      {"long double's least subnormal and zero", least, 0.0L, 0.0},
  });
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

TYPED_TEST(PointProperties, CompoundAssignmentAgreesWithTheOperators) {
  using Pt = Point<TypeParam>;
  using D = Draw<TypeParam>;
  SCOPED_TRACE(seed_note());
  for (std::uint64_t i = 0, n = cases(); i < n; ++i) {
    Pt p(D::half(this->gen()), D::half(this->gen()));
    const Pt q(D::half(this->gen()), D::half(this->gen()));
    const Pt start = p;
    Pt sum = p + q;
    Pt difference = p - q;
    Pt s = p;
    s += q;
    Pt d = p;
    d -= q;
    const bool agrees = s == sum && d == difference && p == start;
    // Integer arithmetic undoes itself exactly; floating arithmetic rounds.
    const bool undoes = !std::is_integral<TypeParam>::value || (sum - q == p && difference + q == p);
    if ((!agrees || !undoes) && this->describe_failure()) {
      ADD_FAILURE() << "p = " << text_of(p) << ", q = " << text_of(q) << ": p + q = " << text_of(sum) << ", p += q gives "
                    << text_of(s) << ", p - q = " << text_of(difference) << ", p -= q gives " << text_of(d);
    }
  }
}

}  // namespace
