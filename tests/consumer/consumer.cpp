// The parent project's own program: runs the subproject's, with no shell and
// its standard error on /dev/null, and passes on whether it exited 0.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

int main() {
  char path[] = TRACE_DEMO_PATH;
  char* argv[] = {path, nullptr};
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return 1;
  pid_t pid = 0;
  int status = 0;
  const bool ran = posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0) == 0 &&
                   posix_spawn(&pid, path, &actions, nullptr, argv, environ) == 0 && waitpid(pid, &status, 0) == pid;
  posix_spawn_file_actions_destroy(&actions);
  return ran && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
