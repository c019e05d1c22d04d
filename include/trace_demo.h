// trace_demo.h: DEBUG_VALUE, Point<Num>, its inserter and dist, cut from
// lines 2-16, 18-58, 60-62 of the program's source.
#ifndef TRACE_DEMO_H
#define TRACE_DEMO_H
#include <iostream>
#include <type_traits>
namespace trace_demo {  // dist's helpers: each kind of coordinate has a gap, which tag<k> picks
enum gap_kind { refused, integer, floating };
template <gap_kind k> using tag = std::integral_constant<gap_kind, k>;
// An integer gap: |a - b| in Num's unsigned type, which holds it, rounded to double once.
template <typename Num> double gap(Num a, Num b, tag<integer> /*k*/) {
  using U = typename std::make_unsigned<Num>::type;
  const U u = static_cast<U>(a), v = static_cast<U>(b), m = static_cast<U>(a < b ? v - u : u - v);
  return static_cast<double>(m);
}
// A float or double gap: a - b in double, rounded once, but where double arithmetic is x87's.
template <typename Num> double gap(Num a, Num b, tag<floating> k)
  { return __FLT_EVAL_METHOD__ == 2 ? gap(static_cast<long double>(a), b, k) : double{a} - b; }
}  // namespace trace_demo
namespace trace_demo {
// The refused gap: 0, so that dist's static_assert is the one error.
template <typename T> double gap(const T& /*a*/, const T& /*b*/, tag<refused> /*k*/) { return 0; }
// A long double gap, a - b rounded once: IEEE formats round it to s first, IBM's inexactly.
inline double gap(long double a, long double b, tag<floating> /*k*/) {
  const long double s = a - b, t = s - a, e = (a - (s - t)) - (b + t);  // TwoSum: a - b is s + e
  const auto d = static_cast<double>(s);  // rounded twice: wrong only where s lies halfway
  const auto near = __builtin_isinf(d) == 0 ? d : __builtin_ldexpl(s < 0 ? -1 : 1, __DBL_MAX_EXP__);
  const long double far = s + (s - near);  // where s is halfway, the other double
  const auto ah = static_cast<double>(a), bh = static_cast<double>(b), h = ah / 2 - bh / 2;
  const long double parts = (static_cast<long double>(ah) - bh) + ((a - ah) - (b - bh));
  const double halves = __builtin_isfinite(parts) != 0 ? static_cast<double>(parts)  // IBM's gap
      : __builtin_fabs(h) <= 2 / __DBL_MIN__ ? __builtin_copysign(__DBL_MAX__, h) : ah - bh;
  return __LDBL_MANT_DIG__ == 106 ? halves : (s == near) == (static_cast<double>(far) == far) ? d
      : static_cast<double>((far < s ? e < 0 : e > 0) ? far : near);  // a - b past s, or not
}
// gap(a, b) by kind<Num>: integer for integers but bool; floating for float, double, long double.
template <typename Num, typename U = typename std::remove_cv<Num>::type> using kind = tag<
    std::is_same<U, float>() || std::is_same<U, double>() || std::is_same<U, long double>()
    ? floating : std::is_integral<U>() && !std::is_same<U, bool>() ? integer : refused>;
template <typename Num> double gap(const Num& a, const Num& b) { return gap(a, b, kind<Num>()); }
}  // namespace trace_demo
template <typename Num> class Point {  // two public coordinates, x first, made from both
 public:
  Num x, y;
  Point(Num _x, Num _y) : x(_x), y(_y) {}
  bool operator==(const Point& p2) const { return x == p2.x && y == p2.y; }
  bool operator!=(const Point& p2) const { return !(*this == p2); }
  void operator+=(const Point& p2) { x += p2.x; y += p2.y; }
  void operator-=(const Point& p2) { x -= p2.x; y -= p2.y; }
  Point operator+(const Point& p2) { return Point(x + p2.x, y + p2.y); }
  Point operator-(const Point& p2) { return Point(x - p2.x, y - p2.y); }
};
// os << p writes [x,y], each under the stream's format; dist(p1, p2) is the hypot of their gaps.
template <typename Num> std::ostream& operator<<(std::ostream& os, const Point<Num>& p)
  { return os << "[" << p.x << "," << p.y << "]"; }
template <typename Num> inline double dist(const Point<Num>& p1, const Point<Num>& p2) {
  static_assert(trace_demo::kind<Num>() != trace_demo::refused, "dist takes coordinates of integer "
      "types other than bool, and of float, double and long double");
  return __builtin_hypot(trace_demo::gap(p1.x, p2.x), trace_demo::gap(p1.y, p2.y));
}
// DEBUG_VALUE(expr) writes "DEBUG (F <function>, L<line>): <expr>: <value>" to ::std::cerr.
#define DEBUG_VALUE(...) do { ::std::cerr << "DEBUG (F " << __FUNCTION__ << ", L" << __LINE__ \
  << "): " << #__VA_ARGS__ << ": " << (__VA_ARGS__) << ::std::endl; } while (0)
#endif  // TRACE_DEMO_H
