// Tests of the process command runner: exit codes and signals, arguments passed without a
// shell, the interrupt signal kept from the waiting parent, and the built-in CLS and PAUSE
// away from a terminal (PAUSE on a terminal is tested end to end).
#include "platform/command_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "gtest/gtest.h"

namespace platform {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Points standard input or output at a file for the life of the object.
class Redirect {
 public:
  Redirect(int fd, const std::string& path, int flags) : fd_(fd), saved_(dup(fd)) {
    fflush(stdout);
    int file = open(path.c_str(), flags, 0644);
    dup2(file, fd_);
    close(file);
  }
  ~Redirect() {
    dup2(saved_, fd_);
    close(saved_);
  }

 private:
  int fd_;
  int saved_;
};

std::string TempPath(const std::string& name) {
  return std::filesystem::temp_directory_path().string() + "/" + name + "-" +
         std::to_string(getpid());
}

TEST(CommandRunnerTest, ReturnsTheExitCodeOrTheSignalOrMinusOne) {
  struct Case {
    std::vector<std::string> argv;
    int result;
  } const cases[] = {
      {{"/bin/true"}, 0},
      {{"/bin/false"}, 1},
      {{"/bin/sh", "-c", "exit 42"}, 42},
      {{"/bin/sh", "-c", "kill -TERM $$"}, 128 + SIGTERM},
      {{"/bin/sh", "-c", "kill -KILL $$"}, 128 + SIGKILL},
      {{"/no/such/program"}, -1},
      {{"/etc/hostname"}, -1},  // not executable
      {{"/tmp"}, -1},
      {{""}, -1},
      {{}, -1},
  };
  auto runner = NewProcessCommandRunner();
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.argv) shown += "[" + a + "]";
    EXPECT_EQ(runner->Run(c.argv), c.result) << shown;
  }
}

TEST(CommandRunnerTest, PassesArgumentsAsTheyAreWithoutAShell) {
  std::string out = TempPath("runner-args");
  auto runner = NewProcessCommandRunner();
  ASSERT_EQ(runner->Run({"/bin/sh", "-c", "printf '%s|' \"$@\" > \"$0\"", out, "a b", "*",
                         "$HOME", "(+1+5)", ""}),
            0);
  EXPECT_EQ(ReadFile(out), "a b|*|$HOME|(+1+5)||");
  std::filesystem::remove(out);
}

TEST(CommandRunnerTest, AnInterruptMeantForTheChildDoesNotEndTheParent) {
  struct sigaction before {};
  sigaction(SIGINT, nullptr, &before);
  auto runner = NewProcessCommandRunner();
  // The child interrupts its parent (as Ctrl-C on the terminal would) and ends normally.
  EXPECT_EQ(runner->Run({"/bin/sh", "-c", "kill -INT $PPID; exit 5"}), 5);
  // The child itself still dies of an interrupt.
  EXPECT_EQ(runner->Run({"/bin/sh", "-c", "kill -INT $$; sleep 5"}), 128 + SIGINT);
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);  // the parent's handling is back
}

TEST(CommandRunnerTest, ClsWritesTheClearScreenSequence) {
  std::string out = TempPath("runner-cls");
  auto runner = NewProcessCommandRunner();
  for (const char* name : {"CLS", "cls"}) {
    {
      Redirect to_file(STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC);
      EXPECT_EQ(runner->Run({name}), 0);
    }
    EXPECT_EQ(ReadFile(out), "\x1b[H\x1b[2J") << name;
  }
  std::filesystem::remove(out);
}

TEST(CommandRunnerTest, PauseReturnsAtOnceWithoutATerminal) {
  std::string out = TempPath("runner-pause");
  auto runner = NewProcessCommandRunner();
  {
    Redirect no_keyboard(STDIN_FILENO, "/dev/null", O_RDONLY);
    Redirect to_file(STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC);
    EXPECT_EQ(runner->Run({"PAUSE"}), 0);
  }
  EXPECT_EQ(ReadFile(out), "Press any key to continue . . .\r\n");
  std::filesystem::remove(out);
}

}  // namespace
}  // namespace platform
