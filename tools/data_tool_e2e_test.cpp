// End-to-end tests of the data tool as a shell runs it: its exit status when its standard
// output cannot be written.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

// Declared here so that posix_spawn can hand the test's own environment to the child process.
extern char** environ;

namespace tools {
namespace {

// The code stays at -1 when the child could not be started, and err collects what the child wrote
// to its standard error.
struct Outcome {
  int code = -1;
  std::string err;
};

// Runs the data tool with |args| in |dir|, its standard output going to /dev/full (every
// write refused: "No space left on device").
Outcome RunToFullDevice(const std::vector<std::string>& args, const std::string& dir) {
  const std::string err_path = dir + "/stderr.txt";
  std::vector<std::string> argv = {e2e::BinDir() + "/parscribe"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  // These pointers point into the strings of argv, so argv must not change until the spawn is
  // done; the trailing nullptr ends the list.
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The child starts in |dir|, so relative names such as COURSE.DAT and "another" resolve inside
  // the working directory.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  Outcome outcome;
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return outcome;
  }
  int status = 0;
  // The wait is repeated until waitpid reports the child.
  while (waitpid(pid, &status, 0) < 0) {
  }
  // A child killed by a signal counts as 128 plus the signal number, as a shell reports it;
  // SIGPIPE (13) gives 141, which can never pass as exit code 1.
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  FILE* file = std::fopen(err_path.c_str(), "r");
  if (file != nullptr) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
      outcome.err.append(buffer, n);
    }
    std::fclose(file);
  }
  return outcome;
}

TEST(DataToolE2eTest, OutputToAFullDeviceIsAFailureWithItsReason) {
  e2e::WorkDir dir;
  dir.InitReady();
  const std::vector<std::vector<std::string>> commands = {
      {"dump", "COURSE.DAT"}, {"init", "another"}, {"--help"}};
  for (const std::vector<std::string>& args : commands) {
    SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
    const Outcome outcome = RunToFullDevice(args, dir.path());
    EXPECT_EQ(outcome.code, 1);
    EXPECT_NE(outcome.err.find("No space left on device"), std::string::npos) << outcome.err;
  }
}

}  // namespace
}  // namespace tools
