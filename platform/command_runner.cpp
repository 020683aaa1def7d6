// Runs a program as a child process on the current terminal and waits for it, without a
// shell, and provides the two built-in commands "CLS" and "PAUSE" of the command interpreter.
#include "platform/command_runner.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

#include "platform/child_process.h"

namespace platform {
namespace {

constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";
constexpr std::string_view kPausePrompt = "Press any key to continue . . .";
// How long the rest of an escape sequence may take to arrive after its ESC.
constexpr int kEscapeSequenceMillis = 50;

bool SameCommand(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

void WriteOut(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;
    }
  }
}

// One byte from standard input, waiting at most |timeout_ms| (-1: without limit).
bool ReadByte(int timeout_ms, unsigned char* byte) {
  pollfd fd = {STDIN_FILENO, POLLIN, 0};
  for (;;) {
    int r = poll(&fd, 1, timeout_ms);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    ssize_t n = read(STDIN_FILENO, byte, 1);
    if (n < 0 && errno == EINTR) continue;
    return n == 1;
  }
}

// Reads exactly one key: one character (all bytes of a UTF-8 character) or one whole
// escape sequence, so that neither half a function key nor a key typed after it is used up.
void ReadOneKey() {
  unsigned char c;
  if (!ReadByte(-1, &c)) return;  // end of input
  if (c == 0x1b) {
    unsigned char next;
    if (!ReadByte(kEscapeSequenceMillis, &next)) return;  // Esc by itself
    if (next == '[') {
      // CSI: parameters and intermediates up to a final byte from '@' to '~'.
      unsigned char b;
      while (ReadByte(kEscapeSequenceMillis, &b) && !(b >= 0x40 && b <= 0x7e)) {
      }
    } else if (next == 'O') {
      unsigned char b;
      ReadByte(kEscapeSequenceMillis, &b);
    }
    return;
  }
  int continuation = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
  for (unsigned char b; continuation > 0 && ReadByte(kEscapeSequenceMillis, &b); --continuation) {
  }
}

int Pause() {
  WriteOut(kPausePrompt);
  termios saved{};
  if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0) {
    termios raw = saved;
    // Any key ends the pause: Ctrl-C, Ctrl-\ and Ctrl-Z too (as keys, not as signals that
    // would stop the menu), and Ctrl-S rather than halting the output.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
    raw.c_iflag &= static_cast<tcflag_t>(~IXON);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    ReadOneKey();
    // TCSANOW, not TCSAFLUSH: keys typed after the one that ended the pause are kept.
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  }
  WriteOut("\r\n");
  return 0;
}

// Starts |argv| and waits for it. Like the command interpreter, the parent ignores the
// terminal's interrupt and quit signals meanwhile (they are meant for the child, which gets
// the default handling back).
int Spawn(const std::vector<std::string>& argv) {
  struct sigaction ignore {}, saved_int{}, saved_quit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &saved_int);
  sigaction(SIGQUIT, &ignore, &saved_quit);
  int pid = -1;
  int result = SpawnChild(argv, -1, &pid) == 0 ? WaitChild(pid) : -1;
  sigaction(SIGINT, &saved_int, nullptr);
  sigaction(SIGQUIT, &saved_quit, nullptr);
  return result;
}

class ProcessCommandRunner : public CommandRunner {
 public:
  int Run(const std::vector<std::string>& argv) override {
    if (argv.empty() || argv[0].empty()) return -1;
    if (SameCommand(argv[0], "CLS")) {
      WriteOut(kClearScreen);
      return 0;
    }
    if (SameCommand(argv[0], "PAUSE")) return Pause();
    return Spawn(argv);
  }
};

}  // namespace

std::unique_ptr<CommandRunner> NewProcessCommandRunner() {
  return std::make_unique<ProcessCommandRunner>();
}

}  // namespace platform
