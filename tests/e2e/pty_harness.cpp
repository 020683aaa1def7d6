// The pseudo-terminal harness: forkpty runs the program, libvterm plays the xterm it talks
// to, and every wait pumps the program's output into the emulator until a condition holds.
#include "tests/e2e/pty_harness.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <vterm.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

namespace e2e {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kFakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

// Variables the child inherits from the test process; everything else is pinned or dropped.
constexpr const char* kInherited[] = {"HOME",           "PATH",          "USER",
                                      "LD_LIBRARY_PATH", "ASAN_OPTIONS",  "UBSAN_OPTIONS",
                                      "LSAN_OPTIONS",   "TSAN_OPTIONS",  "PARSCRIBE_KEEP_WORKDIR"};

void AppendUtf8(uint32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

int ColourIndex(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return -1;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return -2;  // a direct RGB colour: no palette index
}

std::string DirectoryOfThisProgram() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  std::string path(buffer, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

int DecodeWaitStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

struct PtyProgram::State {
  pid_t pid = -1;
  int master = -1;
  int pidfd = -1;  // readable when the child has ended (-1 where the kernel lacks pidfd_open)
  VTerm* vt = nullptr;
  VTermScreen* screen = nullptr;
  int rows = 25;
  int cols = 80;
  int bells = 0;
  bool exited = false;
  int exit_code = -1;
  bool eof = false;  // the pty gave end of file / EIO: every writer has gone

  ~State() {
    if (vt != nullptr) vterm_free(vt);
    if (master >= 0) close(master);
    if (pidfd >= 0) close(pidfd);
  }

  static int OnBell(void* user) {
    ++static_cast<State*>(user)->bells;
    return 1;
  }

  // Terminal answers (cursor position reports, device attributes) and keys typed through
  // vterm_keyboard_key go back to the program.
  static void OnOutput(const char* bytes, size_t len, void* user) {
    static_cast<State*>(user)->WriteAll(std::string_view(bytes, len));
  }

  // Feeds whatever the pty holds now into the emulator; waits up to |timeout_ms| for the
  // first byte (0: do not wait). Also notices the child's end. True when something was read.
  bool Pump(int timeout_ms) {
    if (master < 0 || eof) return false;
    bool got = false;
    int wait = timeout_ms;
    // A bounded number of reads, so that a program that writes without pause cannot keep
    // a wait from looking at the screen.
    for (int reads = 0; reads < 64;) {
      pollfd fds[2] = {{master, POLLIN, 0}, {pidfd, POLLIN, 0}};
      int nfds = (pidfd >= 0 && !exited) ? 2 : 1;
      int r = poll(fds, static_cast<nfds_t>(nfds), wait);
      if (r < 0) {
        if (errno == EINTR) continue;
        return got;
      }
      if (r == 0) return got;
      if (nfds == 2 && (fds[1].revents & POLLIN)) Reap(false);
      if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        char buffer[65536];
        ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0) {
          vterm_input_write(vt, buffer, static_cast<size_t>(n));
          vterm_screen_flush_damage(screen);
          got = true;
          wait = 0;  // take what else is there, but do not wait for more
          ++reads;
          continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        eof = true;  // 0 or EIO: the program's side of the pty is closed
      }
      return got;
    }
    return got;
  }

  // Waits up to |timeout_ms| for the child to end (without reading the pty).
  void WaitChild(int timeout_ms) {
    if (exited) return;
    if (pidfd >= 0) {
      pollfd fd = {pidfd, POLLIN, 0};
      poll(&fd, 1, timeout_ms);
    } else {
      poll(nullptr, 0, std::min(timeout_ms, 5));  // no pidfd: look again shortly
    }
    Reap(false);
  }

  // Collects the child's status; with |block| waits for it.
  void Reap(bool block) {
    if (exited || pid <= 0) return;
    int status = 0;
    pid_t r;
    do {
      r = waitpid(pid, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == pid) {
      exited = true;
      exit_code = DecodeWaitStatus(status);
    }
  }

  // After the child has ended: read everything it wrote before the pty reports its end.
  // A grandchild that keeps the pty open would make this wait forever, so it is bounded.
  void Drain() {
    auto until = SteadyClock::now() + std::chrono::milliseconds(2000);
    while (!eof && SteadyClock::now() < until) {
      if (!Pump(50) && !eof) {
        // Nothing within 50 ms and no end of file: something else still holds the pty.
        return;
      }
    }
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty() && master >= 0) {
      ssize_t n = write(master, bytes.data(), bytes.size());
      if (n > 0) {
        bytes.remove_prefix(static_cast<size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) {
        // The program is not reading; keep its output flowing so it cannot block on us.
        pollfd fd = {master, POLLOUT, 0};
        Pump(0);
        poll(&fd, 1, 50);
        continue;
      }
      return;  // the program has gone
    }
  }

  // Pumps until |done| holds or |timeout_ms| passes. Checks once more at the end.
  bool PumpUntil(const std::function<bool()>& done, int timeout_ms) {
    auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
    Pump(0);
    while (!done()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                        SteadyClock::now());
      if (left.count() <= 0 || eof) return false;  // out of time, or nothing more can come
      if (exited) {
        Drain();
        if (done()) return true;
        if (eof) return false;
      }
      Pump(static_cast<int>(std::min<long long>(left.count(), 100)));
      if (pidfd < 0) Reap(false);
    }
    return true;
  }

  std::string CellText(int row, int col) const {
    VTermScreenCell cell;
    VTermPos pos{row, col};
    if (!vterm_screen_get_cell(screen, pos, &cell)) return " ";
    if (cell.chars[0] == 0) return " ";
    if (cell.chars[0] == static_cast<uint32_t>(-1)) return "";  // right half of a wide char
    std::string out;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
      AppendUtf8(cell.chars[i], &out);
    }
    return out;
  }

  std::string Text(int line, int col, int length) const {
    std::string out;
    for (int c = col; c < col + length && c <= cols; ++c) {
      if (line < 1 || line > rows || c < 1) continue;
      out += CellText(line - 1, c - 1);
    }
    return out;
  }
};

PtyProgram::PtyProgram() : state_(std::make_unique<State>()) {}

PtyProgram::~PtyProgram() {
  if (!state_->exited && state_->pid > 0) {
    kill(-state_->pid, SIGKILL);  // the child leads its own session and process group
    kill(state_->pid, SIGKILL);
    state_->Reap(true);
  }
}

std::string BinDir() {
  const char* bin = std::getenv("PARSCRIBE_BIN");
  if (bin != nullptr && *bin != '\0') return bin;
  // Test binaries live in build/tests, the programs in build/bin.
  return DirectoryOfThisProgram() + "/../bin";
}

std::string TestBinDir() {
  const char* bin = std::getenv("PARSCRIBE_TEST_BIN");
  if (bin != nullptr && *bin != '\0') return bin;
  return DirectoryOfThisProgram();
}

std::unique_ptr<PtyProgram> PtyProgram::Start(const RunOptions& options) {
  std::string path = options.program;
  if (path.find('/') == std::string::npos) path = BinDir() + "/" + path;
  if (access(path.c_str(), X_OK) != 0) {
    std::cerr << "PtyProgram: cannot run " << path << ": " << std::strerror(errno) << "\n";
    return nullptr;
  }
  if (!options.working_dir.empty() && access(options.working_dir.c_str(), X_OK) != 0) {
    std::cerr << "PtyProgram: no working directory " << options.working_dir << "\n";
    return nullptr;
  }

  std::map<std::string, std::string> env;
  for (const char* name : kInherited) {
    if (const char* value = std::getenv(name)) env[name] = value;
  }
  env["TERM"] = "xterm-256color";
  env["LANG"] = "C.UTF-8";
  env["LC_ALL"] = "C.UTF-8";
  env["TZ"] = "UTC";
  env["PARSCRIBE_PAUSE_MS"] = "20";
  if (!options.fake_date.empty()) {
    // libfaketime preloaded: the clock starts at midnight of the date and runs on. The
    // monotonic clock stays real (timeouts, key delays). A sanitizer runtime must normally
    // come first among the loaded libraries; the preload is the one sanctioned exception.
    env["LD_PRELOAD"] = kFakeTimeLibrary;
    env["FAKETIME"] = "@" + options.fake_date + " 00:00:00";
    env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1";
    env["FAKETIME_DONT_RESET"] = "1";
    std::string asan = env.count("ASAN_OPTIONS") ? env["ASAN_OPTIONS"] + ":" : "";
    env["ASAN_OPTIONS"] = asan + "verify_asan_link_order=0";
  }
  for (const auto& [name, value] : options.env) env[name] = value;

  // Everything the child needs is built before fork: after it only async-signal-safe calls.
  std::vector<std::string> env_strings;
  for (const auto& [name, value] : env) env_strings.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (auto& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> arg_strings;
  arg_strings.push_back(path);
  for (const auto& a : options.args) arg_strings.push_back(a);
  std::vector<char*> argv;
  for (auto& s : arg_strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  std::unique_ptr<PtyProgram> program(new PtyProgram());
  State& st = *program->state_;
  st.rows = options.rows;
  st.cols = options.cols;

  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(options.rows);
  ws.ws_col = static_cast<unsigned short>(options.cols);
  termios tio{};
  cfmakeraw(&tio);
  // A fresh terminal in its usual cooked mode, as a shell would hand it over.
  tio.c_iflag = ICRNL | IXON | IUTF8;
  tio.c_oflag = OPOST | ONLCR;
  tio.c_cflag = CS8 | CREAD;
  tio.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN | ECHOCTL | ECHOKE;
  tio.c_cc[VINTR] = 3;
  tio.c_cc[VQUIT] = 034;
  tio.c_cc[VERASE] = 0177;
  tio.c_cc[VKILL] = 025;
  tio.c_cc[VEOF] = 4;
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  tio.c_cc[VSUSP] = 032;
  cfsetispeed(&tio, B38400);
  cfsetospeed(&tio, B38400);

  std::fflush(nullptr);
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, &tio, &ws);
  if (pid < 0) {
    std::cerr << "PtyProgram: forkpty failed: " << std::strerror(errno) << "\n";
    return nullptr;
  }
  if (pid == 0) {
    if (!options.working_dir.empty() && chdir(options.working_dir.c_str()) != 0) _exit(126);
    signal(SIGPIPE, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  st.pid = pid;
  st.master = master;
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  fcntl(master, F_SETFD, FD_CLOEXEC);
#ifdef SYS_pidfd_open
  st.pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (st.pidfd >= 0) fcntl(st.pidfd, F_SETFD, FD_CLOEXEC);
#endif

  st.vt = vterm_new(options.rows, options.cols);
  vterm_set_utf8(st.vt, 1);
  vterm_output_set_callback(st.vt, &State::OnOutput, &st);
  st.screen = vterm_obtain_screen(st.vt);
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.bell = &State::OnBell;
    return c;
  }();
  vterm_screen_set_callbacks(st.screen, &callbacks, &st);
  // Like xterm: a program that switches to the alternate screen gets the main screen back
  // when it switches back.
  vterm_screen_enable_altscreen(st.screen, 1);
  vterm_screen_reset(st.screen, 1);
  return program;
}

void PtyProgram::Send(std::string_view bytes) {
  state_->Pump(0);
  state_->WriteAll(bytes);
}

void PtyProgram::Enter() { Send("\r"); }
void PtyProgram::Esc() { Send("\x1b"); }
void PtyProgram::Backspace() { Send("\x7f"); }

namespace {
// Keys whose bytes depend on the modes the program set (cursor keys in application mode
// send SS3 instead of CSI), so the emulator encodes them as xterm would.
void VTermKey(VTerm* vt, VTermKey key) { vterm_keyboard_key(vt, key, VTERM_MOD_NONE); }
}  // namespace

void PtyProgram::F(int n) {
  // xterm: F1-F4 as SS3 P..S, F5 and up as CSI n ~.
  static const char* const kFunctionKeys[] = {
      "",         "\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~", "\x1b[17~",
      "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~"};
  if (n < 1 || n > 12) return;
  Send(kFunctionKeys[n]);
}

void PtyProgram::Up() { state_->Pump(0); VTermKey(state_->vt, VTERM_KEY_UP); }
void PtyProgram::Down() { state_->Pump(0); VTermKey(state_->vt, VTERM_KEY_DOWN); }
void PtyProgram::Left() { state_->Pump(0); VTermKey(state_->vt, VTERM_KEY_LEFT); }
void PtyProgram::Right() { state_->Pump(0); VTermKey(state_->vt, VTERM_KEY_RIGHT); }
void PtyProgram::Home() { state_->Pump(0); VTermKey(state_->vt, VTERM_KEY_HOME); }
void PtyProgram::End() { state_->Pump(0); VTermKey(state_->vt, VTERM_KEY_END); }
void PtyProgram::Delete() { Send("\x1b[3~"); }

void PtyProgram::Resize(int rows, int cols) {
  State& st = *state_;
  st.Pump(0);
  st.rows = rows;
  st.cols = cols;
  vterm_set_size(st.vt, rows, cols);
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  ioctl(st.master, TIOCSWINSZ, &ws);  // the kernel sends SIGWINCH to the program
}

void PtyProgram::HangUp() {
  State& st = *state_;
  st.Pump(0);
  if (st.master >= 0) close(st.master);
  st.master = -1;
  st.eof = true;  // nothing more can be read; waits go to the child itself
}

bool PtyProgram::WaitFor(std::string_view text, int line, int col, int timeout_ms) {
  int length = 0;
  for (unsigned char c : text) length += (c & 0xC0) != 0x80;  // cells = code points
  bool found = state_->PumpUntil(
      [&] { return state_->Text(line, col, length) == text; }, timeout_ms);
  if (!found) {
    std::cerr << "WaitFor: \"" << text << "\" not at line " << line << " column " << col
              << " after " << timeout_ms << " ms; found \"" << state_->Text(line, col, length)
              << "\"\n"
              << FormatScreen();
  }
  return found;
}

bool PtyProgram::WaitForText(std::string_view text, int timeout_ms) {
  bool found = state_->PumpUntil(
      [&] { return Screen().find(text) != std::string::npos; }, timeout_ms);
  if (!found) {
    std::cerr << "WaitForText: \"" << text << "\" not on the screen after " << timeout_ms
              << " ms\n"
              << FormatScreen();
  }
  return found;
}

bool PtyProgram::WaitForLines(const std::vector<std::string>& expected, int first_line,
                              int timeout_ms) {
  auto matches = [&] {
    for (size_t i = 0; i < expected.size(); ++i) {
      if (RightTrimmed(Line(first_line + static_cast<int>(i))) != RightTrimmed(expected[i])) {
        return false;
      }
    }
    return true;
  };
  bool found = state_->PumpUntil(matches, timeout_ms);
  if (!found) std::cerr << DiffLines(expected, first_line);
  return found;
}

bool PtyProgram::WaitForCursor(int line, int col, int timeout_ms) {
  bool found = state_->PumpUntil([&] { return Cursor() == std::make_pair(line, col); },
                                 timeout_ms);
  if (!found) {
    std::cerr << "WaitForCursor: cursor not at line " << line << " column " << col << " after "
              << timeout_ms << " ms\n"
              << FormatScreen();
  }
  return found;
}

void PtyProgram::Settle(int quiet_ms) {
  // Ends when a whole |quiet_ms| passes without output (or the program's side closes).
  auto deadline = SteadyClock::now() + std::chrono::milliseconds(30000);
  while (SteadyClock::now() < deadline && state_->Pump(quiet_ms)) {
  }
}

std::string PtyProgram::Line(int line) const {
  state_->Pump(0);
  return state_->Text(line, 1, state_->cols);
}

std::string PtyProgram::TextAt(int line, int col, int length) const {
  state_->Pump(0);
  return state_->Text(line, col, length);
}

CellInfo PtyProgram::CellAt(int line, int col) const {
  state_->Pump(0);
  CellInfo info;
  VTermScreenCell cell;
  if (line < 1 || col < 1 || line > state_->rows || col > state_->cols ||
      !vterm_screen_get_cell(state_->screen, VTermPos{line - 1, col - 1}, &cell)) {
    return info;
  }
  info.text = state_->CellText(line - 1, col - 1);
  info.fg = ColourIndex(cell.fg, true);
  info.bg = ColourIndex(cell.bg, false);
  info.bold = cell.attrs.bold;
  info.reverse = cell.attrs.reverse;
  return info;
}

std::string PtyProgram::Screen() const {
  state_->Pump(0);
  std::string out;
  for (int line = 1; line <= state_->rows; ++line) {
    if (line > 1) out.push_back('\n');
    out += state_->Text(line, 1, state_->cols);
  }
  return out;
}

std::pair<int, int> PtyProgram::Cursor() const {
  state_->Pump(0);
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(state_->vt), &pos);
  return {pos.row + 1, pos.col + 1};
}

int PtyProgram::bells() const {
  state_->Pump(0);
  return state_->bells;
}

int PtyProgram::WaitExit(int timeout_ms) {
  State& st = *state_;
  auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    st.Reap(false);
    if (st.exited) break;
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) {
      std::cerr << "WaitExit: the program still runs after " << timeout_ms << " ms\n"
                << FormatScreen();
      return -1;
    }
    int slice = static_cast<int>(left.count());
    if (st.eof) {
      st.WaitChild(slice);  // nothing more to read: wait on the child itself
    } else {
      st.Pump(st.pidfd >= 0 ? slice : std::min(slice, 5));
    }
  }
  st.Drain();
  return st.exit_code;
}

bool PtyProgram::running() {
  state_->Reap(false);
  return !state_->exited;
}

int PtyProgram::pid() const { return state_->pid; }

std::string PtyProgram::FormatScreen() const {
  std::ostringstream out;
  auto [cursor_line, cursor_col] = Cursor();
  out << "    +" << std::string(static_cast<size_t>(state_->cols), '-') << "+  cursor "
      << cursor_line << "," << cursor_col << ", bells " << state_->bells << "\n";
  for (int line = 1; line <= state_->rows; ++line) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d ", line);
    out << number << "|" << state_->Text(line, 1, state_->cols) << "|\n";
  }
  std::string ruler;
  for (int c = 1; c <= state_->cols; ++c) ruler.push_back(c % 10 == 0 ? '0' + (c / 10) % 10 : ' ');
  out << "    +" << std::string(static_cast<size_t>(state_->cols), '-') << "+\n";
  out << "     " << ruler << "\n";
  return out.str();
}

std::string PtyProgram::DiffLines(const std::vector<std::string>& expected,
                                  int first_line) const {
  std::ostringstream out;
  out << "Screen lines " << first_line << " to " << first_line + static_cast<int>(expected.size()) - 1
      << " (- expected, + actual; trailing blanks ignored):\n";
  for (size_t i = 0; i < expected.size(); ++i) {
    int line = first_line + static_cast<int>(i);
    std::string actual = RightTrimmed(state_->Text(line, 1, state_->cols));
    std::string wanted = RightTrimmed(expected[i]);
    char number[16];
    std::snprintf(number, sizeof number, "%3d", line);
    if (actual == wanted) {
      out << "  " << number << " |" << actual << "\n";
    } else {
      out << "- " << number << " |" << wanted << "\n";
      out << "+ " << number << " |" << actual << "\n";
    }
  }
  return out.str();
}

std::string RightTrimmed(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

}  // namespace e2e
