// A probe of the platform's system services on a real terminal: the clock's date, the
// installation directory, and the command runner's CLS and PAUSE, each shown on the screen.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/command_runner.h"
#include "platform/system.h"
#include "tests/e2e/programs/probe_text.h"

namespace {

void At(int line, const std::string& text) { probe::At(line, 1, text); }

std::string Modes() {
  termios modes{};
  tcgetattr(0, &modes);
  return std::string("icanon=") + ((modes.c_lflag & ICANON) ? "1" : "0") +
         " echo=" + ((modes.c_lflag & ECHO) ? "1" : "0");
}

// Everything typed after PAUSE ended, read in raw mode until the input is quiet.
std::string KeysLeft() {
  termios saved{}, raw{};
  tcgetattr(0, &saved);
  raw = saved;
  cfmakeraw(&raw);
  tcsetattr(0, TCSANOW, &raw);
  std::string keys;
  pollfd fd = {0, POLLIN, 0};
  char c;
  // The test types one last "!" after the keys it expects to stay unread.
  while (keys.find('!') == std::string::npos && poll(&fd, 1, 5000) > 0 && read(0, &c, 1) == 1) {
    keys.push_back(c);
  }
  tcsetattr(0, TCSANOW, &saved);
  return keys;
}

}  // namespace

int main(int argc, char** argv) {
  std::string step = argc > 1 ? argv[1] : "";
  auto runner = platform::NewProcessCommandRunner();
  if (step == "date") {
    At(1, "SYSTEM DATE " + platform::NewSystemClock()->SystemDateYYMMDD());
  } else if (step == "install") {
    At(1, "INSTALLED IN " + platform::InstallationDirectory());
  } else if (step == "cls") {
    At(1, "BEFORE CLS");
    At(20, "BEFORE CLS");
    int result = runner->Run({"CLS"});
    At(2, "AFTER CLS " + std::to_string(result));
  } else if (step == "pause") {
    At(1, "BEFORE " + Modes());
    At(3, "");
    int result = runner->Run({"PAUSE"});
    At(5, "RESULT " + std::to_string(result) + " AFTER " + Modes());
    At(6, "LEFT " + probe::Readable(KeysLeft()));
  } else {
    std::fprintf(stderr, "usage: platform_probe date|install|cls|pause\n");
    return 2;
  }
  return 0;
}
