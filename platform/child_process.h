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

// Waits for |pid| to end: its exit code, 128 + the signal that ended it, or -1.
int WaitChild(int pid);

}  // namespace platform
