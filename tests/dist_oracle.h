// The dist tests' oracle and random draws. They do not depend on the program,
// so dist_oracle.cpp builds them once, optimised, for every type that the
// tests instantiate; the tests' own file, which includes the program, holds
// none of their code.
#ifndef TRACE_DEMO_TESTS_DIST_ORACLE_H
#define TRACE_DEMO_TESTS_DIST_ORACLE_H

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

// stdint.h before mpfr.h declares MPFR's intmax_t functions.
#include <mpfr.h>

namespace dist_oracle {

// Units in the last place between two non-negative doubles, +inf counting as
// the double after the largest finite one.
std::uint64_t ulps_between(double a, double b);

// The exact sum of n doubles, rounded once to double (into its subnormals
// too); NaN where a term is not finite.
double rounded_sum(std::initializer_list<double> terms);

// The correctly rounded distance between (px, py) and (qx, qy), coordinates
// of type Num. MPFR takes the coordinate differences exactly and rounds their
// Euclidean norm to double once.
template <typename Num>
class Oracle {
 public:
  Oracle();
  Oracle(const Oracle&) = delete;
  Oracle& operator=(const Oracle&) = delete;
  ~Oracle();

  double dist(Num px, Num py, Num qx, Num qy);

 private:
  // Integers of up to 32 bits, whose squared differences sum exactly in
  // integer arithmetic.
  using Narrow = std::integral_constant<bool, std::is_integral<Num>::value && std::numeric_limits<Num>::digits <= 32>;
  double distance(Num px, Num py, Num qx, Num qy, std::true_type /*narrow*/);
  double distance(Num px, Num py, Num qx, Num qy, std::false_type /*narrow*/);
  int norm();
  void difference(mpfr_ptr r, Num u, Num v);

  mpfr_t a_{}, b_{}, dx_{}, dy_{}, norm_{}, square_x_{}, square_y_{}, sum_{}, integer_sum_{};
};

// The tests' random bits: SplitMix64.
class Random {
 public:
  using result_type = std::uint64_t;
  explicit Random(std::uint64_t seed) : state_(seed) {}
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }
  result_type operator()();
  // A draw from 0 to n - 1; for the counts here, below 2^16, the modulo's
  // bias is under 2^-48.
  std::uint64_t below(std::uint64_t n);

 private:
  std::uint64_t state_;
};

// How to draw coordinates of type Num, and how far dist may be from the
// correctly rounded distance: one unit in the last place for integers, whose
// differences are exact, two for floating types, whose differences round.
template <typename Num, bool = std::is_integral<Num>::value>
struct Draw;

template <typename Num>
struct Draw<Num, true> {
  static std::uint64_t tolerance() { return 1; }
  // Any value: random bits.
  static Num any(Random& g);
  // Within half the range either side of zero, so that sums and differences
  // of two such values stay in range.
  static Num half(Random& g);
  // A value at most 1000 from v (at most a quarter of the range for the
  // small types), on whichever side stays in range.
  static Num near(Num v, Random& g);
};

template <typename Num>
struct Draw<Num, false> {
  static std::uint64_t tolerance() { return 2; }
  // Any finite value: every sign, exponent and magnitude, subnormals among
  // them. float and double come from random bit patterns, zeros included;
  // long double, whose padding and explicit integer bit make most patterns
  // invalid, from a random significand and exponent.
  static Num any(Random& g);
  static Num half(Random& g);
  // A value a few hundred units in the last place from v, or v itself.
  static Num near(Num v, Random& g);
};

}  // namespace dist_oracle

#endif  // TRACE_DEMO_TESTS_DIST_ORACLE_H
