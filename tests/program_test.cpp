// Runs the built program as a separate process, started in several ways, and
// checks its standard error byte for byte, its empty standard output and its
// exit status.

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace {

const char kTrace[] =
    "DEBUG (F main, L64): a: [0,0]\n"
    "DEBUG (F main, L73): b: (0,0)\n"
    "DEBUG (F main, L74): b: (0,47)\n";

enum class Input { null_device, closed };
enum class ErrorOutput { captured, closed, full_device };

struct RunCase {
  const char* name;
  std::vector<std::string> args;
  Input in;
  ErrorOutput err;
  std::vector<std::string> env;  // NAME=value, set over the test's own environment
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

struct RunResult {
  int status;  // as waitpid reports it
  std::string out;
  std::string err;
};

[[noreturn]] void fail(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

// An unnamed in-memory file on a descriptor above the standard three, closed
// on exec, so that the child sees it only where it is duplicated.
class TempFile {
 public:
  TempFile() {
    const int created = memfd_create("program_test", MFD_CLOEXEC);
    if (created < 0) fail(errno, "memfd_create");
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg,hicpp-vararg): fcntl is variadic in POSIX itself.
    fd_ = fcntl(created, F_DUPFD_CLOEXEC, 3);
    const int error = errno;
    close(created);
    if (fd_ < 0) fail(error, "fcntl");
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() { close(fd_); }

  int fd() const { return fd_; }

  std::string contents() const {
    std::string text;
    char chunk[4096];
    for (off_t at = 0;;) {
      const ssize_t n = pread(fd_, chunk, sizeof chunk, at);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail(errno, "pread");
      if (n == 0) return text;
      text.append(chunk, static_cast<std::size_t>(n));
      at += n;
    }
  }

 private:
  int fd_ = -1;
};

bool has_name(const std::string& entry, const std::vector<std::string>& set) {
  return std::any_of(set.begin(), set.end(), [&entry](const std::string& s) {
    const std::size_t eq = s.find('=');
    return entry.compare(0, eq + 1, s, 0, eq + 1) == 0;
  });
}

// The null-terminated array of pointers that posix_spawn takes, into texts.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> result;
  result.reserve(texts.size() + 1);
  std::transform(texts.begin(), texts.end(), std::back_inserter(result), [](std::string& s) {
    // NOLINTNEXTLINE(readability-container-data-pointer): C++11's std::string has no non-const data().
    return &s[0];
  });
  result.push_back(nullptr);
  return result;
}

class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }

  void dup(int from, int to) { check(posix_spawn_file_actions_adddup2(&actions_, from, to)); }
  void close(int fd) { check(posix_spawn_file_actions_addclose(&actions_, fd)); }
  void open(int fd, const char* path, int flags) {
    check(posix_spawn_file_actions_addopen(&actions_, fd, path, flags, 0));
  }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  static void check(int error) {
    if (error != 0) fail(error, "posix_spawn_file_actions");
  }
  posix_spawn_file_actions_t actions_{};
};

RunResult run(const RunCase& c) {
  TempFile out;
  TempFile err;
  FileActions actions;
  if (c.in == Input::closed) {
    actions.close(STDIN_FILENO);
  } else {
    actions.open(STDIN_FILENO, "/dev/null", O_RDONLY);
  }
  actions.dup(out.fd(), STDOUT_FILENO);
  switch (c.err) {
    case ErrorOutput::captured: actions.dup(err.fd(), STDERR_FILENO); break;
    case ErrorOutput::closed: actions.close(STDERR_FILENO); break;
    case ErrorOutput::full_device: actions.open(STDERR_FILENO, "/dev/full", O_WRONLY); break;
  }

  std::vector<std::string> argv_text{TRACE_DEMO_PATH};
  argv_text.insert(argv_text.end(), c.args.begin(), c.args.end());
  std::vector<std::string> env_text;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): environ is a null-terminated C array.
  for (char** e = environ; *e != nullptr; ++e) {
    if (!has_name(*e, c.env)) env_text.emplace_back(*e);
  }
  env_text.insert(env_text.end(), c.env.begin(), c.env.end());

  std::vector<char*> argv = pointers_to(argv_text);
  std::vector<char*> envp = pointers_to(env_text);

  pid_t pid = 0;
  const int error = posix_spawn(&pid, TRACE_DEMO_PATH, actions.get(), nullptr, argv.data(), envp.data());
  if (error != 0) fail(error, "posix_spawn " TRACE_DEMO_PATH);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) fail(errno, "waitpid");
  }
  return RunResult{status, out.contents(), err.contents()};
}

class ProgramRun : public testing::TestWithParam<RunCase> {};

TEST_P(ProgramRun, WritesTheThreeTracesAndExitsZero) {
  const RunCase& c = GetParam();
  const RunResult r = run(c);
  ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << WTERMSIG(r.status);
  EXPECT_EQ(WEXITSTATUS(r.status), 0);
  EXPECT_EQ(r.out, "");
  if (c.err == ErrorOutput::captured) {
    EXPECT_EQ(r.err, kTrace);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ProgramRun,
    testing::Values(
        RunCase{"no_arguments", {}, Input::null_device, ErrorOutput::captured, {}},
        RunCase{"some_arguments", {"--help", "-v", "%s%n", ""}, Input::null_device, ErrorOutput::captured, {}},
        RunCase{"stdin_closed", {}, Input::closed, ErrorOutput::captured, {}},
        RunCase{"stderr_closed", {}, Input::null_device, ErrorOutput::closed, {}},
        RunCase{"stderr_full", {}, Input::null_device, ErrorOutput::full_device, {}},
        RunCase{"other_locale", {}, Input::null_device, ErrorOutput::captured,
                {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8"}}),
    [](const testing::TestParamInfo<RunCase>& run) { return std::string(run.param.name); });

}  // namespace
