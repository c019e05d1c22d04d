// Point, compiled from the program's own source: its shape, comparison and
// arithmetic, its text form, coordinate types of a user's own, and the
// coordinate types that dist takes. dist's values are dist_test.cpp's.

#include <climits>
#include <cfloat>
#include <cmath>
#include <complex>
#include <cstddef>
#include <functional>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "tests/coordinate_types.h"

#include "tests/program.h"

namespace {

template <typename T>
std::string text_of(const T& value) {
  std::ostringstream os;
  os << value;
  return os.str();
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


// ---------------------------------------------------------------------------
// Comparison and arithmetic, from tables of literal results.

// Rows of two points and whether they are equal: == and != both ways.
template <typename Num>
struct Comparison {
  Point<Num> p, q;
  bool equal;
};
template <typename Num, std::size_t N>
void expect_comparisons(const Comparison<Num> (&rows)[N]) {
  for (const Comparison<Num>& r : rows) {
    EXPECT_EQ(r.p == r.q, r.equal) << r.p << " == " << r.q;
    EXPECT_EQ(r.q == r.p, r.equal) << r.q << " == " << r.p;
    EXPECT_EQ(r.p != r.q, !r.equal) << r.p << " != " << r.q;
    EXPECT_EQ(r.q != r.p, !r.equal) << r.q << " != " << r.p;
  }
}

// Rows of p, an operation, q and its result: p + q or p - q must give the
// result, leaving both operands alone, and p += q or p -= q must make p the
// result, leaving q alone.
template <typename Num>
struct Arithmetic {
  Point<Num> p;
  char op;  // '+' or '-'
  Point<Num> q, result;
};
template <typename Num, std::size_t N>
void expect_arithmetic(const Arithmetic<Num> (&rows)[N]) {
  for (const Arithmetic<Num>& r : rows) {
    Point<Num> p = r.p;
    const Point<Num> q = r.q;
    EXPECT_EQ(r.op == '+' ? p + q : p - q, r.result) << r.p << " " << r.op << " " << r.q;
    EXPECT_EQ(p, r.p) << r.op << " leaves its left operand alone";
    if (r.op == '+') {
      p += q;
    } else {
      p -= q;
    }
    EXPECT_EQ(p, r.result) << r.p << " " << r.op << "= " << r.q;
    EXPECT_EQ(q, r.q) << r.op << "= leaves its right operand alone";
  }
}

template <typename Num>
class PointTest : public testing::Test {};
using CoordinateTypes = testing::Types<int, long long, double>;
TYPED_TEST_SUITE(PointTest, CoordinateTypes, TypeIndex);

TYPED_TEST(PointTest, ComparesBothCoordinates) {
  using Pt = Point<TypeParam>;
  const Comparison<TypeParam> rows[] = {
      {Pt(0, 0), Pt(0, 0), true},    {Pt(1, 2), Pt(1, 2), true},   {Pt(-3, -4), Pt(-3, -4), true},
      {Pt(1, 2), Pt(2, 1), false},   {Pt(1, 2), Pt(1, 3), false},  {Pt(1, 2), Pt(0, 2), false},
      {Pt(0, 0), Pt(0, -1), false},  {Pt(5, 5), Pt(-5, -5), false},
  };
  expect_comparisons(rows);
}

TYPED_TEST(PointTest, AddsAndSubtractsCoordinateWise) {
  using Pt = Point<TypeParam>;
  const Arithmetic<TypeParam> rows[] = {
      {Pt(0, 0), '+', Pt(0, 0), Pt(0, 0)},          {Pt(0, 0), '-', Pt(0, 0), Pt(0, 0)},
      {Pt(1, 2), '+', Pt(3, 5), Pt(4, 7)},          {Pt(1, 2), '-', Pt(3, 5), Pt(-2, -3)},
      {Pt(-4, 6), '+', Pt(-1, -9), Pt(-5, -3)},     {Pt(-4, 6), '-', Pt(-1, -9), Pt(-3, 15)},
      {Pt(7, -7), '+', Pt(7, -7), Pt(14, -14)},     {Pt(7, -7), '-', Pt(7, -7), Pt(0, 0)},
      {Pt(100, 0), '+', Pt(0, 100), Pt(100, 100)},  {Pt(100, 0), '-', Pt(0, 100), Pt(100, -100)},
  };
  expect_arithmetic(rows);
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

// At the extremes of a signed coordinate type: every result is in range, so
// a step on the way that is not (say, negating the lowest value) stops the
// sanitizer build.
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
  const Arithmetic<Num> arithmetic[] = {
      {Pt(hi, lo), '+', Pt(0, 0), Pt(hi, lo)},        {Pt(0, 0), '+', Pt(lo, hi), Pt(lo, hi)},
      {Pt(lo, hi), '+', Pt(hi, lo), Pt(-1, -1)},      {Pt(lo, hi), '+', Pt(1, -1), Pt(lo1, hi1)},
      {Pt(neg_hi, hi), '+', Pt(-1, neg_hi), Pt(lo, 0)},
      {Pt(hi, lo), '-', Pt(0, 0), Pt(hi, lo)},        {Pt(hi, lo), '-', Pt(hi, lo), Pt(0, 0)},
      {Pt(-1, 0), '-', Pt(hi, neg_hi), Pt(lo, hi)},   {Pt(-1, lo), '-', Pt(lo, -1), Pt(hi, lo1)},
      {Pt(0, hi), '-', Pt(lo1, 1), Pt(hi, hi1)},      {Pt(lo, neg_hi), '-', Pt(-1, 1), Pt(lo1, lo)},
  };
  expect_arithmetic(arithmetic);
  const Comparison<Num> comparisons[] = {
      {Pt(lo, hi), Pt(lo, hi), true}, {Pt(lo, hi), Pt(hi, lo), false}, {Pt(lo, 0), Pt(hi, 0), false},
      {Pt(0, hi), Pt(0, lo), false},  {Pt(lo, lo), Pt(lo, lo1), false}, {Pt(hi, hi), Pt(hi1, hi), false},
  };
  expect_comparisons(comparisons);
}

// Equality is exact: coordinates that differ by far less than any tolerance
// make different points, and a coordinate that is not finite compares as it
// does alone (an infinity equals itself, a NaN equals nothing). Each row is
// two values, u and v, and whether they are equal; the points put them in x,
// in y, and in y beside an equal x.
template <typename Num>
struct Coordinates {
  const char* name;
  Num u, v;
  bool equal;
};
template <typename Num, std::size_t N>
void expect_equal_as_coordinates(const Coordinates<Num> (&rows)[N]) {
  using Pt = Point<Num>;
  for (const Coordinates<Num>& r : rows) {
    const Comparison<Num> points[] = {
        {Pt(r.u, 0), Pt(r.v, 0), r.equal}, {Pt(0, r.u), Pt(0, r.v), r.equal}, {Pt(r.v, r.u), Pt(r.v, r.v), r.equal}};
    SCOPED_TRACE(r.name);
    expect_comparisons(points);
  }
}

// Num's own value, or double's where that is larger: valgrind computes long
// double at double's precision and range, and the tests also run under it.
template <typename Num>
Num at_least_double(Num own, double of_double) {
  return static_cast<long double>(own) > of_double ? own : static_cast<Num>(of_double);
}

template <typename Num>
class FloatingPoint : public testing::Test {};
TYPED_TEST_SUITE(FloatingPoint, FloatingTypes, TypeIndex);

TYPED_TEST(FloatingPoint, ComparesExactlyAndAsItsCoordinatesDo) {
  using Num = TypeParam;
  using limits = std::numeric_limits<Num>;
  const Num inf = limits::infinity();
  const Num nan = limits::quiet_NaN();
  const Coordinates<Num> rows[] = {
      {"equal", static_cast<Num>(0.3), static_cast<Num>(0.3), true},
      {"minus zero against zero", static_cast<Num>(-0.0), 0, true},
      {"1e-12 against 0", static_cast<Num>(1e-12), 0, false},
      {"smallest normal against 0", at_least_double(limits::min(), std::numeric_limits<double>::min()), 0, false},
      {"smallest subnormal against 0", at_least_double(limits::denorm_min(), std::numeric_limits<double>::denorm_min()), 0, false},
      {"1 against the next value", 1, at_least_double(std::nextafter(static_cast<Num>(1), static_cast<Num>(2)), 1 + DBL_EPSILON),
       false},
      {"+inf against itself", inf, inf, true},
      {"-inf against itself", -inf, -inf, true},
      {"+inf against -inf", inf, -inf, false},
      {"+inf against the largest value", inf, static_cast<Num>(std::fmin(limits::max(), DBL_MAX)), false},
      {"NaN against NaN", nan, nan, false},
      {"NaN against 0", nan, 0, false},
      {"NaN against inf", nan, inf, false},
  };
  expect_equal_as_coordinates(rows);
}

// The same object: no shortcut for a point compared with itself.
TYPED_TEST(FloatingPoint, WithANaNIsUnequalToItself) {
  const Point<TypeParam> points[] = {Point<TypeParam>(std::numeric_limits<TypeParam>::quiet_NaN(), 1),
                                     Point<TypeParam>(1, std::numeric_limits<TypeParam>::quiet_NaN())};
  for (const Point<TypeParam>& p : points) {
    // A NaN makes these false and true, which cppcheck takes for always true and false.
    // cppcheck-suppress duplicateExpression
    EXPECT_FALSE(p == p) << p;
    // cppcheck-suppress duplicateExpression
    EXPECT_TRUE(p != p) << p;
  }
}

TEST(PointEquality, IsExactForIntegersAndForARoundedSum) {
  const volatile double tenth = 0.1;  // kept from folding, so that the sum rounds at run time
  const Coordinates<double> sums[] = {{"0.1 + 0.2 against 0.3", tenth + 0.2, 0.3, false}};
  expect_equal_as_coordinates(sums);
  const Coordinates<int> ints[] = {{"minimum against 0", INT_MIN, 0, false},
                                   {"maximum against its neighbour", INT_MAX, INT_MAX - 1, false},
                                   {"maximum against itself", INT_MAX, INT_MAX, true}};
  expect_equal_as_coordinates(ints);
  // Neighbours that are one double apart only past 2^53.
  const Coordinates<long long> longs[] = {{"minimum against 0", LLONG_MIN, 0, false},
                                          {"maximum against its neighbour", LLONG_MAX, LLONG_MAX - 1, false},
                                          {"2^53 + 1 against 2^53", 9007199254740993LL, 9007199254740992LL, false}};
  expect_equal_as_coordinates(longs);
  const Coordinates<unsigned long long> unsigneds[] = {
      {"maximum against its neighbour", ULLONG_MAX, ULLONG_MAX - 1, false}};
  expect_equal_as_coordinates(unsigneds);
}

// ---------------------------------------------------------------------------
// The text form: "[", x, ",", y, "]", each coordinate through the stream's
// own inserter for Num, under the stream's format; a width pads the "[" alone.

// Writes a point, or anything, of any type, for a row of a table.
using Writer = std::function<void(std::ostream&)>;
template <typename T>
Writer writes(T value) {
  return [value](std::ostream& os) { os << value; };
}
template <typename Num>
Writer point(Num x, Num y) {
  return writes(Point<Num>(x, y));
}

TEST(PointText, IsBracketsAndACommaAroundEachCoordinateAsTheStreamWritesIt) {
  struct Row {
    const char* name;
    void (*format)(std::ostream&);
    Writer write;
    const char* text;
  };
  using LL = std::numeric_limits<long long>;
  using LD = std::numeric_limits<long double>;
  const auto none = [](std::ostream&) {};
  const auto hex = [](std::ostream& os) { os << std::hex; };
  const auto fixed2 = [](std::ostream& os) { os << std::fixed << std::setprecision(2); };
  const Row rows[] = {
      {"int", none, point<int>(0, 0), "[0,0]"},
      {"int, negative", none, point<int>(-3, 7), "[-3,7]"},
      {"long long, negative", none, point<long long>(12, -450), "[12,-450]"},
      {"double, negative", none, point<double>(-1, -1), "[-1,-1]"},
      {"long long, its limits", none, point<long long>(LL::min(), LL::max()),
       "[-9223372036854775808,9223372036854775807]"},
      {"int, its limits", none, point<int>(INT_MIN, INT_MAX), "[-2147483648,2147483647]"},
      {"unsigned long long, its maximum", none, point<unsigned long long>(ULLONG_MAX, 0), "[18446744073709551615,0]"},
      {"short, hex", hex, point<short>(-32768, 32767), "[8000,7fff]"},
      {"unsigned short, hex showbase", [](std::ostream& os) { os << std::hex << std::showbase; },
       point<unsigned short>(65535, 0), "[0xffff,0]"},
      {"char, as characters", none, point<char>('a', 'Z'), "[a,Z]"},
      {"signed char, as characters", none, point<signed char>(65, 66), "[A,B]"},
      {"unsigned char, as characters, hex", hex, point<unsigned char>('0', '9'), "[0,9]"},
      {"bool", none, point<bool>(true, false), "[1,0]"},
      {"bool, boolalpha", [](std::ostream& os) { os << std::boolalpha; }, point<bool>(true, false), "[true,false]"},
      {"showpos", [](std::ostream& os) { os << std::showpos; }, point<long long>(3, -4), "[+3,-4]"},
      {"showpos, zero", [](std::ostream& os) { os << std::showpos; }, point<int>(0, -1), "[+0,-1]"},
      {"hex", hex, point<long long>(255, 16), "[ff,10]"},
      {"hex showbase uppercase", [](std::ostream& os) { os << std::hex << std::showbase << std::uppercase; },
       point<long long>(255, 0), "[0XFF,0]"},
      {"double", none, point<double>(1.5, -0.25), "[1.5,-0.25]"},
      {"double, fixed, precision 2", fixed2, point<double>(1.5, -0.25), "[1.50,-0.25]"},
      {"float, fixed, precision 2", fixed2, point<float>(0.125F, -0.0F), "[0.12,-0.00]"},
      {"double, scientific showpoint", [](std::ostream& os) { os << std::scientific << std::showpoint; },
       point<double>(0.1, -0.0), "[1.000000e-01,-0.000000e+00]"},
      {"double, the least subnormal", none, point<double>(std::numeric_limits<double>::denorm_min(), 0),
       "[4.94066e-324,0]"},
      {"float, infinities", none,
       point<float>(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()), "[inf,-inf]"},
      {"double, NaN, uppercase", [](std::ostream& os) { os << std::uppercase; },
       point<double>(std::numeric_limits<double>::quiet_NaN(), 1), "[NAN,1]"},
      {"long double, its largest", none, point<long double>(LD::max(), -LD::max()),
       LD::max_exponent == 16384 ? "[1.18973e+4932,-1.18973e+4932]" : "[1.79769e+308,-1.79769e+308]"},
      {"width", [](std::ostream& os) { os << std::setw(6); }, point<long long>(1, 2), "     [1,2]"},
      {"width, filled on the left", [](std::ostream& os) { os << std::setfill('*') << std::left << std::setw(4); },
       point<long long>(-1, 2), "[***-1,2]"},
      {"width, for a complex and then a point",
       none, [](std::ostream& os) { os << std::setw(8) << P(0, 47) << '|' << std::setw(8) << Point<long long>(0, 47); },
       "  (0,47)|       [0,47]"},
  };
  for (const Row& r : rows) {
    std::ostringstream os;
    r.format(os);
    r.write(os);
    EXPECT_EQ(os.str(), r.text) << r.name;
    EXPECT_EQ(os.width(), 0) << r.name << ": the width is used up by the bracket";
  }
}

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

}  // namespace
