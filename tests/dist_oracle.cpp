// The dist tests' oracle and random draws, for every coordinate type that
// the tests take; see dist_oracle.h.

#include "tests/dist_oracle.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <stdexcept>

#include "tests/int128.h"

namespace dist_oracle {

namespace {

void exact(int ternary) {
  if (ternary != 0) throw std::logic_error("the oracle rounded a value it must hold exactly");
}

// r, rounded once to double's precision with that rounding's ternary, as a
// double: brought into double's exponent range, where the ternary settles a
// value among the subnormals, so that it is rounded once to their precision.
double into_double(mpfr_ptr r, int ternary) {
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(std::numeric_limits<double>::min_exponent - std::numeric_limits<double>::digits + 1);
  mpfr_set_emax(std::numeric_limits<double>::max_exponent);
  ternary = mpfr_check_range(r, ternary, MPFR_RNDN);
  static_cast<void>(mpfr_subnormalize(r, ternary, MPFR_RNDN));
  const double result = mpfr_get_d(r, MPFR_RNDN);
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return result;
}

bool beyond_double(mpfr_srcptr v) {
  return mpfr_regular_p(v) != 0 && mpfr_get_exp(v) > std::numeric_limits<double>::max_exponent;
}

// Every T exactly, in a value of T's own precision: up to 64 bits in one
// call, wider ones 32 bits at a time.
template <typename T>
void set(mpfr_ptr r, T v, std::true_type /*narrow*/, std::true_type /*signed*/) {
  exact(mpfr_set_sj(r, static_cast<std::intmax_t>(v), MPFR_RNDN));
}
template <typename T>
void set(mpfr_ptr r, T v, std::true_type /*narrow*/, std::false_type /*signed*/) {
  exact(mpfr_set_uj(r, static_cast<std::uintmax_t>(v), MPFR_RNDN));
}
template <typename T, typename Signed>
void set(mpfr_ptr r, T v, std::false_type /*narrow*/, Signed /*signed*/) {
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
template <typename T>
void set(mpfr_ptr r, T v, std::true_type /*integral*/) {
  set(r, v, std::integral_constant<bool, (sizeof(T) <= sizeof(std::intmax_t))>(), std::is_signed<T>());
}
void set(mpfr_ptr r, float v, std::false_type /*integral*/) { exact(mpfr_set_flt(r, v, MPFR_RNDN)); }
void set(mpfr_ptr r, double v, std::false_type /*integral*/) { exact(mpfr_set_d(r, v, MPFR_RNDN)); }
void set(mpfr_ptr r, long double v, std::false_type /*integral*/) { exact(mpfr_set_ld(r, v, MPFR_RNDN)); }

// |u - v| for integers of up to 32 bits, exact in 64.
template <typename Num>
std::uint64_t magnitude(Num u, Num v) {
  const auto a = static_cast<std::int64_t>(u);
  const auto b = static_cast<std::int64_t>(v);
  return static_cast<std::uint64_t>(a < b ? b - a : a - b);
}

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
Num any_finite(Random& g, std::false_type /*padded*/) {
  for (;;) {
    const Num v = random_bits<Num>(g);
    if (std::isfinite(v)) return v;
  }
}
template <typename Num>
Num any_finite(Random& g, std::true_type /*padded*/) {
  using limits = std::numeric_limits<Num>;
  const std::uint64_t significand = g();
  const int lowest = limits::min_exponent - limits::digits;
  const int exponent = lowest + static_cast<int>(g.below(static_cast<std::uint64_t>(limits::max_exponent - lowest) + 1));
  const Num v = std::ldexp(static_cast<Num>(significand), exponent - limits::digits);
  return (g() & 1U) != 0 ? -v : v;
}

}  // namespace

std::uint64_t ulps_between(double a, double b) {
  std::uint64_t ia = 0;
  std::uint64_t ib = 0;
  std::memcpy(&ia, &a, sizeof a);
  std::memcpy(&ib, &b, sizeof b);
  return ia > ib ? ia - ib : ib - ia;
}

// The bits that hold every value of Num exactly: its digits, but for IBM's
// double-double long double, whose halves may lie any distance apart within
// double's range, from 2^1023 down to 2^-1074.
template <typename Num>
constexpr mpfr_prec_t held_bits() {
  return std::numeric_limits<Num>::digits == 106 ? 2098 : std::numeric_limits<Num>::digits;
}

template <typename Num>
Oracle<Num>::Oracle() {
  mpfr_init2(a_, held_bits<Num>());
  mpfr_init2(b_, held_bits<Num>());
  mpfr_init2(dx_, std::numeric_limits<Num>::digits + 1);
  mpfr_init2(dy_, std::numeric_limits<Num>::digits + 1);
  mpfr_init2(norm_, std::numeric_limits<double>::digits);
  mpfr_init2(square_x_, 2 * (std::numeric_limits<Num>::digits + 1));
  mpfr_init2(square_y_, 2 * (std::numeric_limits<Num>::digits + 1));
  mpfr_init2(sum_, 2 * (std::numeric_limits<Num>::digits + 1) + 1);
  mpfr_init2(integer_sum_, 66);
}

template <typename Num>
Oracle<Num>::~Oracle() {
  mpfr_clear(a_);
  mpfr_clear(b_);
  mpfr_clear(dx_);
  mpfr_clear(dy_);
  mpfr_clear(norm_);
  mpfr_clear(square_x_);
  mpfr_clear(square_y_);
  mpfr_clear(sum_);
  mpfr_clear(integer_sum_);
}

template <typename Num>
double Oracle<Num>::dist(Num px, Num py, Num qx, Num qy) {
  return distance(px, py, qx, qy, Narrow{});
}

// The differences, their squares and the sum of the squares exact in integer
// arithmetic, under 2^65; only the square root is MPFR's. It is at least 1,
// or 0, well inside double's range.
template <typename Num>
double Oracle<Num>::distance(Num px, Num py, Num qx, Num qy, std::true_type /*narrow*/) {
  const std::uint64_t gx = magnitude(px, qx);
  const std::uint64_t gy = magnitude(py, qy);
  // Each square is below 2^64; their sum is carry * 2^64 + low.
  const std::uint64_t square_x = gx * gx;
  const std::uint64_t low = square_x + gy * gy;
  const std::uint64_t carry = low < square_x ? 1 : 0;
  // Its top 64 bits in one call, then its last bit.
  exact(mpfr_set_uj_2exp(integer_sum_, static_cast<std::uintmax_t>(carry << 63U | low >> 1U), 1, MPFR_RNDN));
  if ((low & 1U) != 0) exact(mpfr_add_ui(integer_sum_, integer_sum_, 1, MPFR_RNDN));
  static_cast<void>(mpfr_sqrt(norm_, integer_sum_, MPFR_RNDN));
  return mpfr_get_d(norm_, MPFR_RNDN);
}

template <typename Num>
double Oracle<Num>::distance(Num px, Num py, Num qx, Num qy, std::false_type /*narrow*/) {
  difference(dx_, px, qx);
  difference(dy_, py, qy);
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
  return into_double(norm_, ternary);
}

// sqrt(dx^2 + dy^2) rounded once into norm_, with its ternary: the squares
// and their sum exact, where the sum takes at most 4096 bits, which MPFR
// works out in less time than its hypot; elsewhere, and where a difference
// is 0, MPFR's hypot.
template <typename Num>
int Oracle<Num>::norm() {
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

// The exact difference: as many bits as lie between the leading bit of the
// larger operand and the last bit of the smaller one, and one for a carry.
template <typename Num>
void Oracle<Num>::difference(mpfr_ptr r, Num u, Num v) {
  set(a_, u, std::is_integral<Num>());
  set(b_, v, std::is_integral<Num>());
  mpfr_prec_t precision = held_bits<Num>() + 1;
  if (mpfr_regular_p(a_) != 0 && mpfr_regular_p(b_) != 0) {
    const mpfr_exp_t ea = mpfr_get_exp(a_);
    const mpfr_exp_t eb = mpfr_get_exp(b_);
    precision += static_cast<mpfr_prec_t>(ea > eb ? ea - eb : eb - ea);
  }
  mpfr_set_prec(r, precision);
  exact(mpfr_sub(r, a_, b_, MPFR_RNDN));
}

Random::result_type Random::operator()() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15U;
  z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
  z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
  return z ^ (z >> 31U);
}

std::uint64_t Random::below(std::uint64_t n) { return (*this)() % n; }

template <typename Num>
Num Draw<Num, true>::any(Random& g) {
  return random_bits<Num>(g);
}
template <typename Num>
Num Draw<Num, true>::half(Random& g) {
  return static_cast<Num>(any(g) / 2);
}
template <typename Num>
Num Draw<Num, true>::near(Num v, Random& g) {
  using limits = std::numeric_limits<Num>;
  const int most = static_cast<int>(std::min<unsigned long long>(1000, static_cast<unsigned long long>(limits::max()) / 4));
  const auto step = static_cast<Num>(g.below(static_cast<std::uint64_t>(most) + 1));
  const bool up = g.below(2) == 1;
  if (up ? v <= limits::max() - step : v < limits::lowest() + step) return static_cast<Num>(v + step);
  return static_cast<Num>(v - step);
}

template <typename Num>
Num Draw<Num, false>::any(Random& g) {
  return any_finite<Num>(g, std::integral_constant<bool, (sizeof(Num) > 8)>());
}
template <typename Num>
Num Draw<Num, false>::half(Random& g) {
  return any(g) / 2;
}
template <typename Num>
Num Draw<Num, false>::near(Num v, Random& g) {
  const Num scale = std::uniform_real_distribution<Num>(-1000, 1000)(g) * std::numeric_limits<Num>::epsilon();
  const Num w = v + v * scale;
  return std::isfinite(w) ? w : v - v * scale;
}

// Every type of the tests' DistTypes; the tests do not link without one.
template class Oracle<char>;
template struct Draw<char>;
template class Oracle<signed char>;
template struct Draw<signed char>;
template class Oracle<unsigned char>;
template struct Draw<unsigned char>;
template class Oracle<wchar_t>;
template struct Draw<wchar_t>;
template class Oracle<char16_t>;
template struct Draw<char16_t>;
template class Oracle<char32_t>;
template struct Draw<char32_t>;
#ifdef __cpp_char8_t
template class Oracle<char8_t>;
template struct Draw<char8_t>;
#endif
template class Oracle<short>;
template struct Draw<short>;
template class Oracle<unsigned short>;
template struct Draw<unsigned short>;
template class Oracle<int>;
template struct Draw<int>;
template class Oracle<unsigned>;
template struct Draw<unsigned>;
template class Oracle<long>;
template struct Draw<long>;
template class Oracle<unsigned long>;
template struct Draw<unsigned long>;
template class Oracle<long long>;
template struct Draw<long long>;
template class Oracle<unsigned long long>;
template struct Draw<unsigned long long>;
#ifdef __SIZEOF_INT128__
template class Oracle<int128>;
template struct Draw<int128>;
template class Oracle<uint128>;
template struct Draw<uint128>;
#endif
template class Oracle<float>;
template struct Draw<float>;
template class Oracle<double>;
template struct Draw<double>;
double rounded_sum(std::initializer_list<double> terms) {
  // Every double is a multiple of 2^-1074 below 2^1024: 2200 bits hold any
  // sum of a few of them exactly.
  mpfr_t sum;
  mpfr_init2(sum, 2200);
  mpfr_set_zero(sum, 1);
  for (const double term : terms) {
    if (!std::isfinite(term)) {
      mpfr_clear(sum);
      return std::numeric_limits<double>::quiet_NaN();
    }
    exact(mpfr_add_d(sum, sum, term, MPFR_RNDN));
  }
  mpfr_t rounded;
  mpfr_init2(rounded, std::numeric_limits<double>::digits);
  const double result = into_double(rounded, mpfr_set(rounded, sum, MPFR_RNDN));
  mpfr_clear(rounded);
  mpfr_clear(sum);
  return result;
}

template class Oracle<long double>;
template struct Draw<long double>;

}  // namespace dist_oracle
