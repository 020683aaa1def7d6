// The pseudo-terminal harness: forkpty runs the program, libvterm plays the xterm it talks
// to, and every wait pumps the program's output into the emulator until a condition holds.
#include "tests/e2e/pty_harness.h"

#include <dirent.h>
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
#include <algorithm>
#include <functional>
#include <iostream>
#include <fstream>
#include <limits>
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

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The session id and state letter of process |pid|, from /proc.
bool ProcessState(pid_t pid, pid_t* session, char* state) {
  const std::string stat = ReadWhole("/proc/" + std::to_string(pid) + "/stat");
  const size_t close = stat.rfind(')');
  if (close == std::string::npos || close + 2 > stat.size()) return false;
  std::istringstream rest(stat.substr(close + 2));
  long ppid = 0, pgrp = 0, sid = 0;
  rest >> *state >> ppid >> pgrp >> sid;
  *session = static_cast<pid_t>(sid);
  return static_cast<bool>(rest);
}

// True when process |pid| is blocked in a system call that waits for its terminal without a
// time limit: a read of its standard input, or a poll or select with no timeout. A timed
// poll is curses telling Esc from a function key (or a program looking for a key without
// waiting): the key is not taken yet.
bool BlockedReadingTerminal(pid_t pid) {
  std::istringstream call(ReadWhole("/proc/" + std::to_string(pid) + "/syscall"));
  long number = -1;
  unsigned long long args[6] = {};
  call >> number >> std::hex;
  for (unsigned long long& arg : args) call >> arg;
  if (!call) return false;  // "running", or not readable
  constexpr unsigned long long kNoTimeout = ~0ULL;  // -1 as poll's timeout
  if (number == SYS_read) return args[0] == 0;
#ifdef SYS_poll
  if (number == SYS_poll) return args[2] == kNoTimeout || static_cast<int>(args[2]) < 0;
#endif
#ifdef SYS_select
  if (number == SYS_select) return args[4] == 0;
#endif
  if (number == SYS_ppoll) return args[2] == 0;
  if (number == SYS_pselect6) return args[4] == 0;
  return false;
}

// Decodes UTF-8 |text| into code points; a byte that starts no sequence stands for itself.
std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (i + extra >= text.size()) extra = 0;
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// True when process |pid| has a signal pending that it does not block: it is about to wake
// (a resize, say), whatever system call it still shows.
bool SignalPending(pid_t pid) {
  std::istringstream status(ReadWhole("/proc/" + std::to_string(pid) + "/status"));
  unsigned long long pending = 0, blocked = 0;
  std::string line;
  while (std::getline(status, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = line.substr(0, colon);
    const unsigned long long mask = std::strtoull(line.c_str() + colon + 1, nullptr, 16);
    if (name == "SigPnd" || name == "ShdPnd") pending |= mask;
    if (name == "SigBlk") blocked = mask;
  }
  return (pending & ~blocked) != 0;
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
  std::string slave_name;  // the program's side of the pty, to look for unread keys

  // What was drawn: per line, every change in order, so that each state the line had can be
  // rebuilt. Events (each damaged or moved rectangle) are numbered from 1; a mark is the
  // number of the last event before it.
  static constexpr char32_t kWideRight = 0xFFFFFFFF;  // the right half of a wide character
  struct Change {
    long event = 0;
    int col = 0;           // the first column written (0-based); -1: the whole line anew
    std::u32string cells;  // the first code point of each cell; kWideRight, ' ' for blank
  };
  struct LineRecord {
    std::u32string current;                   // the line now
    std::vector<Change> changes;              // in order
    std::vector<std::u32string> checkpoints;  // [k]: the line before changes[k * kEvery]
  };
  static constexpr size_t kCheckpointEvery = 256;
  static constexpr size_t kChangesKept = 16 * kCheckpointEvery;  // per line
  std::vector<LineRecord> lines;
  bool forgotten = false;  // some line has let its oldest changes go (a flood)
  long events = 0;

  ~State() {
    if (vt != nullptr) vterm_free(vt);
    if (master >= 0) close(master);
    if (pidfd >= 0) close(pidfd);
  }

  char32_t CellCode(int row, int col) const {
    VTermScreenCell cell;
    if (!vterm_screen_get_cell(screen, VTermPos{row, col}, &cell) || cell.chars[0] == 0) {
      return U' ';
    }
    if (cell.chars[0] == static_cast<uint32_t>(-1)) return kWideRight;
    return cell.chars[0];
  }

  static void Apply(const Change& change, std::u32string* line) {
    if (change.col < 0) {
      *line = change.cells;
      return;
    }
    const size_t col = static_cast<size_t>(change.col);
    if (line->size() < col + change.cells.size()) line->resize(col + change.cells.size(), U' ');
    std::copy(change.cells.begin(), change.cells.end(), line->begin() + static_cast<long>(col));
  }

  LineRecord& RecordOf(int row) {
    if (static_cast<int>(lines.size()) < rows) lines.resize(static_cast<size_t>(rows));
    LineRecord& line = lines[static_cast<size_t>(row)];
    if (line.current.empty()) line.current.assign(static_cast<size_t>(cols), U' ');
    return line;
  }

  // |cells| written into line |row| from column |col| (0-based; -1: the whole line anew).
  void Record(int row, int col, std::u32string cells, long event) {
    LineRecord& line = RecordOf(row);
    if (line.changes.size() % kCheckpointEvery == 0) line.checkpoints.push_back(line.current);
    line.changes.push_back(Change{event, col, std::move(cells)});
    Apply(line.changes.back(), &line.current);
    if (line.changes.size() >= kChangesKept) {
      // A program that floods the screen: the oldest half of the line's changes is let go.
      const size_t drop = kChangesKept / 2;
      line.changes.erase(line.changes.begin(), line.changes.begin() + static_cast<long>(drop));
      line.checkpoints.erase(line.checkpoints.begin(),
                             line.checkpoints.begin() + static_cast<long>(drop / kCheckpointEvery));
      forgotten = true;
    }
  }

  // The current cells of line |row| as the record has them (blank before anything is drawn).
  std::u32string RecordedCells(int row) { return RecordOf(row).current; }

  // A damaged rectangle: its cells as the screen holds them now.
  static int OnDamage(VTermRect rect, void* user) {
    State& st = *static_cast<State*>(user);
    const long event = ++st.events;
    const int first = std::max(rect.start_col, 0);
    const int last = std::min(rect.end_col, st.cols);
    for (int row = std::max(rect.start_row, 0); row < std::min(rect.end_row, st.rows); ++row) {
      // After a resize the whole line is taken anew.
      const bool resized = st.RecordOf(row).current.size() != static_cast<size_t>(st.cols);
      std::u32string cells;
      for (int col = resized ? 0 : first; col < (resized ? st.cols : last); ++col) {
        cells.push_back(st.CellCode(row, col));
      }
      st.Record(row, resized ? -1 : first, std::move(cells), event);
    }
    return 1;
  }

  // A scroll: lines move as a block, taken from the record instead of read cell by cell.
  static int OnMoveRect(VTermRect dest, VTermRect src, void* user) {
    State& st = *static_cast<State*>(user);
    const long event = ++st.events;
    const int height = dest.end_row - dest.start_row;
    const int width = dest.end_col - dest.start_col;
    std::vector<std::u32string> moved;  // every source line, before any is replaced
    for (int k = 0; k < height; ++k) moved.push_back(st.RecordedCells(src.start_row + k));
    for (int k = 0; k < height; ++k) {
      const int row = dest.start_row + k;
      if (row < 0 || row >= st.rows) continue;
      const std::u32string& from = moved[static_cast<size_t>(k)];
      std::u32string cells;
      for (int c = 0; c < width && dest.start_col + c < st.cols; ++c) {
        const size_t from_col = static_cast<size_t>(src.start_col + c);
        cells.push_back(from_col < from.size() ? from[from_col] : U' ');
      }
      st.Record(row, dest.start_col, std::move(cells), event);
    }
    return 1;
  }

  // The text of |cells| from column |col| (0-based) over as many cells as |want| has code
  // points, the right halves of wide characters left out, against |want|.
  static bool CellsRead(const std::u32string& cells, int col, const std::u32string& want) {
    std::u32string got;
    for (size_t c = static_cast<size_t>(col); c < cells.size() && c < static_cast<size_t>(col) + want.size(); ++c) {
      if (cells[c] != kWideRight) got.push_back(cells[c]);
    }
    return got == want;
  }

  // Calls |state| with each state line |line| had from the mark |since| on (the one it had
  // at the mark first) until it returns true; true then.
  bool EachStateSince(int line, long since,
                      const std::function<bool(const std::u32string&)>& state) const {
    const int row = line - 1;
    if (row < 0 || static_cast<size_t>(row) >= lines.size() ||
        lines[static_cast<size_t>(row)].changes.empty()) {
      // Nothing drawn there yet: the line has been blank all along.
      return state(std::u32string(static_cast<size_t>(cols), U' '));
    }
    const LineRecord& record = lines[static_cast<size_t>(row)];
    const std::vector<Change>& changes = record.changes;
    // The changes made by the mark, and the last checkpoint before them.
    const size_t made = static_cast<size_t>(
        std::upper_bound(changes.begin(), changes.end(), since,
                         [](long mark, const Change& change) { return mark < change.event; }) -
        changes.begin());
    const size_t checkpoint = std::min(made / kCheckpointEvery, record.checkpoints.size() - 1);
    std::u32string cells = record.checkpoints[checkpoint];
    size_t next = checkpoint * kCheckpointEvery;
    for (; next < made; ++next) Apply(changes[next], &cells);
    if (state(cells)) return true;
    for (; next < changes.size(); ++next) {
      Apply(changes[next], &cells);
      if (state(cells)) return true;
    }
    return false;
  }

  bool ShownSince(const std::u32string& want, int line, int col, long since) const {
    if (col < 1) return false;
    return EachStateSince(line, since, [&](const std::u32string& cells) {
      return CellsRead(cells, col - 1, want);
    });
  }

  // Each state line |line| had since |since| (the last 40), for a failure message.
  std::string StatesSince(int line, long since) const {
    std::vector<std::string> states;
    EachStateSince(line, since, [&](const std::u32string& cells) {
      std::string text;
      for (char32_t cp : cells) {
        if (cp != kWideRight) AppendUtf8(static_cast<uint32_t>(cp), &text);
      }
      if (states.empty() || states.back() != text) states.push_back(text);
      return false;
    });
    std::ostringstream out;
    if (states.size() > 40) out << "  (" << states.size() - 40 << " earlier states)\n";
    for (size_t i = states.size() > 40 ? states.size() - 40 : 0; i < states.size(); ++i) {
      out << "  |" << states[i] << "|\n";
    }
    return out.str();
  }

  // True when keys sent are still unread. Polling the program's side of the pty also moves
  // keys still on their way through the kernel into its input queue, so none is missed.
  bool KeysUnread() const {
    if (slave_name.empty()) return false;
    const int fd = open(slave_name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    pollfd input = {fd, POLLIN, 0};
    const bool unread = poll(&input, 1, 0) > 0 && (input.revents & POLLIN);
    close(fd);
    return unread;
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
  char slave[256];
  if (ptsname_r(master, slave, sizeof slave) == 0) st.slave_name = slave;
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
    c.damage = &State::OnDamage;  // every cell change at once: nothing drawn goes unseen
    c.moverect = &State::OnMoveRect;
    return c;
  }();
  vterm_screen_set_callbacks(st.screen, &callbacks, &st);
  vterm_screen_set_damage_merge(st.screen, VTERM_DAMAGE_CELL);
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

bool PtyProgram::WaitUntil(const std::function<bool()>& done, int timeout_ms) {
  bool found = state_->PumpUntil(done, timeout_ms);
  if (!found) {
    std::cerr << "WaitUntil: the condition does not hold after " << timeout_ms << " ms\n"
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

PtyProgram::Mark PtyProgram::MarkNow() {
  state_->Pump(0);
  return state_->events;
}

bool PtyProgram::WasShown(std::string_view text, int line, int col, Mark since) const {
  state_->Pump(0);
  return state_->ShownSince(CodePoints(text), line, col, since);
}

bool PtyProgram::WaitShown(std::string_view text, int line, int col, Mark since,
                           int timeout_ms) {
  const std::u32string want = CodePoints(text);
  bool found = state_->PumpUntil([&] { return state_->ShownSince(want, line, col, since); },
                                 timeout_ms);
  if (!found) {
    std::cerr << "WaitShown: \"" << text << "\" not shown at line " << line << " column " << col
              << " since event " << since << " (within " << timeout_ms
              << " ms); the line since then:\n"
              << state_->StatesSince(line, since)
              << (state_->forgotten ? "(the oldest changes of flooded lines were let go)\n" : "")
              << FormatScreen();
  }
  return found;
}

bool PtyProgram::BlockedOnKey() {
  State& st = *state_;
  st.Pump(0);
  st.Reap(false);
  if (st.exited || st.eof) return false;
  if (st.KeysUnread()) return false;
  bool reading = false;
  for (pid_t pid : SessionProcesses(st.pid)) {
    pid_t session = 0;
    char run_state = '?';
    if (!ProcessState(pid, &session, &run_state)) continue;  // gone meanwhile
    if (run_state == 'R' || run_state == 'D' || SignalPending(pid)) return false;
    if (BlockedReadingTerminal(pid)) reading = true;
  }
  if (!reading) return false;
  // It waits for a key, so all it drew is in the pty: take it in.
  while (st.Pump(0)) {
  }
  return true;
}

bool PtyProgram::WaitBlockedOnKey(int timeout_ms) {
  auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
  int slice = 1;
  for (;;) {
    if (BlockedOnKey()) return true;
    if (!running()) {
      std::cerr << "WaitBlockedOnKey: the program ended (code " << state_->exit_code << ")\n"
                << FormatScreen();
      return false;
    }
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) {
      std::cerr << "WaitBlockedOnKey: not waiting for a key after " << timeout_ms << " ms\n"
                << FormatScreen();
      return false;
    }
    // Take output as it comes; look at the processes again soon, less often the longer it
    // takes (each look reads /proc).
    state_->Pump(static_cast<int>(std::min<long long>(left.count(), slice)));
    slice = std::min(slice * 2, 20);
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

std::vector<pid_t> SessionProcesses(pid_t session_leader) {
  std::vector<pid_t> found;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return found;
  while (dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0') continue;
    pid_t session = 0;
    char state = '?';
    if (ProcessState(static_cast<pid_t>(pid), &session, &state) && session == session_leader &&
        state != 'Z' && state != 'X') {
      found.push_back(static_cast<pid_t>(pid));
    }
  }
  closedir(proc);
  return found;
}

bool SessionRunning(pid_t session_leader) {
  for (pid_t pid : SessionProcesses(session_leader)) {
    pid_t session = 0;
    char state = '?';
    if (ProcessState(pid, &session, &state) && state == 'R') return true;
  }
  return false;
}

std::string RightTrimmed(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

}  // namespace e2e
