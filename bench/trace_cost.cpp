// The cost of one trace of a point: DEBUG_VALUE against the same line written
// by hand as the same chain of insertions into std::cerr, its floor, and, for
// reference, the same line assembled first and written in one piece.
//
//   trace_cost run WAY N       writes N traces the one way: macro, by_hand or one_piece
//   trace_cost time N ROUNDS   times ROUNDS rounds of N traces of each way, in
//                              turn, and prints each way's median per trace
//
// Once its arguments are read, it points standard error at /dev/null, so
// that the figures hold the program's own work and its write calls, not a
// terminal's; errors in the arguments still show.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <trace_demo.h>

namespace {

// Each way writes the line "DEBUG (F <way>, L<line>): a: [0,0]".
void macro(long n, const Point<long long>& a) {
  for (long i = 0; i < n; ++i) {
    DEBUG_VALUE(a);
  }
}

void by_hand(long n, const Point<long long>& a) {
  for (long i = 0; i < n; ++i) {
    std::cerr << "DEBUG (F " << __FUNCTION__ << ", L" << __LINE__ << "): " << "a" << ": " << a << std::endl;
  }
}

void one_piece(long n, const Point<long long>& a) {
  for (long i = 0; i < n; ++i) {
    std::ostringstream line;
    line << "DEBUG (F " << __FUNCTION__ << ", L" << __LINE__ << "): " << "a" << ": " << a << '\n';
    const std::string text = line.str();
    std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cerr.flush();
  }
}

struct Way {
  const char* name;
  void (*trace)(long, const Point<long long>&);
};
const Way ways[] = {{"macro", macro}, {"by_hand", by_hand}, {"one_piece", one_piece}};

long number(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 0) {
    std::cerr << "not a count: " << text << '\n';
    std::exit(2);
  }
  return value;
}

void stderr_to_null() {
  const int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) {
    std::cerr << "cannot point standard error at /dev/null\n";
    std::exit(1);
  }
  close(fd);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const Point<long long> a(0, 0);
  if (argc == 4 && std::strcmp(argv[1], "run") == 0) {
    for (const Way& way : ways) {
      if (std::strcmp(argv[2], way.name) == 0) {
        const long n = number(argv[3]);
        stderr_to_null();
        way.trace(n, a);
        return 0;
      }
    }
  }
  if (argc == 4 && std::strcmp(argv[1], "time") == 0) {
    const long n = number(argv[2]);
    const long rounds = number(argv[3]);
    stderr_to_null();
    std::vector<std::vector<double>> times(sizeof ways / sizeof ways[0]);
    for (long r = 0; r < rounds; ++r) {
      // Each round starts with another way, so that none always goes first.
      for (std::size_t k = 0; k < times.size(); ++k) {
        const std::size_t w = (k + static_cast<std::size_t>(r)) % times.size();
        const auto start = std::chrono::steady_clock::now();
        ways[w].trace(n, a);
        const auto end = std::chrono::steady_clock::now();
        times[w].push_back(std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(n));
      }
    }
    for (std::size_t w = 0; w < times.size(); ++w) std::cout << ways[w].name << ' ' << median(times[w]) << '\n';
    return 0;
  }
  std::cerr << "usage: trace_cost run macro|by_hand|one_piece N\n       trace_cost time N ROUNDS\n";
  return 2;
}
