// dist against an independent oracle, and the properties that tie dist to the
// other operations of Point. The oracle is MPFR: it takes the coordinate
// differences exactly and rounds their Euclidean norm to double once.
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
#include <random>
#include <stdexcept>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// stdint.h before mpfr.h declares MPFR's intmax_t functions.
#include <mpfr.h>

#include <gtest/gtest.h>

#define main program_main
#include "test"
#undef main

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

template <typename Num>
std::string text_of(const Point<Num>& p) {
  std::ostringstream os;
  os.precision(std::numeric_limits<Num>::max_digits10);
  os << p;
  return os.str();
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
  }
  Oracle(const Oracle&) = delete;
  Oracle& operator=(const Oracle&) = delete;
  ~Oracle() {
    mpfr_clear(a_);
    mpfr_clear(b_);
    mpfr_clear(dx_);
    mpfr_clear(dy_);
    mpfr_clear(norm_);
  }

  double dist(const Point<Num>& p, const Point<Num>& q) {
    difference(dx_, p.x, q.x);
    difference(dy_, p.y, q.y);
    // A difference of 2^1024 or more makes the distance too large for double.
    if (beyond_double(dx_) || beyond_double(dy_)) return std::numeric_limits<double>::infinity();
    // Round once, in double's own exponent range, so that a result among the
    // subnormals is rounded to its own precision and not twice.
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(std::numeric_limits<double>::min_exponent - std::numeric_limits<double>::digits + 1);
    mpfr_set_emax(std::numeric_limits<double>::max_exponent);
    int ternary = mpfr_hypot(norm_, dx_, dy_, MPFR_RNDN);
    ternary = mpfr_subnormalize(norm_, ternary, MPFR_RNDN);
    static_cast<void>(ternary);
    const double result = mpfr_get_d(norm_, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return result;
  }

 private:
  static bool beyond_double(mpfr_srcptr v) {
    return mpfr_regular_p(v) != 0 && mpfr_get_exp(v) > std::numeric_limits<double>::max_exponent;
  }
  static void set(mpfr_ptr r, int v) { exact(mpfr_set_si(r, v, MPFR_RNDN)); }
  static void set(mpfr_ptr r, long long v) { exact(mpfr_set_sj(r, static_cast<intmax_t>(v), MPFR_RNDN)); }
  static void set(mpfr_ptr r, unsigned long long v) { exact(mpfr_set_uj(r, static_cast<uintmax_t>(v), MPFR_RNDN)); }
  static void set(mpfr_ptr r, float v) { exact(mpfr_set_flt(r, v, MPFR_RNDN)); }
  static void set(mpfr_ptr r, double v) { exact(mpfr_set_d(r, v, MPFR_RNDN)); }
  static void exact(int ternary) {
    if (ternary != 0) throw std::logic_error("the oracle rounded a value it must hold exactly");
  }
  // The exact difference: as many bits as lie between the leading bit of the
  // larger operand and the last bit of the smaller one, and one for a carry.
  void difference(mpfr_ptr r, Num u, Num v) {
    set(a_, u);
    set(b_, v);
    mpfr_prec_t precision = std::numeric_limits<Num>::digits + 1;
    if (mpfr_regular_p(a_) != 0 && mpfr_regular_p(b_) != 0) {
      const mpfr_exp_t ea = mpfr_get_exp(a_);
      const mpfr_exp_t eb = mpfr_get_exp(b_);
      precision += static_cast<mpfr_prec_t>(ea > eb ? ea - eb : eb - ea);
    }
    mpfr_set_prec(r, precision);
    exact(mpfr_sub(r, a_, b_, MPFR_RNDN));
  }

  mpfr_t a_{}, b_{}, dx_{}, dy_{}, norm_{};
};

// How to draw coordinates of type Num, and how far dist may be from the
// correctly rounded distance: one unit in the last place for integers, whose
// differences are exact, two for floating types, whose differences round.
template <typename Num, bool = std::is_integral<Num>::value>
struct Draw;

template <typename Num>
struct Draw<Num, true> {
  static std::uint64_t tolerance() { return 1; }
  using limits = std::numeric_limits<Num>;

  static Num any(std::mt19937_64& g) { return std::uniform_int_distribution<Num>(limits::lowest(), limits::max())(g); }
  // Within half the range either side of zero, so that sums and differences
  // of two such values stay in range.
  static Num half(std::mt19937_64& g) {
    return std::uniform_int_distribution<Num>(limits::lowest() / 2, limits::max() / 2)(g);
  }
  // A value at most 1000 from v, on whichever side stays in range.
  static Num near(Num v, std::mt19937_64& g) {
    const Num step = static_cast<Num>(std::uniform_int_distribution<int>(0, 1000)(g));
    const bool up = std::uniform_int_distribution<int>(0, 1)(g) == 1;
    if (up ? v <= limits::max() - step : v < limits::lowest() + step) return static_cast<Num>(v + step);
    return static_cast<Num>(v - step);
  }
};

template <typename Num>
struct Draw<Num, false> {
  static std::uint64_t tolerance() { return 2; }
  using limits = std::numeric_limits<Num>;
  using Bits = typename std::conditional<sizeof(Num) == 4, std::uint32_t, std::uint64_t>::type;

  // Any finite value, from a random bit pattern: every sign, exponent and
  // magnitude, subnormals and zeros among them.
  static Num any(std::mt19937_64& g) {
    for (;;) {
      const Bits bits = static_cast<Bits>(g());
      Num v;
      std::memcpy(&v, &bits, sizeof v);
      if (std::isfinite(v)) return v;
    }
  }
  static Num half(std::mt19937_64& g) { return any(g) / 2; }
  // A value a few hundred units in the last place from v, or v itself.
  static Num near(Num v, std::mt19937_64& g) {
    const Num scale = std::uniform_real_distribution<Num>(-1000, 1000)(g) * limits::epsilon();
    const Num w = v + v * scale;
    return std::isfinite(w) ? w : v - v * scale;
  }
};

// Random draws from the seed, and a count of failures of which only the first
// ten are described, so that a broken operation does not flood the log.
class Seeded : public testing::Test {
 protected:
  std::mt19937_64& gen() { return gen_; }
  // Counts a failure; true while it is among the first ten.
  bool describe_failure() { return ++failures_ <= 10; }
  std::uint64_t failures() const { return failures_; }

  void TearDown() override { EXPECT_EQ(failures_, 0U) << "cases failed (" << seed_note() << ")"; }

 private:
  std::mt19937_64 gen_{seed()};
  std::uint64_t failures_ = 0;
};

template <typename Num>
class DistTest : public Seeded {
 protected:
  // Checks dist on one pair against the oracle.
  void check(const Point<Num>& p, const Point<Num>& q) {
    using D = Draw<Num>;
    const double got = dist(p, q);
    const double want = oracle_.dist(p, q);
    ++checked_;
    const std::uint64_t error = std::isnan(got) ? std::numeric_limits<std::uint64_t>::max() : ulps_between(got, want);
    if (error > worst_) worst_ = error;
    const bool ok = error <= D::tolerance() && (!std::isinf(got) || std::isinf(want));
    if (!ok && describe_failure()) {
      ADD_FAILURE() << "dist(" << text_of(p) << ", " << text_of(q) << ") is " << std::hexfloat << got
                    << ", the correctly rounded distance is " << want << std::defaultfloat << ": " << error
                    << " ulp apart, more than " << D::tolerance() << " (" << seed_note() << ")";
    }
  }

  void TearDown() override {
    Seeded::TearDown();
    std::cout << "worst error of dist: " << worst_ << " ulp over " << checked_ << " pairs, " << failures()
              << " out of bounds (" << seed_note() << ")\n";
  }

 private:
  Oracle<Num> oracle_;
  std::uint64_t checked_ = 0;
  std::uint64_t worst_ = 0;
};

using DistTypes = testing::Types<int, long long, unsigned long long, float, double>;
struct DistTypeName {
  template <typename Num>
  static std::string GetName(int /*index*/) {
    return std::is_same<Num, int>::value                  ? "int"
           : std::is_same<Num, long long>::value          ? "long_long"
           : std::is_same<Num, unsigned long long>::value ? "unsigned_long_long"
           : std::is_same<Num, float>::value              ? "float"
                                                          : "double";
  }
};
TYPED_TEST_SUITE(DistTest, DistTypes, DistTypeName);

TYPED_TEST(DistTest, RandomPairsOverTheWholeRange) {
  using Pt = Point<TypeParam>;
  using D = Draw<TypeParam>;
  for (std::uint64_t i = 0; i < cases(); ++i) {
    const Pt p(D::any(this->gen()), D::any(this->gen()));
    const Pt q(D::any(this->gen()), D::any(this->gen()));
    this->check(p, q);
  }
}

TYPED_TEST(DistTest, ClosePairsFarFromTheOrigin) {
  using Pt = Point<TypeParam>;
  using D = Draw<TypeParam>;
  for (std::uint64_t i = 0; i < cases(); ++i) {
    const Pt p(D::any(this->gen()), D::any(this->gen()));
    const Pt q(D::near(p.x, this->gen()), D::near(p.y, this->gen()));
    this->check(p, q);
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
  const Num zero = static_cast<Num>(0);
  const std::vector<std::pair<Pt, Pt>> rows = {
      {Pt(lo, lo), Pt(hi, hi)},           {Pt(hi, lo), Pt(lo, hi)},         {Pt(lo, zero), Pt(hi, zero)},
      {Pt(zero, hi), Pt(zero, lo)},       {Pt(lo, lo), Pt(lo_next, lo)},    {Pt(hi, hi), Pt(hi_next, hi_next)},
      {Pt(hi, lo), Pt(hi_next, lo_next)}, {Pt(zero, zero), Pt(tiny, tiny)}, {Pt(tiny, zero), Pt(zero, tiny)},
      {Pt(hi, hi), Pt(hi, hi)},           {Pt(lo, hi), Pt(zero, zero)},     {Pt(zero, zero), Pt(zero, zero)},
  };
  for (const auto& row : rows) {
    this->check(row.first, row.second);
    this->check(row.second, row.first);
  }
}

// Close points far from the origin, where rounding each coordinate to double
// before the difference loses the distance.
TEST(DistTest, ExactDifferencesOfLargeCoordinates) {
  using LL = std::numeric_limits<long long>;
  using ULL = std::numeric_limits<unsigned long long>;
  const long long two_60 = 1152921504606846976LL;
  const long long two_53 = 9007199254740992LL;
  struct Row {
    Point<long long> p, q;
    double distance;
  };
  const Row rows[] = {
      {Point<long long>(two_60, 3), Point<long long>(two_60 - 3, -1), 5.0},
      {Point<long long>(two_53 + 1, 0), Point<long long>(two_53, 0), 1.0},
      {Point<long long>(LL::max(), LL::max()), Point<long long>(LL::max() - 3, LL::max() - 4), 5.0},
      {Point<long long>(LL::min(), LL::min() + 4), Point<long long>(LL::min() + 3, LL::min()), 5.0},
      {Point<long long>(-two_60, two_53 + 1), Point<long long>(-two_60 + 1, two_53), std::sqrt(2.0)},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(dist(r.p, r.q), r.distance) << r.p << " to " << r.q;
    EXPECT_EQ(dist(r.q, r.p), r.distance) << r.q << " to " << r.p;
  }
  const Point<unsigned long long> top(ULL::max(), ULL::max() - 12);
  const Point<unsigned long long> below(ULL::max() - 5, ULL::max());
  EXPECT_EQ(dist(top, below), 13.0);
  EXPECT_EQ(dist(below, top), 13.0);
}

// ---------------------------------------------------------------------------
// Properties of dist and the arithmetic, for random points.

template <typename Num>
class PointProperties : public Seeded {};
TYPED_TEST_SUITE(PointProperties, DistTypes, DistTypeName);

TYPED_TEST(PointProperties, DistIsSymmetricAndZeroOnlyForEqualPoints) {
  using Pt = Point<TypeParam>;
  using D = Draw<TypeParam>;
  SCOPED_TRACE(seed_note());
  for (std::uint64_t i = 0; i < cases(); ++i) {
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
  for (std::uint64_t i = 0; i < cases(); ++i) {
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
