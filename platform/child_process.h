// Starting a child process without a shell and waiting for it, shared by the command runner
// and the printer's print command. Private to platform/.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts argv[0] (a path; no search) with |argv| as its arguments and the current
// environment; the child's standard input is |stdin_fd| when it is not -1. The child gets
// the default handling of the interrupt, quit and broken-pipe signals and no blocked
// signals. Returns 0 and sets |*pid|, or the error number when the program cannot start.
int SpawnChild(const std::vector<std::string>& argv, int stdin_fd, int* pid);

// Where a child's standard streams go (-1: inherited) and whether it leads a process group
// of its own, so that it can be ended with everything it started.
struct SpawnOptions {
  int stdin_fd = -1;
  int stdout_fd = -1;
  int stderr_fd = -1;
  bool own_group = false;
};
int SpawnChild(const std::vector<std::string>& argv, const SpawnOptions& options, int* pid);

// Waits for |pid| to end: its exit code, 128 + the signal that ended it, or -1.
int WaitChild(int pid);

// As WaitChild, giving up after |millis|: -2 when |pid| is still running then.
int WaitChildFor(int pid, long long millis);

}  // namespace platform
