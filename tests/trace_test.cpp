// DEBUG_VALUE, compiled from the program's own source: the trace line's
// fields, its pieces and flush, the stream's state and format, and the
// caller's own names.

#include <algorithm>
#include <climits>
#include <complex>
#include <functional>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <locale>
#include <sstream>
#include <streambuf>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cerr_capture.h"

#include "tests/program.h"

namespace {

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

// A trace over several lines shows one of them: g++ the line it starts on,
// clang++ the line it ends on. Its text folds the line break to a blank.
TEST(TraceMacro, ATraceOverSeveralLinesShowsItsFirstOrLastLine) {
  CerrCapture capture;
  const int first = __LINE__ + 1;
  DEBUG_VALUE(1 +
              2);
#ifdef __clang__
  const int shown = first + 1;
#else
  const int shown = first;
#endif
  EXPECT_EQ(capture.text(), trace_line("TestBody", shown, "1 + 2", "3"));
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

// A trace takes the stream's format as it finds it, each piece, the line
// number too, and leaves flags, fill and precision as they were. A width set
// before it pads its first piece alone; one that the value leaves behind pads
// nothing, as the line ends with a newline put, not inserted, and stays set
// for the caller's next insertion. In each row's text, @ stands for the
// trace's line, written in decimal, or under hex in upper-case hex.
// clang-format off
// NOLINTBEGIN(bugprone-lambda-function-name)
TEST(TraceMacro, TakesTheStreamsFormatAndLeavesItAsItFoundIt) {
  struct Row {
    const char* name;
    void (*format)(std::ostream&);
    std::function<int()> trace;  // gives the trace's line
    const char* text;
    std::streamsize width_after;
  };
  const auto none = [](std::ostream&) {};
  const auto hex = [](std::ostream& os) {
    os << std::hex << std::showpos << std::uppercase << std::showpoint << std::setfill('*') << std::setprecision(3);
  };
  const Row rows[] = {
      {"a width before it", [](std::ostream& os) { os << std::setw(12); },
       [] { DEBUG_VALUE(1); return __LINE__; }, "   DEBUG (F operator(), L@): 1: 1\n", 0},
      {"a width that the value leaves", none,
       [] { DEBUG_VALUE(std::setw(4)); return __LINE__; }, "DEBUG (F operator(), L@): std::setw(4): \n", 4},
      {"a width that the value leaves, filled on the left", [](std::ostream& os) { os << std::setfill('*') << std::left; },
       [] { DEBUG_VALUE(std::setw(6)); return __LINE__; }, "DEBUG (F operator(), L@): std::setw(6): \n", 6},
      {"hex and more, a point", hex,
       [] { DEBUG_VALUE(Point<double>(0.5, -2)); return __LINE__; }, "DEBUG (F operator(), L@): Point<double>(0.5, -2): [+0.500,-2.00]\n", 0},
      {"hex and more, a complex", hex,
       [] { DEBUG_VALUE(P(255, 16)); return __LINE__; }, "DEBUG (F operator(), L@): P(255, 16): (FF,10)\n", 0},
      {"hex and more, an int", hex,
       [] { DEBUG_VALUE(255); return __LINE__; }, "DEBUG (F operator(), L@): 255: FF\n", 0},
  };
  for (const Row& r : rows) {
    CerrCapture capture;
    r.format(std::cerr);
    const std::ios::fmtflags flags = std::cerr.flags();
    const char fill = std::cerr.fill();
    const std::streamsize precision = std::cerr.precision();
    const int line = r.trace();
    std::ostringstream number;
    number << std::uppercase << ((flags & std::ios::hex) != 0 ? std::hex : std::dec) << line;
    std::string text = r.text;
    text.replace(text.find('@'), 1, number.str());
    EXPECT_EQ(capture.text(), text) << r.name;
    EXPECT_EQ(std::cerr.flags(), flags) << r.name;
    EXPECT_EQ(std::cerr.fill(), fill) << r.name;
    EXPECT_EQ(std::cerr.precision(), precision) << r.name;
    EXPECT_EQ(std::cerr.width(), r.width_after) << r.name;
  }
}
// NOLINTEND(bugprone-lambda-function-name)
// clang-format on

// A user's locale that groups digits by threes with commas.
struct Grouping : std::numpunct<char> {
  char do_thousands_sep() const override { return ','; }
  std::string do_grouping() const override { return "\3"; }
};

// A trace writes its value under the stream's locale and leaves that locale
// in place: a number written after it is still grouped.
TEST(TraceMacro, LeavesTheStreamsLocaleAsItFoundIt) {
  CerrCapture capture;
  // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the locale owns the facet and deletes it.
  const std::locale grouping(std::locale::classic(), new Grouping);
  const std::locale before = std::cerr.imbue(grouping);
  DEBUG_VALUE(1234567); const int line = __LINE__;
  std::cerr << 7654321;
  const std::locale after = std::cerr.imbue(before);
  EXPECT_EQ(capture.text(), trace_line("TestBody", line, "1234567", "1,234,567") + "7,654,321");
  EXPECT_TRUE(after == grouping) << "the trace changed the stream's locale";
}

// A buffer that keeps nothing, fails every sync and counts them.
struct FailingSync : std::streambuf {
  int syncs = 0;
  int sync() override {
    ++syncs;
    return -1;
  }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// What a write into std::cerr over a FailingSync leaves, from the state given:
// the syncs it asked for and the stream's state.
std::pair<int, std::ios::iostate> after_failing_sync(std::ios::iostate state, const std::function<void()>& write) {
  FailingSync buf;
  std::streambuf* const old = std::cerr.rdbuf(&buf);
  const std::ios::fmtflags flags = std::cerr.flags();
  std::cerr.unsetf(std::ios::unitbuf);
  std::cerr.setstate(state);
  write();
  const std::pair<int, std::ios::iostate> result(buf.syncs, std::cerr.rdstate());
  std::cerr.rdbuf(old);  // which clears the state
  std::cerr.flags(flags);
  return result;
}

// NOLINTBEGIN(bugprone-lambda-function-name): the lambdas' own name is not traced here.
// The trace ends its line as std::endl does: where the buffer fails to sync,
// the stream goes bad; into a failed stream it syncs nothing.
TEST(TraceMacro, SyncsAsStdEndlDoes) {
  for (const std::ios::iostate state : {std::ios::goodbit, std::ios::failbit, std::ios::badbit}) {
    const auto endl = after_failing_sync(state, [] { std::cerr << "x: 1" << std::endl; });
    const auto traced = after_failing_sync(state, [] { DEBUG_VALUE(1); });
    EXPECT_EQ(traced.first, endl.first) << "syncs, from state " << state;
    EXPECT_EQ(traced.second, endl.second) << "the state, from state " << state;
  }
  const auto good = after_failing_sync(std::ios::goodbit, [] { DEBUG_VALUE(1); });
  EXPECT_EQ(good.first, 1);
  EXPECT_NE(good.second & std::ios::badbit, 0U) << "a failed sync leaves the stream good";
}
// NOLINTEND(bugprone-lambda-function-name)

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


}  // namespace
