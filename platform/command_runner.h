// Starting another program and waiting for it, without a shell. "CLS" (clear the screen)
// and "PAUSE" (wait for a key) are built in. The caller hands the terminal over first
// (Terminal::Suspend) and takes it back afterwards (Terminal::Resume).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  // Runs argv[0] (a path, or "CLS" / "PAUSE") with the further words as its arguments and
  // waits for it. Returns its exit code, 128 + signal number when killed by a signal, or
  // -1 when it could not be started.
  virtual int Run(const std::vector<std::string>& argv) = 0;
};

// Runs real processes (fork/exec) on the current terminal.
std::unique_ptr<CommandRunner> NewProcessCommandRunner();

}  // namespace platform
