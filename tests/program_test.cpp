// Runs the built program as a separate process, started in several ways, and
// checks its standard error byte for byte, its empty standard output and how
// it ends. Every start resets all signals to their default dispositions (but
// those a row ignores) and empties the signal mask, so that whatever started
// the tests cannot change the result.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <stdexcept>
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

enum class Input {
  null_device,
  closed,
  pipe_with_data,  // a pipe that holds data, its write end still open: a read past the data would block
  file_with_data,  // a regular file at offset 0
};

// What standard input holds for the rows that give it data.
const char kInput[] = "input the program must leave unread\n";
enum class ErrorOutput {
  captured,       // a file, read back after the run
  closed,         // no descriptor 2 at all
  full_device,    // /dev/full: every write fails with ENOSPC
  reader_gone,    // a pipe whose read end is closed: EPIPE, and SIGPIPE
  full_pipe,      // a non-blocking pipe already full: EAGAIN
};

const long no_limit = -1;

struct RunCase {
  const char* name;
  std::vector<std::string> args;
  Input in;
  ErrorOutput err;
  std::vector<std::string> env;  // NAME=value, set over the test's own environment
  std::vector<int> ignored;      // signals the program starts with ignored
  long file_size_limit;          // bytes, as RLIMIT_FSIZE; no_limit for none
  int end_signal;                // the signal that ends the program; 0: it exits 0
  std::size_t written;           // bytes of the traces that reach a captured file
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

struct RunResult {
  int status;  // as waitpid reports it
  std::string out;
  std::string err;
  std::string unread;  // what standard input still held after the run
  off_t input_offset;  // the offset of a file given as standard input, after the run; 0 for the other inputs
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

class SpawnAttributes {
 public:
  // Every signal but those in ignored back at its default, and none blocked.
  explicit SpawnAttributes(const std::vector<int>& ignored) {
    check(posix_spawnattr_init(&attr_));
    sigset_t defaults;
    sigfillset(&defaults);
    for (const int sig : ignored) sigdelset(&defaults, sig);
    sigset_t none;
    sigemptyset(&none);
    check(posix_spawnattr_setsigdefault(&attr_, &defaults));
    check(posix_spawnattr_setsigmask(&attr_, &none));
    check(posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK));
  }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
  const posix_spawnattr_t* get() const { return &attr_; }

 private:
  static void check(int error) {
    if (error != 0) fail(error, "posix_spawnattr");
  }
  posix_spawnattr_t attr_{};
};

// Ignores signals in this process while it lives, so that a child spawned
// meanwhile starts with them ignored.
class IgnoredSignals {
 public:
  explicit IgnoredSignals(const std::vector<int>& signals) : signals_(signals), old_(signals.size()) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;  // NOLINT(cppcoreguidelines-pro-type-union-access): sigaction's handler is a union member.
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < signals_.size(); ++i) {
      if (sigaction(signals_[i], &ignore, &old_[i]) != 0) fail(errno, "sigaction");
      ++set_;
    }
  }
  IgnoredSignals(const IgnoredSignals&) = delete;
  IgnoredSignals& operator=(const IgnoredSignals&) = delete;
  ~IgnoredSignals() {
    for (std::size_t i = 0; i < set_; ++i) sigaction(signals_[i], &old_[i], nullptr);
  }

 private:
  std::vector<int> signals_;
  std::vector<struct sigaction> old_;
  std::size_t set_ = 0;
};

// Lowers this process's soft file-size limit while it lives, so that a child
// spawned meanwhile inherits it. The hard limit stays, so the soft one can
// be put back.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes) : active_(bytes != no_limit) {
    if (!active_) return;
    if (getrlimit(RLIMIT_FSIZE, &old_) != 0) fail(errno, "getrlimit");
    rlimit lowered = old_;
    lowered.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) fail(errno, "setrlimit");
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    if (active_) setrlimit(RLIMIT_FSIZE, &old_);
  }

 private:
  bool active_;
  rlimit old_{};
};

// Both ends of a pipe, closed on exec, once opened.
class Pipe {
 public:
  Pipe() = default;
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    close_read_end();
    if (fds_[1] >= 0) close(fds_[1]);
  }
  void open(int flags) {
    if (pipe2(fds_, O_CLOEXEC | flags) != 0) fail(errno, "pipe2");
  }
  int read_end() const { return fds_[0]; }
  int write_end() const { return fds_[1]; }
  void close_read_end() {
    if (fds_[0] >= 0) close(fds_[0]);
    fds_[0] = -1;
  }
  // Writes until the pipe takes not one byte more.
  void fill() {
    const std::vector<char> chunk(4096, 'x');
    for (const std::size_t size : {chunk.size(), std::size_t{1}}) {
      for (;;) {
        if (write(fds_[1], chunk.data(), size) >= 0) continue;
        if (errno == EINTR) continue;
        if (errno == EAGAIN) break;
        fail(errno, "write to the pipe");
      }
    }
  }

 private:
  int fds_[2] = {-1, -1};
};

void write_all(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, &text[done], text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno, "write");
    done += static_cast<std::size_t>(n);
  }
}

// What a pipe holds now, read without waiting for more.
std::string drain(int fd) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg,hicpp-vararg): fcntl is variadic in POSIX itself.
  if (fcntl(fd, F_SETFL, O_NONBLOCK) != 0) fail(errno, "fcntl");
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return text;
    if (n < 0) fail(errno, "read");
    if (n == 0) return text;
    text.append(chunk, static_cast<std::size_t>(n));
  }
}

// Waits for the child to end. One that has not ended after a minute, such as
// one that waits for input, is killed and reported.
int wait_for(pid_t pid) {
  const int limit_ms = 60000;
  for (int waited_ms = 0;; ++waited_ms) {
    int status = 0;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) return status;
    if (ended < 0 && errno != EINTR) fail(errno, "waitpid");
    if (waited_ms == limit_ms) {
      kill(pid, SIGKILL);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      throw std::runtime_error("the program had not ended after a minute, and was killed");
    }
    usleep(1000);
  }
}

RunResult run(const RunCase& c) {
  TempFile out;
  TempFile err;
  TempFile in;
  Pipe input_pipe;  // standard input, for the row that makes it a pipe
  Pipe error_pipe;  // standard error, for the rows that make it a pipe
  FileActions actions;
  switch (c.in) {
    case Input::null_device: actions.open(STDIN_FILENO, "/dev/null", O_RDONLY); break;
    case Input::closed: actions.close(STDIN_FILENO); break;
    case Input::pipe_with_data:
      input_pipe.open(0);
      write_all(input_pipe.write_end(), kInput);
      actions.dup(input_pipe.read_end(), STDIN_FILENO);
      break;
    case Input::file_with_data:
      write_all(in.fd(), kInput);
      if (lseek(in.fd(), 0, SEEK_SET) != 0) fail(errno, "lseek");
      actions.dup(in.fd(), STDIN_FILENO);
      break;
  }
  actions.dup(out.fd(), STDOUT_FILENO);
  switch (c.err) {
    case ErrorOutput::captured: actions.dup(err.fd(), STDERR_FILENO); break;
    case ErrorOutput::closed: actions.close(STDERR_FILENO); break;
    case ErrorOutput::full_device: actions.open(STDERR_FILENO, "/dev/full", O_WRONLY); break;
    case ErrorOutput::reader_gone:
      error_pipe.open(0);
      error_pipe.close_read_end();
      actions.dup(error_pipe.write_end(), STDERR_FILENO);
      break;
    case ErrorOutput::full_pipe:
      error_pipe.open(O_NONBLOCK);
      error_pipe.fill();
      actions.dup(error_pipe.write_end(), STDERR_FILENO);
      break;
  }

  std::vector<std::string> argv_text{TRACE_DEMO_RUN_PREFIX TRACE_DEMO_PATH};
  argv_text.insert(argv_text.end(), c.args.begin(), c.args.end());
  std::vector<std::string> env_text;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): environ is a null-terminated C array.
  for (char** e = environ; *e != nullptr; ++e) {
    if (!has_name(*e, c.env)) env_text.emplace_back(*e);
  }
  env_text.insert(env_text.end(), c.env.begin(), c.env.end());

  std::vector<char*> argv = pointers_to(argv_text);
  std::vector<char*> envp = pointers_to(env_text);

  const SpawnAttributes attributes(c.ignored);
  pid_t pid = 0;
  int error = 0;
  {
    const IgnoredSignals ignoring(c.ignored);
    const FileSizeLimit limit(c.file_size_limit);
    error = posix_spawnp(&pid, argv.front(), actions.get(), attributes.get(), argv.data(), envp.data());
  }
  if (error != 0) fail(error, "posix_spawn " TRACE_DEMO_PATH);
  const int status = wait_for(pid);
  std::string unread;
  off_t input_offset = 0;
  if (c.in == Input::pipe_with_data) unread = drain(input_pipe.read_end());
  if (c.in == Input::file_with_data) {
    // The child's descriptor shares this one's offset.
    input_offset = lseek(in.fd(), 0, SEEK_CUR);
    unread = in.contents();
  }
  return RunResult{status, out.contents(), err.contents(), unread, input_offset};
}

class ProgramRun : public testing::TestWithParam<RunCase> {};

TEST_P(ProgramRun, WritesTheThreeTracesAndEndsAsItsStartAllows) {
  const RunCase& c = GetParam();
  const RunResult r = run(c);
  if (c.end_signal == 0) {
    ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << WTERMSIG(r.status);
    EXPECT_EQ(WEXITSTATUS(r.status), 0);
  } else {
    ASSERT_TRUE(WIFSIGNALED(r.status)) << "exited with status " << WEXITSTATUS(r.status);
    EXPECT_EQ(WTERMSIG(r.status), c.end_signal) << "ended by signal " << WTERMSIG(r.status);
  }
  EXPECT_EQ(r.out, "");
  if (c.err == ErrorOutput::captured) {
    EXPECT_EQ(r.err, std::string(kTrace, c.written));
  }
  if (c.in == Input::pipe_with_data || c.in == Input::file_with_data) {
    EXPECT_EQ(r.unread, kInput) << "standard input is left as it was";
  }
  // A pipe has no offset; a file shares its offset with the child.
  if (c.in == Input::file_with_data) {
    EXPECT_EQ(r.input_offset, 0) << "the input file's offset is left at 0";
  }
}

const std::size_t all = sizeof kTrace - 1;

INSTANTIATE_TEST_SUITE_P(
    Starts, ProgramRun,
    testing::Values(
        RunCase{"no_arguments", {}, Input::null_device, ErrorOutput::captured, {}, {}, no_limit, 0, all},
        RunCase{"some_arguments", {"--help", "-v", "%s%n", ""}, Input::null_device, ErrorOutput::captured, {}, {},
                no_limit, 0, all},
        RunCase{"stdin_closed", {}, Input::closed, ErrorOutput::captured, {}, {}, no_limit, 0, all},
        RunCase{"stdin_open_pipe_with_data", {}, Input::pipe_with_data, ErrorOutput::captured, {}, {}, no_limit, 0,
                all},
        RunCase{"stdin_file_with_data", {}, Input::file_with_data, ErrorOutput::captured, {}, {}, no_limit, 0, all},
        RunCase{"stderr_closed", {}, Input::null_device, ErrorOutput::closed, {}, {}, no_limit, 0, 0},
        RunCase{"stderr_full", {}, Input::null_device, ErrorOutput::full_device, {}, {}, no_limit, 0, 0},
        // Every number the program prints is below 1000, so no grouping of
        // digits could show, and the locale named here need not be installed.
        // What the case shows is that the program never takes its locale from
        // the environment: std::locale("") with a locale that is not
        // installed throws, and the run would end by the uncaught exception.
        RunCase{"other_locale", {}, Input::null_device, ErrorOutput::captured,
                {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8"}, {}, no_limit, 0, all},
        // A pipe whose reader has gone ends the program by SIGPIPE, as any
        // Unix program; with SIGPIPE ignored the failure stays in the stream.
        RunCase{"stderr_reader_gone", {}, Input::null_device, ErrorOutput::reader_gone, {}, {}, no_limit, SIGPIPE, 0},
        RunCase{"stderr_reader_gone_sigpipe_ignored", {}, Input::null_device, ErrorOutput::reader_gone, {}, {SIGPIPE},
                no_limit, 0, 0},
        RunCase{"stderr_full_nonblocking_pipe", {}, Input::null_device, ErrorOutput::full_pipe, {}, {}, no_limit, 0, 0},
        // A file-size limit reached raises SIGXFSZ, which ends the program at
        // its default; ignored, the writes fail and the file keeps what fit.
        RunCase{"file_size_limit", {}, Input::null_device, ErrorOutput::captured, {}, {}, 40, SIGXFSZ, 40},
        RunCase{"file_size_limit_sigxfsz_ignored", {}, Input::null_device, ErrorOutput::captured, {}, {SIGXFSZ}, 40, 0,
                40}),
    [](const testing::TestParamInfo<RunCase>& run) { return std::string(run.param.name); });

}  // namespace
