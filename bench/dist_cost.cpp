// The cost of dist against the formula a user writes who does not need its
// exactness, std::hypot(double(p.x - q.x), double(p.y - q.y)), over the same
// random pairs of each coordinate type. Rounds of every case run in turn, each
// round starting at another case, and each case's median time per call is
// printed beside the naive one, with their ratio:
//
//   dist_cost [PAIRS [ROUNDS]]   (4096 pairs, 101 rounds)

#include <trace_demo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Coordinates of each kind, from a fixed seed. The integers stay within half
// their range, so that the naive difference cannot overflow.
template <typename Num>
struct Draw;
template <>
struct Draw<int> {
  static int one(std::mt19937_64& g) { return static_cast<int>(static_cast<std::int32_t>(g()) / 2); }
};
template <>
struct Draw<long long> {
  static long long one(std::mt19937_64& g) { return static_cast<long long>(static_cast<std::int64_t>(g()) / 2); }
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

template <typename Num>
double naive(const Point<Num>& p, const Point<Num>& q) {
  return std::hypot(static_cast<double>(p.x - q.x), static_cast<double>(p.y - q.y));
}

// The sum keeps every call's result alive.
double sink = 0;

// Consecutive points form the pairs; returns the time per call in ns.
template <typename Num, double (*f)(const Point<Num>&, const Point<Num>&)>
double run(const std::vector<Point<Num>>& v) {
  const Clock::time_point start = Clock::now();
  double sum = 0;
  for (std::size_t i = 1; i < v.size(); ++i) sum += f(v[i - 1], v[i]);
  const Clock::time_point end = Clock::now();
  sink += sum;
  return std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(v.size() - 1);
}

struct Case {
  const char* name;
  double (*exact)();
  double (*naive)();
};

std::vector<Point<int>> ints;
std::vector<Point<long long>> longs;
std::vector<Point<float>> floats;
std::vector<Point<double>> doubles;
std::vector<Point<long double>> long_doubles;
std::vector<Point<long double>> doubles_as_long;

const Case cases[] = {
    {"int", [] { return run<int, dist<int>>(ints); }, [] { return run<int, naive<int>>(ints); }},
    {"long long", [] { return run<long long, dist<long long>>(longs); },
     [] { return run<long long, naive<long long>>(longs); }},
    {"float", [] { return run<float, dist<float>>(floats); }, [] { return run<float, naive<float>>(floats); }},
    {"double", [] { return run<double, dist<double>>(doubles); }, [] { return run<double, naive<double>>(doubles); }},
    {"long double, every significand bit random", [] { return run<long double, dist<long double>>(long_doubles); },
     [] { return run<long double, naive<long double>>(long_doubles); }},
    {"long double holding double values", [] { return run<long double, dist<long double>>(doubles_as_long); },
     [] { return run<long double, naive<long double>>(doubles_as_long); }},
};
constexpr std::size_t case_count = sizeof cases / sizeof cases[0];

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
  if (argc > 3) {
    std::fprintf(stderr, "usage: dist_cost [PAIRS [ROUNDS]]\n");
    return 2;
  }
  const std::size_t pairs = argc > 1 ? static_cast<std::size_t>(number(argv[1])) : 4096;
  const long rounds = argc > 2 ? number(argv[2]) : 101;
  std::mt19937_64 g(20261224);
  ints = points<int>(pairs, g);
  longs = points<long long>(pairs, g);
  floats = points<float>(pairs, g);
  doubles = points<double>(pairs, g);
  long_doubles = points<long double>(pairs, g);
  doubles_as_long = points<long double, double>(pairs, g);

  // 2 * case_count timings a round: exact and naive of each case, in turn.
  std::vector<std::vector<double>> times(2 * case_count);
  for (long r = 0; r < rounds; ++r) {
    for (std::size_t k = 0; k < times.size(); ++k) {
      const std::size_t w = (k + static_cast<std::size_t>(r)) % times.size();
      const Case& c = cases[w / 2];
      times[w].push_back(w % 2 == 0 ? c.exact() : c.naive());
    }
  }
  std::printf("%-42s %9s %9s %7s\n", "coordinate", "dist", "naive", "ratio");
  for (std::size_t i = 0; i < case_count; ++i) {
    const double exact = median(times[2 * i]);
    const double plain = median(times[2 * i + 1]);
    std::printf("%-42s %6.2f ns %6.2f ns %7.2f\n", cases[i].name, exact, plain, exact / plain);
  }
  // Never true; it keeps the sums from being optimised away.
  if (sink == 1.5) std::printf("%g\n", sink);
  return 0;
}
