// chdir and execv behind ExecInDirectory.
#include "platform/exec.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::string ExecInDirectory(const std::string& dir, const std::string& program) {
  // The directory is entered first, so a failing chdir returns its reason before any exec is
  // tried.
  if (chdir(dir.c_str()) != 0) return "cannot enter " + dir + ": " + std::strerror(errno);
  std::string argv0 = program;
  // execv takes non-const char*, hence the writable copy; the program gets only its own name as
  // argv[0].
  char* argv[] = {argv0.data(), nullptr};
  execv(program.c_str(), argv);
  // Reached only when execv returned, so errno holds execv's failure.
  return "cannot start " + program + ": " + std::strerror(errno);
}

}  // namespace platform
