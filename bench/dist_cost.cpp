// The cost of dist against the formula a user writes who does not need its
// exactness, std::hypot(double(p.x - q.x), double(p.y - q.y)), over the same
// random pairs of each coordinate type, in two regimes:
//
//   repeated  a small set of pairs, walked over and over, so that the branch
//             predictor learns what it can and dist's own work shows
//   fresh     a large set of pairs, each walked once a round
//
// Rounds of every case run in turn, each round starting at another case, and
// each case's median time per call is printed beside the naive one, with
// their ratio. The long double cases hold random bits, double values of a
// wide range, of +-1e6 and of one binade, and points that share x, a double
// or random bits; last comes long double with every pair's gap halfway
// between two doubles, where dist takes its slow path every time.
//
//   dist_cost [REPEATED_PAIRS [FRESH_PAIRS [ROUNDS]]]   (1024, 65536, 51)

#include <trace_demo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <type_traits>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Coordinates of each kind, from a fixed seed, over their whole range; the
// naive formula's difference of two integers wraps, as it does in practice.
template <typename Num>
struct Draw;
template <>
struct Draw<int> {
  static int one(std::mt19937_64& g) { return static_cast<int>(static_cast<std::int32_t>(g())); }
};
template <>
struct Draw<long long> {
  static long long one(std::mt19937_64& g) { return static_cast<long long>(static_cast<std::int64_t>(g())); }
};
template <>
struct Draw<unsigned long long> {
  static unsigned long long one(std::mt19937_64& g) { return static_cast<unsigned long long>(g()); }
};
// Finite values of every sign and a wide range of exponents.
template <>
struct Draw<float> {
  static float one(std::mt19937_64& g) {
    return std::ldexp(std::uniform_real_distribution<float>(-1, 1)(g), std::uniform_int_distribution<int>(-60, 60)(g));
  }
};
template <>
struct Draw<double> {
  static double one(std::mt19937_64& g) {
    return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(g), std::uniform_int_distribution<int>(-60, 60)(g));
  }
};
// Doubles as narrow as a user's coordinates often are: within +-1e6, and in
// one binade, [1, 2).
struct Within1e6 {
  static double one(std::mt19937_64& g) { return std::uniform_real_distribution<double>(-1e6, 1e6)(g); }
};
struct OneBinade {
  static double one(std::mt19937_64& g) { return std::uniform_real_distribution<double>(1, 2)(g); }
};
template <>
struct Draw<Within1e6> : Within1e6 {};
template <>
struct Draw<OneBinade> : OneBinade {};
// Every bit of the 64-bit significand random.
template <>
struct Draw<long double> {
  static long double one(std::mt19937_64& g) {
    const long double v = std::ldexp(static_cast<long double>(g() | (std::uint64_t{1} << 63U)),
                                     std::uniform_int_distribution<int>(-124, 0)(g));
    return (g() & 1U) != 0 ? -v : v;
  }
};
// Points of coordinate type Num, drawn as Drawn: long double points drawn as
// doubles hold double values, as those converted from doubles do.
template <typename Num, typename Drawn = Num>
std::vector<Point<Num>> points(std::size_t n, std::mt19937_64& g) {
  std::vector<Point<Num>> v;
  v.reserve(n);
  for (std::size_t i = 0; i < n; ++i) v.emplace_back(Draw<Drawn>::one(g), Draw<Drawn>::one(g));
  return v;
}

// A difference as a user writes it; for integers it wraps, as the plain one
// does in practice, without the undefined overflow.
template <typename Num>
Num minus(Num a, Num b, std::true_type /*integral*/) {
  using U = typename std::make_unsigned<Num>::type;
  return static_cast<Num>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}
template <typename Num>
Num minus(Num a, Num b, std::false_type /*integral*/) {
  return a - b;
}

template <typename Num>
double naive(const Point<Num>& p, const Point<Num>& q) {
  return std::hypot(static_cast<double>(minus(p.x, q.x, std::is_integral<Num>())),
                    static_cast<double>(minus(p.y, q.y, std::is_integral<Num>())));
}

// Long double points whose gaps, in x, lie halfway between two doubles: a
// double, and the same plus half its last place.
std::vector<Point<long double>> midpoints(std::size_t n, std::mt19937_64& g) {
  std::vector<Point<long double>> v;
  v.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double d = Draw<double>::one(g);
    int exponent = 0;
    std::frexp(d, &exponent);
    const long double half_ulp = std::ldexp(1.0L, exponent - 54);
    v.emplace_back(i % 2 == 0 ? 0.0L : static_cast<long double>(d) + half_ulp, static_cast<long double>(Draw<double>::one(g)));
  }
  return v;
}

// Long double points that all share x, so that every pair's gap in x is 0,
// and hold random bits in y. x is 0.5, a double, or random bits, no double:
// the first zero gap is a difference of doubles, the second one number's.
std::vector<Point<long double>> shared_x(long double x, std::size_t n, std::mt19937_64& g) {
  std::vector<Point<long double>> v;
  v.reserve(n);
  for (std::size_t i = 0; i < n; ++i) v.emplace_back(x, Draw<long double>::one(g));
  return v;
}

// The sum keeps every call's result alive.
double sink = 0;

// Consecutive points form the pairs, walked over as often as it takes to
// make as many calls as the fresh set holds; returns the time per call in ns.
std::size_t calls_per_round = 0;
template <typename Num, double (*f)(const Point<Num>&, const Point<Num>&)>
double run(const std::vector<Point<Num>>& v) {
  const std::size_t walks = std::max<std::size_t>(1, calls_per_round / (v.size() - 1));
  const Clock::time_point start = Clock::now();
  double sum = 0;
  for (std::size_t w = 0; w < walks; ++w) {
    for (std::size_t i = 1; i < v.size(); ++i) sum += f(v[i - 1], v[i]);
  }
  const Clock::time_point end = Clock::now();
  sink += sum;
  return std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(walks * (v.size() - 1));
}

struct Case {
  const char* name;
  double (*exact)();
  double (*naive)();
};

// The points of each type, in each regime, and the long double midpoints.
template <typename Num>
struct Sets {
  std::vector<Point<Num>> repeated, fresh;
};
Sets<int> ints;
Sets<long long> longs;
Sets<float> floats;
Sets<double> doubles;
Sets<long double> long_doubles;
Sets<unsigned long long> unsigned_longs;
Sets<long double> doubles_as_long;
Sets<long double> doubles_within_1e6;
Sets<long double> doubles_in_one_binade;
Sets<long double> shared_double;
Sets<long double> shared_bits;
std::vector<Point<long double>> halfway;

#define TRACE_DEMO_BENCH_CASE(label, Num, set, regime)                                                       \
  {                                                                                                          \
    label ", " #regime, [] { return run<Num, dist<Num>>(set.regime); }, [] { return run<Num, naive<Num>>(set.regime); } \
  }
const Case cases[] = {
    TRACE_DEMO_BENCH_CASE("int", int, ints, repeated),
    TRACE_DEMO_BENCH_CASE("int", int, ints, fresh),
    TRACE_DEMO_BENCH_CASE("long long", long long, longs, repeated),
    TRACE_DEMO_BENCH_CASE("long long", long long, longs, fresh),
    TRACE_DEMO_BENCH_CASE("unsigned long long", unsigned long long, unsigned_longs, repeated),
    TRACE_DEMO_BENCH_CASE("unsigned long long", unsigned long long, unsigned_longs, fresh),
    TRACE_DEMO_BENCH_CASE("float", float, floats, repeated),
    TRACE_DEMO_BENCH_CASE("float", float, floats, fresh),
    TRACE_DEMO_BENCH_CASE("double", double, doubles, repeated),
    TRACE_DEMO_BENCH_CASE("double", double, doubles, fresh),
    TRACE_DEMO_BENCH_CASE("long double, random bits", long double, long_doubles, repeated),
    TRACE_DEMO_BENCH_CASE("long double, random bits", long double, long_doubles, fresh),
    TRACE_DEMO_BENCH_CASE("long double, double values", long double, doubles_as_long, repeated),
    TRACE_DEMO_BENCH_CASE("long double, double values", long double, doubles_as_long, fresh),
    TRACE_DEMO_BENCH_CASE("long double, doubles within 1e6", long double, doubles_within_1e6, repeated),
    TRACE_DEMO_BENCH_CASE("long double, doubles within 1e6", long double, doubles_within_1e6, fresh),
    TRACE_DEMO_BENCH_CASE("long double, doubles in [1, 2)", long double, doubles_in_one_binade, repeated),
    TRACE_DEMO_BENCH_CASE("long double, doubles in [1, 2)", long double, doubles_in_one_binade, fresh),
    TRACE_DEMO_BENCH_CASE("long double, x shared, a double", long double, shared_double, repeated),
    TRACE_DEMO_BENCH_CASE("long double, x shared, a double", long double, shared_double, fresh),
    TRACE_DEMO_BENCH_CASE("long double, x shared, no double", long double, shared_bits, repeated),
    TRACE_DEMO_BENCH_CASE("long double, x shared, no double", long double, shared_bits, fresh),
    {"long double, every gap halfway, fresh", [] { return run<long double, dist<long double>>(halfway); },
     [] { return run<long double, naive<long double>>(halfway); }},
};
#undef TRACE_DEMO_BENCH_CASE
constexpr std::size_t case_count = sizeof cases / sizeof cases[0];

template <typename Num, typename Drawn = Num>
Sets<Num> sets(std::size_t repeated, std::size_t fresh, std::mt19937_64& g) {
  Sets<Num> s;
  s.repeated = points<Num, Drawn>(repeated, g);
  s.fresh = points<Num, Drawn>(fresh, g);
  return s;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t mid = v.size() / 2;
  return v.size() % 2 == 1 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

long number(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 2) {
    std::fprintf(stderr, "dist_cost: not a count of 2 or more: %s\n", text);
    std::exit(2);
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 4) {
    std::fprintf(stderr, "usage: dist_cost [REPEATED_PAIRS [FRESH_PAIRS [ROUNDS]]]\n");
    return 2;
  }
  const std::size_t repeated = argc > 1 ? static_cast<std::size_t>(number(argv[1])) : 1024;
  const std::size_t fresh = argc > 2 ? static_cast<std::size_t>(number(argv[2])) : 65536;
  const long rounds = argc > 3 ? number(argv[3]) : 51;
  calls_per_round = fresh - 1;
  std::mt19937_64 g(20261224);
  ints = sets<int>(repeated, fresh, g);
  longs = sets<long long>(repeated, fresh, g);
  floats = sets<float>(repeated, fresh, g);
  doubles = sets<double>(repeated, fresh, g);
  long_doubles = sets<long double>(repeated, fresh, g);
  doubles_as_long = sets<long double, double>(repeated, fresh, g);
  halfway = midpoints(fresh, g);
  unsigned_longs = sets<unsigned long long>(repeated, fresh, g);
  doubles_within_1e6 = sets<long double, Within1e6>(repeated, fresh, g);
  doubles_in_one_binade = sets<long double, OneBinade>(repeated, fresh, g);
  shared_double.repeated = shared_x(0.5L, repeated, g);
  shared_double.fresh = shared_x(0.5L, fresh, g);
  const long double x = Draw<long double>::one(g);
  shared_bits.repeated = shared_x(x, repeated, g);
  shared_bits.fresh = shared_x(x, fresh, g);

  // 2 * case_count timings a round: exact and naive of each case, in turn.
  std::vector<std::vector<double>> times(2 * case_count);
  for (long r = 0; r < rounds; ++r) {
    for (std::size_t k = 0; k < times.size(); ++k) {
      const std::size_t w = (k + static_cast<std::size_t>(r)) % times.size();
      const Case& c = cases[w / 2];
      times[w].push_back(w % 2 == 0 ? c.exact() : c.naive());
    }
  }
  std::printf("%-42s %9s %9s %7s\n", "coordinate, regime", "dist", "naive", "ratio");
  for (std::size_t i = 0; i < case_count; ++i) {
    const double exact = median(times[2 * i]);
    const double plain = median(times[2 * i + 1]);
    std::printf("%-42s %6.2f ns %6.2f ns %7.2f\n", cases[i].name, exact, plain, exact / plain);
  }
  // Never true; it keeps the sums from being optimised away.
  if (sink == 1.5) std::printf("%g\n", sink);
  return 0;
}
