// dist over points of coordinate type NUM. A type that dist refuses stops the
// build with dist's own message, and with no other error.
#include "tests/program.h"

// A type of the user's own, with the arithmetic that dist would need.
struct Fixed {
  long long raw;
  explicit Fixed(int v) : raw(v) {}
  explicit operator double() const { return static_cast<double>(raw); }
  bool operator<(const Fixed& other) const { return raw < other.raw; }
  Fixed operator-(const Fixed& other) const { return Fixed(static_cast<int>(raw - other.raw)); }
};
enum Plain { plain_zero, plain_one };
enum class Scoped { zero, one };

// Cases that the checks must reject. With ANOTHER_ERROR, dist takes int, but
// another error stops the build; with REWORDED, that error is dist's message
// cut short. With SECOND_ERROR, dist refuses bool and a second error stands
// before its refusal; with SECOND_ERROR_AFTER, after it; with
// SECOND_ERROR_PLAIN, the second error is no static assertion.
#if defined(ANOTHER_ERROR)
#define NUM int
static_assert(sizeof(NUM) == 0, "another error");
#elif defined(REWORDED)
#define NUM int
static_assert(sizeof(NUM) == 0, "dist takes coordinates of integer types other than bool, and of float, double");
#elif defined(SECOND_ERROR)
#define NUM bool
static_assert(sizeof(NUM) == 0, "a second error");
#elif defined(SECOND_ERROR_AFTER) || defined(SECOND_ERROR_PLAIN)
#define NUM bool
#elif defined(GNU_BOOL)
// A misuse of the GNU control, which must build in a GNU mode, as its
// control does.
#define NUM bool
#if defined(__STRICT_ANSI__)
#error "a check of the GNU control built in strict ISO C++"
#endif
#endif

__extension__ using Num = NUM;
using Value = std::remove_cv<Num>::type;

// 0 and 1, which every one of these types holds.
double distance() {
  return dist(Point<Num>(static_cast<Value>(0), static_cast<Value>(1)), Point<Num>(static_cast<Value>(1), static_cast<Value>(0)));
}

#if defined(SECOND_ERROR_AFTER)
// Instantiated after dist<bool>, so its error follows the refusal.
template <typename T>
T later() {
  static_assert(sizeof(T) == 0, "a second error, after the refusal");
  return T();
}
int after() { return later<int>(); }
#endif

#if defined(SECOND_ERROR_PLAIN)
int plain() { return undeclared; }
#endif
