// A small program the harness's own tests drive: its arguments are a list of steps (write
// text at a position, set attributes, ring the bell, echo the keys it reads, report the
// terminal size, flood the screen, exit with a code), so each harness feature can be seen.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/e2e/programs/probe_text.h"

namespace {

using probe::At;
using probe::Out;
using probe::Readable;

// Runs each word of its command line as a step, in order: a step that takes arguments reads them
// with arg(k) and moves i past them, so the next pass starts at the following step. The raw-mode
// steps share saved_modes and raw through RawMode and RestoreModes. SIGWINCH is blocked before any
// step runs so that "waitresize" can take it with sigwait. All screen output goes out as escape
// sequences through the probe helpers.
termios saved_modes;
bool raw = false;

// Saves the modes only when not already raw, so a second call before RestoreModes cannot overwrite
// the cooked modes with raw ones.
void RawMode() {
  if (raw) return;
  tcgetattr(0, &saved_modes);
  termios modes = saved_modes;
  cfmakeraw(&modes);
  tcsetattr(0, TCSANOW, &modes);
  raw = true;
}

void RestoreModes() {
  if (raw) tcsetattr(0, TCSANOW, &saved_modes);
  raw = false;
}

std::string Size() {
  winsize ws{};
  ioctl(1, TIOCGWINSZ, &ws);
  return "SIZE " + std::to_string(ws.ws_row) + "x" + std::to_string(ws.ws_col);
}

int Usage() {
  std::fprintf(stderr,
               "usage: pty_probe STEP...\n"
               "  at L C TEXT   text at line L column C\n"
               "  sgr CODES     select graphic rendition (e.g. 1, 7, 34;47, 0)\n"
               "  bell          ring the bell\n"
               "  keys L        show each key read (raw mode) and a count at line L, until 'q'\n"
               "  wait          wait for one key (raw mode)\n"
               "  pollwait      wait for one key in a poll without a time limit (raw mode)\n"
               "  timedpoll MS  look for a key for MS milliseconds in a poll (raw mode)\n"
               "  spin          run without pause until a key comes (raw mode)\n"
               "  size L        the terminal size at line L\n"
               "  waitresize L  wait for a resize, then its size at line L\n"
               "  date L        today's date (local) at line L\n"
               "  env NAME L    NAME's value at line L\n"
               "  cwd L         the working directory at line L\n"
               "  flood N       N numbered lines as fast as possible\n"
               "  altscreen on|off\n"
               "  exit N        end with code N\n"
               "  signal N      end by signal N\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  sigset_t winch;
  sigemptyset(&winch);
  sigaddset(&winch, SIGWINCH);
  // A resize that comes before "waitresize" runs stays pending instead of being dropped, and
  // sigwait then returns at once.
  sigprocmask(SIG_BLOCK, &winch, nullptr);  // taken with sigwait by "waitresize"

  for (int i = 1; i < argc; ++i) {
    std::string step = argv[i];
    auto arg = [&](int k) -> std::string { return i + k < argc ? argv[i + k] : ""; };
    // With fewer than three words after it, "at" matches no branch and falls through to Usage,
    // exit code 2.
    if (step == "at" && i + 3 < argc) {
      At(std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), argv[i + 3]);
      i += 3;
    } else if (step == "sgr") {
      Out("\x1b[" + arg(1) + "m");
      i += 1;
    } else if (step == "bell") {
      Out("\a");
    } else if (step == "keys") {
      int line = std::atoi(arg(1).c_str());
      i += 1;
      RawMode();
      // Drawn only after raw mode is set, so a test that sees it knows its keys will not be echoed
      // or line-buffered.
      At(line, 1, "KEY 0:");  // ready: keys typed from now on arrive untranslated
      for (int count = 1;; ++count) {
        char buffer[256];
        // One read may carry several bytes, for example a whole cursor-key sequence, which then
        // shows as a single KEY line with its count raised by one.
        ssize_t n = read(0, buffer, sizeof buffer);
        if (n <= 0) break;
        std::string key(buffer, static_cast<size_t>(n));
        // Erases the whole line first, so a shorter key text leaves nothing of the longer one
        // before it.
        At(line, 1, "\x1b[2KKEY " + std::to_string(count) + ":" + Readable(key));
        if (key.find('q') != std::string::npos) break;
      }
      RestoreModes();
    } else if (step == "wait") {
      RawMode();
      char c;
      if (read(0, &c, 1) < 0) return 3;
      RestoreModes();
    } else if (step == "pollwait" || step == "timedpoll") {
      const bool timed = step == "timedpoll";
      RawMode();
      pollfd input = {0, POLLIN, 0};
      // A timeout of -1 waits without limit; "timedpoll" with no number polls with 0 and returns
      // at once.
      if (poll(&input, 1, timed ? std::atoi(arg(1).c_str()) : -1) > 0) {
        char c;
        if (read(0, &c, 1) < 0) return 3;
      }
      if (timed) i += 1;
      RestoreModes();
    } else if (step == "spin") {
      RawMode();
      // In non-blocking mode read returns at once when there is no key, so the loop keeps the
      // process running instead of asleep in a read.
      fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
      char c;
      while (read(0, &c, 1) != 1) {
      }
      fcntl(0, F_SETFL, fcntl(0, F_GETFL) & ~O_NONBLOCK);
      RestoreModes();
    } else if (step == "size") {
      At(std::atoi(arg(1).c_str()), 1, Size());
      i += 1;
    } else if (step == "waitresize") {
      int line = std::atoi(arg(1).c_str());
      i += 1;
      Out("\x1b[" + std::to_string(line) + ";1HWAITING");
      int signal_number = 0;
      // Takes the pending SIGWINCH out of the blocked set, so no handler runs.
      sigwait(&winch, &signal_number);
      At(line, 1, "\x1b[2K" + Size());
    } else if (step == "date") {
      time_t now = time(nullptr);
      tm local{};
      localtime_r(&now, &local);
      char text[32];
      strftime(text, sizeof text, "DATE %Y-%m-%d", &local);
      At(std::atoi(arg(1).c_str()), 1, text);
      i += 1;
    } else if (step == "env") {
      const char* value = std::getenv(arg(1).c_str());
      At(std::atoi(arg(2).c_str()), 1,
         arg(1) + (value != nullptr ? "=" + std::string(value) : " UNSET"));
      i += 2;
    } else if (step == "cwd") {
      char path[4096];
      At(std::atoi(arg(1).c_str()), 1,
         std::string("CWD ") + (getcwd(path, sizeof path) != nullptr ? path : "?"));
      i += 1;
    } else if (step == "flood") {
      int lines = std::atoi(arg(1).c_str());
      i += 1;
      std::string text;
      char number[32];
      for (int k = 1; k <= lines; ++k) {
        // Each line ends in "\r\n", which returns the cursor to column 1 whatever the output modes
        // are.
        std::snprintf(number, sizeof number, "FLOOD %06d\r\n", k);
        text += number;
      }
      Out(text);
    } else if (step == "altscreen") {
      Out(arg(1) == "on" ? "\x1b[?1049h" : "\x1b[?1049l");
      i += 1;
    } else if (step == "exit") {
      // Ends at once, so no step after "exit" runs.
      return std::atoi(arg(1).c_str());
    } else if (step == "signal") {
      // Puts back the default action so that the raise ends the process by this signal; 99 is
      // returned only if it does not.
      signal(std::atoi(arg(1).c_str()), SIG_DFL);
      raise(std::atoi(arg(1).c_str()));
      return 99;
    } else {
      return Usage();
    }
  }
  return 0;
}
