// Point, DEBUG_VALUE and the driver, compiled from the program's own source.
// Its main is renamed program_main so that the test framework's main runs,
// and the driver can be called in-process.

#include <climits>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <iterator>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/coordinate_types.h"

#include "tests/program.h"

namespace {

// Points std::cerr at a buffer that keeps its text and what it held at each
// flush. unitbuf is cleared, so the only flushes are the ones the code asks for.
class CerrCapture {
 public:
  // rdbuf() clears the stream's state, here and again in the destructor.
  CerrCapture()
      : old_buf_(std::cerr.rdbuf(&buf_)),
        old_flags_(std::cerr.flags()),
        old_fill_(std::cerr.fill()),
        old_precision_(std::cerr.precision()) {
    std::cerr.unsetf(std::ios::unitbuf);
  }
  CerrCapture(const CerrCapture&) = delete;
  CerrCapture& operator=(const CerrCapture&) = delete;
  ~CerrCapture() {
    std::cerr.rdbuf(old_buf_);
    std::cerr.flags(old_flags_);
    std::cerr.fill(old_fill_);
    std::cerr.precision(old_precision_);
    std::cerr.width(0);
  }

  std::string text() const { return buf_.str(); }
  const std::vector<std::string>& flushed() const { return buf_.flushed; }

 private:
  struct Buffer : std::stringbuf {
    std::vector<std::string> flushed;
    int sync() override {
      flushed.push_back(str());
      return std::stringbuf::sync();
    }
  };
  Buffer buf_;
  std::streambuf* old_buf_;
  std::ios::fmtflags old_flags_;
  char old_fill_;
  std::streamsize old_precision_;
};

template <typename T>
std::string text_of(const T& value) {
  std::ostringstream os;
  os << value;
  return os.str();
}

std::string trace_line(const std::string& function, int line, const std::string& text, const std::string& value) {
  return "DEBUG (F " + function + ", L" + std::to_string(line) + "): " + text + ": " + value + "\n";
}

// ---------------------------------------------------------------------------
// The shape of Point, checked when the tests compile.

struct plus_op {
  template <typename L, typename R>
  auto operator()(L&& l, R&& r) const -> decltype(std::forward<L>(l) + std::forward<R>(r));
};
struct minus_op {
  template <typename L, typename R>
  auto operator()(L&& l, R&& r) const -> decltype(std::forward<L>(l) - std::forward<R>(r));
};
struct add_assign_op {
  template <typename L, typename R>
  auto operator()(L&& l, R&& r) const -> decltype(std::forward<L>(l) += std::forward<R>(r));
};
struct subtract_assign_op {
  template <typename L, typename R>
  auto operator()(L&& l, R&& r) const -> decltype(std::forward<L>(l) -= std::forward<R>(r));
};
struct equal_op {
  template <typename L, typename R>
  auto operator()(L&& l, R&& r) const -> decltype(std::forward<L>(l) == std::forward<R>(r));
};
struct not_equal_op {
  template <typename L, typename R>
  auto operator()(L&& l, R&& r) const -> decltype(std::forward<L>(l) != std::forward<R>(r));
};

// Whether Op applies to operands of types L and R, and its result type.
template <typename Op, typename L, typename R, typename = void>
struct applies : std::false_type {};
template <typename Op, typename L, typename R>
struct applies<Op, L, R, decltype(void(std::declval<Op>()(std::declval<L>(), std::declval<R>())))> : std::true_type {};
template <typename Op, typename L, typename R>
using result_of_op = decltype(std::declval<Op>()(std::declval<L>(), std::declval<R>()));

// Whether a T can be copy-list-initialised from two Nums, which an explicit
// constructor forbids.
template <typename T>
void take(T);
template <typename T, typename Num, typename = void>
struct list_initializable : std::false_type {};
template <typename T, typename Num>
struct list_initializable<T, Num, decltype(take<T>({std::declval<Num>(), std::declval<Num>()}))> : std::true_type {};

template <typename Num>
struct PointShape {
  using Pt = Point<Num>;
  static_assert(!std::is_default_constructible<Pt>::value, "a point is made from both coordinates");
  static_assert(!std::is_constructible<Pt, Num>::value, "a point is not made from one coordinate");
  static_assert(!std::is_convertible<Num, Pt>::value, "a coordinate does not convert to a point");
  static_assert(list_initializable<Pt, Num>::value, "the constructor is not explicit");
  static_assert(std::is_trivially_copyable<Pt>::value, "a point copies member-wise");
  static_assert(std::is_standard_layout<Pt>::value && !std::is_polymorphic<Pt>::value, "a point is plain data");
  static_assert(std::is_same<decltype(Pt::x), Num>::value && std::is_same<decltype(Pt::y), Num>::value,
                "both coordinates are Num");
  static_assert(sizeof(Pt) == 2 * sizeof(Num), "a point holds just its two coordinates");
  static_assert(offsetof(Pt, x) == 0 && offsetof(Pt, y) == sizeof(Num), "x comes first");

  static_assert(std::is_void<result_of_op<add_assign_op, Pt&, const Pt&>>::value, "+= gives no value");
  static_assert(std::is_void<result_of_op<subtract_assign_op, Pt&, const Pt&>>::value, "-= gives no value");
  static_assert(!applies<add_assign_op, const Pt&, const Pt&>::value, "+= changes its left operand");
  static_assert(!applies<subtract_assign_op, const Pt&, const Pt&>::value, "-= changes its left operand");

  static_assert(std::is_same<result_of_op<plus_op, Pt&, const Pt&>, Pt>::value, "+ gives a new point");
  static_assert(std::is_same<result_of_op<minus_op, Pt&, const Pt&>, Pt>::value, "- gives a new point");
  static_assert(!applies<plus_op, const Pt&, const Pt&>::value, "+ is not a const member");
  static_assert(!applies<minus_op, const Pt&, const Pt&>::value, "- is not a const member");

  static_assert(std::is_same<result_of_op<equal_op, const Pt&, const Pt&>, bool>::value, "== works on const points");
  static_assert(std::is_same<result_of_op<not_equal_op, const Pt&, const Pt&>, bool>::value,
                "!= works on const points");
};
template struct PointShape<int>;
template struct PointShape<long long>;
template struct PointShape<double>;
template struct PointShape<unsigned long long>;
template struct PointShape<float>;

static_assert(std::is_same<P, std::complex<long long>>::value, "P is the complex type over long long");

// ---------------------------------------------------------------------------
// Point over several coordinate types.

template <typename Num>
class PointTest : public testing::Test {};
using CoordinateTypes = testing::Types<int, long long, double>;
TYPED_TEST_SUITE(PointTest, CoordinateTypes, TypeIndex);

TYPED_TEST(PointTest, ComparesBothCoordinates) {
  using Pt = Point<TypeParam>;
  struct Row {
    Pt p, q;
    bool equal;
  };
  const Row rows[] = {
      {Pt(0, 0), Pt(0, 0), true},    {Pt(1, 2), Pt(1, 2), true},   {Pt(-3, -4), Pt(-3, -4), true},
      {Pt(1, 2), Pt(2, 1), false},   {Pt(1, 2), Pt(1, 3), false},  {Pt(1, 2), Pt(0, 2), false},
      {Pt(0, 0), Pt(0, -1), false},  {Pt(5, 5), Pt(-5, -5), false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.p == r.q, r.equal) << r.p << " == " << r.q;
    EXPECT_EQ(r.q == r.p, r.equal) << r.q << " == " << r.p;
    EXPECT_EQ(r.p != r.q, !r.equal) << r.p << " != " << r.q;
    EXPECT_EQ(r.q != r.p, !r.equal) << r.q << " != " << r.p;
  }
}

TYPED_TEST(PointTest, AddsAndSubtractsCoordinateWise) {
  using Pt = Point<TypeParam>;
  struct Row {
    Pt p, q, sum, difference;
  };
  const Row rows[] = {
      {Pt(0, 0), Pt(0, 0), Pt(0, 0), Pt(0, 0)},
      {Pt(1, 2), Pt(3, 5), Pt(4, 7), Pt(-2, -3)},
      {Pt(-4, 6), Pt(-1, -9), Pt(-5, -3), Pt(-3, 15)},
      {Pt(7, -7), Pt(7, -7), Pt(14, -14), Pt(0, 0)},
      {Pt(100, 0), Pt(0, 100), Pt(100, 100), Pt(100, -100)},
  };
  for (const Row& r : rows) {
    Pt p = r.p;
    const Pt q = r.q;
    EXPECT_EQ(p + q, r.sum) << p << " + " << q;
    EXPECT_EQ(p - q, r.difference) << p << " - " << q;
    EXPECT_EQ(p, r.p) << "+ and - leave their operands alone";

    Pt s = r.p;
    s += q;
    EXPECT_EQ(s, r.sum) << r.p << " += " << q;
    Pt d = r.p;
    d -= q;
    EXPECT_EQ(d, r.difference) << r.p << " -= " << q;
    EXPECT_EQ(q, r.q) << "+= and -= leave their right operand alone";
  }
}

TYPED_TEST(PointTest, CompoundAssignmentWithItself) {
  using Pt = Point<TypeParam>;
  Pt p(3, -4);
  const Pt& same = p;
  p += same;
  EXPECT_EQ(p, Pt(6, -8));
  p -= same;
  EXPECT_EQ(p, Pt(0, 0));
}

TYPED_TEST(PointTest, WritesBracketsAndCommaWithoutBlanks) {
  using Pt = Point<TypeParam>;
  struct Row {
    Pt p;
    const char* text;
  };
  const Row rows[] = {
      {Pt(0, 0), "[0,0]"}, {Pt(-3, 7), "[-3,7]"}, {Pt(12, -450), "[12,-450]"}, {Pt(-1, -1), "[-1,-1]"},
  };
  for (const Row& r : rows) EXPECT_EQ(text_of(r.p), r.text);
}

TYPED_TEST(PointTest, InserterReturnsItsStream) {
  using Pt = Point<TypeParam>;
  std::ostringstream os;
  std::ostream& result = os << Pt(1, 2);
  EXPECT_EQ(&result, &os);
  result << "!";
  EXPECT_EQ(os.str(), "[1,2]!");
}

TYPED_TEST(PointTest, DistIsEuclidean) {
  using Pt = Point<TypeParam>;
  struct Row {
    Pt p, q;
    double distance;
  };
  const Row rows[] = {
      {Pt(0, 0), Pt(3, 4), 5.0},   {Pt(-1, -1), Pt(2, 3), 5.0}, {Pt(5, 5), Pt(5, 5), 0.0},
      {Pt(0, 0), Pt(0, -7), 7.0},  {Pt(-6, 0), Pt(2, 0), 8.0},  {Pt(1, 1), Pt(2, 2), std::sqrt(2.0)},
  };
  for (const Row& r : rows) {
    EXPECT_DOUBLE_EQ(dist(r.p, r.q), r.distance) << r.p << " to " << r.q;
    EXPECT_DOUBLE_EQ(dist(r.q, r.p), r.distance) << r.q << " to " << r.p;
  }
}

// Coordinates that differ by far less than any tolerance, in x or in y, still
// make different points.
template <typename Num>
void expect_exact_equality(Num u, Num v, const char* name) {
  const bool same = u == v;
  EXPECT_EQ(Point<Num>(u, 0) == Point<Num>(v, 0), same) << name << ", in x";
  EXPECT_EQ(Point<Num>(0, u) == Point<Num>(0, v), same) << name << ", in y";
  EXPECT_EQ(Point<Num>(u, 0) != Point<Num>(v, 0), !same) << name << ", in x";
  EXPECT_EQ(Point<Num>(0, u) != Point<Num>(0, v), !same) << name << ", in y";
  EXPECT_EQ(Point<Num>(v, u) == Point<Num>(v, v), same) << name << ", in y, with x equal";
}

TEST(PointEquality, IsExactInEveryCoordinateType) {
  struct Row {
    const char* name;
    double u, v;
  };
  const volatile double tenth = 0.1;  // kept from folding, so that the sum rounds at run time
  const Row doubles[] = {
      {"1e-12 against 0", 1e-12, 0.0},
      {"1e-300 against 0", 1e-300, 0.0},
      {"0.1 + 0.2 against 0.3", tenth + 0.2, 0.3},
      {"smallest normal against 0", std::numeric_limits<double>::min(), 0.0},
      {"smallest subnormal against 0", std::numeric_limits<double>::denorm_min(), 0.0},
      {"1 against the next double", 1.0, std::nextafter(1.0, 2.0)},
      {"equal", 0.3, 0.3},
      {"minus zero against zero", -0.0, 0.0},
  };
  for (const Row& r : doubles) expect_exact_equality(r.u, r.v, r.name);

  expect_exact_equality(std::numeric_limits<float>::denorm_min(), 0.0F, "float: smallest subnormal against 0");
  expect_exact_equality(INT_MIN, 0, "int: minimum against 0");
  expect_exact_equality(INT_MAX, INT_MAX - 1, "int: maximum against its neighbour");
  expect_exact_equality(LLONG_MIN, 0LL, "long long: minimum against 0");
  // Neighbours that are one double apart only past 2^53.
  expect_exact_equality(LLONG_MAX, LLONG_MAX - 1, "long long: maximum against its neighbour");
  expect_exact_equality(9007199254740993LL, 9007199254740992LL, "long long: 2^53 + 1 against 2^53");
  expect_exact_equality(ULLONG_MAX, ULLONG_MAX - 1, "unsigned long long: maximum against its neighbour");
}

// Points with a coordinate that is not finite compare as their coordinates
// do: an infinity equals itself, and a NaN equals nothing, itself included.
template <typename Num>
class NonFinitePoint : public testing::Test {};
TYPED_TEST_SUITE(NonFinitePoint, FloatingTypes, TypeIndex);

TYPED_TEST(NonFinitePoint, ComparesAsItsCoordinatesDo) {
  using Num = TypeParam;
  using Pt = Point<Num>;
  const Num inf = std::numeric_limits<Num>::infinity();
  const Num nan = std::numeric_limits<Num>::quiet_NaN();
  const Num big = std::numeric_limits<Num>::max();
  struct Row {
    const char* name;
    Pt p;
  };
  const Row infinite[] = {
      {"+inf in x", Pt(inf, 1)}, {"-inf in x", Pt(-inf, 1)}, {"+inf in y", Pt(1, inf)},
      {"-inf in y", Pt(1, -inf)}, {"inf in both", Pt(inf, -inf)},
  };
  for (const Row& r : infinite) {
    const Pt copy = r.p;
    EXPECT_TRUE(r.p == r.p) << r.name;
    EXPECT_FALSE(r.p != r.p) << r.name;
    EXPECT_TRUE(copy == r.p) << r.name;
    EXPECT_FALSE(r.p == Pt(big, big)) << r.name;
    EXPECT_TRUE(r.p != Pt(big, big)) << r.name;
  }
  const Row not_a_number[] = {
      {"NaN in x", Pt(nan, 1)}, {"NaN in y", Pt(1, nan)}, {"NaN in both", Pt(nan, nan)},
      {"NaN and inf", Pt(nan, inf)},
  };
  const Pt others[] = {Pt(1, 1), Pt(nan, 1), Pt(1, nan), Pt(nan, nan), Pt(inf, inf), Pt(0, 0)};
  for (const Row& r : not_a_number) {
    const Pt copy = r.p;
    EXPECT_FALSE(r.p == r.p) << r.name << ": unequal to itself";
    EXPECT_TRUE(r.p != r.p) << r.name << ": unequal to itself";
    EXPECT_FALSE(copy == r.p) << r.name << ": unequal to its copy";
    for (const Pt& q : others) {
      EXPECT_FALSE(r.p == q) << r.name << " against " << q;
      EXPECT_FALSE(q == r.p) << q << " against " << r.name;
      EXPECT_TRUE(r.p != q) << r.name << " against " << q;
      EXPECT_TRUE(q != r.p) << q << " against " << r.name;
    }
  }
}

// ---------------------------------------------------------------------------
// Point's text form under the stream's own formatting.

TEST(PointText, CoordinatesAtTheLimitsOfTheirType) {
  using LL = std::numeric_limits<long long>;
  EXPECT_EQ(text_of(Point<long long>(LL::min(), LL::max())), "[-9223372036854775808,9223372036854775807]");
  EXPECT_EQ(text_of(Point<int>(INT_MIN, INT_MAX)), "[-2147483648,2147483647]");
  EXPECT_EQ(text_of(Point<double>(1.5, -0.25)), "[1.5,-0.25]");
}

TEST(PointText, FollowsTheStreamsFormatAndPadsTheBracketAlone) {
  struct Row {
    const char* name;
    void (*format)(std::ostream&);
    Point<long long> p;
    const char* text;
  };
  const Row rows[] = {
      {"showpos", [](std::ostream& os) { os << std::showpos; }, Point<long long>(3, -4), "[+3,-4]"},
      {"hex", [](std::ostream& os) { os << std::hex; }, Point<long long>(255, 16), "[ff,10]"},
      {"hex showbase uppercase", [](std::ostream& os) { os << std::hex << std::showbase << std::uppercase; },
       Point<long long>(255, 0), "[0XFF,0]"},
      {"width", [](std::ostream& os) { os << std::setw(6); }, Point<long long>(1, 2), "     [1,2]"},
      {"width fill left", [](std::ostream& os) { os << std::setfill('*') << std::left << std::setw(4); },
       Point<long long>(-1, 2), "[***-1,2]"},
  };
  for (const Row& r : rows) {
    std::ostringstream os;
    r.format(os);
    os << r.p;
    EXPECT_EQ(os.str(), r.text) << r.name;
    EXPECT_EQ(os.width(), 0) << r.name << ": the width is used up by the bracket";
  }

  std::ostringstream os;
  os << std::fixed << std::setprecision(2) << Point<double>(1.5, -0.25);
  EXPECT_EQ(os.str(), "[1.50,-0.25]");
}

// Each coordinate prints exactly as a lone Num prints on the same stream: a
// character type as a character, a short in its own width, a bool as the
// stream writes a bool, a floating value in the stream's notation and
// precision, infinities and NaNs included.
template <typename Num>
class PointCoordinateText : public testing::Test {};
using TextTypes = testing::Types<bool, char, signed char, unsigned char, short, unsigned short, int, unsigned long long,
                                 float, double, long double>;
TYPED_TEST_SUITE(PointCoordinateText, TextTypes, TypeIndex);

TYPED_TEST(PointCoordinateText, EachCoordinatePrintsAsALoneNum) {
  using Num = TypeParam;
  using limits = std::numeric_limits<Num>;
  struct Format {
    const char* name;
    void (*set)(std::ostream&);
  };
  const Format formats[] = {
      {"default", [](std::ostream&) {}},
      {"hex", [](std::ostream& os) { os << std::hex; }},
      {"showpos", [](std::ostream& os) { os << std::showpos; }},
      {"hex showbase uppercase", [](std::ostream& os) { os << std::hex << std::showbase << std::uppercase; }},
      {"boolalpha", [](std::ostream& os) { os << std::boolalpha; }},
      {"fixed, precision 2", [](std::ostream& os) { os << std::fixed << std::setprecision(2); }},
      {"scientific showpoint", [](std::ostream& os) { os << std::scientific << std::showpoint; }},
  };
  // For an integer type, infinity(), quiet_NaN() and denorm_min() are 0.
  const Num values[] = {static_cast<Num>('a'),  static_cast<Num>('Z'), static_cast<Num>('0'),
                        limits::lowest(),       limits::min(),         limits::max(),
                        static_cast<Num>(limits::max() / 2), static_cast<Num>(-1), static_cast<Num>(0),
                        limits::infinity(),     static_cast<Num>(-limits::infinity()), limits::quiet_NaN(),
                        limits::denorm_min(),   static_cast<Num>(-static_cast<Num>(0))};
  for (const Format& f : formats) {
    for (const Num x : values) {
      for (const Num y : {values[0], values[3], values[7], values[11]}) {
        std::ostringstream lone;
        f.set(lone);
        lone << x << '|' << y;
        const std::string text = lone.str();
        const std::size_t bar = text.find('|');
        std::ostringstream os;
        f.set(os);
        os << Point<Num>(x, y);
        EXPECT_EQ(os.str(), "[" + text.substr(0, bar) + "," + text.substr(bar + 1) + "]")
            << f.name << ", coordinates written alone as " << text;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// dist

// dist takes every coordinate type it takes with cv-qualifiers too.
template <typename Num>
void expect_cv_coordinates_taken(const char* name) {
  EXPECT_EQ(dist(Point<const Num>(0, 0), Point<const Num>(3, 4)), 5.0) << "const " << name;
  // A volatile parameter, such as the constructor's, is deprecated from C++20.
#if __cplusplus < 202002L
  EXPECT_EQ(dist(Point<volatile Num>(0, 0), Point<volatile Num>(3, 4)), 5.0) << "volatile " << name;
  EXPECT_EQ(dist(Point<const volatile Num>(3, 4), Point<const volatile Num>(0, 0)), 5.0) << "const volatile " << name;
#endif
}

TEST(PointDistance, TakesCvQualifiedCoordinatesOfEveryKind) {
  expect_cv_coordinates_taken<signed char>("signed char");
  expect_cv_coordinates_taken<unsigned short>("unsigned short");
  expect_cv_coordinates_taken<int>("int");
  expect_cv_coordinates_taken<unsigned long long>("unsigned long long");
  expect_cv_coordinates_taken<float>("float");
  expect_cv_coordinates_taken<double>("double");
  expect_cv_coordinates_taken<long double>("long double");
}

// ---------------------------------------------------------------------------
// Point at the extremes of a signed coordinate type: every result is in
// range, so a step on the way that is not (say, negating the lowest value)
// stops the sanitizer build.

template <typename Num>
class PointAtTheExtremes : public testing::Test {};
using SignedTypes = testing::Types<signed char, short, int, long, long long>;
TYPED_TEST_SUITE(PointAtTheExtremes, SignedTypes, TypeIndex);

TYPED_TEST(PointAtTheExtremes, AddsSubtractsAndComparesWithinRange) {
  using Num = TypeParam;
  using Pt = Point<Num>;
  const Num lo = std::numeric_limits<Num>::lowest();
  const Num hi = std::numeric_limits<Num>::max();
  const Num lo1 = static_cast<Num>(lo + 1);
  const Num hi1 = static_cast<Num>(hi - 1);
  const Num neg_hi = static_cast<Num>(-hi);
  struct Row {
    Pt p, q, result;
  };
  const Row sums[] = {
      {Pt(hi, lo), Pt(0, 0), Pt(hi, lo)},
      {Pt(0, 0), Pt(lo, hi), Pt(lo, hi)},
      {Pt(lo, hi), Pt(hi, lo), Pt(-1, -1)},
      {Pt(lo, hi), Pt(1, -1), Pt(lo1, hi1)},
      {Pt(neg_hi, hi), Pt(-1, neg_hi), Pt(lo, 0)},
  };
  for (const Row& r : sums) {
    Pt p = r.p;
    EXPECT_EQ(p + r.q, r.result) << r.p << " + " << r.q;
    p += r.q;
    EXPECT_EQ(p, r.result) << r.p << " += " << r.q;
  }
  const Row differences[] = {
      {Pt(hi, lo), Pt(0, 0), Pt(hi, lo)},
      {Pt(hi, lo), Pt(hi, lo), Pt(0, 0)},
      {Pt(-1, 0), Pt(hi, neg_hi), Pt(lo, hi)},
      {Pt(-1, lo), Pt(lo, -1), Pt(hi, lo1)},
      {Pt(0, hi), Pt(lo1, 1), Pt(hi, hi1)},
      {Pt(lo, neg_hi), Pt(-1, 1), Pt(lo1, lo)},
  };
  for (const Row& r : differences) {
    Pt p = r.p;
    EXPECT_EQ(p - r.q, r.result) << r.p << " - " << r.q;
    p -= r.q;
    EXPECT_EQ(p, r.result) << r.p << " -= " << r.q;
  }
  struct Comparison {
    Pt p, q;
    bool equal;
  };
  const Comparison comparisons[] = {
      {Pt(lo, hi), Pt(lo, hi), true}, {Pt(lo, hi), Pt(hi, lo), false}, {Pt(lo, 0), Pt(hi, 0), false},
      {Pt(0, hi), Pt(0, lo), false},  {Pt(lo, lo), Pt(lo, lo1), false}, {Pt(hi, hi), Pt(hi1, hi), false},
  };
  for (const Comparison& c : comparisons) {
    EXPECT_EQ(c.p == c.q, c.equal) << c.p << " == " << c.q;
    EXPECT_EQ(c.p != c.q, !c.equal) << c.p << " != " << c.q;
  }
}

// A coordinate type with only what Point's operations use: a copy, ==, +, -,
// += and -=, and an inserter. It has no default constructor, no assignment,
// no != and no <, and it counts the copies made of it.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions,hicpp-special-member-functions): a move is the counted copy.
class Meter {
 public:
  explicit Meter(int v) : value_(v) {}
  Meter(const Meter& other) : value_(other.value_) { ++copies; }
  Meter& operator=(const Meter&) = delete;
  ~Meter() = default;
  bool operator==(const Meter& other) const { return value_ == other.value_; }
  Meter operator+(const Meter& other) const { return Meter(value_ + other.value_); }
  Meter operator-(const Meter& other) const { return Meter(value_ - other.value_); }
  void operator+=(const Meter& other) { value_ += other.value_; }
  void operator-=(const Meter& other) { value_ -= other.value_; }
  int value() const { return value_; }
  static int copies;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the count is the point.

 private:
  int value_;
};
int Meter::copies = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the count is the point.
std::ostream& operator<<(std::ostream& os, const Meter& m) { return os << m.value() << "m"; }

TEST(PointOfAUsersType, NeedsOnlyWhatItsOperationsUseAndCopiesNoMore) {
  using Pt = Point<Meter>;
  Pt p(Meter(1), Meter(2));
  const Pt q(Meter(10), Meter(20));
  Meter::copies = 0;
  EXPECT_TRUE(p == p);
  EXPECT_FALSE(p != p);
  EXPECT_TRUE(p != q);
  EXPECT_FALSE(p == q);
  p += q;
  EXPECT_EQ(p.x.value(), 11);
  EXPECT_EQ(p.y.value(), 22);
  p -= q;
  EXPECT_EQ(p.x.value(), 1);
  EXPECT_EQ(p.y.value(), 2);
  EXPECT_EQ(text_of(p), "[1m,2m]");
  EXPECT_EQ(Meter::copies, 0) << "comparing, adding in place and writing copy no coordinate";

  // + and - make each coordinate of their result once, from the parameter
  // that Point's constructor takes by value.
  Meter::copies = 0;
  const Pt sum = p + q;
  EXPECT_EQ(Meter::copies, 2) << "+ copies each coordinate of its result once";
  Meter::copies = 0;
  const Pt difference = p - q;
  EXPECT_EQ(Meter::copies, 2) << "- copies each coordinate of its result once";
  EXPECT_EQ(sum.x.value(), 11);
  EXPECT_EQ(sum.y.value(), 22);
  EXPECT_EQ(difference.x.value(), -9);
  EXPECT_EQ(difference.y.value(), -18);
  EXPECT_EQ(p.x.value(), 1) << "+ and - leave their operands alone";

  Meter::copies = 0;
  const Pt copy = q;
  EXPECT_EQ(Meter::copies, 2) << "a copy copies each coordinate once";
  EXPECT_EQ(copy.x.value(), 10);
  EXPECT_EQ(copy.y.value(), 20);
}

// A coordinate type whose + and - do not commute: + writes its operands as the
// digits of one number, the left first (1 + 3 is 13), and - takes the right
// from ten times the left (1 - 3 is 7).
struct Digits {
  int value;
  bool operator==(const Digits& other) const { return value == other.value; }
  Digits operator+(const Digits& other) const { return Digits{10 * value + other.value}; }
  Digits operator-(const Digits& other) const { return Digits{10 * value - other.value}; }
  void operator+=(const Digits& other) { value = 10 * value + other.value; }
  void operator-=(const Digits& other) { value = 10 * value - other.value; }
};

TEST(PointOfAUsersType, TakesItsOwnCoordinateFirstAndItsOperandsSecond) {
  using Pt = Point<Digits>;
  Pt p(Digits{1}, Digits{2});
  const Pt q(Digits{3}, Digits{4});
  const Pt sum = p + q;
  const Pt difference = p - q;
  EXPECT_EQ(sum.x.value, 13);
  EXPECT_EQ(sum.y.value, 24);
  EXPECT_EQ(difference.x.value, 7);
  EXPECT_EQ(difference.y.value, 16);
  p += q;
  EXPECT_EQ(p.x.value, 13);
  EXPECT_EQ(p.y.value, 24);
  p -= q;
  EXPECT_EQ(p.x.value, 127);
  EXPECT_EQ(p.y.value, 236);
}

// ---------------------------------------------------------------------------
// DEBUG_VALUE

int trace_in_named_function() { DEBUG_VALUE(7); return __LINE__; }

TEST(TraceMacro, NamesTheEnclosingFunction) {
  CerrCapture capture;
  const int line = trace_in_named_function();
  EXPECT_EQ(capture.text(), trace_line("trace_in_named_function", line, "7", "7"));
}

// A macro in a traced argument keeps its name in the text.
#define TWICE(v) ((v) * 2)  // NOLINT(cppcoreguidelines-macro-usage): a macro is what the row traces.

// Each row traces one expression from a lambda standing on the row's line.
// The lambdas are the functions that the trace names, as operator().
// clang-format off
// NOLINTBEGIN(bugprone-lambda-function-name)
TEST(TraceMacro, WritesTheWholeExpressionAsWrittenAndItsValue) {
  struct Row {
    const char* name;
    std::function<void()> trace;
    int line;
    const char* text;
    const char* value;
  };
  const Row rows[] = {
      {"name", [] { const int b = 5; DEBUG_VALUE(b); }, __LINE__, "b", "5"},
      {"bitwise and", [] { DEBUG_VALUE(6U & 3U); }, __LINE__, "6U & 3U", "2"},
      {"shift", [] { DEBUG_VALUE(1U << 3U); }, __LINE__, "1U << 3U", "8"},
      {"comparison", [] { const int x = 2; const int y = 2; DEBUG_VALUE(x == y); }, __LINE__, "x == y", "1"},
      {"conditional", [] { const bool c = false; DEBUG_VALUE(c ? 1 : 2); }, __LINE__, "c ? 1 : 2", "2"},
      {"unspaced", [] { DEBUG_VALUE(1+2*3); }, __LINE__, "1+2*3", "7"},
      {"string literal", [] { DEBUG_VALUE("x: y"); }, __LINE__, "\"x: y\"", "x: y"},
      {"negative", [] { DEBUG_VALUE(-5LL); }, __LINE__, "-5LL", "-5"},
      {"point", [] { const Point<long long> a(0, 0); DEBUG_VALUE(a); }, __LINE__, "a", "[0,0]"},
      {"negative point", [] { DEBUG_VALUE(Point<int>(-1, -20)); }, __LINE__, "Point<int>(-1, -20)", "[-1,-20]"},
      {"complex", [] { const P b(0, 47); DEBUG_VALUE(b); }, __LINE__, "b", "(0,47)"},
      {"braces", [] { DEBUG_VALUE(Point<int>{1, 2}); }, __LINE__, "Point<int>{1, 2}", "[1,2]"},
      {"template arguments", [] { DEBUG_VALUE(std::is_same<int, long>::value); }, __LINE__, "std::is_same<int, long>::value", "0"},
      {"call", [] { DEBUG_VALUE(std::max(3, 4)); }, __LINE__, "std::max(3, 4)", "4"},
      {"object-like macro", [] { DEBUG_VALUE(INT_MAX); }, __LINE__, "INT_MAX", "2147483647"},
      {"function-like macro", [] { DEBUG_VALUE(TWICE(INT_MIN / 4)); }, __LINE__, "TWICE(INT_MIN / 4)", "-1073741824"},
      {"all three", [] { DEBUG_VALUE(Point<long long>{std::max<long long>(1, 2), std::get<1>(std::make_tuple(3, 4LL))}); }, __LINE__,
       "Point<long long>{std::max<long long>(1, 2), std::get<1>(std::make_tuple(3, 4LL))}", "[2,4]"},
  };
  for (const Row& r : rows) {
    CerrCapture capture;
    r.trace();
    EXPECT_EQ(capture.text(), trace_line("operator()", r.line, r.text, r.value)) << r.name;
  }
}
// NOLINTEND(bugprone-lambda-function-name)
// clang-format on

TEST(TraceMacro, LineFieldIsTheLineOfTheUse) {
  CerrCapture capture;
  DEBUG_VALUE(1); const int first = __LINE__;
  DEBUG_VALUE(2); const int second = __LINE__;
  DEBUG_VALUE(3); DEBUG_VALUE(4); const int shared = __LINE__;
  const std::string f = "TestBody";
  EXPECT_EQ(capture.text(), trace_line(f, first, "1", "1") + trace_line(f, second, "2", "2") +
                                trace_line(f, shared, "3", "3") + trace_line(f, shared, "4", "4"));
}

// NOLINTBEGIN(bugprone-lambda-function-name): each lambda's own name is the function field here.
// The argument is evaluated once: a plain expression, and one with commas in
// braces and in a call.
TEST(TraceMacro, EvaluatesItsArgumentOnce) {
  struct Row {
    const char* text;
    const char* value;
    std::function<int(int&)> trace;  // traces an expression of n, and gives the trace's line
  };
  const Row rows[] = {
      {"++n", "1", [](int& n) { DEBUG_VALUE(++n); return __LINE__; }},
      {"Point<int>{std::max(++n, 0), 7}", "[1,7]",
       [](int& n) { DEBUG_VALUE(Point<int>{std::max(++n, 0), 7}); return __LINE__; }},
  };
  for (const Row& r : rows) {
    CerrCapture capture;
    int n = 0;
    const int line = r.trace(n);
    EXPECT_EQ(n, 1) << r.text;
    EXPECT_EQ(capture.text(), trace_line("operator()", line, r.text, r.value));
  }
}
// NOLINTEND(bugprone-lambda-function-name)

TEST(TraceMacro, IsOneStatementInABracelessIfElse) {
  for (const bool flag : {true, false}) {
    CerrCapture capture;
    int line = 0;
    if (flag) DEBUG_VALUE("then"); else DEBUG_VALUE("else"); line = __LINE__;
    EXPECT_EQ(capture.text(), trace_line("TestBody", line, flag ? "\"then\"" : "\"else\"", flag ? "then" : "else"));
  }
}

// A braceless if with no else: a macro that expands to an if and an else of
// its own would take the outer if's place, which -Wdangling-else reports.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wdangling-else"
TEST(TraceMacro, IsOneStatementInABracelessIf) {
  for (const bool flag : {true, false}) {
    CerrCapture capture;
    if (flag) DEBUG_VALUE("then");
    const int line = __LINE__ - 1;
    EXPECT_EQ(capture.text(), flag ? trace_line("TestBody", line, "\"then\"", "then") : "");
  }
}
#pragma GCC diagnostic pop

// The value comes after the prefix and the text: a trace inside the traced
// expression writes its whole line there, and the outer value follows it.
int inner_trace_line = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): set by the inner trace.
int traces_and_gives_five() {
  DEBUG_VALUE(7); inner_trace_line = __LINE__;
  return 5;
}

TEST(TraceMacro, EvaluatesTheValueAfterWritingThePrefixAndText) {
  CerrCapture capture;
  DEBUG_VALUE(traces_and_gives_five()); const int line = __LINE__;
  EXPECT_EQ(capture.text(), "DEBUG (F TestBody, L" + std::to_string(line) + "): traces_and_gives_five(): " +
                                trace_line("traces_and_gives_five", inner_trace_line, "7", "7") + "5\n");
}

// A width that the value leaves behind pads nothing: the line ends with a
// newline put, not inserted.
TEST(TraceMacro, EndsTheLineWhateverWidthTheValueLeaves) {
  CerrCapture capture;
  DEBUG_VALUE(std::setw(4)); const int line1 = __LINE__;
  std::cerr << std::setfill('*') << std::left;
  DEBUG_VALUE(std::setw(6)); const int line2 = __LINE__;
  EXPECT_EQ(capture.text(), trace_line("TestBody", line1, "std::setw(4)", "") +
                                trace_line("TestBody", line2, "std::setw(6)", ""));
}

// Under unitbuf every insertion flushes, so the text at each flush shows the
// pieces one by one: nine of them, the value's own inserter writing five for a
// point.
TEST(TraceMacro, InsertsEachPieceOnItsOwn) {
  CerrCapture capture;
  std::cerr << std::unitbuf;
  DEBUG_VALUE(Point<int>(3, -4)); const std::string line = std::to_string(__LINE__);
  // The line's end flushes twice, once for the newline and once more.
  std::vector<std::string> texts;
  std::unique_copy(capture.flushed().begin(), capture.flushed().end(), std::back_inserter(texts));
  std::vector<std::string> expected;
  std::string text;
  for (const std::string& piece : {std::string("DEBUG (F "), std::string("TestBody"), std::string(", L"), line,
                                   std::string("): "), std::string("Point<int>(3, -4)"), std::string(": "),
                                   std::string("["), std::string("3"), std::string(","), std::string("-4"),
                                   std::string("]"), std::string("\n")}) {
    text += piece;
    expected.push_back(text);
  }
  EXPECT_EQ(texts, expected);
}

TEST(TraceMacro, EndsTheLineWithOneNewlineAndFlushesIt) {
  CerrCapture capture;
  DEBUG_VALUE(1); const int line = __LINE__;
  const std::string expected = trace_line("TestBody", line, "1", "1");
  EXPECT_EQ(capture.text(), expected);
  EXPECT_EQ(capture.flushed(), std::vector<std::string>{expected}) << "one flush, after the newline";
}

TEST(TraceMacro, PadsOnlyItsFirstPieceUnderAWidth) {
  CerrCapture capture;
  std::cerr << std::setw(12);
  DEBUG_VALUE(1); const int line = __LINE__;
  EXPECT_EQ(capture.text(), "   " + trace_line("TestBody", line, "1", "1")) << "the width pads the first piece alone";
}

// NOLINTBEGIN(bugprone-lambda-function-name): the lambdas' own name is not traced here.
// A stream that has failed stays failed and gets nothing, whatever the value's
// type; the argument is still evaluated, once. The state it ends in is the one
// that the library itself gives such a stream for one insertion (libstdc++ adds
// failbit to a bad stream).
TEST(TraceMacro, WritesNothingIntoAFailedStreamAndKeepsItsState) {
  struct Row {
    const char* name;
    std::function<void(int&)> trace;
  };
  const Row rows[] = {
      {"int", [](int& n) { DEBUG_VALUE(++n); }},
      {"point", [](int& n) { DEBUG_VALUE(Point<int>(++n, 2)); }},
      {"complex", [](int& n) { DEBUG_VALUE(P(++n, 2)); }},
  };
  const std::ios::iostate states[] = {std::ios::badbit, std::ios::failbit, std::ios::badbit | std::ios::failbit,
                                      std::ios::failbit | std::ios::eofbit};
  for (const std::ios::iostate state : states) {
    std::ostringstream alone;
    alone.setstate(state);
    alone << 1;
    const std::ios::iostate after = alone.rdstate();
    ASSERT_EQ(after & state, state);
    for (const Row& r : rows) {
      CerrCapture capture;
      std::cerr.setstate(state);
      int n = 0;
      r.trace(n);
      EXPECT_EQ(capture.text(), "") << r.name << ", state " << state;
      EXPECT_EQ(std::cerr.rdstate(), after) << r.name << ", state " << state;
      EXPECT_EQ(n, 1) << r.name << ", state " << state << ": the argument is evaluated once";
    }
  }
}
// NOLINTEND(bugprone-lambda-function-name)

// A trace leaves the stream's format as it found it, and each of its pieces
// takes that format, the line number too.
TEST(TraceMacro, LeavesTheStreamsFormatAsItFoundIt) {
  CerrCapture capture;
  std::cerr << std::hex << std::showpos << std::uppercase << std::showpoint << std::setfill('*')
            << std::setprecision(3);
  const std::ios::fmtflags flags = std::cerr.flags();
  DEBUG_VALUE(Point<double>(0.5, -2)); const int first = __LINE__;
  DEBUG_VALUE(P(255, 16)); const int second = __LINE__;
  DEBUG_VALUE(255); const int third = __LINE__;
  EXPECT_EQ(std::cerr.flags(), flags);
  EXPECT_EQ(std::cerr.fill(), '*');
  EXPECT_EQ(std::cerr.precision(), 3);

  const auto hex = [](int line) {
    std::ostringstream os;
    os << std::hex << std::uppercase << line;
    return os.str();
  };
  EXPECT_EQ(capture.text(), "DEBUG (F TestBody, L" + hex(first) + "): Point<double>(0.5, -2): [+0.500,-2.00]\n" +
                                "DEBUG (F TestBody, L" + hex(second) + "): P(255, 16): (FF,10)\n" +
                                "DEBUG (F TestBody, L" + hex(third) + "): 255: FF\n");
}

// ---------------------------------------------------------------------------
// DEBUG_VALUE among names of the caller's own: it names the standard library
// from the global namespace.

// A namespace with a cerr of its own.
namespace own_cerr {
std::ostringstream cerr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables,cert-err58-cpp): the name is the point.
int trace() { DEBUG_VALUE(1); return __LINE__; }
}  // namespace own_cerr

// A namespace with a namespace std of its own, which "std::" would find first,
// with a cerr and an endl of its own.
namespace own_std {
namespace std {
::std::ostringstream cerr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables,cert-err58-cpp): the name is the point.
::std::ostream& endl(::std::ostream& os) { return os << " (not std::endl)\n"; }
}  // namespace std
int trace() { DEBUG_VALUE(2); return __LINE__; }
}  // namespace own_std

// A function with an endl of its own.
int trace_with_local_endl() {
  const int endl = 3;
  DEBUG_VALUE(endl); return __LINE__;
}

TEST(TraceMacroScope, UsesTheStandardStreamWhateverTheCallerDeclares) {
  CerrCapture capture;
  const int first = own_cerr::trace();
  const int second = own_std::trace();
  const int third = trace_with_local_endl();
  EXPECT_EQ(capture.text(), trace_line("trace", first, "1", "1") + trace_line("trace", second, "2", "2") +
                                trace_line("trace_with_local_endl", third, "endl", "3"));
  EXPECT_EQ(own_cerr::cerr.str(), "");
  EXPECT_EQ(own_std::std::cerr.str(), "");
  // What the namespace's own endl would have written.
  std::ostringstream os;
  own_std::std::endl(os);
  EXPECT_EQ(os.str(), " (not std::endl)\n");
}

// ---------------------------------------------------------------------------
// The driver, run in-process.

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

TEST(ComplexAndPointText, AComplexTakesAWidthWholeAndAPointOnItsBracket) {
  std::ostringstream os;
  os << std::setw(8) << P(0, 47) << '|' << std::setw(8) << Point<long long>(0, 47);
  EXPECT_EQ(os.str(), "  (0,47)|       [0,47]");
}

// ---------------------------------------------------------------------------
// The build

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
