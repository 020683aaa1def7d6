// A small program over the curses terminal for its end-to-end tests: paints a frame in the
// colours given as arguments, then takes a four-digit number field again and again and
// shows the key status and value of each entry. F5 polls for a waiting key, F6 hands the
// terminal to a child shell, F7 ends with code 0. PROBE_IDLE_FILE, when set, gets the
// number of idle hook calls written into it at every call.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/field_entry.h"
#include "platform/terminal.h"

namespace {

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

void PaintFrame(platform::Terminal& terminal) {
  terminal.Display(1, 1, "╔" + Repeat("═", 78) + "╗");
  for (int line = 2; line <= 23; ++line) terminal.Display(line, 1, "║" + Repeat(" ", 78) + "║");
  terminal.Display(24, 1, "╚" + Repeat("═", 78) + "╝");
  terminal.Display(25, 1, "LINE 25");
  terminal.Display(2, 3, "CURSES PROBE");
  terminal.Display(3, 3, "EMPHASISED", true);
  terminal.Display(10, 3, "NUMBER:");
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::unique_ptr<platform::Terminal> terminal = platform::NewCursesTerminal(&error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 9;
  }
  int idle_calls = 0;
  const char* idle_file = std::getenv("PROBE_IDLE_FILE");
  terminal->SetIdleHook([&] {
    ++idle_calls;
    if (idle_file == nullptr) return;
    if (FILE* f = std::fopen(idle_file, "w")) {
      std::fprintf(f, "%d\n", idle_calls);
      std::fclose(f);
    }
  });
  const int fg = argc > 2 ? std::atoi(argv[1]) : 7;
  const int bg = argc > 2 ? std::atoi(argv[2]) : 0;
  terminal->ColourClear(fg, bg);
  PaintFrame(*terminal);

  std::string log;
  for (;;) {
    std::string value;
    const platform::KeyStatus status =
        platform::AcceptField(*terminal, platform::Field{10, 20, 4, platform::FieldKind::kNumber},
                              &value);
    log = (log + " " + value).substr(log.size() > 60 ? 5 : 0);
    terminal->Display(12, 3, std::string("KEY ") + status.key_class + " " +
                                 std::to_string(status.key_number) + " VALUE " + value);
    terminal->Display(13, 3, "LOG" + log);
    if (status.function(7)) break;
    if (status.function(6)) {
      terminal->Suspend();
      const int rc = std::system("printf 'CHILD WAITING\\n'; read line; printf 'CHILD DONE\\n'");
      terminal->Resume();
      terminal->Display(14, 3, "CHILD RC " + std::to_string(rc));
    }
    if (status.function(5)) {
      terminal->Display(14, 3, "POLLING   ");
      int polls = 0;
      while (!terminal->KeyWaiting()) {
        terminal->Display(15, 3, "POLLS " + std::to_string(++polls));
        usleep(10000);
      }
      terminal->Display(14, 3, "KEY WAITS ");
    }
  }
  terminal->Shutdown();
  return 0;
}
