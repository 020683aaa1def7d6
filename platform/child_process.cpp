// Child processes over posix_spawn and waitpid.
#include "platform/child_process.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// environ is declared so that posix_spawn can hand the current environment to the child.
extern char** environ;

namespace platform {

// Only standard input is set here; output and error stay at -1, meaning they are inherited.
int SpawnChild(const std::vector<std::string>& argv, int stdin_fd, int* pid) {
  SpawnOptions options;
  options.stdin_fd = stdin_fd;
  return SpawnChild(argv, options, pid);
}

int SpawnChild(const std::vector<std::string>& argv, const SpawnOptions& options, int* pid) {
  // argv[0] is the program path, so an empty argv cannot be started.
  if (argv.empty()) return EINVAL;
  std::vector<char*> args;
  // posix_spawn takes non-const char pointers; the strings stay owned by |argv| for the whole
  // call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.stdin_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, options.stdin_fd, STDIN_FILENO);
  }
  if (options.stdout_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, options.stdout_fd, STDOUT_FILENO);
  }
  if (options.stderr_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, options.stderr_fd, STDERR_FILENO);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // SIGINT, SIGQUIT and SIGPIPE go back to their default action in the child, because an ignored
  // signal would otherwise stay ignored across the exec. The empty mask unblocks every signal.
  sigset_t defaults, none;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  sigaddset(&defaults, SIGPIPE);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  if (options.own_group) {
    // Process group 0 makes the child's own pid its group id.
    posix_spawnattr_setpgroup(&attributes, 0);
    flags |= POSIX_SPAWN_SETPGROUP;
  }
  posix_spawnattr_setflags(&attributes, flags);
  // posix_spawn, not posix_spawnp, so argv[0] is not searched on PATH. Both attribute objects are
  // destroyed whatever the result.
  int error = posix_spawn(pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return error;
}

namespace {

int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A death by signal is reported as 128 plus its number, so SIGTERM (15) gives 143.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

int WaitChild(int pid) {
  int status = 0;
  pid_t r;
  do {
    r = waitpid(pid, &status, 0);
  } while (r < 0 && errno == EINTR);
  // Any failure other than an interrupted wait, or a different pid, gives -1.
  if (r != pid) return -1;
  return ExitCode(status);
}

int WaitChildFor(int pid, long long millis) {
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return ExitCode(status);
    if (r < 0 && errno != EINTR) return -1;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The nanosecond difference may be negative, and the seconds term makes up for it. For
    // example, a start at 1.9 s and a check at 2.1 s give 1000 - 800 = 200 ms.
    const long long waited =
        (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000;
    if (waited >= millis) return -2;
    // The child is polled every 10 ms, so the wait can run past |millis| by about that much. A
    // |millis| of 0 gives -2 after the first check.
    const timespec pause{0, 10 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
}

}  // namespace platform
