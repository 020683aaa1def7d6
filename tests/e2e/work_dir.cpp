// A fresh working directory per test, filled through the data tool's command line
// ("parscribe init", "load", "dump") so the tests see the files exactly as the programs do.
#include "tests/e2e/work_dir.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "gtest/gtest.h"
#include "tests/e2e/pty_harness.h"

namespace e2e {
namespace {

// Shell-style result of one tool run: the child exits with 126 when it cannot enter the directory
// and 127 when execv fails, and a death by signal 9 is stored as 137.
struct ToolResult {
  int code = -1;  // exit code, 128 + signal, -1 when it could not run
  std::string out;
  std::string err;
};

// Runs |argv| in |dir| with |input| on its standard input and collects both outputs.
ToolResult RunTool(const std::vector<std::string>& argv, const std::string& dir,
                   const std::string& input) {
  // Left at code -1 on each early return below, so a failed pipe or fork reads as "could not run"
  // rather than as any exit code.
  ToolResult result;
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (pipe2(in_pipe, O_CLOEXEC) != 0) return result;
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
    result.err = std::strerror(errno);
    return result;
  }
  // The strings are copied so that data() gives the mutable char* that execv wants; the pointer
  // list is closed by the nullptr that execv needs.
  std::vector<std::string> args = argv;
  std::vector<char*> args_c;
  for (auto& a : args) args_c.push_back(a.data());
  args_c.push_back(nullptr);

  pid_t pid = fork();
  // In the child the dup2 copies lack O_CLOEXEC, so only descriptors 0, 1 and 2 survive execv, and
  // every original pipe end closes on exec.
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    if (chdir(dir.c_str()) != 0) _exit(126);
    // An ignored SIGPIPE would survive execv, so the tool gets the default action back whatever
    // the test process had set.
    signal(SIGPIPE, SIG_DFL);
    execv(args_c[0], args_c.data());
    _exit(127);
  }
  // The parent drops the child's ends, so its reads see end of file once the tool exits and the
  // tool sees end of input once in_fd closes.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (pid < 0) {
    close(in_pipe[1]);
    close(out_pipe[0]);
    close(err_pipe[0]);
    return result;
  }
  // Feed the input and read both outputs together, so no pipe can fill up and stall.
  size_t written = 0;
  int in_fd = in_pipe[1];
  // With no input the tool gets end of file at once; otherwise the write end is made non-blocking
  // so a full pipe cannot stop the loop from reading.
  if (input.empty()) {
    close(in_fd);
    in_fd = -1;
  } else {
    fcntl(in_fd, F_SETFL, O_NONBLOCK);
  }
  // While feeding, a tool that exits without reading makes write fail with EPIPE instead of
  // killing the test; the previous action is restored once the loop ends.
  struct sigaction ignore {}, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  int out_fd = out_pipe[0], err_fd = err_pipe[0];
  while (out_fd >= 0 || err_fd >= 0 || in_fd >= 0) {
    // A closed stream stays in the array as -1, which poll skips, so one array shape serves every
    // round.
    pollfd fds[3] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}, {in_fd, POLLOUT, 0}};
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    char buffer[65536];
    for (int k = 0; k < 2; ++k) {
      int& fd = k == 0 ? out_fd : err_fd;
      if (fd < 0 || fds[k].revents == 0) continue;
      // POLLHUP also sets revents, and then read returns 0; that closes the descriptor and ends
      // that stream.
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n > 0) {
        (k == 0 ? result.out : result.err).append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fd);
        fd = -1;
      }
    }
    if (in_fd >= 0 && fds[2].revents != 0) {
      // Partial writes advance |written|, so the next round sends the rest; EAGAIN and EINTR just
      // wait for the next POLLOUT.
      ssize_t n = write(in_fd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
        close(in_fd);
        in_fd = -1;
      }
    }
  }
  sigaction(SIGPIPE, &previous, nullptr);
  int status = 0;
  // waitpid is retried on EINTR; without the wait the child would stay a zombie and its status
  // would be lost.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.code = 128 + WTERMSIG(status);
  return result;
}

std::string DataTool() { return BinDir() + "/parscribe"; }

// Cuts or space-fills to exactly |width|: "PINE VALLEY" has 11 characters, so 14 spaces bring it
// to 25.
std::string Padded(const std::string& text, size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

}  // namespace

// TMPDIR is used only when it is set and non-empty; mkdtemp fills in the XXXXXX of |pattern| in
// place.
WorkDir::WorkDir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                        "/parscribe-e2e-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "WorkDir: cannot make " << pattern << ": " << std::strerror(errno);
  }
  path_ = pattern;
}

WorkDir::~WorkDir() {
  // The variable is read at destruction, so setting it at any time during the test keeps the
  // directory.
  if (std::getenv("PARSCRIBE_KEEP_WORKDIR") != nullptr) {
    std::cerr << "WorkDir kept: " << path_ << "\n";
    return;
  }
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WorkDir::Init() {
  // The directory is both the tool's argument and its working directory.
  ToolResult r = RunTool({DataTool(), "init", path_}, path_, "");
  if (r.code != 0) {
    ADD_FAILURE() << "parscribe init " << path_ << " ended with " << r.code << ": " << r.err;
  }
}

void WorkDir::InitReady(const std::string& working_date) {
  Init();
  std::vector<std::string> courses;
  // Each record is 1 + 25 + 25 + 6 + 18 = 75 characters, one per tee area '1' to '3'.
  for (char tee_area : {'1', '2', '3'}) {
    courses.push_back(std::string(1, tee_area) + Padded("PINE VALLEY", 25) +
                      Padded("SATURDAY GROUP", 25) + "363672" + std::string(18, '4'));
  }
  Load("COURSE.DAT", courses);
  // Written with a CRLF line end, the same form the test of InitReady reads back.
  WriteText("DATE.CTL", working_date + "\r\n");
}

void WorkDir::Load(const std::string& file, const std::vector<std::string>& records) {
  std::string input;
  // The tool gets one record per line, each ended by "\n".
  for (const auto& record : records) input += record + "\n";
  ToolResult r = RunTool({DataTool(), "load", file}, path_, input);
  if (r.code != 0) {
    ADD_FAILURE() << "parscribe load " << file << " ended with " << r.code << ": " << r.err;
  }
}

std::vector<std::string> WorkDir::Dump(const std::string& file) const {
  ToolResult r = RunTool({DataTool(), "dump", file}, path_, "");
  if (r.code != 0) {
    ADD_FAILURE() << "parscribe dump " << file << " ended with " << r.code << ": " << r.err;
    return {};
  }
  std::vector<std::string> records;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    // A CR before the LF is dropped, so CRLF output compares equal to plain records.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    records.push_back(line);
  }
  return records;
}

void WorkDir::WriteText(const std::string& name, const std::string& contents) {
  // Binary mode writes "\r\n" as given, with no newline translation.
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out << contents;
  if (!out) ADD_FAILURE() << "WorkDir: cannot write " << File(name);
}

std::string WorkDir::ReadText(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  // A file that cannot be opened reads the same as an empty one.
  if (!in) return "";
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

bool WorkDir::Exists(const std::string& name) const {
  return access(File(name).c_str(), F_OK) == 0;
}

}  // namespace e2e
