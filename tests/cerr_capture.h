// std::cerr captured for a test, and the trace line that DEBUG_VALUE writes.
#ifndef TRACE_DEMO_TESTS_CERR_CAPTURE_H
#define TRACE_DEMO_TESTS_CERR_CAPTURE_H

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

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

// The line that a trace in FUNCTION on LINE writes for TEXT and VALUE.
inline std::string trace_line(const std::string& function, int line, const std::string& text,
                              const std::string& value) {
  return "DEBUG (F " + function + ", L" + std::to_string(line) + "): " + text + ": " + value + "\n";
}

#endif  // TRACE_DEMO_TESTS_CERR_CAPTURE_H
